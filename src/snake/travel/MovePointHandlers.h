#pragma once

#include <utility>
#include <vector>

#include "core/interaction/IMovePointHandler.h"
#include "engine/Engine.h"

namespace engine {
class Body;
}

namespace QZ::Action {

/// Clears the stage when the player reaches its point, celebrates, and returns home.
class GoalPerformance : public engine::Component, public Events::IMovePointHandler {
public:
    static void Describe(engine::Schema<GoalPerformance>& schema);

    void Perform();
    void OnDidArrive(IMoveInteraction&, IMoveInteraction*) override { Perform(); }

private:
    engine::Routine Celebrate();

    engine::Asset<engine::Template> _goalPrefab;
    engine::Ref<engine::Transform> _parent;
    float _delayForStartPerformance = 1.0f;  ///< seconds
    float _delayForBackHome = 7.0f;          ///< seconds after that
};

/// Freezes some bodies while the player is on its point.
class BiteFixer : public engine::Component, public Events::IMovePointHandler {
public:
    static void Describe(engine::Schema<BiteFixer>& schema);

    void OnDidArrive(IMoveInteraction& point, IMoveInteraction* previous) override;
    void OnWillLeave(IMoveInteraction& point, IMoveInteraction* next) override;

private:
    std::vector<engine::Ref<engine::Body>> _rigidbodList;

    std::vector<std::pair<engine::Ref<engine::Body>, bool>> _backupFlags;  ///< Whether each was kinematic before.
};

/// On arriving at its point, a view that can be turned, as the mouse's can, faces the way that the point faces: toward
/// what comes next. A headset player's own head is left alone.
class ArrivalView : public engine::Component, public Events::IMovePointHandler {
public:
    static void Describe(engine::Schema<ArrivalView>&) {}

    void OnDidArrive(IMoveInteraction& point, IMoveInteraction* previous) override;
};

/// Gives the camera other clip planes while the player is on its point.
class MovePointCameraSetting : public engine::Component, public Events::IMovePointHandler {
public:
    static void Describe(engine::Schema<MovePointCameraSetting>& schema);

    void OnDidArrive(IMoveInteraction& point, IMoveInteraction* previous) override;
    void OnDidLeave(IMoveInteraction& point, IMoveInteraction* next) override;

private:
    float _cameraNear = 0.03f;
    float _cameraFar = 1000.0f;
};

}  // namespace QZ::Action
