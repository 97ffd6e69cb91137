#pragma once

#include "ui/commandoutcome.h"
#include "ui/screen.h"

class QAbstractItemView;

namespace ui {

// The base of the search dialogs (pickers). The contract with the caller:
//
//   picker.BKOD = unit;              // inputs: public fields set before showing
//   ui::modal().run(picker, this);
//   if (picker.Tag == 1)             // 1: a choice was made, 0: the picker was left
//       use(picker.SKOD);            // the hand-back field, named after its column
//
// Tag is 0 from the moment the picker is shown until a choice is made, so leaving (Esc or the
// leave command) after an earlier choice reports no choice. A caller that passes something in
// Tag before showing finds it in callerTag() inside the picker.
//
// Ways to choose: double-click a row and Enter in the list (chooseFrom()), Enter in a search box
// (chooseOnEnter()), and a choose button with F5 (ui::bindKey). Each calls choose(), which asks
// takeChoice() to copy the current row into the hand-back field: it may refuse (and stay), for
// example after a message. Esc is bound to leave() here; a picker does not bind Esc again (two
// actions on one key cancel each other out).
//
// `commit` tells the cards and dialogs opened from the picker ("F2-Kart Ekle", "F2-Kod Ekle")
// whether to commit: a caller that holds uncommitted work of its own (a procurement file being
// written) leaves it at ByCaller and commits the new card with its own save; the definition
// lists set Now. Like Tag, it is an input of one showing: the showing takes it (commitMode())
// and the field goes back to ByCaller, so a caller that sets nothing never inherits the
// previous caller's mode.
class Picker : public Screen
{
    Q_OBJECT

public:
    Commit commit = Commit::ByCaller; // input

    explicit Picker(QWidget *parent = nullptr);

    int callerTag() const { return m_callerTag; }

    // Takes the current choice (Tag = 1) and closes, unless takeChoice() refuses.
    void choose();
    // Leaves without a choice (Tag = 0) and closes.
    void leave();

    void chooseFrom(QAbstractItemView *view);
    void chooseOnEnter(QWidget *searchBox);

protected:
    // Copies the current choice into the hand-back field; false to refuse and stay open.
    virtual bool takeChoice() = 0;
    // The commit mode of this showing, as its caller set it.
    Commit commitMode() const { return m_commit; }

    void showEvent(QShowEvent *event) override;

private:
    int m_callerTag = 0;
    Commit m_commit = Commit::ByCaller;
};

} // namespace ui
