/*
 * Assembles the game without a window. MakeSettings turns two optional folders into world
 * settings; the Game constructor builds the world from them, fills the registry, checks that the
 * first scene exists and loads it. The registry has to be filled before that load, because scenes
 * name the registered types.
 */
#include "app/Game.h"

#include <stdexcept>

#include <fmt/core.h>

#include "app/BuildSettings.h"
#include "core/Register.h"
#include "creatures/Register.h"
#include "engine/Register.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "foundation/Register.h"
#include "gimmicks/Register.h"
#include "keys/Register.h"
#include "snake/Register.h"
#include "ui/Register.h"

using namespace engine;

namespace app {
namespace {

constexpr std::string_view kFolderName = "coilreach";

}  // namespace

void RegisterGame(Registry& registry) {
    RegisterEngine(registry);
    RegisterKeys(registry);
    RegisterFoundation(registry);
    RegisterCore(registry);
    RegisterSnake(registry);
    RegisterGimmicks(registry);
    RegisterCreatures(registry);
    RegisterUi(registry);
}

// With an empty content folder and the data folder `d`, contentFolders is {kContentFolder,
// kGeneratedFolder} and both player folders are `d`. The content folder stays first, since Game
// names front() when a scene is missing.
WorldSettings MakeSettings(const std::filesystem::path& contentFolder, const std::filesystem::path& dataFolder) {
    WorldSettings settings;
    settings.contentFolders = {contentFolder.empty() ? BuildSettings::kContentFolder : contentFolder,
                               BuildSettings::kGeneratedFolder};
    settings.dataFolder = dataFolder.empty() ? UserDataFolder(kFolderName) : dataFolder;
    settings.settingsFolder = dataFolder.empty() ? UserSettingsFolder(kFolderName) : dataFolder;
    return settings;
}

Game::Game(WorldSettings settings, HeadsetDevice& headset, std::string_view firstScene)
    : _world(_registry, std::move(settings)) {
    RegisterGame(_registry);
    if (!Scenes::Get().Exists(firstScene)) {
        // Read back from the world, because `settings` has been moved from.
        const std::string folder = _world.Settings().contentFolders.front().string();
        if (firstScene != kFirstScene)
            throw std::runtime_error(
                fmt::format("there is no scene {}: no scenes/{}.yaml in {}", firstScene, firstScene, folder));
        throw std::runtime_error(
            fmt::format("the game's content is missing: there is no scenes/{}.yaml in {}", firstScene, folder));
    }
    // Headset and physics come before the load, so that the first scene starts with both in place.
    Headset::Get().Connect(&headset);
    Physics::Prepare();
    Scenes::Get().Load(firstScene);
}

}  // namespace app
