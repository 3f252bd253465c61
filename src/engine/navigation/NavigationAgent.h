#pragma once

#include <vector>

#include "engine/Engine.h"

namespace engine {

class NavigationArea;

/// Walks its object over the navigation mesh beneath it to a destination, turning toward where it goes. Without a
/// destination it leaves its transform alone, so that code and animation may move it freely; a move made while it
/// walks makes it find its way again from there. Disabling it drops the destination.
class NavigationAgent final : public Component {
public:
    static void Describe(Schema<NavigationAgent>& schema);

    /// False, and no destination, when there is no mesh beneath it or it stands off the mesh. A destination off the
    /// mesh is taken as the nearest point that it can reach.
    bool SetDestination(const Vec3& destination);
    void ResetPath();

    bool HasPath() const { return !_corners.empty(); }
    /// Along the path; 0 without one.
    float RemainingDistance() const;
    /// The corners still ahead, the last one the destination.
    const std::vector<Vec3>& Corners() const { return _corners; }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Raised when it reaches its destination.
    Signal<> OnArrived;

private:
    void Update() override;
    void OnDisable() override;

    bool Plan(const Vec3& from);
    void Turn(const Vec3& direction);

    float _speed = 3.5f;           ///< units per second
    float _angularSpeed = 360.0f;  ///< degrees per second
    float _baseOffset = 0.0f;      ///< how high its origin stands above the mesh

    std::vector<Vec3> _corners;
    Vec3 _destination{0.0f};
    Vec3 _placed{0.0f};  ///< Where it put itself last, to notice moves made by others.
};

}  // namespace engine
