/*
 * These tests cover an in-world log board: its lines, its alignment and the blackboard that
 * follows the camera. LogManager comes from a loaded scene and is reached through its static
 * Instance, so the scene has to be loaded before a board is requested. Printing to a board is
 * expected to leave everything hidden, whereas a single LogText that is set directly does light up
 * and run out.
 */
#include "engine/render/Camera.h"
#include "foundation/debug/LogOverlay.h"
#include "support/GameTest.h"

using namespace engine;
using namespace TembrikLibrary::DebugUI;

namespace {

class LogOverlayTest : public GameTest {
protected:
    LogCanvas& Board() {
        Load("- {name: Logs, components: {LogManager: }}");
        return LogManager::Instance()->CreateCanvas({0, 2, 0}, kIdentity);
    }
    // The board's parts, in the order that its template lists them.
    static Transform& OffsetOf(LogCanvas& board) { return *board.GetTransform().Children()[0]; }
    static Transform& BackBoardOf(LogCanvas& board) { return *OffsetOf(board).Children()[0]; }
    static Transform& TextsOf(LogCanvas& board) { return *OffsetOf(board).Children()[1]; }
};

TEST_F(LogOverlayTest, ABoardIsMadeHiddenUnderTheManagerAndPrintingShowsNothing) {
    LogCanvas& board = Board();
    EXPECT_EQ(board.GetTransform().Parent(), &TransformOf("Logs"));
    EXPECT_THAT(board.GetTransform().Position(), IsNear({0, 2, 0}));
    ASSERT_EQ(board.Texts().size(), 8u);
    for (const LogText& line : board.Texts()) EXPECT_FALSE(line.IsActive());
    // Both forms of Print are tried, with and without a colour, and neither may activate a line, a
    // slot or the back board.
    board.Print("CollisionEnter = Crate", {0, 0, 1, 1}, 5.0f);
    board.Print("anything", 1.0f);
    for (const LogText& line : board.Texts()) EXPECT_FALSE(line.IsActive());
    for (const Transform* slot : TextsOf(board).Children()) EXPECT_FALSE(slot->GetObject().IsActiveSelf());
    EXPECT_FALSE(BackBoardOf(board).GetObject().IsActiveSelf());
}

TEST_F(LogOverlayTest, AlignmentsMoveTheOffsetByTheBackBoardsSize) {
    LogCanvas& board = Board();
    board.SetBackBoardWidth();
    board.SetBackBoardHeight(2);
    // Each line adds 0.32 to the scale, so two give 0.64. The offsets below are twice the scale
    // for Bottom, 1.28, and once for Center, 0.64.
    EXPECT_NEAR(BackBoardOf(board).LocalScale().y, 0.64f, 1e-6f);
    const struct {
        EHorizontalAlignment horizontal;
        EVerticalAlignment vertical;
        Vec2 offset;
    } cases[] = {
        {EHorizontalAlignment::Right, EVerticalAlignment::Bottom, {-6.0f, 1.28f}},
        {EHorizontalAlignment::Center, EVerticalAlignment::Center, {-3.0f, 0.64f}},
        {EHorizontalAlignment::Left, EVerticalAlignment::Top, {0.0f, 0.0f}},
        // Outside the enumeration: kept, and nothing moves.
        {EHorizontalAlignment{7}, EVerticalAlignment{9}, {0.0f, 0.0f}},
    };
    for (const auto& [horizontal, vertical, offset] : cases) {
        board.SetHorizontalAlignment(horizontal);
        board.SetVerticalAlignment(vertical);
        EXPECT_NEAR(OffsetOf(board).LocalPosition().x, offset.x, 1e-5f);
        EXPECT_NEAR(OffsetOf(board).LocalPosition().y, offset.y, 1e-5f);
        EXPECT_EQ(board.VerticalAlignment(), vertical);
    }

    // A height within a hair of the one asked for keeps the board, and applies no alignment again.
    board.SetVerticalAlignment(EVerticalAlignment::Bottom);
    // Moved by hand to a place that no alignment gives, so applying Bottom again would be seen as
    // 1.28.
    OffsetOf(board).SetLocalPosition({0, 5, 0});
    board.SetBackBoardHeight(2);
    EXPECT_NEAR(OffsetOf(board).LocalPosition().y, 5.0f, 1e-6f);
    board.SetBackBoardHeight(3);
    // A real change of height applies the alignment again: 3 * 0.32 * 2 = 1.92.
    EXPECT_NEAR(OffsetOf(board).LocalPosition().y, 1.92f, 1e-5f);
}

TEST_F(LogOverlayTest, ALineGoesOutAfterTheFrameThatTakesItPastItsTime) {
    LogText line;
    line.Set("hello", kWhite, 0.5f);
    int frames = 0;
    while (line.IsActive()) {
        line.Update(0.1f);
        ++frames;
    }
    // Five updates of 0.1 use up the 0.5 and leave the line lit; the sixth puts it out, and the
    // duration then reads exactly zero, not less.
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(line.GetDuration(), 0.0f);
    LogText copy;
    // Replace takes over the text together with the inactive state, so copying a line that is out
    // does not light it again.
    copy.Replace(line);
    EXPECT_FALSE(copy.IsActive());
    EXPECT_EQ(copy.GetText(), "hello");
}

TEST_F(LogOverlayTest, TheBlackboardFloatsBeforeTheCameraWhenThereIsOne) {
    Load("- {name: Logs, components: {LogManager: }}");
    LogCanvas& blackboard = *LogManager::Instance()->Blackboard();
    Step(2);
    // Without a main camera the blackboard stays where it is, and stepping must not fail.
    EXPECT_THAT(blackboard.GetTransform().Position(), IsNear({0, 0, 0}));
    Load("- {name: Eye, tag: MainCamera, position: [0, 3, 0], rotation: [0, 90, 0], components: {Camera: }}");
    Step();
    // The camera at height 3 is turned 90 degrees about y and looks along x, so the board hangs 8
    // units ahead of it and 1 above.
    EXPECT_THAT(blackboard.GetTransform().Position(), IsNear({8, 4, 0}));
    EXPECT_EQ(blackboard.HorizontalAlignment(), EHorizontalAlignment::Center);
}

}  // namespace
