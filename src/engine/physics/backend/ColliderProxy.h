#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/backend/Shape.h"

struct btDbvtNode;

namespace engine::backend {

class BodyProxy;
class Simulation;
struct Pair;

/// A collider's presence in the simulation. It takes note of changes, and acts on them in `Sync`.
class ColliderProxy final : private PlacementObserver {
public:
    /// What the contact graph keeps of it.
    struct Entry {
        btDbvtNode* leaf = nullptr;
        std::vector<Pair*> pairs;
        bool isQueued = false;
        bool needsPairs = false;
        bool wasDisplaced = false;  ///< Moved by code, which wakes what it touches.
    };

    static ColliderProxy* Of(const Collider& collider) { return collider._proxy.get(); }

    explicit ColliderProxy(Collider& collider);
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;
    ~ColliderProxy();

    Collider& Source() const { return _collider; }
    /// Rises in the order in which colliders were switched on.
    std::uint64_t Id() const { return _id; }
    BodyProxy* Owner() const { return _owner; }
    bool IsDynamic() const;
    bool IsTrigger() const { return _isTrigger; }
    int Layer() const { return _layer; }
    bool HasShape() const { return _shape.has_value(); }
    bool IsSolidConvex() const { return _shape && !_isTrigger && _shape->IsConvex(); }
    const Shape& GetShape() const { return *_shape; }
    /// The shape's pose on its body, or in the world.
    const Pose& Offset() const { return _offset; }

    /// Something about it may have changed.
    void MarkStale();
    void OnReparented() override;
    void Sync();
    void FollowOwner(bool isDisplaced);
    /// Leaves its body, and looks for another at the next `Sync`.
    void Disown();

    Entry entry;

private:
    void OnMoved() override { MarkStale(); }
    void OnLayerChanged() override { MarkStale(); }

    bool SyncOwner();
    bool SyncFilter();
    bool SyncShape(const ShapeRecipe& recipe);

    Collider& _collider;
    Simulation& _simulation;
    std::uint64_t _id;
    BodyProxy* _owner = nullptr;
    ShapeRecipe _recipe;
    std::optional<Shape> _shape;
    Pose _offset;
    int _layer = 0;
    bool _isTrigger = false;
    bool _isStale = false;
    bool _needsOwner = true;
};

}  // namespace engine::backend
