/*
 * Keeps two choices in the stored player options: the agreement to the terms and the language.
 * Until the agreement is stored, ForceLanguageSetting picks the language anew; after that it
 * leaves the stored choice alone. Both it and the language buttons go through
 * ForceLanguageSettingSaver::Use, which stores the language and refreshes the hub's texts.
 */
#include "core/boot/FirstRunSettings.h"

#include "core/hub/SystemManager.h"
#include "engine/platform/Locale.h"
#include "foundation/models/OptionPlayerPrefs.h"

using namespace engine;

namespace QZ::System {
namespace {

/// In the order of `Language`.
constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes{"ja", "en", "ko", "zh", "fr", "it", "de", "es"};

}  // namespace

void TermsChecker::Describe(Schema<TermsChecker>& schema) {
    schema.Operation("AgreeTerm", &TermsChecker::AgreeTerm);
}

bool TermsChecker::HasAgreed() {
    // With nothing stored the default 0 applies, which counts as not agreed.
    return OptionPlayerPrefs::Load(OptionPlayerPrefs::AGREE_TERMS, 0) != 0;
}

void TermsChecker::AgreeTerm() {
    OptionPlayerPrefs::SaveAgreeTerms(true);
}

void ForceLanguageSetting::Start() {
    if (TermsChecker::HasAgreed()) return;
    // The position in the table becomes the Language value: "ko" is at index 2 and gives
    // Language(2), while a code that is not in the table, such as "pt", gives English.
    const auto code = std::ranges::find(kLanguageCodes, DeviceLanguage());
    ForceLanguageSettingSaver::Use(code != kLanguageCodes.end() ? static_cast<Language>(code - kLanguageCodes.begin())
                                                                : Language::English);
}

void ForceLanguageSettingSaver::Describe(Schema<ForceLanguageSettingSaver>& schema) {
    schema.Operation("UseJapanese", &ForceLanguageSettingSaver::UseJapanese)
        .Operation("UseEnglish", &ForceLanguageSettingSaver::UseEnglish)
        .Operation("UseKorean", &ForceLanguageSettingSaver::UseKorean)
        .Operation("UseChinese", &ForceLanguageSettingSaver::UseChinese)
        .Operation("UseFrench", &ForceLanguageSettingSaver::UseFrench)
        .Operation("UseItalian", &ForceLanguageSettingSaver::UseItalian)
        .Operation("UseGerman", &ForceLanguageSettingSaver::UseGerman)
        .Operation("UseSpanish", &ForceLanguageSettingSaver::UseSpanish);
}

void ForceLanguageSettingSaver::Use(Language language) {
    // Stored before the hub is looked up, so the choice is kept even when there is no hub yet.
    OptionPlayerPrefs::SaveSelectedLanguage(static_cast<int>(language));
    // The hub cached its texts when it was created, and would keep the old language until the next start.
    if (const Ref<SystemManager> hub = SystemManager::Instance()) hub->String().Import(true);
}

}  // namespace QZ::System
