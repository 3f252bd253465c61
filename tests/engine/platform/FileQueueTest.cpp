/*
 * Checks that queued file writes run in the order asked, are finished before a restarted world
 * goes on, and that a failed one becomes an error unless told to be ignored.
 */
#include "engine/platform/FileQueue.h"
#include "engine/platform/Files.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using FileQueueTest = WorldTest;

TEST_F(FileQueueTest, ItsThreadWritesInTheOrderAskedAndBeforeTheWorldEnds) {
    const std::filesystem::path log = folder / "new/log", kept = folder / "kept";
    FileQueue::Get().Append(log, "one");
    FileQueue::Get().Replace(kept, "first");
    FileQueue::Get().Append(log, "two");
    FileQueue::Get().Replace(kept, "second");
    Restart();
    EXPECT_EQ(ReadFile(log), "one\ntwo\n");
    EXPECT_EQ(ReadFile(kept), "second");
}

TEST_F(FileQueueTest, AFailedWriteIsAnErrorOfTheNextFrameUnlessItIsIgnored) {
    ASSERT_TRUE(ReplaceFile(folder / "blocker", "a file, not a folder"));
    FileQueue::Get().Replace(folder / "blocker/ignored", "x", FileQueue::Failure::Ignore);
    // Both parents are a plain file, so neither write can succeed.
    FileQueue::Get().Append(folder / "blocker/reported", "x");
    FileQueue::Get().Finish();
    // Finishing the queue is not enough: the failure is handed over in the next frame.
    EXPECT_THAT(TakeErrors(), IsEmpty());
    Step();
    EXPECT_THAT(TakeErrors(),
                ElementsAre(testing::HasSubstr("cannot write " + (folder / "blocker/reported").string())));
}

}  // namespace
