#include <map>
#include <set>
#include <tuple>

#include "app/BuildSettings.h"
#include "core/tables/EventDataSets.h"
#include "core/tables/TextDataSets.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "foundation/tables/SoundDataSet.h"
#include "keys/EffectKey.h"
#include "support/GameTest.h"
#include "support/ShippedContent.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using ShippedContentTest = GameTest;

template <class T>
void LoadAll(const fs::path& root, std::string_view folder) {
    for (const std::string& path : FilesIn(root, folder)) EXPECT_NO_THROW(Resources::Load<T>(path)) << path;
}

/// Where content names the keys of one family: each key with the first file that names it.
template <class Key>
using Uses = std::map<Key, std::string>;

/// Every key of the families that have tables, as content names them.
struct KeyUses {
    Uses<StringKey> strings;
    Uses<SoundKey> sounds;
    Uses<EffectKey> effects;

    template <class Key>
    void Add(Key key, const std::string& where) {
        if (key != Key::NoSet) std::get<Uses<Key>&>(std::tie(strings, sounds, effects)).emplace(key, where);
    }

    /// A field of a built component that holds a key or a list of them, which is set or left at the code's default.
    template <class Key>
    void AddField(const FieldInfo& field, void* instance, const std::string& where) {
        if (field.type->id == typeid(Key)) Add(*static_cast<const Key*>(field.Address(instance)), where);
        if (field.type->id == typeid(std::vector<Key>)) {
            for (const Key key : *static_cast<const std::vector<Key>*>(field.Address(instance))) Add(key, where);
        }
    }

    void AddComponents(const Object& object, const std::string& where) {
        for (const auto& component : object.Components()) {
            for (const FieldInfo& field : component->GetClass().fields) {
                AddField<StringKey>(field, component.get(), where);
                AddField<SoundKey>(field, component.get(), where);
                AddField<EffectKey>(field, component.get(), where);
            }
        }
        for (const Transform* child : object.GetTransform().Children()) AddComponents(child->GetObject(), where);
    }

    /// The keys inside records, which no component's schema shows, and those of tables and places: every scalar
    /// that is exactly a key's name.
    void AddScalars(const Node& node, const std::string& where) {
        if (!node.IsScalar()) {
            for (const Node& child : node.IsList() ? node.Items() : node.Entries()) AddScalars(child, where);
            return;
        }
        if (const auto key = ParseEnum<StringKey>(node.Text())) Add(*key, where);
        if (const auto key = ParseEnum<SoundKey>(node.Text())) Add(*key, where);
        if (const auto key = ParseEnum<EffectKey>(node.Text())) Add(*key, where);
    }
};

/// Who names a key, for a failure's message.
template <class Key>
std::string NamedBy(const Uses<Key>& uses, Key key) {
    const auto use = uses.find(key);
    return use == uses.end() ? "no content file names it, so look in the code" : "named in " + use->second;
}

TEST_F(ShippedContentTest, EveryFileLoads) {
    const fs::path content = app::BuildSettings::kContentFolder;
    const fs::path generated = app::BuildSettings::kGeneratedFolder;

    for (const std::string& path : FilesIn(content, "scenes")) {
        EXPECT_NO_THROW(BuildScene(*Resources::Load<Node>(path), Scenes::Get().Shelf())) << path;
    }
    LoadAll<Template>(content, "templates");
    LoadAll<Mesh>(generated, "models");
    LoadAll<Texture>(generated, "images");
}

class ShippedKeysTest : public GameTest {
protected:
    /// Builds every scene and template, and reads every other file, noting the keys that each one names.
    static KeyUses CollectUses() {
        const fs::path content = app::BuildSettings::kContentFolder;
        KeyUses uses;
        for (const std::string& path : FilesIn(content, "scenes")) {
            for (const Object* root : BuildOnShelf(path)) uses.AddComponents(*root, path);
        }
        for (const std::string& path : FilesIn(content, "templates")) {
            uses.AddComponents(Resources::Load<Template>(path)->Root(), path);
        }
        for (const std::string_view folder :
             {"scenes", "templates", "resources", "places", "tables", "animations", "behaviors"}) {
            for (const std::string& path : FilesIn(content, folder)) {
                if (!kKeyTables.contains(path)) uses.AddScalars(*Resources::Load<Node>(path), path);
            }
        }
        return uses;
    }

    /// The tables whose rows are the keys; a key that they name is not thereby used.
    static inline const std::set<std::string, std::less<>> kKeyTables{"tables/StringDataSet", "resources/SoundDataSet"};
};

TEST_F(ShippedKeysTest, EveryStringSoundAndEffectKeyHasItsRow) {
    const KeyUses uses = CollectUses();
    ASSERT_FALSE(uses.strings.empty());
    ASSERT_FALSE(uses.sounds.empty());
    ASSERT_FALSE(uses.effects.empty());

    // Content can name only keys of the families, and code names them too, so every key of a family needs its row.
    const auto strings = Resources::Load<StringDataSet>("tables/StringDataSet");
    for (const StringKey key : KeysInDeclarationOrder<StringKey>()) {
        EXPECT_NE(strings->GetParameter(key), nullptr)
            << "StringKey " << EnumName(key) << " has no row in tables/StringDataSet; " << NamedBy(uses.strings, key);
    }
    const auto sounds = Resources::Load<SoundDataSet>("resources/SoundDataSet");
    for (const SoundKey key : KeysInDeclarationOrder<SoundKey>()) {
        const SoundParameter* row = sounds->GetParameter(key);
        EXPECT_TRUE(row && row->Clip) << "SoundKey " << EnumName(key)
                                      << " has no row with a clip in resources/SoundDataSet; "
                                      << NamedBy(uses.sounds, key);
    }
    // The effect table is read by position: row i is the pool of the family's key i.
    const auto effects = Resources::Load<EffectDataSet>("tables/EffectDataSet");
    for (const EffectKey key : KeysInDeclarationOrder<EffectKey>()) {
        const int index = EffectKeyDictionary::GetIndex(key);
        EXPECT_TRUE(index < std::ssize(effects->Buffer) && effects->Buffer[index].Prefab)
            << "EffectKey " << EnumName(key) << " has no row " << index << " with a template in tables/EffectDataSet; "
            << NamedBy(uses.effects, key);
    }
    EXPECT_EQ(effects->Buffer.size(), KeysInDeclarationOrder<EffectKey>().size())
        << "tables/EffectDataSet has a row for no EffectKey";
}

/// Each row of a text table that has a text in some language has one in all of them. A row with none is a blank line
/// of a page.
template <class Table>
void ExpectEveryLanguage(std::string_view path) {
    const auto table = Resources::Load<Table>(path);
    ASSERT_FALSE(table->Buffer.empty()) << path;
    for (const auto& row : table->Buffer) {
        std::string missing;
        for (int language = 0; language < kLanguageCount; ++language) {
            if (row.Texts[language].empty()) missing += fmt::format(" {}", EnumName(static_cast<Language>(language)));
        }
        const bool blank = std::ranges::all_of(row.Texts, &std::string::empty);
        EXPECT_TRUE(blank || missing.empty()) << path << ": " << EnumName(row.Key) << " lacks" << missing;
    }
}

/// The legal texts are read whole, a row for each key of their family.
template <class Table>
void ExpectEveryKeyHasItsRow(std::string_view path) {
    using Key = decltype(decltype(Table::Buffer)::value_type::Key);
    const auto table = Resources::Load<Table>(path);
    for (const Key key : KeysInDeclarationOrder<Key>()) {
        EXPECT_NE(table->GetParameter(key), nullptr) << path << " has no row " << EnumName(key);
    }
}

TEST_F(ShippedKeysTest, EveryTextIsInEveryLanguage) {
    ExpectEveryKeyHasItsRow<TermsDataSet>("tables/TermsDataSet");
    ExpectEveryKeyHasItsRow<PrivacyDataSet>("tables/PrivacyDataSet");
    ExpectEveryKeyHasItsRow<LicenseDataSet>("tables/LicenseDataSet");

    ExpectEveryLanguage<StringDataSet>("tables/StringDataSet");
    ExpectEveryLanguage<TermsDataSet>("tables/TermsDataSet");
    ExpectEveryLanguage<PrivacyDataSet>("tables/PrivacyDataSet");
    ExpectEveryLanguage<LicenseDataSet>("tables/LicenseDataSet");
}

}  // namespace
