#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/backend/ContactEvents.h"
#include "engine/physics/backend/ContactGraph.h"
#include "engine/physics/backend/PhysicsSettings.h"
#include "engine/physics/backend/Solver.h"
#include "engine/scene/World.h"

namespace engine::backend {

/// The physical world. It runs Bullet's broadphase, narrowphase and solver itself instead of using Bullet's world,
/// because layers, triggers and contacts here belong to colliders and not to bodies, and because only what hangs on a
/// driven joint should pay for finer steps.
class Simulation final : public FrameSystem {
public:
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
};

}  // namespace engine::backend
