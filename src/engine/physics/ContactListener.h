#pragma once

#include "engine/math/Math.h"

namespace engine {

class Collider;
class Object;

/// Two solid colliders meeting or parting, seen from one of them. When they part, the vectors are zero.
struct Collision {
    Collider& own;
    Collider& other;
    /// The object of the other collider's body, or that collider's own when it has no body.
    Object& otherObject;
    Vec3 point;
    Vec3 normal;            ///< Out of the other collider, toward this one.
    Vec3 relativeVelocity;  ///< The other's less this one's, before the impact.
};

/// Inherited, publicly, by a component that wants to hear of contacts. The calls come after a physics step, for each
/// pair of colliders, to both sides: on the collider's object and on its body's, while that object is active, whether
/// the component is enabled or not. A collider that is switched off or destroyed leaves without an exit.
class ContactListener {
public:
    /// Needs a dynamic body on one side.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    /// Needs a trigger on one side, and a body of any kind on one side.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// A joint on this object has broken under `force`. It can still be read, and is destroyed with this frame.
    virtual void OnJointBreak(float /*force*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace engine
