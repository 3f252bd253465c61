#pragma once

#include <span>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Mesh.h"

namespace engine {

/// The living particles of one system: how they are born, move, collide and look. They are kept in the world's space,
/// or in the emitter's when the settings say `local`.
class ParticleCloud {
public:
    explicit ParticleCloud(const ParticleSettings& settings) : _settings(settings) {}

    int Count() const { return static_cast<int>(_particles.size()); }
    void Clear() { _particles.clear(); }
    void Spawn(int count, const Transform& emitter);
    void Move(float seconds);

    /// Removes the hits on the next object that was struck, and gives that object; null when there are no more.
    Object* TakeHits(std::vector<ParticleCollision>& hits);

    /// Around all the particles, in their own space.
    Bounds GetBounds() const;
    /// Each particle's place, in their own space, and its size.
    template <class Visit>
    void ForEach(const Visit& visit) const {
        for (const Particle& particle : _particles) visit(particle.position, particle.size * particle.scale);
    }
    /// Quads in the particles' own space, for a camera that is turned like this in that space.
    const Mesh& BuildMesh(const Quat& camera);

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float scale;  ///< The emitter's, at birth.
        float size;
        float rotation;
        float spin;
        float phase;  ///< Of its flutter, in radians.
        float lifetime;
        float age = 0.0f;
    };

    struct Hit {
        Ref<Object> object;
        ParticleCollision collision;
    };

    bool Collide(Particle& particle, const Vec3& step);
    Color ColorOf(const Particle& particle, float progress) const;

    const ParticleSettings& _settings;
    std::vector<Particle> _particles;
    std::vector<Hit> _hits;
    Mesh _mesh;
};

}  // namespace engine
