/*
 * Keeps two volumes and a language in step between the stored preferences, the widgets of the box
 * and the running sound and texts. A click goes through Step, which works out the new value, and
 * on to UpdateValueAndText, which shows and applies it. Open reloads the stored values and passes
 * them through that same method, and closing stores them. A language step is stored at once, while
 * a volume step is applied at once but waits in memory for the next save. The text lists are
 * filled in OnCreate; until then the texts picked from them come out empty.
 */
#include "ui/menu/OptionBoxController.h"

#include "core/hub/SystemManager.h"
#include "core/text/Captions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/models/OptionPlayerPrefs.h"
#include "snake/interactions/UIInteraction.h"

using namespace engine;
using namespace QZ::System;

namespace QZ::UI {
namespace {

// OnCreate wires the buttons of the types listed here and Open shows their values, so a further
// option needs an entry here as well as a branch in Option.
constexpr OptionType kOptionTypes[] = {OptionType::BGM, OptionType::SE, OptionType::Language};

// An index outside the list gives an empty text instead of reading past the end: with three texts,
// 2 gives the last one, 3 and -1 the empty one. The result refers into the list itself, so it must
// not be kept across a change of the list.
const std::string& Entry(const std::vector<std::string>& texts, int index) {
    static const std::string kNone;
    return index >= 0 && index < static_cast<int>(texts.size()) ? texts[index] : kNone;
}

}  // namespace

void ChangeableOption::Describe(Schema<ChangeableOption>& schema) {
    schema.Required("LeftButton", &ChangeableOption::LeftButton)
        .Required("RightButton", &ChangeableOption::RightButton)
        .Field("ItemText", &ChangeableOption::ItemText)
        .Field("ValueText", &ChangeableOption::ValueText)
        .Field("ValueImage", &ChangeableOption::ValueImage)
        .Field("Min", &ChangeableOption::Min)
        .Field("Max", &ChangeableOption::Max)
        .Field("Value", &ChangeableOption::Value);
}

// A component once found is kept. While none is found the lookup is repeated at each call and the
// result is null, which callers have to test for.
Action::UIInteraction* ChangeableOption::LeftUIInteraction() {
    if (!_leftUIInteraction) _leftUIInteraction = LeftButton->GetComponent<Action::UIInteraction>();
    return _leftUIInteraction.Get();
}

Action::UIInteraction* ChangeableOption::RightUIInteraction() {
    if (!_rightUIInteraction) _rightUIInteraction = RightButton->GetComponent<Action::UIInteraction>();
    return _rightUIInteraction.Get();
}

void OptionBoxController::Describe(Schema<OptionBoxController>& schema) {
    schema.Base<ActivatorBase>()
        .Required("_bgmOption", &OptionBoxController::_bgmOption)
        .Required("_seOption", &OptionBoxController::_seOption)
        .Required("_languageOption", &OptionBoxController::_languageOption)
        .Field("_termsOfServiceItemText", &OptionBoxController::_termsOfServiceItemText)
        .Field("_licenseItemText", &OptionBoxController::_licenseItemText)
        .Field("_privacyPolicyItemText", &OptionBoxController::_privacyPolicyItemText)
        .Required("_closeButton", &OptionBoxController::_closeButton)
        .Field("_backText", &OptionBoxController::_backText)
        .Field("_volumeImageList", &OptionBoxController::_volumeImageList)
        .Event("OnClose", &OptionBoxController::OnClose)
        .Event("OnLanguageChanged", &OptionBoxController::OnLanguageChanged)
        .Operation("Open", &OptionBoxController::Open);
}

void OptionBoxController::OnCreate() {
    LoadPlayerOptionData();
    const StringManager& strings = SystemManager::Instance()->String();
    // These lists are indexed by the language value, so a language step can show other texts
    // without fetching the lists again.
    _languageTextList = strings.GetAllLanguageMessage(StringKey::OPTION_LANG);
    _languageSelectTextList = strings.GetAllLanguageMessage(StringKey::OPTION_LANG_SELECT);
    _bgmTextList = strings.GetAllLanguageMessage(StringKey::OPTION_BGM);
    _seTextList = strings.GetAllLanguageMessage(StringKey::OPTION_SE);
    _termsOfServiceTextList = strings.GetAllLanguageMessage(StringKey::TARMS);
    _licenseTextList = strings.GetAllLanguageMessage(StringKey::LICENSE);
    _privacyPolicyTextList = strings.GetAllLanguageMessage(StringKey::PRIVACY);
    for (const OptionType type : kOptionTypes) {
        // The type is captured by value because the loop variable is gone by the time a click
        // arrives.
        Option(type).LeftButton->OnClick.Add(this, [this, type] { OnLeftButtonClicked(type); });
        Option(type).RightButton->OnClick.Add(this, [this, type] { OnRightButtonClicked(type); });
    }
    _closeButton->OnClick.Add(this, &OptionBoxController::Close);
}

// Returns the member itself, so writing through the result changes the box's state. Whatever is
// neither BGM nor SE ends at the language.
ChangeableOption& OptionBoxController::Option(OptionType type) {
    return type == OptionType::BGM ? _bgmOption : type == OptionType::SE ? _seOption : _languageOption;
}

void OptionBoxController::LoadPlayerOptionData() {
    // A value that the box cannot show, however it came to be stored, reads as the default.
    const auto load = [](ChangeableOption& option, std::string_view key, int defaultValue) {
        const int stored = OptionPlayerPrefs::Load(key, defaultValue);
        option.Value = stored >= option.Min && stored <= option.Max ? stored : defaultValue;
    };
    // The range test applies to the stored number alone; a default is taken as it is and has to
    // lie within the option's Min and Max.
    load(_bgmOption, OptionPlayerPrefs::BGM_OPTION_KEY, OptionPlayerPrefs::BGM_DEFAULT_VALUE);
    load(_seOption, OptionPlayerPrefs::SE_OPTION_KEY, OptionPlayerPrefs::SE_DEFAULT_VALUE);
    load(_languageOption, OptionPlayerPrefs::LANGUAGE_OPTION_KEY, OptionPlayerPrefs::LANGUAGE_DEFAULT_VALUE);
}

void OptionBoxController::SavePlayerOptionData() {
    OptionPlayerPrefs::SaveBGMVolume(_bgmOption.Value);
    OptionPlayerPrefs::SaveSEVolume(_seOption.Value);
    OptionPlayerPrefs::SaveSelectedLanguage(_languageOption.Value);
}

// Clears the stored entries but not the values held in the box, so the next save writes those back
// unless LoadPlayerOptionData has run in between.
void OptionBoxController::DeletePlayerOptionDate() {
    OptionPlayerPrefs::Delete(OptionPlayerPrefs::BGM_OPTION_KEY);
    OptionPlayerPrefs::Delete(OptionPlayerPrefs::SE_OPTION_KEY);
    OptionPlayerPrefs::Delete(OptionPlayerPrefs::LANGUAGE_OPTION_KEY);
}

void OptionBoxController::Open() {
    LoadPlayerOptionData();
    // This also applies both volumes to the sound. The language update saves all three values, so
    // a stored number that was out of range is replaced by its default in the preferences as soon
    // as the box opens.
    for (const OptionType type : kOptionTypes) UpdateValueAndText(type, Option(type).Value);
    UpdateAllItemText();
    ActivateObjects();
}

void OptionBoxController::Close() {
    SavePlayerOptionData();
    DeactivateObjects();
    OnClose();
}

// Saves like Close but does not raise OnClose, so listeners to that signal hear nothing of a
// forced closing.
void OptionBoxController::ForceClose() {
    SavePlayerOptionData();
    AllDeactivateObjecets();
}

void OptionBoxController::UpdateValueAndText(OptionType type, int newValue) {
    ChangeableOption& option = Option(type);
    option.Value = newValue;
    if (type == OptionType::Language) {
        if (option.ValueText) option.ValueText->SetText(Entry(_languageSelectTextList, newValue));
        // Stores the volumes along with the language, including volume steps made since the last
        // save.
        SavePlayerOptionData();
        return;
    }
    // The value itself is the index, so a range of 0 to 10 needs eleven pictures. A value without
    // a picture leaves the previous one in place.
    if (option.ValueImage && newValue >= 0 && newValue < static_cast<int>(_volumeImageList.size())) {
        option.ValueImage->SetSprite(_volumeImageList[newValue]);
    }
    // Switches the button and its pointer target together, so that both agree on whether it can be
    // used. The target may be missing, the button may not.
    const auto setButton = [](const Ref<Button>& button, Action::UIInteraction* target, bool on) {
        button->SetInteractable(on);
        if (target != nullptr) target->SetActiveInteractable(on);
    };
    if (newValue == option.Max) {
        setButton(option.RightButton, option.RightUIInteraction(), false);
    } else if (newValue == option.Min) {
        setButton(option.LeftButton, option.LeftUIInteraction(), false);
    } else {
        setButton(option.LeftButton, option.LeftUIInteraction(), true);
        setButton(option.RightButton, option.RightUIInteraction(), true);
    }
    // Without the hub the value is still shown and kept, and just the sound stays as it was. The
    // top step goes along with the value, since the step alone does not tell how loud it is meant
    // to be.
    if (const Ref<SystemManager> hub = SystemManager::Instance()) {
        if (type == OptionType::BGM) {
            hub->Sound().SetVolumeBGM(newValue, option.Max);
        } else {
            hub->Sound().SetVolumeSE(newValue, option.Max);
        }
    }
}

void OptionBoxController::Step(OptionType type, int by) {
    ChangeableOption& option = Option(type);
    int value = option.Value + by;
    if (type == OptionType::Language) {
        // The language wraps round: with a range of 0 to 2, a step right from 2 gives 3 and
        // becomes 0, and a step left from 0 gives -1 and becomes 2. A volume stops at its ends
        // instead.
        if (value < option.Min) value = option.Max;
        if (value > option.Max) value = option.Min;
    } else {
        value = std::clamp(value, option.Min, option.Max);
    }
    UpdateValueAndText(type, value);
    if (type == OptionType::Language) {
        // UpdateValueAndText has already stored the new language at this point. The texts are
        // imported before the captions are set again, and the signal comes last, so its listeners
        // find the box already switched.
        SystemManager::Instance()->String().Import(true);
        UpdateAllItemText();
        OnLanguageChanged();
    }
}

void OptionBoxController::OnLeftButtonClicked(OptionType type) {
    Step(type, -1);
}

void OptionBoxController::OnRightButtonClicked(OptionType type) {
    Step(type, 1);
}

void OptionBoxController::UpdateAllItemText() {
    const int language = _languageOption.Value;
    const auto show = [language](const Ref<Text>& text, const std::vector<std::string>& texts) {
        if (text) text->SetText(Entry(texts, language));
    };
    show(_bgmOption.ItemText, _bgmTextList);
    show(_seOption.ItemText, _seTextList);
    show(_languageOption.ItemText, _languageTextList);
    show(_termsOfServiceItemText, _termsOfServiceTextList);
    show(_licenseItemText, _licenseTextList);
    show(_privacyPolicyItemText, _privacyPolicyTextList);
    // This caption has no list of its own and goes through SetCaption, which is why a language
    // step imports the texts before calling this method.
    if (_backText) SetCaption(*_backText, StringKey::UI_BACK);
}

void OptionButton::Describe(Schema<OptionButton>& schema) {
    schema.Required("_optionBox", &OptionButton::_optionBox);
}

// Relies on a Button on the same object.
void OptionButton::Start() {
    RequireComponent<Button>().OnClick.Add(this, &OptionButton::OpenOptionBox);
}

void OptionButton::OpenOptionBox() {
    _optionBox->Open();
}

}  // namespace QZ::UI
