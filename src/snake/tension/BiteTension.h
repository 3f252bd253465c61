#pragma once

#include <array>
#include <memory>

#include "engine/Engine.h"
#include "snake/interactions/IInteraction.h"

namespace engine {
class Body;
class ConfigurableJoint;
}  // namespace engine

namespace Tuvesk::Vuvorire::Utility {
class SyncTransform;
}

namespace QZ {

class BezierRoute;
class Route;
class RouteControlPoint;
class SnakePointer;

/// Pulls a body toward a target like a spring, as an acceleration, with no damping.
class SpringMove : public engine::Component {
public:
    static void Describe(engine::Schema<SpringMove>& schema);

    float Stiffness() const { return _stiffness; }
    void SetStiffness(float stiffness) { _stiffness = stiffness; }
    engine::Transform* Target() const { return _target; }
    void SetTarget(engine::Transform* target) { _target = target; }

private:
    void OnCreate() override;
    void PhysicsUpdate() override;

    float _stiffness = 1.0f;
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Body> _rigid;
};

/// A route snake's hold on what it bites. The bite point is jointed to the bitten body, and the tail of a curve of its
/// own follows an anchor hung on the bitten object, so that the body can be blended onto a curve from the head to the
/// bite. It measures the stretch from its root to the bite point every frame, shrinks the bite point with it, and
/// reports a break past the limit. Letting go is the listener's business.
class BiteTension : public engine::Component {
public:
    static void Describe(engine::Schema<BiteTension>& schema);

    BiteTension();
    ~BiteTension() override;

    /// Once only.
    void Initialize();
    Route& GetRoute();
    /// Held for the next frame, instead of the pointer's rotation.
    void SetRequestRotation(const engine::Quat& rotation);
    /// Gives the bite point and the stretch to it from the root, and says whether there is a hold on `checkTransform`,
    /// or on anything for null.
    bool GetStrechParameter(engine::Vec3& bitePoint, engine::Vec3& strech, const engine::Transform* checkTransform);
    /// Refuses a target with no body in its object, its parents or its children.
    void Bite(const engine::Vec3& targetPos, engine::Transform& target, BiteTentionJointType jointType);
    void Unbite();
    /// Flings a weight from the tail, and brings the joint head back before letting go.
    void ForceUnbite();
    /// Lets a body held by position only turn freely.
    void ChangeDetailBiteConnectJoint();
    void BreakTension();

    bool IsBited() const { return _isBited; }

    engine::Signal<> OnBreak;

private:
    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;
    void DisconnectAnchor();
    /// The tension curve's, in curve order.
    std::array<engine::Ref<RouteControlPoint>, 5> ControlPoints() const;
    engine::Routine MoveHeadBack();

    engine::Ref<engine::Transform> _jointHeadTrans;
    engine::Ref<engine::Transform> _jointRootTrans;
    engine::Ref<RouteControlPoint> _jointTailTrans;
    engine::Ref<engine::Transform> _bitePointTrans;
    float _breakBackTime = 0.5f;
    float _maxLength = 100.0f;  ///< Against the squared stretch; 0 or less for no limit.
    float _breakForceScale = 5.0f;
    engine::Asset<engine::Template> _tensionWeightPrefab;
    engine::Ref<RouteControlPoint> _controlPointHead;
    engine::Ref<RouteControlPoint> _controlPointTop;
    engine::Ref<RouteControlPoint> _controlPointTail;
    engine::Ref<RouteControlPoint> _oppositeContorlPoint;
    engine::Ref<RouteControlPoint> _fixControlPoint;
    engine::Ref<SnakePointer> _snakePointer;
    // The developer's drawing of the tension curve, while the debug option is on.
    bool _showGizmos = true;
    engine::Color _controlLineColor = engine::kRed;
    engine::Color _bezierPointColor = engine::kGreen;
    engine::Color _controlPointColor = engine::kBlue;

    BiteTentionJointType _jointType = BiteTentionJointType::LockPositionAndRotation;
    bool _initialized = false;
    bool _isBited = false;
    engine::Ref<engine::ConfigurableJoint> _joint;
    engine::Ref<engine::ConfigurableJoint> _breakJoint;
    engine::Vec3 _initialBitePointScale{1.0f};
    engine::Ref<engine::Body> _jointTailRigid;
    std::unique_ptr<BezierRoute> _tensionBezierRoute;
    engine::Ref<engine::Object> _tensionWeight;
    engine::Ref<engine::Body> _tensionWeightRigid;
    engine::Ref<SpringMove> _springMove;
    engine::Ref<Tuvesk::Vuvorire::Utility::SyncTransform> _jointTailSync;
    engine::Ref<engine::Transform> _currentAnchorPoint;
    bool _isRequestRotation = true;
    engine::Quat _requestRotation;
    engine::Routine _moveHeadCoroutine;
};

}  // namespace QZ
