#include <map>
#include <set>

#include "app/BuildSettings.h"
#include "core/tables/TextDataSets.h"
#include "core/windows/StageTexts.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"
#include "support/ShippedContent.h"
#include "ui/menu/OptionBoxController.h"

using namespace engine;

namespace {

std::set<std::string> ContentFilesIn(std::string_view folder) {
    return FilesIn(app::BuildSettings::kContentFolder, folder);
}

const Object* FindBelow(const Object& object, std::string_view name) {
    if (object.Name() == name) return &object;
    for (const Transform* child : object.GetTransform().Children()) {
        if (const Object* found = FindBelow(child->GetObject(), name)) return found;
    }
    return nullptr;
}

/// What a field's name says of what it holds: "_titleKey" and "_titleText" are both "_title".
std::string_view Stem(std::string_view name) {
    for (const std::string_view suffix :
         {"StringKeyList", "StringKeies", "StringKey", "KeyList", "Keies", "Key", "Text"}) {
        if (name.ends_with(suffix)) return name.substr(0, name.size() - suffix.size());
    }
    return name;
}

/// Lays out every text that content can show in every text box that shows it, in each language. A component that has
/// text fields beside its key fields shows each key in the text of the same name, or in its only text; the texts of
/// every other key are shown on a signboard's page, or in a speech bubble for those that a talker says. A key that an
/// event or a clip passes to an operation is shown in the only text of the operation's component. The captions that
/// code sets by name are listed.
class TextFitTest : public GameTest {
protected:
    /// A text box, where it was found, and the keys of the texts that it shows.
    struct Box {
        Text* text;
        std::string where;
        std::set<StringKey> keys;
    };

    /// How small a line of text may be shrunk to fit, as a part of its size.
    static constexpr float kLeastShrink = 0.8f;

    /// The folders whose files can name texts.
    static constexpr std::array<std::string_view, 5> kFolders{"scenes", "templates", "resources", "places",
                                                              "animations"};

    /// The texts that code sets by name: the class, its text field, and the key.
    struct CodeCaption {
        std::string_view className;
        std::string_view field;
        StringKey key;
    };
    static constexpr std::array kCodeCaptions = std::to_array<CodeCaption>({
        {"DialogBoxController", "_confirmationText", StringKey::UI_HOME},
        {"DialogBoxController", "_confirmationText", StringKey::MENU_TRAVEL},
        {"DialogBoxController", "_yesText", StringKey::UI_YES},
        {"DialogBoxController", "_noText", StringKey::UI_NO},
        {"AgreementBoxController", "_itemText", StringKey::SPLASH_LICENCE_TITILE},
        {"AgreementBoxController", "_contentText", StringKey::SPLASH_LICENCE_DESC},
        {"AgreementBoxController", "_termsOfServiceText", StringKey::TARMS},
        {"AgreementBoxController", "_privacyPolicyText", StringKey::PRIVACY_FIRST_BOOT},
        {"AgreementBoxController", "_agreeText", StringKey::SPLASH_LICENCE_AGREE_DEC},
        {"AgreementBoxController", "_agreeButtonActiveText", StringKey::UI_AGREE},
        {"AgreementBoxController", "_agreeButtonDeactiveText", StringKey::UI_AGREE},
        {"AttensionBoxController", "_itemText", StringKey::SPLASH_LICENCE_TITILE},
        {"AttensionBoxController", "_contentText", StringKey::SPLASH_CAUTION},
        {"SaveDataLoadManager", "_countinueText", StringKey::TITLE_CONTINUE},
        {"SaveDataLoadManager", "_newGameText", StringKey::TITLE_NEWGAME},
        {"SaveDataLoadManager", "_contentText", StringKey::TITLE_NEWGAME_DIALOG},
        {"SaveDataLoadManager", "_yesText", StringKey::UI_YES},
        {"SaveDataLoadManager", "_noText", StringKey::UI_NO},
        {"TermsBoxController", "_backText", StringKey::UI_BACK},
        {"OptionBoxController", "_backText", StringKey::UI_BACK},
        {"OptionBoxController", "_bgmOption.ItemText", StringKey::OPTION_BGM},
        {"OptionBoxController", "_seOption.ItemText", StringKey::OPTION_SE},
        {"OptionBoxController", "_languageOption.ItemText", StringKey::OPTION_LANG},
        {"OptionBoxController", "_languageOption.ValueText", StringKey::OPTION_LANG_SELECT},
        {"OptionBoxController", "_termsOfServiceItemText", StringKey::TARMS},
        {"OptionBoxController", "_licenseItemText", StringKey::LICENSE},
        {"OptionBoxController", "_privacyPolicyItemText", StringKey::PRIVACY},
        {"MenuBoxController", "_closeText", StringKey::UI_GAME},
        {"HelpBoxController", "_closeText", StringKey::UI_BACK},
        {"HelpBoxController", "_howtoText", StringKey::HOWTO},
        {"HelpBoxController", "_actionText", StringKey::HOWTO_ACTION},
        {"HelpBoxController", "_cameraText", StringKey::HOWTO_CAMERA_ROTATION},
        {"HelpBoxController", "_menuText", StringKey::HOWTO_MENU_BUTTON},
        {"HelpBoxController", "_recenterText", StringKey::HOWTO_RECENTER},
        {"HelpBoxController", "_normalText", StringKey::HOWTO_NORMAL},
        {"HelpBoxController", "_releaseText", StringKey::HOWTO_RELEASE},
        {"HelpBoxController", "_extendText", StringKey::HOWTO_EXTEND},
        {"HelpBoxController", "_shrinkText", StringKey::HOWTO_SHRINK},
        {"HelpBoxController", "_biteText", StringKey::HOWTO_BITE},
        {"ActionHint", "_text", StringKey::HINT_TOO_FAR},
        {"ActionHint", "_text", StringKey::HINT_WATCHED},
        {"ActionHint", "_text", StringKey::HINT_PULL_HARDER},
        {"ActionHint", "_text", StringKey::HINT_IN_THE_WAY},
        {"ActionHint", "_text", StringKey::HINT_TURN_FURTHER},
        {"ActionHint", "_text", StringKey::HINT_SMASH_FASTER},
    });

    void CollectBoxes() {
        _page = &AddBox(RequireText("templates/signs/page-panel", "Words"), "templates/signs/page-panel");
        _bubble = &AddBox(RequireText("templates/ui/speech-bubble", "Words"), "templates/ui/speech-bubble");
        for (const std::string_view folder : kFolders) {
            for (const std::string& path : ContentFilesIn(folder)) AddCalls(*Resources::Load<Node>(path));
        }
        for (const std::string& path : ContentFilesIn("scenes")) {
            for (const Object* root : BuildOnShelf(path)) AddComponents(*root, path);
        }
        for (const std::string& path : ContentFilesIn("templates")) {
            AddComponents(Resources::Load<Template>(path)->Root(), path);
        }
        // Keys in records, which no component's schema shows, and in tables.
        for (const std::string_view folder : kFolders) {
            for (const std::string& path : ContentFilesIn(folder)) AddUnplaced(*Resources::Load<Node>(path));
        }
        // What only code names, such as the names of stages and treasures, is at least read on a page.
        for (const StringKey key : KeysInDeclarationOrder<StringKey>()) {
            if (!_placed.contains(key)) Show(*_page, key);
        }
    }

    static Text& RequireText(std::string_view path, std::string_view name) {
        const Object* object = FindBelow(Resources::Load<Template>(path)->Root(), name);
        Text* text = object ? object->GetComponent<Text>().Get() : nullptr;
        if (!text) throw std::logic_error(fmt::format("{} has no text {}", path, name));
        return *text;
    }

    std::map<const Text*, Box> _boxes;
    std::set<const CodeCaption*> _captionsFound;
    Box* _page = nullptr;
    Box* _bubble = nullptr;

private:
    Box& AddBox(Text& text, std::string_view file) {
        const std::string path = text.GetObject().Path();
        const std::size_t shelf = path.find(":/");
        const std::string_view inFile = std::string_view(path).substr(shelf == std::string::npos ? 0 : shelf + 2);
        return _boxes.try_emplace(&text, Box{&text, fmt::format("{} {}", file, inFile), {}}).first->second;
    }

    void Show(Box& box, StringKey key) {
        if (key == StringKey::NoSet) return;
        box.keys.insert(key);
        _placed.insert(key);
    }

    void AddComponents(const Object& object, const std::string& where) {
        for (const auto& component : object.Components()) AddComponent(*component, where);
        for (const Transform* child : object.GetTransform().Children()) AddComponents(child->GetObject(), where);
    }

    void AddComponent(Component& component, const std::string& where) {
        std::map<std::string_view, Text*> texts;
        std::vector<std::pair<std::string_view, std::vector<StringKey>>> keys;
        for (const FieldInfo& field : component.GetClass().fields) {
            void* value = field.Address(&component);
            if (field.type->id == typeid(Ref<Text>)) {
                if (Text* text = static_cast<Ref<Text>*>(value)->Get()) texts.emplace(Stem(field.name), text);
            } else if (field.type->id == typeid(StringKey)) {
                keys.emplace_back(Stem(field.name), std::vector{*static_cast<StringKey*>(value)});
            } else if (field.type->id == typeid(std::vector<StringKey>)) {
                keys.emplace_back(Stem(field.name), *static_cast<std::vector<StringKey>*>(value));
            }
        }
        AddStageTexts(component, texts, where);
        for (const OperationInfo& operation : component.GetClass().operations) {
            const auto calls = _calledWith.find(operation.name);
            if (operation.argument && operation.argument->id == typeid(StringKey) && texts.size() == 1 &&
                calls != _calledWith.end()) {
                for (const StringKey key : calls->second) Show(AddBox(*texts.begin()->second, where), key);
            }
        }
        const std::string_view className = component.GetClass().name;
        for (const CodeCaption& caption : kCodeCaptions) {
            if (caption.className != className) continue;
            if (Text* text = CaptionText(component, caption.field)) {
                Show(AddBox(*text, where), caption.key);
                _captionsFound.insert(&caption);
            }
        }
        for (const auto& [stem, list] : keys) {
            const auto named = texts.find(stem);
            Box& box = named != texts.end()            ? AddBox(*named->second, where)
                       : texts.size() == 1             ? AddBox(*texts.begin()->second, where)
                       : className == "TalkController" ? *_bubble
                                                       : *_page;
            for (const StringKey key : list) Show(box, key);
        }
    }

    /// The text that a caption's field names, which may be inside a settings option: "_seOption.ItemText".
    static Text* CaptionText(Component& component, std::string_view path) {
        const std::size_t dot = path.find('.');
        const FieldInfo* field = component.GetClass().FindField(path.substr(0, dot));
        void* value = field ? field->Address(&component) : nullptr;
        if (field && dot != std::string_view::npos && field->type->id == typeid(QZ::UI::ChangeableOption)) {
            field = ClassOf<QZ::UI::ChangeableOption>().FindField(path.substr(dot + 1));
            value = field ? field->Address(value) : nullptr;
        }
        if (!field || field->type->id != typeid(Ref<Text>)) return nullptr;
        return static_cast<Ref<Text>*>(value)->Get();
    }

    /// A stage's board or status shows the texts that its `StageTexts` gives for each stage.
    void AddStageTexts(Component& component, const std::map<std::string_view, Text*>& texts, const std::string& where) {
        using QZ::UI::StageNameSet;
        using QZ::UI::StageTexts;
        const FieldInfo* field = component.GetClass().FindField("_stageTexts");
        if (!field || field->type->id != typeid(Ref<StageTexts>)) return;
        StageTexts* stageTexts = static_cast<Ref<StageTexts>*>(field->Address(&component))->Get();
        if (!stageTexts) return;
        const FieldInfo* list = stageTexts->GetClass().FindField("_stageNameSetList");
        const auto& sets = *static_cast<const std::vector<StageNameSet>*>(list->Address(stageTexts));
        for (const auto& [stem, member] : {std::pair{"_stageName", &StageNameSet::StageName},
                                           {"_stageNum", &StageNameSet::StageNum},
                                           {"_message", &StageNameSet::StageUnlockMessage}}) {
            if (const auto text = texts.find(stem); text != texts.end()) {
                for (const StageNameSet& set : sets) Show(AddBox(*text->second, where), set.*member);
            }
        }
    }

    /// The keys that events and animation clips pass to each operation, such as `{call: DisplayText, with: KEY}`.
    void AddCalls(const Node& node) {
        if (node.IsScalar()) return;
        const Node* call = node.IsMap() ? node.Find("call") : nullptr;
        const Node* with = node.IsMap() ? node.Find("with") : nullptr;
        if (call && with && call->IsScalar() && with->IsScalar()) {
            if (const auto key = ParseEnum<StringKey>(with->Text())) {
                const std::string& name = call->Text();
                _calledWith[name.substr(name.find_last_of(".:") + 1)].insert(*key);
            }
        }
        for (const Node& child : node.IsList() ? node.Items() : node.Entries()) AddCalls(child);
    }

    void AddUnplaced(const Node& node) {
        if (!node.IsScalar()) {
            for (const Node& child : node.IsList() ? node.Items() : node.Entries()) AddUnplaced(child);
        } else if (const auto key = ParseEnum<StringKey>(node.Text()); key && !_placed.contains(*key)) {
            Show(*_page, *key);
        }
    }

    std::set<StringKey> _placed;
    std::map<std::string, std::set<StringKey>, std::less<>> _calledWith;
};

TEST_F(TextFitTest, EveryTextFitsItsBoxInEveryLanguage) {
    CollectBoxes();
    ASSERT_GT(_boxes.size(), 3u);
    ASSERT_FALSE(_page->keys.empty());
    ASSERT_FALSE(_bubble->keys.empty());
    for (const CodeCaption& caption : kCodeCaptions) {
        EXPECT_TRUE(_captionsFound.contains(&caption)) << "no content has a text in " << caption.className << "."
                                                       << caption.field << " for " << EnumName(caption.key);
    }

    const auto table = Resources::Load<StringDataSet>("tables/StringDataSet");
    for (auto& [text, box] : _boxes) {
        // A template that is sized only where it is placed is checked there.
        if (box.text->GetRect().Size().x <= 0.0f) continue;
        const std::string original = box.text->GetText();
        for (const StringKey key : box.keys) {
            const StringDataSetParameter* row = table->GetParameter(key);
            if (!row) continue;  // reported with the rows
            for (int language = 0; language < kLanguageCount; ++language) {
                box.text->SetText(row->Texts[language]);
                const TextLayout& layout = box.text->Layout();
                const Vec2 area = box.text->GetRect().Size();
                // A line that shrinks much reads as squeezed beside the others.
                const bool isOneLine = area.y < 2.0f * static_cast<float>(box.text->FontSize());
                EXPECT_FALSE(isOneLine && layout.fontSize < kLeastShrink * static_cast<float>(box.text->FontSize()))
                    << box.where << ": " << EnumName(key) << " in " << EnumName(static_cast<Language>(language))
                    << " is squeezed from size " << box.text->FontSize() << " to " << layout.fontSize << " in "
                    << area.x << "x" << area.y;
                EXPECT_TRUE(layout.fits) << box.where << ": " << EnumName(key) << " in "
                                         << EnumName(static_cast<Language>(language)) << " does not fit " << area.x
                                         << "x" << area.y << " (it takes " << layout.size.x << "x" << layout.size.y
                                         << " at size " << layout.fontSize << ")";
            }
        }
        box.text->SetText(original);
    }
}

/// Where a legal text is laid out with the rows of its table: its title in the heading, and each line in the scrolled
/// text, which grows to hold them, so that only a line too wide for the page fails.
template <class Table>
void ExpectLegalTextFits(std::string_view path, Text& heading, Text& body) {
    const auto table = Resources::Load<Table>(path);
    for (int language = 0; language < kLanguageCount; ++language) {
        const std::string_view name = EnumName(static_cast<Language>(language));
        for (const auto& row : table->Buffer) {
            Text& text = &row == &table->Buffer.front() ? heading : body;
            text.SetText(row.Texts[language]);
            const Vec2 area = text.GetRect().Size();
            EXPECT_TRUE(text.Layout().fits) << path << ": " << EnumName(row.Key) << " in " << name << " does not fit "
                                            << area.x << "x" << area.y << " in templates/screens/legal-box";
        }
    }
}

TEST_F(TextFitTest, LegalTextsFitTheirHeadingAndPageInEveryLanguage) {
    Text& heading = RequireText("templates/screens/legal-box", "Heading");
    Text& body = RequireText("templates/screens/legal-box", "MoreText");
    ExpectLegalTextFits<TermsDataSet>("tables/TermsDataSet", heading, body);
    ExpectLegalTextFits<PrivacyDataSet>("tables/PrivacyDataSet", heading, body);
    ExpectLegalTextFits<LicenseDataSet>("tables/LicenseDataSet", heading, body);
}

}  // namespace
