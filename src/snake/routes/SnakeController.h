#pragma once

#include "snake/SnakeControllerBase.h"

namespace QZ {

class RouteControlPoint;
class RouteHolder;
class RouteMapper;

/// The snake whose body is laid along curves instead of hanging as a physical chain. Its idle route follows a head
/// point held in front of the pointer; a bite or a move pushes a further route from the head, and the bite tension
/// holds what it bites. A bite, a move and a release are done when the mapper has finished the change of route.
class SnakeController : public SnakeControllerBase {
public:
    static void Describe(engine::Schema<SnakeController>& schema);

    void Initialize() override;
    bool CanReaction() const override;
    BiteTension* GetBiteTension() override { return _biteTenshon; }
    bool GetStrechParameter(engine::Vec3& bitePoint, engine::Vec3& strech,
                            const engine::Transform* checkTransform = nullptr) override;
    void Move(const engine::Vec3& bitePos, const engine::Vec3& movePos) override;
    void Talk(Action::ISignboard* signboard) override { SnakeControllerBase::Talk(signboard); }
    void Bite(const engine::Vec3& targetPos, engine::Transform* target, BiteTentionJointType jointType) override;
    void Unbite(bool force) override;
    void PushRoute(Route& route, const AnimationData& animationData, bool immediate) override;
    void SetAltRoute(Route* route, const AnimationData& animationData) override;
    void PopRoute(const AnimationData& animationData, bool immediate) override;
    void ChangeDetailBiteConnectJoint() override;
    void MoveEndHandler() override;
    void UnbiteEndHandler() override;

    float Range() const;
    /// Kept within 0.01..1.
    void SetRange(float range);
    int PointCount() const;
    RouteMapper& Mapper() const { return *_routeMapper; }

protected:
    void UpdateImpl() override;
    /// Puts the head and the starts of the bite and move routes in front of the pointer, once a frame is done.
    virtual void UpdateController();

private:
    void LateUpdate() override;
    void BiteEndHandler();
    void OnBreakHandler();

    engine::Ref<engine::Transform> _mainBody;
    engine::Ref<RouteMapper> _routeMapper;
    engine::Ref<RouteControlPoint> _headControlPoint;
    engine::Ref<RouteControlPoint> _prevControlPoint;
    engine::Ref<RouteControlPoint> _biteStartControlPoint;
    engine::Ref<RouteControlPoint> _biteSyncHeadControlPoint;
    engine::Ref<RouteControlPoint> _moveStartControlPoint;
    engine::Ref<RouteControlPoint> _moveSyncHeadControlPoint;
    engine::Ref<BiteTension> _biteTenshon;
    engine::Ref<RouteHolder> _idleRouteHolder;
    float _anchorOffset = 1.0f;
    /// Where the head is held from, in place of the pointer: a child of the hand keeps the head beside the line of
    /// sight instead of on it.
    engine::Ref<engine::Transform> _headAnchor;
    engine::Ref<engine::Transform> _cameraAnchor;
    engine::Vec3 _initPoinerOffsetPos;
    engine::Quat _initBodyOffsetRot;
    bool _disableHeadControl = false;
    float _range = 0.01f;
    engine::Vec3 _lastBitedPos;
    bool _initialized = false;
};

}  // namespace QZ
