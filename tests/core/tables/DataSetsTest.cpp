/*
 * Parses small tables from text and checks the accepted forms of a row, the line given in an error
 * and the building of combined keys. Read does the work for all of the tests, under a made-up file
 * name that errors can quote.
 */
#include "core/tables/ProgressDataSets.h"
#include "core/tables/TextDataSets.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class DataSetsTest : public WorldTest {
protected:
    template <class Table>
    static Table Read(std::string_view text) {
        return ReadValue<Table>(Node::Parse(text, "table.yaml"));
    }
};

TEST_F(DataSetsTest, TextsAreWrittenAsEnglishAsAMapOrInFull) {
    const auto table = Read<StringDataSet>(R"(
Buffer:
  - {KeyName: HELLO, Texts: Hello, Frame: Strong}
  - {KeyName: UI_YES, Texts: {French: Oui}}
  - {KeyName: UI_NO, Texts: [a, b, c, d, e, f, g, h]}
  - {KeyName: HELLO, Texts: Again}
)");
    // A bare string goes to slot 1, English; a map fills the slot of the language it names, and a
    // list fills the slots in order, 0 to 7. HELLO occurs twice and the first row wins.
    EXPECT_EQ(table.GetParameter(StringKey::HELLO)->Texts[1], "Hello");
    EXPECT_EQ(table.GetParameter(StringKey::HELLO)->Frame, FrameType::Strong);
    EXPECT_EQ(table.GetParameter(StringKey::UI_YES)->Texts[4], "Oui");
    EXPECT_EQ(table.GetParameter(StringKey::UI_NO)->Texts[7], "h");
    EXPECT_EQ(table.GetParameter(StringKey::UI_BACK), nullptr);
}

TEST_F(DataSetsTest, AWrongKeyOrLanguageIsReportedWithItsLine) {
    // HELLO is not a license key and Max is not a language. The row is on the second line, after
    // "Buffer:".
    for (const char* row : {"{KeyName: HELLO}", "{KeyName: LICENSE_000, Texts: {Max: x}}"}) {
        EXPECT_THAT([&] { Read<LicenseDataSet>(fmt::format("Buffer:\n  - {}", row)); },
                    ThrowsMessage<ContentError>(HasSubstr("table.yaml:2")));
    }
}

TEST_F(DataSetsTest, AStageAndAnIdMakeARowsKey) {
    const auto table = Read<TreasureDataSet>("Buffer: [{StageKey: ST01, ID: TR39}, {StageKey: ST02, ID: TR39}]");
    EXPECT_EQ(table.Buffer[0].GetTreasureKey(), TreasureKey::ST01_TR39);
    // There is no ST02_TR39. The row is read without complaint, and the error comes only when its
    // key is asked for.
    EXPECT_THROW(table.Buffer[1].GetTreasureKey(), std::invalid_argument);
}

}  // namespace
