/*
 * Advances the bodies by one fixed step at a time. `Run` first brings the proxies up to date, then
 * refreshes contacts, steps and delivers events. A step sorts awake dynamic bodies into islands,
 * puts each island into the plain or the driven batch, solves the batches, and writes the results
 * to the transforms. Between steps, `BeginDraw` and `EndDraw` lend transforms a blended pose and
 * take it back. The lists hold bare pointers, so a proxy has to be removed before it dies.
 */
#include "engine/physics/backend/Simulation.h"

#include "engine/physics/backend/BodyProxy.h"
#include "engine/physics/backend/ColliderProxy.h"
#include "engine/physics/backend/JointProxy.h"
#include "engine/scene/Time.h"

namespace engine::backend {
namespace {

/// The part of its inner radius by which a fast body may sink into scenery in one step.
constexpr float kDeepestImpact = 0.3f;

bool HasDrivenJoint(const BodyProxy* body) {
    return std::ranges::any_of(body->Joints(), &JointProxy::IsDriven);
}

}  // namespace

Simulation::Simulation() : _graphics(Graphics::Get()) {
    _graphics.Add(*this);
}

Simulation::~Simulation() {
    _graphics.Remove(*this);
}

void Simulation::Add(BodyProxy& body) {
    _bodies.push_back(&body);
    body.Bullet().setWorldArrayIndex(static_cast<int>(_bodies.size()) - 1);
}

void Simulation::Remove(BodyProxy& body) {
    // Bullet's solver tells kinematic bodies apart by this index.
    const int index = body.Bullet().getWorldArrayIndex();
    // The last body fills the gap, so removal doesn't keep the order: with four bodies, removing
    // index 1 moves body 3 there, and its stored index has to follow.
    _bodies[index] = _bodies.back();
    _bodies[index]->Bullet().setWorldArrayIndex(index);
    _bodies.pop_back();
    std::erase(_staleBodies, &body);
    std::erase(_staleMasses, &body);
}

// When a scene has loaded, contacts are found and their events delivered, but nothing moves.
void Simulation::Run(Phase phase) {
    if (phase != Phase::SceneLoaded && phase != Phase::PhysicsStep) return;
    Sync();
    for (JointProxy* joint : _joints) joint->BeginStep();
    _contacts.Update();
    if (phase == Phase::PhysicsStep) Step();
    _events.Deliver();
}

// Masses come last, since a `MassSpread` is taken from colliders that must be current by then. An
// earlier loop may add to a later list, but no call may add to the list being walked.
void Simulation::Sync() {
    for (BodyProxy* body : _staleBodies) body->SyncPose();
    _staleBodies.clear();
    for (ColliderProxy* collider : _staleColliders) collider->Sync();
    _staleColliders.clear();
    for (BodyProxy* body : _staleMasses) body->SyncMass();
    _staleMasses.clear();
}

void Simulation::Step() {
    ++_steps;
    FormBatches();
    for (BodyProxy* body : _plain.bodies) body->BeginBlendedStep(_steps);
    Simulate(_driven, _settings.drivenSubsteps, _settings.drivenIterations);
    Simulate(_plain, 1, _settings.iterations);
    ShowBodies();

    for (BodyProxy* body : _bodies) {
        if (!body->IsAwake()) continue;
        body->EndStep();
        // Only bodies that are not dynamic fall asleep here, each by itself; dynamic ones do so by
        // island in `FormBatches`.
        if (!body->IsDynamic() && body->IsDrowsy()) body->Sleep();
    }
    for (JointProxy* joint : _joints) {
        if (joint->EndStep()) _events.AddBreak(joint->Source());
    }
}

void Simulation::FormBatches() {
    // The plain batch must get the smaller id. With ids 41 and 42, a body whose `batch` is 41 or
    // more has been gathered in this step, whichever batch it went to.
    for (Batch* batch : {&_plain, &_driven}) {
        batch->id = NextId();
        batch->bodies.clear();
    }
    for (BodyProxy* seed : _bodies) {
        if (!seed->IsDynamic() || !seed->IsAwake() || seed->batch >= _plain.id) continue;
        GatherIsland(*seed);
        if (std::ranges::all_of(_island, &BodyProxy::IsDrowsy)) {
            for (BodyProxy* body : _island) {
                body->Sleep();
                body->batch = 0;
            }
            continue;
        }
        // One driven joint takes its whole island into the finer steps.
        Batch& batch = std::ranges::any_of(_island, HasDrivenJoint) ? _driven : _plain;
        for (BodyProxy* body : _island) {
            body->Rouse();
            body->batch = batch.id;
            batch.bodies.push_back(body);
        }
    }
}

// An island is all the dynamic bodies that touch or are joined. They wake and sleep as one.
void Simulation::GatherIsland(BodyProxy& seed) {
    // Marks a body as it is added, so that it is listed once even where joints and contacts form a
    // loop. Bodies that are not dynamic don't link others: two crates on one floor are two
    // islands.
    const auto include = [this](BodyProxy* body) {
        if (body == nullptr || !body->IsDynamic() || body->batch >= _plain.id) return;
        body->batch = _plain.id;
        _island.push_back(body);
    };
    _island.clear();
    include(&seed);
    // The island is its own queue and grows during the loop, which therefore goes by index.
    for (std::size_t i = 0; i < _island.size(); ++i) {
        const BodyProxy& body = *_island[i];
        for (const JointProxy* joint : body.Joints()) include(joint->Other(body));
        for (const ColliderProxy* collider : body.Colliders()) {
            for (const Pair* pair : collider->entry.pairs) {
                if (pair->IsPressing()) include(pair->Other(*collider).Owner());
            }
        }
    }
}

void Simulation::Simulate(const Batch& batch, int substeps, int iterations) {
    if (batch.bodies.empty()) return;
    const float seconds = Time::kPhysicsStep / static_cast<float>(substeps);
    for (int substep = 0; substep < substeps; ++substep) {
        // `Run` has already updated the contacts for the first part, so four parts need three more
        // updates.
        if (substep > 0) _contacts.Update();
        for (BodyProxy* body : batch.bodies) body->Accelerate(seconds);
        _solver.Solve(batch.bodies, seconds, iterations);
        for (BodyProxy* body : batch.bodies) body->Advance(FreeFlightTime(*body, seconds));
    }
}

// A body that could pass through thin scenery is held up where it strikes. It keeps its speed for the next step's
// impact.
float Simulation::FreeFlightTime(const BodyProxy& body, float seconds) {
    const float radius = body.InnerRadius();
    const float travel = Length(body.Velocity()) * seconds;
    // This also turns away a body at rest, whose travel of 0 would be a divisor below.
    if (radius <= 0.0f || travel <= radius * kDeepestImpact || !std::isfinite(travel)) return seconds;

    const Ray path{body.CenterOfMass(), Normalized(body.Velocity())};
    float allowed = travel;
    for (const ColliderProxy* other : _contacts.Along(path, travel + radius)) {
        const auto isStoppedBy = [&](const ColliderProxy* own) {
            return _contacts.KindOf(*own, *other) == Pair::Kind::Solid;
        };
        if (other->IsDynamic() || std::ranges::none_of(body.Colliders(), isStoppedBy)) continue;
        if (const std::optional<RayHit> hit = other->GetShape().Raycast(path, travel + radius)) {
            // With radius 0.5, travel 2 and a hit at 1, the centre may go 1 - 0.35 = 0.65, which
            // leaves the inner sphere 0.15 deep. The body then gets 0.325 of the time. A hit
            // nearer than 0.35 gives 0, never a move backwards.
            allowed = std::min(allowed, std::max(hit->distance - radius * (1.0f - kDeepestImpact), 0.0f));
        }
    }
    return seconds * allowed / travel;
}

void Simulation::ShowBodies() {
    for (const Batch* batch : {&_driven, &_plain}) {
        for (BodyProxy* body : batch->bodies) body->Show();
    }
    // Every body whose transform has moved is now on the stale list, which may grow as they are put back.
    for (bool isSettled = false; !isSettled;) {
        isSettled = true;
        // Unlike `&&`, `&=` calls `ShowAgain` for every body even after one has returned false.
        // The list is kept for the next `Sync` to clear.
        for (std::size_t i = 0; i < _staleBodies.size(); ++i) isSettled &= !_staleBodies[i]->ShowAgain();
    }
}

void Simulation::BeginDraw() {
    _drawn.clear();
    const float blend = Time::StepBlend();
    if (blend >= 1.0f) return;
    for (BodyProxy* body : _bodies) {
        const std::optional<Pose> drawn = body->BlendedPose(_steps, blend);
        if (!drawn) continue;
        Transform& transform = body->Source().GetTransform();
        int depth = 0;
        for (const Transform* above = transform.Parent(); above != nullptr; above = above->Parent()) ++depth;
        // The local poses are saved before the loop below moves any transform.
        _drawn.push_back({&transform, *drawn, transform.LocalPosition(), transform.LocalRotation(), depth});
    }
    // A body held by another is placed after it, within its drawn pose.
    std::ranges::stable_sort(_drawn, {}, &Drawn::depth);
    for (const Drawn& body : _drawn) body.transform->BeginDrawnPose(body.drawn.position, body.drawn.rotation);
}

void Simulation::EndDraw() {
    // Restoring the saved local values gives back exactly what was there, whatever pose the parent
    // has at that moment.
    for (const Drawn& body : _drawn) body.transform->EndDrawnPose(body.localPosition, body.localRotation);
    _drawn.clear();
}

}  // namespace engine::backend
