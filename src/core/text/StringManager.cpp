/*
 * Serves texts by key from four tables. Init stores the tables and imports them: the text of every
 * row, in the selected language, goes into one cache under the integer value of its key.
 * GetMessage reads that cache alone, so it throws after Reload until the next Import, and a new
 * language setting reaches it only through a fresh import. The lists of messages and GetFrame read
 * the tables directly. The cache keeps the tags, which are replaced as a message is handed out.
 */
#include "core/text/StringManager.h"

#include <ranges>

#include "foundation/models/OptionPlayerPrefs.h"

using namespace engine;
namespace OptionPlayerPrefs = QZ::System::OptionPlayerPrefs;

namespace {

/// Each tag with what replaces it, in the order applied.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kTags{
    {{"<BR>", "\n"}, {"<SP>", " "}, {"<C>", ","}, {"\"", ""}, {"<BLANK>", ""}}};

// Max stands for the selected language. The result refers to the string inside the row, and the
// cache relies on that: a view of a returned copy would dangle. If the English text is empty as
// well, the result is empty.
const std::string& InLanguage(const LocalizedTexts& texts, Language language) {
    if (language == Language::Max) language = StringManager::SelectedLanguage();
    const std::string& text = texts.at(static_cast<int>(language));
    return text.empty() ? texts[static_cast<int>(Language::English)] : text;
}

template <class Key>
[[noreturn]] void ThrowMissing(Key key) {
    throw std::out_of_range(fmt::format("there is no text for {}", EnumName(key)));
}

template <class Table, class Key>
const auto& RequireRow(const Table& table, Key key) {
    const auto* row = table.GetParameter(key);
    if (row == nullptr) ThrowMissing(key);
    return *row;
}

template <class Table>
std::vector<std::string> BodyLines(const Table& table, Language language) {
    std::vector<std::string> lines;
    // An empty table gives no lines, as drop stops at the end.
    for (const auto& row : table.Buffer | std::views::drop(1)) {
        lines.push_back(StringManager::ReplaceSpecialChar(InLanguage(row.Texts, language)));
    }
    return lines;
}

}  // namespace

std::string StringManager::ReplaceSpecialChar(std::string text) {
    // Each tag is replaced throughout the text before the next one is looked for. The search
    // resumes behind the replacement, so inserted text is not searched for the same tag again.
    for (const auto& [tag, replacement] : kTags) {
        for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at + replacement.size())) {
            text.replace(at, tag.size(), replacement);
        }
    }
    return text;
}

Language StringManager::SelectedLanguage() {
    const int stored =
        OptionPlayerPrefs::Load(OptionPlayerPrefs::LANGUAGE_OPTION_KEY, OptionPlayerPrefs::LANGUAGE_DEFAULT_VALUE);
    // A stored number outside the languages, such as -1, counts as English, so the result can
    // index a row's texts.
    return stored >= 0 && stored < kLanguageCount ? static_cast<Language>(stored) : Language::English;
}

void StringManager::Init(Asset<StringDataSet> strings, Asset<LicenseDataSet> licenses, Asset<TermsDataSet> terms,
                         Asset<PrivacyDataSet> privacy) {
    _stringDataTable = std::move(strings);
    _licenseDataTable = std::move(licenses);
    _termsDataTable = std::move(terms);
    _privacyDataTable = std::move(privacy);
    // Forced, because after a second Init the cache would still hold views into the tables just
    // replaced.
    Import(true);
}

void StringManager::Import(bool reimport) {
    if (!reimport && !_cache.empty()) return;
    _cache.clear();
    // The setting is read once, so all four tables are imported in the same language.
    const auto add = [this, language = SelectedLanguage()](const auto& table) {
        for (const auto& row : table.Buffer) {
            // The four key types share one cache, so their integer values must not overlap: a
            // StringKey and a LicenseKey of the same value throw here, just like two rows with one
            // key.
            if (!_cache.emplace(static_cast<int>(row.Key), InLanguage(row.Texts, language)).second) {
                throw std::invalid_argument(fmt::format("there are two texts for {}", EnumName(row.Key)));
            }
        }
    };
    add(*_stringDataTable);
    add(*_licenseDataTable);
    add(*_termsDataTable);
    add(*_privacyDataTable);
}

template <class Key>
std::string StringManager::GetMessage(Key key) const {
    const auto cached = _cache.find(static_cast<int>(key));
    if (cached == _cache.end()) ThrowMissing(key);
    return ReplaceSpecialChar(std::string(cached->second));
}

template <class Key>
std::string StringManager::GetMessageOriginal(Key key, Language language) const {
    const auto cached = _cache.find(static_cast<int>(key));
    if (cached != _cache.end()) return std::string(cached->second);
    // An import caches every row, so this is reached when the cache is empty, or for a key without
    // a row, which then throws.
    return InLanguage(RequireRow(TableOf(key), key).Texts, language);
}

// The templates are defined in this source file, so other files can link only to the instances
// listed here. A new key type needs its two lines and a TableOf overload.
template std::string StringManager::GetMessage(StringKey) const;
template std::string StringManager::GetMessage(LicenseKey) const;
template std::string StringManager::GetMessage(TermsKey) const;
template std::string StringManager::GetMessage(PrivacyKey) const;
template std::string StringManager::GetMessageOriginal(StringKey, Language) const;
template std::string StringManager::GetMessageOriginal(LicenseKey, Language) const;
template std::string StringManager::GetMessageOriginal(TermsKey, Language) const;
template std::string StringManager::GetMessageOriginal(PrivacyKey, Language) const;

std::vector<std::string> StringManager::GetAllLanguageMessage(StringKey key) const {
    const LocalizedTexts& texts = RequireRow(*_stringDataTable, key).Texts;
    std::vector<std::string> messages;
    for (int language = 0; language < kLanguageCount; ++language) {
        // The position in the result is the Language value; a missing translation puts the English
        // text there, not a gap.
        messages.push_back(ReplaceSpecialChar(InLanguage(texts, static_cast<Language>(language))));
    }
    return messages;
}

std::vector<std::string> StringManager::GetAllTermsMessage(Language language) const {
    return BodyLines(*_termsDataTable, language);
}

std::vector<std::string> StringManager::GetAllPrivacyMessage(Language language) const {
    return BodyLines(*_privacyDataTable, language);
}

std::vector<std::string> StringManager::GetAllLicenseMessage(Language language) const {
    return BodyLines(*_licenseDataTable, language);
}

FrameType StringManager::GetFrame(StringKey key) const {
    return RequireRow(*_stringDataTable, key).Frame;
}
