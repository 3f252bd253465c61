#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/Game.h"
#include "engine/platform/DesktopHeadset.h"
#include "replay/HumanHand.h"
#include "replay/StartingProgress.h"
#include "replay/Stats.h"

namespace engine {
class Offscreen;
}

namespace replay {

/// The real game, without a window, and the things that a player can do to it. Every action runs frames, and throws
/// when the engine reports an error. Directions are a yaw to the right and a pitch upward, in degrees from the rig's
/// forward.
///
/// It plays either as with a headset, turning head and hand at will, or as a person at a desk does, through the mouse
/// and keys of the window: the view then stays put unless it is turned with the right button or a push at its side.
class Playthrough {
public:
    struct Setup {
        engine::WorldSettings settings;
        std::string firstScene{app::Game::kFirstScene};
        bool leftHanded = false;
        /// Also measure views and hash the world, which takes time.
        bool isMeasured = false;
        /// Play through the mouse and keys instead of a headset.
        bool atDesk = false;
        /// Written as the save file before the game first starts.
        StartingProgress progress;
        /// Seeds an unsteady hand for swings, aims, looks and waits; with none they are exact.
        std::optional<std::uint64_t> unsteadySeed;
    };

    Playthrough(Setup setup, Stats& stats);
    ~Playthrough();

    std::int64_t Frames() const { return _stats.Frames(); }
    /// The stage being played, or else the scene that the last single load brought.
    std::string Place() const;
    void Step();
    void Wait(float seconds);
    /// Waits as a player does: about so long, if the hand is unsteady.
    void WaitAbout(float seconds);
    /// Runs frames until `condition` holds, and says whether it did in time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    /// Turns head and hand to a point of an object, following it if it moves. `offset` is from its collider's centre;
    /// an unsteady hand points a little aside of it.
    void Aim(engine::Ref<engine::Object> target, const engine::Vec3& offset);
    void Look(const engine::Vec2& direction);
    /// Turns the view to something that the player has been told is out of view, and aims there.
    void LookFor(engine::Ref<engine::Object> target, const engine::Vec3& offset);
    /// Moves the hand at a steady pace. The head follows when the hand would leave the view. An unsteady hand ends
    /// a little off, sooner or later, and strays from the straight line on the way.
    void Swing(const engine::Vec2& direction, float seconds);
    engine::Vec2 Hand() const;
    engine::Vec2 DirectionTo(const engine::Object& target, const engine::Vec3& offset) const;

    /// Pad positions run from -1 to 1, with y up.
    void Click(const engine::Vec2& padPosition = {});
    /// Keeps the button down for `seconds`, as a long click.
    void Hold(float seconds);
    /// Rests a finger on the pad; with nothing, lifts it. At a desk, W and S touch its top and bottom, and nothing
    /// else.
    void Touch(const std::optional<engine::Vec2>& padPosition);
    void Press(bool engine::HeadsetState::*button);

    /// Quits, and starts again with the same data folder.
    /// Quits and starts again with the same data folder, at `scene` if one is given, else at the first.
    void Restart(std::string_view scene = {});
    void Quit();
    void Screenshot(const std::filesystem::path& file);
    /// Leaves a picture of what went wrong in `folder`, if one is given and the game still runs.
    void ScreenshotFailure(const std::filesystem::path& folder);

private:
    void Start(const std::string& scene);
    int FramesIn(float seconds) const;
    void ThrowOnErrors();
    void SwingAtDesk(const engine::Vec2& direction, float seconds, const HumanHand::Swerve& swerve);
    /// Where an unsteady hand points on `target`, meaning to point at `offset` from its collider's centre: still on
    /// that collider as seen from the eye.
    engine::Vec3 PointOn(const engine::Object& target, const engine::Vec3& offset);
    /// Turns the view with the right button held.
    void TurnAtDesk(const engine::Vec2& direction, int frames);
    void PointAtDesk(const engine::Vec2& place, int frames);
    void TapAtDesk(engine::Control control, float seconds);
    /// At the desk, every click is on a screen wholly in view, and the snake hides neither the ring nor what it is on.
    void CheckBeforeClick();
    /// At the desk, the first thing aimed at after arriving somewhere must have been in view on arrival.
    void WatchArrivals();
    void CheckArrivalView(const engine::Object& target, const engine::Vec3& offset);
    /// Throws what a check of the view found wrong.
    void Check(const std::optional<std::string>& problem);

    Setup _setup;
    Stats& _stats;
    std::optional<HumanHand> _unsteady;
    engine::ManualHeadset _headset;
    std::unique_ptr<engine::DesktopHeadset> _desk;
    struct AimedAt {
        engine::Ref<engine::Object> target;
        engine::Vec3 point;
    };
    std::optional<AimedAt> _aimedAt;  ///< at the desk, until the next click
    bool _hasTurnedAway = false;      ///< the view was turned since the last click
    int _framesSinceLoad = 0;
    // At the desk: what the view showed on arriving somewhere, until the first aim there.
    engine::Vec3 _rigPosition;
    int _framesToArrival = 0;
    std::optional<engine::Mat4> _arrivalView;
    engine::Vec2 _head;
    engine::Vec2 _hand;
    std::unique_ptr<engine::Offscreen> _offscreen;
    std::unique_ptr<app::Game> _game;
};

}  // namespace replay
