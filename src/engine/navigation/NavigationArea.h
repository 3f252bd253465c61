#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/navigation/NavigationMesh.h"

namespace engine {

/// Builds a navigation mesh when its scene loads, from the still colliders within `size` of it (all in its scene when
/// left at 0): those on `walkable` layers are walked on where they are flat enough, and those on `blocking` layers
/// are only in the way. Colliders that belong to a body, triggers and inactive objects are left out.
class NavigationArea final : public Component {
public:
    static constexpr int kActivationOrder = -5;

    static void Describe(Schema<NavigationArea>& schema);

    /// The enabled area whose mesh lies under `point`, if any.
    static NavigationArea* Under(const Vec3& point);

    /// Null when there was nothing to walk on.
    const NavigationMesh* GetMesh() const { return _mesh.get(); }
    NavigationSettings Settings() const;
    /// The triangles that it was built from.
    NavigationGeometry Gather() const;
    /// Builds again from what is there now.
    void Rebuild();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Vec3 _size{0.0f};
    LayerMask _walkable = kAllLayers;
    LayerMask _blocking;
    float _cellSize = NavigationSettings().cellSize;
    float _agentRadius = NavigationSettings().agentRadius;
    float _agentHeight = NavigationSettings().agentHeight;
    float _agentClimb = NavigationSettings().agentClimb;
    float _maxSlope = NavigationSettings().maxSlope;

    std::unique_ptr<NavigationMesh> _mesh;
};

}  // namespace engine
