/*
 * Local position, rotation and scale are what is stored; the world matrix and rotation are derived
 * from them and cached. A change marks the transform and all below it stale, and Recompute later
 * rebuilds the cache through the parent. World setters convert into the parent's space and then
 * use the local setters, which refuse values that are not finite.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/ObjectStore.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// An axis scaled to nothing cannot be undone, so it yields 0 instead of an infinity that would
// spread into poses.
Vec3 DivideOrZero(const Vec3& value, const Vec3& scale) {
    const auto divide = [](float a, float b) { return std::abs(b) > 1e-12f ? a / b : 0.0f; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

}  // namespace

bool Transform::Accepts(bool isFinite) const {
    if (!isFinite) ReportError(&_object, "was given a pose that is not finite");
    return isFinite;
}

void Transform::SetLocalPosition(const Vec3& position) {
    if (position == _localPosition || !Accepts(IsFinite(position))) return;
    _localPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (rotation == _localRotation || !Accepts(IsFinite(rotation))) return;
    _localRotation = Normalized(rotation);
    MarkStale();
}

void Transform::SetLocalScale(const Vec3& scale) {
    if (scale == _localScale || !Accepts(IsFinite(scale))) return;
    _localScale = scale;
    MarkStale();
}

// Measures each matrix column along the matching world axis, which keeps the sign of a mirrored
// scale. A local scale of 2 below a parent scaled by 3, with no rotation, gives 6. The matrix is
// fetched before `_rotation` is read, because Recompute fills in both.
Vec3 Transform::WorldScale() const {
    if (_parent == nullptr) return _localScale;
    const Mat4& matrix = Matrix();
    const glm::mat3 axes = glm::mat3_cast(_rotation);
    return {Dot(Vec3(matrix[0]), axes[0]), Dot(Vec3(matrix[1]), axes[1]), Dot(Vec3(matrix[2]), axes[2])};
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    SetLocalRotation(_parent != nullptr ? Inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPose(const Vec3& position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float angle) {
    const Quat turn = AngleAxis(angle, axis);
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

void Transform::LookAt(const Vec3& target, const Vec3& up) {
    // With the target at the object's own position there is no direction to face, so the rotation
    // stays.
    if (!Approximately(target, Position())) SetRotation(LookRotation(target - Position(), up));
}

// Works from the root down, undoing position, rotation and scale at each level. At local x 1 with
// scale 2 and no rotation, a point at x 5 becomes (5 - 1) / 2 = 2.
Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    const Vec3 inParent = _parent != nullptr ? _parent->InverseTransformPoint(world) : world;
    return DivideOrZero(Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

void Transform::Recompute() const {
    _matrix = ComposeMatrix(_localPosition, _localRotation, _localScale);
    _rotation = _localRotation;
    if (_parent != nullptr) {
        // Asking for the parent's matrix must come first: the next line reads the parent's
        // `_rotation` directly.
        _matrix = _parent->Matrix() * _matrix;
        _rotation = _parent->_rotation * _rotation;
    }
    _isStale = false;
}

void Transform::MarkStale() {
    // What is below a stale transform is stale already, so the walk can stop here. Observers thus
    // hear of the first move only, until the pose has been computed again.
    if (std::exchange(_isStale, true)) return;
    for (PlacementObserver* observer : _observers) observer->OnMoved();
    for (Transform* child : _children) child->MarkStale();
}

// Writes the fields directly instead of through the setters, so observers do not hear of a pose
// that is meant only for drawing.
void Transform::BeginDrawnPose(const Vec3& position, const Quat& rotation) {
    _localPosition = _parent != nullptr ? _parent->InverseTransformPoint(position) : position;
    _localRotation = Normalized(_parent != nullptr ? Inverse(_parent->Rotation()) * rotation : rotation);
    MarkStaleQuietly();
}

void Transform::EndDrawnPose(const Vec3& localPosition, const Quat& localRotation) {
    _localPosition = localPosition;
    _localRotation = localRotation;
    MarkStaleQuietly();
    // Fresh again, so that the next real move tells the observers as usual.
    RefreshTree();
}

void Transform::MarkStaleQuietly() {
    if (std::exchange(_isStale, true)) return;
    for (Transform* child : _children) child->MarkStaleQuietly();
}

void Transform::RefreshTree() const {
    Refresh();
    for (const Transform* child : _children) child->RefreshTree();
}

void Transform::NotifyReparented() {
    for (PlacementObserver* observer : _observers) observer->OnReparented();
    for (Transform* child : _children) child->NotifyReparented();
}

Transform& Transform::Root() {
    return _parent != nullptr ? _parent->Root() : *this;
}

void Transform::SetParent(Transform* parent, Keep keep) {
    if (parent == _parent) return;
    // A loop of parents would send the recursive walks, such as Root and IsWithin, round without
    // end.
    if (parent != nullptr && parent->IsWithin(*this)) return ReportError(&_object, "cannot be put below itself");

    // Read before the relink, while the old parent still determines them.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Service<ObjectStore>().Relink(_object, _object.GetScene(), parent);
    if (keep == Keep::WorldPose) {
        SetPose(position, rotation);
        // With a local scale of 1, WorldScale shows what the new parents contribute along the
        // final axes. To keep a world scale of 6 below a parent scaled by 3, the local scale
        // becomes 6 / 3 = 2.
        SetLocalScale(kOne);
        SetLocalScale(DivideOrZero(scale, WorldScale()));
    }
    // Last, because the new parent may change whether the object is active, and callbacks should
    // find the final pose.
    Service<Lifecycle>().Reconcile(_object);
}

std::vector<Transform*>& Transform::Siblings() const {
    return _parent != nullptr ? _parent->_children : _object.GetScene()._roots;
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

// Takes the path one name at a time: "Arm/Hand" looks for "Hand" below the first child called
// "Arm". Later children of the same name are not tried.
Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : _children) {
        if (child->_object.Name() != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? Ref<Transform>(child) : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

}  // namespace engine
