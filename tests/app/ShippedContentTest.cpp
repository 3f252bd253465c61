#include <set>

#include "app/BuildSettings.h"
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

}  // namespace
