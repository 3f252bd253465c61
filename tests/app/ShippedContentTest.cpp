#include <set>

#include "app/BuildSettings.h"
#include "core/tables/TextDataSets.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "support/GameTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using ShippedContentTest = GameTest;

/// The content paths of all files below a folder of `root`.
std::set<std::string> FilesIn(const fs::path& root, std::string_view folder) {
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).replace_extension());
    }
    return paths;
}

template <class T>
void LoadAll(const fs::path& root, std::string_view folder) {
    for (const std::string& path : FilesIn(root, folder)) EXPECT_NO_THROW(Resources::Load<T>(path)) << path;
}

void CollectStringKeys(const Node& node, std::set<StringKey>& keys) {
    if (!node.IsScalar()) {
        for (const Node& child : node.IsList() ? node.Items() : node.Entries()) CollectStringKeys(child, keys);
    } else if (const auto key = ParseEnum<StringKey>(node.Text()); key && key != StringKey::NoSet) {
        keys.insert(*key);
    }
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

TEST_F(ShippedContentTest, TextsInScenesAndTemplatesHaveEveryLanguage) {
    std::set<StringKey> keys;
    for (const std::string_view folder : {"scenes", "templates"}) {
        for (const std::string& path : FilesIn(app::BuildSettings::kContentFolder, folder)) {
            CollectStringKeys(*Resources::Load<Node>(path), keys);
        }
    }
    ASSERT_FALSE(keys.empty());

    const auto table = Resources::Load<StringDataSet>("tables/StringDataSet");
    for (const StringKey key : keys) {
        const StringDataSetParameter* row = table->GetParameter(key);
        ASSERT_NE(row, nullptr) << EnumName(key);
        EXPECT_EQ(std::ranges::count(row->Texts, ""), 0) << EnumName(key) << " lacks translations";
    }
}

}  // namespace
