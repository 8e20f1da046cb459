// The setter's live status in digits mode: whether the givens have no
// solution, exactly one (with its level) or more, worked out on a worker
// thread after each change and shown after the caption, so that the message
// line and the controls stay as they are.
#pragma once

namespace unit1 {

class TForm1;

// Starts a new count when the givens or groups differ from those last
// followed in digits mode; a count still running is cancelled first. Outside
// digits mode, or while the groups are not built, there is no status. Cheap
// when nothing changed, so it may be called after every action.
void followGivens(TForm1& form);
// Takes the givens shown as followed without a status: a puzzle that has
// just arrived in digits mode shows its status from its first change on.
void followGivensQuietly(TForm1& form);
// Counts the status shown again, for its text in a language just chosen;
// nothing while none is shown.
void recountSetterStatus(TForm1& form);
// Forgets the count followed and cancels one running; for a window that goes.
void stopFollowingGivens(TForm1& form);

}  // namespace unit1
