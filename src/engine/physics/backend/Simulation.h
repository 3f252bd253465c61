#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/backend/BulletMath.h"
#include "engine/physics/backend/ContactEvents.h"
#include "engine/physics/backend/ContactGraph.h"
#include "engine/physics/backend/PhysicsSettings.h"
#include "engine/physics/backend/Solver.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"

namespace engine::backend {

/// The physical world. It runs Bullet's broadphase, narrowphase and solver itself instead of using Bullet's world,
/// because layers, triggers and contacts here belong to colliders and not to bodies, and because only what hangs on a
/// driven joint should pay for finer steps.
/// What it draws of a body that moves freely is blended between its last two steps; see `Time::StepBlend`. The
/// chain of a driven joint and all that hangs on it is drawn as it is, so as not to trail the code that drives it.
class Simulation final : public FrameSystem, private DrawnPlacement {
public:
    Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;
    ~Simulation();

    void Run(Phase phase) override;
    /// Acts on every change to transforms and components since the last call.
    void Sync();

    const PhysicsSettings& Settings() const { return _settings; }
    ContactGraph& Contacts() { return _contacts; }

    std::uint64_t NextId() { return ++_lastId; }
    void Add(BodyProxy& body);
    void Add(JointProxy& joint) { _joints.push_back(&joint); }
    void Remove(BodyProxy& body);
    void Remove(ColliderProxy& collider) { std::erase(_staleColliders, &collider); }
    void Remove(JointProxy& joint) { std::erase(_joints, &joint); }
    void NoteStale(BodyProxy& body) { _staleBodies.push_back(&body); }
    void NoteStale(ColliderProxy& collider) { _staleColliders.push_back(&collider); }
    void NoteStaleMass(BodyProxy& body) { _staleMasses.push_back(&body); }

private:
    /// Bodies that are solved together.
    struct Batch {
        std::uint64_t id = 0;
        std::vector<BodyProxy*> bodies;
    };

    void Step();
    void FormBatches();
    void GatherIsland(BodyProxy& seed);
    void Simulate(const Batch& batch, int substeps, int iterations);
    float FreeFlightTime(const BodyProxy& body, float seconds);
    void ShowBodies();
    void BeginDraw() override;
    void EndDraw() override;

    /// A body's transform, moved for a picture, and the local pose to put back.
    struct Drawn {
        Transform* transform;
        Pose drawn;
        Vec3 localPosition;
        Quat localRotation;
        int depth;
    };

    PhysicsSettings _settings = PhysicsSettings::Load();
    ContactEvents _events;
    ContactGraph _contacts{_settings, _events};
    Solver _solver;

    std::vector<BodyProxy*> _bodies;
    std::vector<JointProxy*> _joints;
    std::vector<BodyProxy*> _staleBodies;
    std::vector<ColliderProxy*> _staleColliders;
    std::vector<BodyProxy*> _staleMasses;
    std::vector<BodyProxy*> _island;
    Batch _plain;
    Batch _driven;
    std::uint64_t _lastId = 0;
    std::uint64_t _steps = 0;
    Graphics& _graphics;
    std::vector<Drawn> _drawn;
};

}  // namespace engine::backend
