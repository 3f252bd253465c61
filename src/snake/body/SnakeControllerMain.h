#pragma once

#include "keys/PlayerEventKey.h"
#include "snake/SnakeControllerBase.h"
#include "snake/body/SnakeSkeleton.h"

class SnakeSpline;

namespace QZ {

class SnakeAnimeController;
class SnakeJointController;

/// The player's snake. It ties together the neck's animation, the physical chain and the spline along it, and poses
/// the displayed skeleton from them every frame (in SnakePose.cpp).
class SnakeControllerMain : public SnakeControllerBase {
public:
    /// A timer that stops at its maximum.
    class TimeBuff {
    public:
        explicit TimeBuff(float timeMax) : _timeMax(timeMax) {}

        void Init(float time) { _time = time; }
        void SetTimeMax(float time) { _timeMax = time; }
        float GetTimeMax() const { return _timeMax; }
        float GetTime() const { return _time; }
        void Update() { _time = std::min(_time + engine::Time::Delta(), _timeMax); }
        float GetRate() const { return _timeMax > 0.0f ? _time / _timeMax : 1.0f; }

    private:
        float _time = 0.0f;
        float _timeMax;
    };

    static void Describe(engine::Schema<SnakeControllerMain>& schema);

    /// The scene's snake; null when there is none, or it is not the player's.
    static SnakeControllerMain* GetLiveSnake() { return dynamic_cast<SnakeControllerMain*>(GetSnakeController()); }

    bool GetStrechParameter(engine::Vec3& bitePoint, engine::Vec3& strech,
                            const engine::Transform* checkTransform = nullptr) override;
    void Move(const engine::Vec3& bitePos, const engine::Vec3& movePos) override;
    void Bite(const engine::Vec3& targetPos, engine::Transform* moveTrans, BiteTentionJointType jointType) override;
    void Unbite(bool force) override;
    void ReceiveSwipe(const engine::Vec2& touchPosition) override;
    void ReceiveJointBreak(float breakForce) override;
    void MoveCancelHandler() override;

    /// Keeps the coming shrink from rebuilding the spline.
    void SetShrinkForceAnime();
    /// Restarts the shrink timer. The neck's event of the same name is wired to it.
    void OnShrinkBegin();
    /// Drops the bite joint, and either draws the neck back or puts it at rest at once.
    void OnUnbite(bool isForceIdle);
    void ForceIdle() { OnUnbite(true); }

    SnakeJointController& GetJointController() const;
    SnakeAnimeController& GetAnimeController() const;
    SnakeSpline& GetSpline() const;
    engine::Transform* GetHeadTransform() const { return _headTrans; }
    engine::Transform& GetBodyTransform() const { return *_bodyTrans; }
    /// The aim that the last bite or move began with.
    const engine::Quat& GetExtendRotation() const { return _recordExtendRotation; }
    /// Where the reticle was in the last idle frame.
    const engine::Vec3& GetBackupReticlePoiint() const { return _backupReticlePoint; }

private:
    void OnCreate() override;
    void Start() override { UpdateHandedness(true); }
    void Update() override;

    void ReceiveEventMoveStart(PlayerEventKey id);
    void AimAt(const engine::Vec3& targetPoint);
    void InitExtendTarget(const engine::Vec3& targetPoint);
    void InitInteraction();
    void UpdateInteractionRotation(const engine::Vec3& targetPoint);
    void DropLostTarget();
    void UpdateHandedness(bool isStart);
    void UpdateLineRenderer(const engine::Vec3& targetPosition);

    void UpdateBodyRotation();
    void FaceView(const engine::Quat& view);
    void UpdateNeck();
    void UpdateExtend();
    void UpdateBite();
    void UpdateShrink();
    void UpdateHeadRotation();
    void UpdateNodeAnimeTransform();
    void UpdateNodeSplineTransform(bool isShrink);
    int GetBoneIndex() const;

    engine::Ref<engine::Transform> _meshRoot;
    engine::Ref<engine::Transform> _bodyTrans;
    engine::Ref<engine::Transform> _headTrans;
    engine::Ref<engine::Transform> _baseOffset;  ///< Mirrored for the left hand. Its parent turns with the view.
    engine::Ref<SnakeJointController> _jointController;
    engine::Ref<SnakeAnimeController> _animeController;
    engine::Ref<SnakeSpline> _spline;
    engine::Ref<engine::Transform> _controller;
    engine::Ref<engine::Transform> _supportLine;  ///< Where bites are aimed from.
    engine::Ref<engine::Transform> _lineRendererTrans;
    engine::Ref<engine::Transform> _lookPoint;
    int _handRotationAvoidNum = 3;  ///< How many bones share the head's turn.
    float _shrinkDuration = 1.0f;   ///< seconds
    float _settleDuration = 0.0f;   ///< Seconds in which it turns back to the view after a shrink.
    bool _isDebug = false;          ///< Leaves the head's turn out.

    SnakeSkeleton _bones;
    engine::Ref<engine::Object> _extendTargetObject;
    engine::Vec3 _extendTargetPoint;
    engine::Quat _recordExtendRotation;
    engine::Vec3 _backupReticlePoint;
    TimeBuff _shrinkTime{0.05f};
    float _settleTimeLeft = 0.0f;
    bool _isMoveInteraction = false;
    bool _isShrinkForceAnime = false;
};

}  // namespace QZ
