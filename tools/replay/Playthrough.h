#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/Game.h"
#include "replay/Stats.h"

namespace engine {
class Offscreen;
}

namespace replay {

/// The real game, without a window, and the things that a player can do to it. Every action runs frames, and throws
/// when the engine reports an error. Directions are a yaw to the right and a pitch upward, in degrees from the rig's
/// forward.
class Playthrough {
public:
    struct Setup {
        engine::WorldSettings settings;
        std::string firstScene{app::Game::kFirstScene};
        bool leftHanded = false;
        /// Also measure views and hash the world, which takes time.
        bool isMeasured = false;
    };

    Playthrough(Setup setup, Stats& stats);
    ~Playthrough();

    std::int64_t Frames() const { return _stats.Frames(); }
    void Step();
    void Wait(float seconds);
    /// Runs frames until `condition` holds, and says whether it did in time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    /// Turns head and hand to a point of an object, following it if it moves. `offset` is from its collider's centre.
    void Aim(engine::Ref<engine::Object> target, const engine::Vec3& offset);
    void Look(const engine::Vec2& direction);
    /// Moves the hand at a steady pace. The head follows when the hand would leave the view.
    void Swing(const engine::Vec2& direction, float seconds);
    const engine::Vec2& Hand() const { return _hand; }
    engine::Vec2 DirectionTo(const engine::Object& target, const engine::Vec3& offset) const;

    /// Pad positions run from -1 to 1, with y up.
    void Click(const engine::Vec2& padPosition = {});
    /// Rests a finger on the pad; with nothing, lifts it.
    void Touch(const std::optional<engine::Vec2>& padPosition);
    void Press(bool engine::HeadsetState::*button);

    /// Quits, and starts again with the same data folder.
    void Restart();
    void Quit();
    void Screenshot(const std::filesystem::path& file);
    /// Leaves a picture of what went wrong in `folder`, if one is given and the game still runs.
    void ScreenshotFailure(const std::filesystem::path& folder);

private:
    void Start();
    int FramesIn(float seconds) const;
    void ThrowOnErrors();

    Setup _setup;
    Stats& _stats;
    engine::ManualHeadset _headset;
    engine::Vec2 _head;
    engine::Vec2 _hand;
    std::unique_ptr<engine::Offscreen> _offscreen;
    std::unique_ptr<app::Game> _game;
};

}  // namespace replay
