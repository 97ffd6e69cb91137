# Helpers that give every library, test and benchmark target the same settings.

set(KORVELIKA_QT_DEFINES
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING QT_NO_KEYWORDS
  QT_NO_CAST_FROM_BYTEARRAY QT_USE_QSTRINGBUILDER)

function(korvelika_compile_options target)
  target_compile_definitions(${target} PRIVATE ${KORVELIKA_QT_DEFINES})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
endfunction()

# korvelika_library(<name> DEPS <targets...>)
# Builds src/<name> into korvelika_<name> (alias korvelika::<name>) from every source in the
# folder, so a new file needs no edit here. Headers are included as "<name>/file.h".
function(korvelika_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
    "${CMAKE_CURRENT_SOURCE_DIR}/*.qrc")
  if(NOT sources)
    set(sources "${CMAKE_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(korvelika_${name} STATIC ${sources})
  add_library(korvelika::${name} ALIAS korvelika_${name})
  target_include_directories(korvelika_${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(korvelika_${name} PUBLIC ${ARG_DEPS})
  korvelika_compile_options(korvelika_${name})
endfunction()

# korvelika_test(<name> DEPS <targets...>)
# One GoogleTest executable per tests/<name> folder; every test case becomes a CTest test.
# Every test links the shared helpers of tests/support (test databases) but for core's own.
function(korvelika_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(NOT name STREQUAL "core")
    list(APPEND ARG_DEPS korvelika_testsupport)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} Qt6::Test GTest::gtest GTest::gmock)
  korvelika_compile_options(test_${name})
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen\\;KORVELIKA_TEST_TMP=${CMAKE_BINARY_DIR}/testtmp"
    DISCOVERY_TIMEOUT 60)
endfunction()
