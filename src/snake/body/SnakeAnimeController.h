#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "snake/body/SnakeSkeleton.h"

namespace engine {
class Animator;
struct ClipOverrides;
}  // namespace engine

namespace QZ {

class SnakeJointController;

/// The snake's neck: plays the bite animation out to a target, holds it there, scrolls it and plays it back. It poses
/// an unseen skeleton, which the displayed one copies.
class SnakeAnimeController : public engine::Component {
public:
    enum class Status { Idle, Extend, Bite, Shrink, Max };

    /// A bone's pose in the world.
    struct Record {
        engine::Vec3 Position;
        engine::Quat Rotation;
    };

    /// Times how far the neck is stretched beyond the end of its animation.
    class ExtendLimitOver {
    public:
        void Init() { _time = 0.0f; }
        void SetTimeMax(float value) { _timeMax = value; }
        void Extend(float addTime) { _time = std::min(_time + addTime, _timeMax); }
        void Shrink(float decTime) { _time = std::max(_time - decTime, 0.0f); }
        /// The neck's scale: 1 at rest.
        float GetExtendRate() const { return 1.0f + kLengthMax * engine::InverseLerp(0.0f, _timeMax, _time); }
        bool IsExtendMax() const { return _time >= _timeMax; }
        bool IsExtendMin() const { return _time <= 0.0f; }

    private:
        static constexpr float kLengthMax = 1.85f;

        float _time = 0.0f;
        float _timeMax = 0.0f;
    };

    static void Describe(engine::Schema<SnakeAnimeController>& schema);

    void OnExtendBegin();
    /// One frame of reaching out. On arrival the joint controller takes hold of `targetObject`.
    void UpdateExtend(const engine::Vec3& targetPoint, engine::Object* targetObject, bool isMoveInteraction);
    void OnShrinkBegin();
    /// One frame of drawing back; true once the animation has finished.
    bool UpdateShrink();
    void RequestIdle();
    /// Starts to draw back if it is reaching or holding, and says whether it did.
    bool RequestUnbite();
    void ReceiveTap();
    /// One scroll step, outward for a positive `sign`, at a `rate` of 0..1. False when the neck can go no further.
    bool AdditiveNormalizeTime(const engine::Vec3& headModelPosition, float sign, float rate);
    /// Stores the body bones' poses, which are what is shown in the next frame of a reach.
    void UpdateRecord();
    void SetLeftHandMode(bool value);

    /// The origin, unturned, for a bone that does not exist.
    Record GetBodyBoneInfo(int index) const;
    Record GetHeadBoneInfo(int index) const;
    engine::Transform* GetBoneTrans(int index) const;
    engine::Transform* GetLastBoneTrans() const { return GetBoneTrans(_bones.BodyCount() - 1); }
    engine::Vec3 GetRecordLastBonePosition() const;

    bool IsPauseAnimator() const;
    bool IsAnimationEnd() const { return GetAnimationNoralizeTime() >= 1.0f; }
    float GetAnimationNoralizeTime() const;
    bool IsBiteState() const;
    Status GetStatus() const { return _status; }
    /// Reaching for something or holding it.
    bool IsOut() const { return _status == Status::Extend || _status == Status::Bite; }
    bool IsLeftHandMode() const { return _isLeftHand; }
    const engine::Vec3& GetBitePoint() const { return _bitePoint; }
    float GetAdjustScale() const { return _adjustScale; }

private:
    void OnCreate() override;
    bool HasRunOutOfReach();
    bool ScrollOut(float amount);
    bool ScrollIn(float amount);
    void AdvanceAnimation(float speed, float amount);
    void RestartStateAt(float normalizedTime);
    void ApplyOverStretch();

    engine::Ref<engine::Transform> _meshRoot;
    engine::Ref<engine::Transform> _scaleBodyTrans;
    engine::Ref<engine::Transform> _scaleHeadTrans;
    engine::Ref<engine::Animator> _animator;
    std::string _actionName;  ///< The animator's bool that selects the bite.
    float _extendSpeed = 1.0f;
    float _shrinkSpeed = 1.0f;
    float _scrollSpeed = 1.0f;
    engine::Ref<SnakeJointController> _jointController;
    float _flexibleTimeMax = 0.6f;                                           ///< seconds
    std::vector<engine::Asset<engine::ClipOverrides>> _overrideControllers;  ///< Right-handed, then left-handed.
    engine::Signal<> _onExtendBegin;
    engine::Signal<> _onExtendEnd;
    engine::Signal<> _onBite;
    engine::Signal<> _onShrinkBegin;
    engine::Signal<> _onShrinkEnd;

    SnakeSkeleton _bones;
    std::vector<Record> _records;
    Status _status = Status::Idle;  ///< Written after the events, whose handlers still see the old one.
    ExtendLimitOver _limitOver;
    engine::Vec3 _bitePoint;
    float _adjustScale = 1.0f;
    bool _isLeftHand = false;
};

}  // namespace QZ
