/*
 * Checks that the save format reproduces a foreign writer's record byte for byte, and that a
 * broken stream is refused with a format error and nothing else. The faulty streams are made from
 * the good sample by replacing or cutting bytes, or are written from items that form no valid
 * record.
 */
#include "core/save/SaveDataFormat.h"
#include "core/save/SaveTest.h"
#include "core/save/nrbf/Reader.h"
#include "core/save/nrbf/Writer.h"

using namespace QZ::System;
using namespace std::string_literals;
using SaveDataFormat::Deserialize;
using SaveDataFormat::Serialize;

namespace {

/// Why the stream is unreadable; empty if it is not.
std::string FaultOf(std::string_view stream) {
    // In a block of exactly its size, so that the address sanitizer sees a read past the end.
    const std::vector<char> exact(stream.begin(), stream.end());
    // Only a format error is turned into text. Another kind of exception passes through and fails
    // the test that called this.
    try {
        Deserialize({exact.data(), exact.size()});
        return "";
    } catch (const Nrbf::FormatError& fault) {
        return fault.what();
    }
}

TEST(SaveDataFormatTest, WritesTheSameBytesAsAnIndependentWriter) {
    // Compared inside EXPECT_TRUE so that a failure does not print two binary streams.
    EXPECT_TRUE(Serialize(Deserialize(SampleRecord())) == SampleRecord());
}

TEST(SaveDataFormatTest, RefusesWhatNoRecordCanHold) {
    const std::string sample = SampleRecord();
    const auto with = [&](std::string_view from, std::string_view to) { return Replaced(sample, from, to); };
    Nrbf::Item deep = Nrbf::Item::Null("StageKey");
    // Wraps the value a hundred times, to reach the reader's limit on depth and not the end of the
    // stack.
    for (int i = 0; i < 100; ++i) deep = Nrbf::Item::ValueRecord("StageKey", {{"value__", deep}});
    SaveData twice = Deserialize(sample);
    // The first stage now occurs twice under one key, which a dictionary cannot hold.
    twice.StageData.push_back(twice.StageData.front());

    // Literals with zero bytes need the s suffix, since a plain one would end at the first zero.
    // Each fault is matched by a part of its message, so a stream refused for some other reason
    // fails here.
    const std::pair<std::string, const char*> cases[]{
        {with("savedata\x09\x04\0\0\0"s, "savedata\x0a"), "null"},            // the user
        {with("\x0a\x09\x05\0\0\0"s, "\x0a\x0a"), "null"},                    // a dictionary
        {with("\x09\x0e\0\0\0"s, "\x0a"), "null"},                            // the list
        {with("ST01\x09\x1e\0\0\0"s, "ST01\x0a"), "null"},                    // a stage
        {with("ST01\x09\x1e\0\0\0"s, "ST01\x09\x01\0\0\0"s), "wrong class"},  // a cycle
        {with("ST01\x09\x1e\0\0\0"s, "ST01\x09\x7f\0\0\0"s), "leads nowhere"},
        {with("\x0f\x1b\0\0\0\x04\0\0\0"s, "\x0f\x1b\0\0\0\xff\xff\xff\x7f"s), "larger than the stream"},
        {with("\x09\x1b\0\0\0\x02"s, "\x09\x1b\0\0\0\x05"s), "longer than its items"},
        {with("\x08savedata", "\xff\xff\xff\xff\x07"), "too long"},
        {with("QZ.Gimmick.StoreVector3", "QZ.Gimmick.StoreVector4"), "unknown class"},
        {with("[QZ.Gimmick.TempStoreData", "[QZ.Gimmick.TempStoreBomb"), "unknown class"},
        {with("<HasGot>", "<HasNot>"), "no member"},
        {Nrbf::Write(Nrbf::Item::Object("QZ.System.SaveData", {{"ID", deep}}), "Game"), "too deeply"},
        {Nrbf::Write(Nrbf::Item::Object("StageKey", {}), "Game"), "wrong class"},
        {Serialize(twice), "key twice"},
    };
    for (const auto& [stream, fault] : cases) EXPECT_THAT(FaultOf(stream), testing::HasSubstr(fault));
}

TEST(SaveDataFormatTest, SurvivesDamageAtEveryByte) {
    const std::string sample = SampleRecord();
    for (std::size_t at = 0; at < sample.size(); ++at) {
        // A cut stream must be refused at any length, even 0.
        ASSERT_NE(FaultOf(sample.substr(0, at)), "") << "cut at " << at;
        for (const int flipped : {0x01, 0xff}) {
            std::string altered = sample;
            altered[at] ^= flipped;
            // An altered byte may still give a readable record, for example with another number in
            // it, so no fault is demanded. The two masks flip the lowest bit and all eight bits.
            ASSERT_NO_THROW(FaultOf(altered)) << "altered at " << at;
        }
    }
}

}  // namespace
