#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/tables/TextDataSets.h"

/// Every text that the player reads, by key, in the selected language; English where a translation is missing. Asking
/// for a key that has no row throws. `Key` is `StringKey`, `LicenseKey`, `TermsKey` or `PrivacyKey`.
class StringManager {
public:
    /// Turns "<BR>", "<SP>" and "<C>" into a line feed, a space and a comma, and drops double quotes and "<BLANK>".
    static std::string ReplaceSpecialChar(std::string text);
    /// Read from the stored settings on every call.
    static Language SelectedLanguage();

    void Init(engine::Asset<StringDataSet> strings, engine::Asset<LicenseDataSet> licenses,
              engine::Asset<TermsDataSet> terms, engine::Asset<PrivacyDataSet> privacy);
    /// Caches the texts of the selected language, if there is no cache or `reimport` is set.
    void Import(bool reimport);
    /// Drops the cache, until the next import.
    void Reload() { _cache.clear(); }

    /// In the language of the last import.
    template <class Key>
    std::string GetMessage(Key key) const;
    /// With its tags. A cached text is returned whatever `language` says.
    template <class Key>
    std::string GetMessageOriginal(Key key, Language language = Language::Max) const;

    /// One text for each `Language`.
    std::vector<std::string> GetAllLanguageMessage(StringKey key) const;
    /// A legal text's lines, without its title row.
    std::vector<std::string> GetAllTermsMessage(Language language = Language::Max) const;
    std::vector<std::string> GetAllPrivacyMessage(Language language = Language::Max) const;
    std::vector<std::string> GetAllLicenseMessage(Language language = Language::Max) const;
    FrameType GetFrame(StringKey key) const;

private:
    const StringDataSet& TableOf(StringKey) const { return *_stringDataTable; }
    const LicenseDataSet& TableOf(LicenseKey) const { return *_licenseDataTable; }
    const TermsDataSet& TableOf(TermsKey) const { return *_termsDataTable; }
    const PrivacyDataSet& TableOf(PrivacyKey) const { return *_privacyDataTable; }

    engine::Asset<StringDataSet> _stringDataTable;
    engine::Asset<LicenseDataSet> _licenseDataTable;
    engine::Asset<TermsDataSet> _termsDataTable;
    engine::Asset<PrivacyDataSet> _privacyDataTable;
    std::unordered_map<int, std::string_view> _cache;  ///< by key value, into the tables
};
