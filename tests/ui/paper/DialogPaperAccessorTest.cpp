/*
 * Steps the shipped dialog paper's animation graph through idle, open, page turn and close, firing
 * triggers and reading states through its accessor.
 */
#include "support/GameTest.h"
#include "ui/paper/DialogPaperAnimatorAccess.h"

using QZ::Accessors::DialogPaperAnimatorAccess;

namespace {

using DialogPaperAccessorTest = GameTest;

TEST_F(DialogPaperAccessorTest, FollowsTheShippedPaperThroughItsStates) {
    Load(R"(
- name: Paper
  components: {Animator: {graph: animations/ui/dialog-paper}, DialogPaperAnimatorAccess: }
  children: [{name: Sheet, components: {RectTransform: }}]
)");
    auto& paper = Get<DialogPaperAnimatorAccess>("Paper");
    // The animator needs a step to enter its first state, and another after each trigger.
    Step();
    EXPECT_TRUE(paper.IsDialogPaper_Idle());

    paper.SetTriggerOpen();
    Step();
    EXPECT_TRUE(paper.IsDialogPaper_Open());

    paper.SetTriggerTurnPage();
    Step();
    EXPECT_TRUE(paper.IsDialogPaper_TurnPage() && !paper.IsDialogPaper_Open());

    paper.SetTriggerClose();
    Step();
    EXPECT_TRUE(paper.IsDialogPaper_Close());
}

}  // namespace
