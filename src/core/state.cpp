/*
 * Holds one function-local State, built on first use; ayar, kapat and gecis return references into
 * it, and resetState overwrites it with defaults.
 */
#include "core/state.h"

namespace core {

namespace {

struct State
{
    Ayar ayar;
    bool kapat = false;
    Gecis gecis;
};

State &state()
{
    static State instance;
    return instance;
}

} // namespace

Ayar &ayar()
{
    return state().ayar;
}

bool &kapat()
{
    return state().kapat;
}

Gecis &gecis()
{
    return state().gecis;
}

void resetState()
{
    state() = State();
}

} // namespace core
