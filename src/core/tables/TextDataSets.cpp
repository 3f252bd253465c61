/*
 * Turns each accepted shape of a localized text into the same array indexed by language.
 */
#include "core/tables/TextDataSets.h"

using namespace engine;

void Codec<LocalizedTexts>::Read(const Node& node, LocalizedTexts& texts, const References& references) {
    // Cleared first, so a language that the node leaves out ends up empty and does not keep an
    // earlier text.
    texts = {};
    if (node.IsList()) {
        Codec<std::array<std::string, kLanguageCount>>::Read(node, texts, references);
    } else if (node.IsScalar()) {
        texts[static_cast<int>(Language::English)] = node.Text();
    } else {
        for (const Node& entry : node.Entries()) {
            // The key is wrapped as a node's text so that the ordinary enum reader can parse it.
            const auto language = ReadValue<Language>(entry.WithText(entry.Key()));
            // Max is an enumerator and so parses, but it has no text to index.
            if (language == Language::Max) entry.Fail("'Max' is no language");
            texts[static_cast<int>(language)] = entry.Text();
        }
    }
}

void StringDataSetParameter::Describe(Schema<StringDataSetParameter>& schema) {
    schema.Base<TextBaseDataSetParameter>().Field("Frame", &StringDataSetParameter::Frame);
}
