/*
 * Checks the texts behind the string keys: the shipped table is complete, tags are replaced,
 * languages fall back to English and faulty tables are reported. UseStrings swaps in a small table
 * for the tests that need one. The last test covers the automatic fitting of a label.
 */
#include "engine/ui/Text.h"
#include "foundation/models/OptionPlayerPrefs.h"
#include "support/GameTest.h"

using namespace engine;
using QZ::System::OptionPlayerPrefs::SaveSelectedLanguage;

namespace {

class TextTest : public GameTest {
protected:
    void UseStrings(std::string_view rows) {
        WriteContent("tables/StringDataSet.yaml", "Buffer:\n" + std::string(rows));
        // The restart makes the game read the new table; objects fetched before it must not be
        // used afterwards.
        RestartGame();
    }
};

TEST_F(TextTest, EveryKeyHasAShippedText) {
    for (const StringKey key : KeysInDeclarationOrder<StringKey>()) EXPECT_NO_THROW(Hub().String().GetMessage(key));
    // These counts follow the shipped tables, so adding or removing a text there means changing
    // them here.
    EXPECT_EQ(Hub().String().GetAllTermsMessage().size(), 89u);
    EXPECT_EQ(Hub().String().GetAllPrivacyMessage().size(), 62u);
    EXPECT_EQ(Hub().String().GetAllLicenseMessage().size(), 1u);
}

TEST_F(TextTest, TagsAreReplaced) {
    // Line break, space and comma tags become characters, quotation marks and blanks vanish, and
    // an unknown tag such as <b> is left alone.
    EXPECT_EQ(StringManager::ReplaceSpecialChar("a<BR>b<SP>c<C>\"d\"<BLANK><BLANK><b>"), "a\nb c,d<b>");
}

TEST_F(TextTest, TheLanguageChangesAtAnImportAndFallsBackToEnglish) {
    UseStrings("- {KeyName: UI_YES, Texts: {English: Aye, French: Oui}}\n- {KeyName: UI_NO, Texts: Nay}");
    StringManager& strings = Hub().String();
    SaveSelectedLanguage(static_cast<int>(Language::French));
    // Saving a language changes no text by itself. Import(false) ignores the stored choice and
    // stays with English; Import(true) adopts it.
    strings.Import(false);
    EXPECT_EQ(strings.GetMessage(StringKey::UI_YES), "Aye");
    strings.Import(true);
    EXPECT_EQ(strings.GetMessage(StringKey::UI_YES), "Oui");
    EXPECT_EQ(strings.GetMessage(StringKey::UI_NO), "Nay");
    EXPECT_THAT(strings.GetAllLanguageMessage(StringKey::UI_YES),
                testing::ElementsAre("Aye", "Aye", "Aye", "Aye", "Oui", "Aye", "Aye", "Aye"));

    // The eight languages are numbered 0 to 7, so 8 is the first value past the end.
    for (const int stored : {-1, 8, 99}) {
        SaveSelectedLanguage(stored);
        EXPECT_EQ(strings.SelectedLanguage(), Language::English);
    }
}

TEST_F(TextTest, AMissingOrRepeatedKeyIsAnError) {
    UseStrings("- {KeyName: UI_NO}");
    EXPECT_THROW(Hub().String().GetMessage(StringKey::HELLO), std::out_of_range);
    UseStrings("- {KeyName: UI_NO}\n- {KeyName: UI_NO}");
    // A repeated key is not thrown but logged as an error, which the test collects.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("two texts for UI_NO")));
}

TEST_F(TextTest, BestFitComesOnAtTheThresholdAndGoesOffAgain) {
    Load(
        "- {name: Label, components: {RectTransform: {size: [400, 100]}, Text: {verticalOverflow: Truncate}, "
        "TextBestFitConditions: }}");
    Text& text = Get<Text>("Label");
    // Both texts go through the same label in this order, so the second round shows the fit being
    // switched off: five lines are too many for a height of 100, four are not.
    for (const auto& [words, isFitted] : {std::pair("a\nb\nc\nd\ne", true), std::pair("a\nb\nc\nd", false)}) {
        text.SetText(words);
        Step();
        EXPECT_EQ(text.BestFit(), isFitted);
        EXPECT_EQ(text.GetVerticalOverflow(), VerticalOverflow::Truncate);
    }
}

}  // namespace
