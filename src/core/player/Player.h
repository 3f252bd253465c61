#pragma once

#include <optional>

#include "core/player/FadeCommands.h"
#include "engine/Engine.h"
#include "foundation/fades/Fader.h"

namespace engine {
class Camera;
}

namespace QZ {
class SnakeControllerBase;
}

namespace QZ::System {

class Anchor;

/// The player's rig, which carries the eye camera, the snake and the full-view fade. It places itself when the stage
/// is ready, moves behind fades, and lends its fade to whoever needs one.
class Player : public engine::Component {
public:
    static void Describe(engine::Schema<Player>& schema);

    /// Absent in a place without a rig.
    static engine::Ref<Player> GetPlayer();
    /// The controller's orientation in the world.
    static engine::Quat Orientation();
    /// Out, wait, in; none of the three is announced on the bus.
    static FadeCommands CreateFadeOutIn(float fadeOutTime, float waitTime, float fadeInTime,
                                        engine::Callback fadeOutCallback = {}, engine::Callback waitCallback = {},
                                        engine::Callback fadeInCallback = {});

    engine::Camera& GetCamera() const { return *_camera; }
    /// The view is fading or dark.
    bool IsFadeExec() const;
    /// The same, or a sequence is about to begin.
    bool IsFadeBusy() const { return IsFadeExec() || _fader.IsExecuting(); }
    /// Counts the sequences started, moves included, so that whoever started one can tell that it has been replaced.
    int FadeNumber() const { return _fadeNumber; }

    void RightRotate();
    void LeftRotate();
    /// Posts `MOVE_READY`, fades out, posts `MOVE_START` and jumps, fades in, and posts `MOVE_END`.
    void MoveTo(const engine::Vec3& pos, std::optional<engine::Quat> rot = {},
                std::optional<float> fadeOutDuration = {}, std::optional<float> fadeWaitDuration = {},
                std::optional<float> fadeInDuration = {});
    void MoveToImmediate(const engine::Vec3& position) { GetTransform().SetPosition(position); }
    void RotToImmediate(const engine::Quat& rotation) { GetTransform().SetRotation(rotation); }
    void JumpToAnchor(const Anchor& anchor);
    /// Makes the snake forget which move point it is on.
    void ResetCachedTrasnform();

    /// Replaces the running sequence, whose remaining callbacks never run. A callback whose owner can go before the
    /// rig does needs `engine::WhileAlive`.
    void StartFade(const FadeCommands& commands);
    /// One announced fade.
    void StartFade(float duration, bool fadeIn, engine::Callback callback = {});
    /// Out, wait and in, unannounced, at the pace that hides a change of view.
    void StartNormalFade(engine::Callback inTheDark, engine::Callback afterwards = {});
    /// The same at the slower pace of a journey or the end of a stage.
    void StartLongFade(engine::Callback inTheDark, engine::Callback afterwards = {});

    /// A fade other than another move has replaced a move before its `MOVE_START`.
    engine::Signal<> OnMoveCancelled;

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Run(const FadeCommands& commands);
    engine::Routine PlaceNextFrame();
    void Place();
    void MoveToStartAnchor();

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Object> _snake;  ///< unset on a rig that only looks around
    float _fadeOutDuration = 0.5f;       ///< unscaled seconds, as are the next three
    float _fadeInDuration = 0.75f;
    float _fadeWaitDuration = 0.3f;
    float _startFadeInDuration = 3.0f;
    float _rotateAngleAtOnce = 20.0f;  ///< degrees
    float _acceraration = 0.1f;        ///< of the fly mode, per second

    engine::Ref<SnakeControllerBase> _snakeController;
    engine::Ref<Tuvesk::Vuvorire::Utility::Fade> _fade;
    Tuvesk::Vuvorire::Utility::Fader _fader;
    int _fadeNumber = 0;
    float _velocity = 0.0f;  ///< of the fly mode, in units a standard frame of 1/60 s
    bool _isStartFade = false;
    bool _isPlaced = false;
    bool _isMovePending = false;
};

}  // namespace QZ::System
