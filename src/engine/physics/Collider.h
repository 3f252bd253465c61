#pragma once

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/assets/Schema.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class Body;
class Mesh;

namespace backend {
class ColliderProxy;
struct ShapeRecipe;
}  // namespace backend

/// A shape that things bump into and queries find or, as a trigger, one that only reports what enters it. It follows
/// its object's pose, scale and layer. While the scale leaves it no volume, nothing touches it.
class Collider : public Component {
public:
    static constexpr int kActivationOrder = -20;
    static void Describe(Schema<Collider>& schema);

    Collider();
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    float Friction() const { return _friction; }
    /// In its object's space.
    const Vec3& Center() const { return _center; }
    void SetCenter(const Vec3& center);

    /// The nearest enabled body at or above it; null for scenery.
    Body* GetBody() const;
    /// In the world, whether it is switched on or not.
    Bounds GetBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Call after a change of size.
    void Reshape();
    /// Reports a size that is not positive.
    void CheckSize(float size) const;

private:
    friend class backend::ColliderProxy;

    /// Its shape under a scale, whose parts may be zero or negative.
    virtual backend::ShapeRecipe Recipe(const Vec3& scale) const = 0;

    bool _isTrigger = false;
    float _friction = 0.6f;
    Vec3 _center;

    std::unique_ptr<backend::ColliderProxy> _proxy;  ///< While it is in the simulation.
};

class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    const Vec3& Size() const { return _size; }
    void SetSize(const Vec3& size);

private:
    void OnCreate() override;
    backend::ShapeRecipe Recipe(const Vec3& scale) const override;

    Vec3 _size = kOne;
};

/// Grows with the largest part of its scale.
class SphereCollider final : public Collider {
public:
    static void Describe(Schema<SphereCollider>& schema);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    void OnCreate() override;
    backend::ShapeRecipe Recipe(const Vec3& scale) const override;

    float _radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    enum class Direction { X, Y, Z };

    static void Describe(Schema<CapsuleCollider>& schema);

    float Radius() const { return _radius; }
    void SetRadius(float radius);
    /// From tip to tip.
    float Height() const { return _height; }
    void SetHeight(float height);

private:
    void OnCreate() override;
    backend::ShapeRecipe Recipe(const Vec3& scale) const override;

    float _radius = 0.5f;
    float _height = 2.0f;
    Direction _direction = Direction::Y;
};

/// A mesh's triangles, for scenery and kinematic bodies, or its convex hull, which a dynamic body may have too.
class MeshCollider final : public Collider {
public:
    static void Describe(Schema<MeshCollider>& schema);

    const Asset<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(Asset<Mesh> mesh);

private:
    void OnCreate() override;
    backend::ShapeRecipe Recipe(const Vec3& scale) const override;

    Asset<Mesh> _mesh;
    bool _convex = false;
};

}  // namespace engine
