/*
 * Drives particle systems frame by frame: `Begin` resets or resumes a clock and enters the system
 * in the runner's list, and the runner calls `Advance`, which moves the cloud and lets `Emit` turn
 * elapsed time into new particles. A system leaves the list when it is disabled, or once it is not
 * playing and has no particles. Commands reach a whole effect through `ForFamily`, but status,
 * clock and owed fraction belong to each system alone.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/particles/ParticleCloud.h"
#include "engine/particles/ParticleSprites.h"
#include "engine/scene/ForEachComponent.h"
#include "engine/scene/SteppedList.h"

namespace engine {
namespace {

constexpr float kPrewarmStep = 0.05f;  ///< seconds

/// Calls `visit` for the running systems on `transform` and below it.
template <class Visitor>
void ForFamily(const Transform& transform, const Visitor& visit) {
    // An inactive object cuts off its whole branch; a disabled system is merely skipped, and the
    // walk goes on below it.
    if (!transform.GetObject().IsActive()) return;
    ForEachComponent<ParticleSystem>(transform.GetObject(), [&](ParticleSystem& system) {
        if (system.IsActiveAndEnabled()) visit(system);
    });
    for (const Transform* child : transform.Children()) ForFamily(*child, visit);
}

// Climbs while the direct parent has a system too. An object without one breaks the chain, so a
// system below such a gap leads itself.
const ParticleSystem& Leader(const ParticleSystem& system) {
    const Transform* parent = system.GetTransform().Parent();
    const ParticleSystem* above = parent != nullptr ? parent->GetComponent<ParticleSystem>().Get() : nullptr;
    return above != nullptr ? Leader(*above) : system;
}

}  // namespace

/// Steps the systems that have something to do.
class ParticleRunner final : public FrameSystem {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Particles || Time::Delta() <= 0.0f) return;
        systems.ForEach([this](ParticleSystem& system) {
            system.Advance(Time::Delta());
            if (!system.IsPlaying() && system.ParticleCount() == 0) systems.Remove(system);
            while (Object* struck = system._cloud->TakeHits(_hits)) {
                Guarded(&system.GetObject(), [&] { system.OnCollision(*struck, _hits); });
            }
        });
    }

    SteppedList<ParticleSystem> systems;

private:
    // One buffer serves all systems, so a listener must copy the hits it wants to keep beyond its
    // call.
    std::vector<ParticleCollision> _hits;
};

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Base<Renderer>()
        .Base<ParticleSettings>()
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Clear", &ParticleSystem::Clear)
        .Operation("SetEmissionEnabled", &ParticleSystem::SetEmissionEnabled);
}

ParticleSystem::ParticleSystem() : _cloud(std::make_unique<ParticleCloud>(static_cast<ParticleSettings&>(*this))) {}
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (Leader(*this).playOnAwake) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Service<ParticleRunner>().systems.Remove(*this);
    _status = Status::Stopped;
    _cloud->Clear();
}

void ParticleSystem::Play() {
    ForFamily(GetTransform(), [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    // The runner's list is left alone, since stopped systems must still be advanced until their
    // last particles are gone.
    ForFamily(GetTransform(), [](ParticleSystem& system) { system._status = Status::Stopped; });
}

void ParticleSystem::Pause() {
    ForFamily(GetTransform(), [](ParticleSystem& system) {
        if (system.IsPlaying()) system._status = Status::Paused;
    });
}

void ParticleSystem::Clear() {
    ForFamily(GetTransform(), [](ParticleSystem& system) { system._cloud->Clear(); });
}

bool ParticleSystem::IsAlive() const {
    bool isAlive = false;
    ForFamily(GetTransform(), [&](const ParticleSystem& system) {
        isAlive |= system._status != Status::Stopped || system.ParticleCount() > 0;
    });
    return isAlive;
}

int ParticleSystem::ParticleCount() const {
    return _cloud->Count();
}

void ParticleSystem::Begin() {
    // A paused system keeps its clock. One that has run out but waits for its last particles or a
    // child still counts as playing, yet starts over here.
    if (_status == Status::Stopped || (IsPlaying() && HasRunOut())) {
        _time = 0.0;
        _owed = 0.0f;
    }
    _status = Status::Playing;
    Service<ParticleRunner>().systems.Add(*this);
}

void ParticleSystem::Advance(float seconds) {
    if (_status == Status::Paused) return;
    // Done here and not in `Play`, because whoever rents an effect places it afterwards.
    if (prewarm && IsPlaying() && _time == 0.0) {
        // `Emit` moves the clock even with emission off, so this ends. No delay and a longest life
        // of 2 s take 40 steps.
        while (_time < delay + lifetime.high) {
            _cloud->Move(kPrewarmStep);
            Emit(kPrewarmStep);
        }
    }
    _cloud->Move(seconds);
    if (!IsPlaying()) return;
    Emit(seconds);
    if (!HasRunOut() || ParticleCount() > 0) return;

    // A finished parent stays playing while an active system below it plays; a paused one does not
    // hold it.
    bool waitsForChild = false;
    for (const Transform* child : GetTransform().Children()) {
        ForFamily(*child, [&](const ParticleSystem& system) { waitsForChild |= system.IsPlaying(); });
    }
    if (!waitsForChild) _status = Status::Stopped;
}

void ParticleSystem::Emit(float seconds) {
    const double from = _time - delay;
    _time += seconds;
    const double to = _time - delay;
    if (!emission || to <= 0.0) return;

    // Only the part of the step inside the emitting time counts. Without a loop, a duration of 1
    // and a step from 0.9 to 1.1 give 0.1 s; at a rate of 25 that earns 2.5 particles, so 2 are
    // born and 0.5 is carried over.
    const double emitting = (loop ? to : std::min<double>(to, duration)) - std::max(from, 0.0);
    _owed += rate * static_cast<float>(std::max(emitting, 0.0));
    const int earned = static_cast<int>(_owed);
    _owed -= static_cast<float>(earned);

    // A pass begins on the first step beyond the delay or, in a loop, on crossing a multiple of
    // the duration: with 2 s, going from 1.9 to 2.1 lifts the floor from 0 to 1.
    const bool beginsPass = from <= 0.0 || (loop && std::floor(from / duration) != std::floor(to / duration));
    _cloud->Spawn(earned + (beginsPass ? burst : 0), GetTransform());
}

Bounds ParticleSystem::WorldBounds() const {
    const bool isInOwnSpace = local || ParticleCount() == 0;
    return isInOwnSpace ? _cloud->GetBounds().Transformed(GetTransform().Matrix()) : _cloud->GetBounds();
}

void ParticleSystem::ForEachParticle(const std::function<void(const Vec3& position, float size)>& visit) const {
    const Mat4 toWorld = local ? GetTransform().Matrix() : Mat4(1.0f);
    _cloud->ForEach([&](const Vec3& position, float size) { visit(Vec3(toWorld * Vec4(position, 1.0f)), size); });
}

void ParticleSystem::Submit(DrawList& list) {
    if (ParticleCount() == 0) return;
    const Quat space = local ? GetTransform().Rotation() : kIdentity;
    // The view's rotation is taken into the particles' space, because the matrix below turns a
    // local cloud by the object's rotation again.
    SubmitWithMaterials(list, {.mesh = &_cloud->BuildMesh(Inverse(space) * list.GetView().rotation),
                               .matrix = local ? GetTransform().Matrix() : Mat4(),
                               .texture = &SpriteTexture(sprite)});
}

}  // namespace engine
