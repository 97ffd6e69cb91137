#pragma once

#include <memory>

class QWidget;

namespace budget {
class BudgetScreens;
}
namespace definitions {
class DefinitionScreens;
}
namespace movable {
class MovableScreens;
}
namespace procurement {
class ProcurementScreens;
}

namespace shell {

class UserScreens;

// The screens of the program's sections that the main menu opens. Each section's screens are
// made when one of them is first opened (so that the start does not wait for them) and kept
// until the program ends.
class SectionScreens
{
public:
    explicit SectionScreens(QWidget *mainWindow);
    ~SectionScreens();
    SectionScreens(const SectionScreens &) = delete;
    SectionScreens &operator=(const SectionScreens &) = delete;

    definitions::DefinitionScreens &definitions();
    budget::BudgetScreens &budget();
    procurement::ProcurementScreens &procurement();
    movable::MovableScreens &movable();
    UserScreens &users();

private:
    QWidget *m_mainWindow;
    std::unique_ptr<definitions::DefinitionScreens> m_definitions;
    std::unique_ptr<budget::BudgetScreens> m_budget;
    std::unique_ptr<procurement::ProcurementScreens> m_procurement;
    std::unique_ptr<movable::MovableScreens> m_movable;
    std::unique_ptr<UserScreens> m_users;
};

} // namespace shell
