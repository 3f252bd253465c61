#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/Engine.h"
#include "engine/particles/ParticleSettings.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleCloud;

/// One particle striking a collider.
struct ParticleCollision {
    Vec3 point;
    Vec3 normal;
    Vec3 velocity;  ///< Before the hit.
};

/// Emits and moves particles, seen or not. Playing, stopping, pausing and clearing reach the systems below it too, so
/// an effect made of several is driven through its root. Deactivating it removes its particles.
class ParticleSystem final : public Renderer, private ParticleSettings {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    ParticleSystem();
    ~ParticleSystem() override;

    /// Begins to emit, unless it is emitting already; resumes after a pause. Does nothing while inactive.
    void Play();
    /// Emits no more. The particles live out their lives.
    void Stop();
    void Pause();
    /// Removes the particles.
    void Clear();

    /// True from `Play` until it is stopped or paused, or until the last particle of it and those below it has died.
    bool IsPlaying() const { return _status == Status::Playing; }
    /// It or a system below it has particles, or may yet emit some.
    bool IsAlive() const;
    int ParticleCount() const;

    /// For how long it emits, or the length of one loop, in seconds.
    float Duration() const { return duration; }
    float StartDelay() const { return delay; }
    /// The size that particles are born with; the lower end of a spread.
    float StartSize() const { return size.low; }
    /// Whether each activation plays it. A system whose parent object has one too goes by that one's setting.
    void SetPlayOnAwake(bool play) { playOnAwake = play; }
    /// With emission off it plays on, but makes no particles.
    bool IsEmissionEnabled() const { return emission; }
    void SetEmissionEnabled(bool enabled) { emission = enabled; }
    /// For particles born from now on.
    void SetStartColor(const Color& startColor) { color.colors.assign(1, startColor); }

    Bounds WorldBounds() const override;
    /// Each living particle's place in the world, and its size: for checking what a view shows.
    void ForEachParticle(const std::function<void(const Vec3& position, float size)>& visit) const;

    /// Once a frame for each object that its particles struck: the collider's object, and the hits on it.
    Signal<Object&, std::span<const ParticleCollision>> OnCollision;

private:
    friend class ParticleRunner;
    template <class From, class To>
    friend void* detail::Cast(void*);

    enum class Status { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;
    void Submit(DrawList& list) override;
    std::string_view DefaultShader() const override { return additive ? "ParticleAdditive" : "Particle"; }

    void Begin();
    void Advance(float seconds);
    void Emit(float seconds);
    bool HasRunOut() const { return !loop && _time > delay + duration; }

    std::unique_ptr<ParticleCloud> _cloud;
    Status _status = Status::Stopped;
    double _time = 0.0;  ///< Since it began.
    float _owed = 0.0f;  ///< The fraction of a particle that the rate has earned.
};

}  // namespace engine
