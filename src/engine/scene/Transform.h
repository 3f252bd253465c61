#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/ComponentLookup.h"

namespace engine {

/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// For back ends that mirror an object's placement. The calls come in the middle of a change: only take note in them.
class PlacementObserver {
public:
    /// The world pose went stale, through this transform or one above it. Not repeated until the pose has been read.
    virtual void OnMoved() {}
    /// This transform or one above it got a new parent.
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}

protected:
    ~PlacementObserver() = default;
};

/// An object's pose and its place in the hierarchy. A pose that is not finite is reported and ignored.
class Transform final : public Tracked, public ComponentLookup<Transform> {
public:
    explicit Transform(Object& object) : _object(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& GetObject() const { return _object; }

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    const Vec3& LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return engine::EulerAngles(_localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& angles) { SetLocalRotation(Euler(angles)); }

    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const {
        Refresh();
        return _rotation;
    }
    Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    /// The scale in the world, along this transform's own axes; approximate where parents shear it.
    Vec3 WorldScale() const;
    /// From local space to the world.
    const Mat4& Matrix() const {
        Refresh();
        return _matrix;
    }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPose(const Vec3& position, const Quat& rotation);
    void SetEulerAngles(const Vec3& angles) { SetRotation(Euler(angles)); }

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// Turns about its own axes.
    void Rotate(const Quat& turn) { SetLocalRotation(_localRotation * turn); }
    void RotateAround(const Vec3& point, const Vec3& axis, float angle);
    /// Does nothing when `target` is its own position.
    void LookAt(const Vec3& target, const Vec3& up = kUp);

    Vec3 TransformPoint(const Vec3& local) const { return Vec3(Matrix() * Vec4(local, 1.0f)); }
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }
    /// Gives 0 along an axis whose scale is 0.
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 InverseTransformDirection(const Vec3& world) const { return Inverse(Rotation()) * world; }

    Transform* Parent() const { return _parent; }
    Transform& Root();
    /// Copy this before a loop that adds, moves or re-parents children.
    std::span<Transform* const> Children() const { return _children; }
    /// Makes it the last child of `parent`, or the last root of its scene for null.
    void SetParent(Transform* parent, Keep keep = Keep::WorldPose);
    /// Its position among its parent's children or its scene's roots.
    int SiblingIndex() const;
    /// True for the ancestor itself too.
    bool IsWithin(const Transform& ancestor) const;
    /// The descendant at a path of names such as "Lid/Hinge", active or not.
    Ref<Transform> Find(std::string_view path) const;

    /// For the length of a picture only: puts it at a world pose without telling the observers, who go on knowing the
    /// real one. `EndDrawnPose` must put back the local pose that it had, before anything else runs.
    void BeginDrawnPose(const Vec3& position, const Quat& rotation);
    void EndDrawnPose(const Vec3& localPosition, const Quat& localRotation);

    void AddObserver(PlacementObserver& observer) { _observers.push_back(&observer); }
    void RemoveObserver(PlacementObserver& observer) { std::erase(_observers, &observer); }

private:
    friend class Object;
    friend class ObjectStore;
    friend class Scenes;

    void Refresh() const {
        if (_isStale) Recompute();
    }
    void Recompute() const;
    void MarkStale();
    void MarkStaleQuietly();
    void RefreshTree() const;
    void NotifyReparented();
    bool Accepts(bool isFinite) const;
    std::vector<Transform*>& Siblings() const;

    Object& _object;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    std::vector<PlacementObserver*> _observers;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale = kOne;

    mutable bool _isStale = true;  ///< When set, it is set on every descendant too.
    mutable Quat _rotation;
    mutable Mat4 _matrix;
};

}  // namespace engine
