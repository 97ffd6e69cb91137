#pragma once

class QWidget;

namespace data {
class DM;
}

namespace ui {

// What a section's screen registry (procurement::ProcurementScreens, movable::MovableScreens,
// shell::UserScreens) needs to make its screens: the data module they work on and the main
// window they open over. The registry makes each screen once, on first use, and keeps it.
class SectionScreensBase
{
public:
    SectionScreensBase(const SectionScreensBase &) = delete;
    SectionScreensBase &operator=(const SectionScreensBase &) = delete;

    data::DM &dm() const { return m_dm; }
    // The parent of the screens made here.
    QWidget *mainWindow() const { return m_mainWindow; }

protected:
    SectionScreensBase(data::DM &dm, QWidget *mainWindow) : m_dm(dm), m_mainWindow(mainWindow) {}
    ~SectionScreensBase() = default;

private:
    data::DM &m_dm;
    QWidget *m_mainWindow;
};

} // namespace ui
