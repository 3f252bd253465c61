#pragma once

#include <filesystem>
#include <string_view>

#include "engine/assets/Registry.h"
#include "engine/platform/Headset.h"
#include "engine/scene/World.h"

namespace app {

/// Adds everything that the game's scenes may name.
void RegisterGame(engine::Registry& registry);

/// Settings for a content folder and the player's own folders. Either argument may be empty, for the default; a given
/// data folder holds both saves and settings.
engine::WorldSettings MakeSettings(const std::filesystem::path& contentFolder, const std::filesystem::path& dataFolder);

/// The whole game, from its start to its end, without the window: whoever owns it steps its world.
class Game {
public:
    static constexpr std::string_view kFirstScene = "Splash";

    /// Throws when the content is missing. `headset` must outlive the game.
    Game(engine::WorldSettings settings, engine::HeadsetDevice& headset, std::string_view firstScene = kFirstScene);

    engine::World& GetWorld() { return _world; }

private:
    engine::Registry _registry;
    engine::World _world;
};

}  // namespace app
