#pragma once

#include <array>
#include <string>

#include "foundation/tables/DataSetBase.h"
#include "keys/Language.h"
#include "keys/LicenseKey.h"
#include "keys/PrivacyKey.h"
#include "keys/StringKey.h"
#include "keys/TermsKey.h"

/// One text in every language, indexed by `Language`; empty where there is no translation. A file gives a list of
/// eight, a map from language to text, or just the English text.
struct LocalizedTexts : std::array<std::string, kLanguageCount> {};

template <>
struct engine::Codec<LocalizedTexts> {
    static void Read(const Node& node, LocalizedTexts& texts, const References& references);
};

/// The box that a text is shown in.
enum class FrameType { Default, Character, Strong, None };

/// A row of a text table.
template <class KeyType>
struct TextBaseDataSetParameter {
    static void Describe(engine::Schema<TextBaseDataSetParameter>& schema) {
        schema.Required("KeyName", &TextBaseDataSetParameter::Key).Field("Texts", &TextBaseDataSetParameter::Texts);
    }

    KeyType Key = KeyType::NoSet;  ///< Written as `KeyName`.
    LocalizedTexts Texts;
};

/// A row of the main text table.
struct StringDataSetParameter : TextBaseDataSetParameter<StringKey> {
    static void Describe(engine::Schema<StringDataSetParameter>& schema);

    FrameType Frame = FrameType::Default;
};

using LicenseDataSetParameter = TextBaseDataSetParameter<LicenseKey>;
using TermsDataSetParameter = TextBaseDataSetParameter<TermsKey>;
using PrivacyDataSetParamter = TextBaseDataSetParameter<PrivacyKey>;

/// A table of texts by key.
template <class Row>
struct TextDataSet : DataSetBase<Row> {
    /// The first row with the key, or null. It scans the table.
    const Row* GetParameter(decltype(Row::Key) key) const { return this->FindRow(key, &Row::Key); }
};

using StringDataSet = TextDataSet<StringDataSetParameter>;
using LicenseDataSet = TextDataSet<LicenseDataSetParameter>;
using TermsDataSet = TextDataSet<TermsDataSetParameter>;
using PrivacyDataSet = TextDataSet<PrivacyDataSetParamter>;
