/*
 * Simulates one system's particles and builds the quads that show them. Spawn adds particles from
 * the settings and the emitter; Move then ages and pushes them, sends steps through Collide when
 * collisions are on, and removes the dead. Collide queues its hits in `_hits`, where they wait
 * until TakeHits hands them out by object. GetBounds and BuildMesh work from the particles as the
 * last Move left them.
 */
#include "engine/particles/ParticleCloud.h"

#include "engine/math/Interpolation.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr float kFlutterRate = 3.0f;  ///< radians per second
/// Keeps a bounced particle from starting its next step inside what it hit.
constexpr float kSurfaceGap = 0.02f;

/// A stream apart from the world's, so that changing how an effect looks never changes the game's own luck.
struct ParticleRandom : RandomStream {
    ParticleRandom() : RandomStream(~World::Current().Settings().seed) {}

    float Pick(const Spread& spread) { return Range(spread.low, spread.high); }

    /// Evenly over the band of a sphere that lies between two angles from +z.
    Vec3 Direction(const Spread& angle) {
        // Equal slices of a sphere's height have equal area, so picking the cosine evenly avoids
        // crowding near the pole. The cosine falls as the angle grows, so `high` gives the lower
        // end: 0 to 20 degrees is 0.94 to 1.
        const float along = Range(std::cos(angle.high * kDegToRad), std::cos(angle.low * kDegToRad));
        // Rounding could push the difference just below zero, and the root would then be NaN.
        const float across = std::sqrt(std::max(1.0f - along * along, 0.0f));
        const float turn = Range(0.0f, 2.0f * kPi);
        return {across * std::cos(turn), across * std::sin(turn), along};
    }

    Vec3 InBox(const Vec3& size) { return (Vec3{Value(), Value(), Value()} - 0.5f) * size; }
};

}  // namespace

void ParticleCloud::Spawn(int count, const Transform& emitter) {
    // Only what still fits is born: with 190 of 200 alive, a request for 30 gives 10.
    count = std::min(count, _settings.maxParticles - Count());
    if (count <= 0) return;

    ParticleRandom& random = Service<ParticleRandom>();
    const std::vector<Color>& colors = _settings.color.colors;
    const Quat aim = LookRotation(_settings.direction);
    // Local particles stay in the emitter's space, so its place, turn and scale are not applied to
    // them here.
    const Mat4 toCloud = _settings.local ? Mat4() : emitter.Matrix();
    const Quat turn = _settings.local ? kIdentity : emitter.Rotation();
    // The length of the matrix's x axis; an uneven scale counts by its x alone.
    const float scale = Length(Vec3(toCloud[0]));

    for (int i = 0; i < count; ++i) {
        const Vec3 direction = aim * random.Direction(_settings.angle);
        _particles.push_back(
            {.position = toCloud * Vec4(random.InBox(_settings.box) + direction * _settings.radius, 1.0f),
             .velocity = turn * direction * (random.Pick(_settings.speed) * scale),
             .color = colors[random.Range(0, static_cast<int>(colors.size()))],
             .scale = scale,
             .size = random.Pick(_settings.size) * scale,
             .rotation = random.Pick(_settings.rotation),
             .spin = random.Pick(_settings.spin),
             .phase = random.Range(0.0f, 2.0f * kPi),
             .lifetime = random.Pick(_settings.lifetime)});
    }
}

void ParticleCloud::Move(float seconds) {
    // Exponential decay doesn't depend on how time is cut up: two half steps slow a particle as
    // much as one whole step.
    const float slowing = std::exp(-_settings.drag * seconds);
    // The raycast needs world positions, which local particles don't have.
    const bool collides = _settings.collidesWith.bits != 0 && !_settings.local;
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity *= slowing;
        particle.velocity.y -= _settings.gravity * particle.scale * seconds;

        Vec3 step = particle.velocity * seconds;
        if (_settings.flutter != 0.0f) {
            const float sway = particle.phase + particle.age * kFlutterRate;
            // Added to the step but not to the velocity, so the sway never builds up. The 0.7
            // gives the two axes different rhythms, and `phase` sets particles apart.
            step += Vec3(std::sin(sway), 0.0f, std::cos(0.7f * sway)) * (_settings.flutter * particle.scale * seconds);
        }
        // On a hit Collide places the particle itself, and the rest of the step is lost.
        if (!collides || !Collide(particle, step)) particle.position += step;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

bool ParticleCloud::Collide(Particle& particle, const Vec3& step) {
    const std::optional<RayHit> hit = Physics::Raycast({particle.position, Normalized(step)}, Length(step),
                                                       {_settings.collidesWith, Triggers::Ignore});
    if (!hit) return false;

    // Recorded before the reflection below, so the hit carries the velocity of the impact.
    _hits.push_back({&hit->collider->GetObject(), {hit->point, hit->normal, particle.velocity}});
    particle.position = hit->point + hit->normal * kSurfaceGap;
    particle.velocity = glm::reflect(particle.velocity, hit->normal) * _settings.bounce;
    // Reaching its lifetime makes Move erase it at the end of the same call.
    if (_settings.bounce <= 0.0f) particle.age = particle.lifetime;
    return true;
}

// Called until it gives null. Hits on A, B and A come out as both of A's, then B's.
Object* ParticleCloud::TakeHits(std::vector<ParticleCollision>& hits) {
    if (_hits.empty()) return nullptr;
    Object* object = _hits.front().object;
    hits.clear();
    for (const Hit& hit : _hits) {
        if (hit.object == object) hits.push_back(hit.collision);
    }
    std::erase_if(_hits, [&](const Hit& hit) { return hit.object == object; });
    return object;
}

Bounds ParticleCloud::GetBounds() const {
    if (_particles.empty()) return {};
    Bounds bounds{_particles.front().position, _particles.front().position};
    float reach = 0.0f;
    for (const Particle& particle : _particles) {
        bounds.Include(particle.position);
        // Pads by the full size, while a corner of a turned square lies only about 0.71 of it from
        // the centre.
        reach = std::max(reach, particle.size * _settings.sizeOverLife.Evaluate(particle.age / particle.lifetime));
    }
    reach *= std::max(_settings.stretch, 1.0f);
    return {bounds.min - reach, bounds.max + reach};
}

Color ParticleCloud::ColorOf(const Particle& particle, float progress) const {
    const Color color = particle.color * LerpAlong(_settings.colorOverLife.colors, progress);
    return color.WithAlpha(color.a * Clamp01(_settings.alphaOverLife.Evaluate(progress)));
}

const Mesh& ParticleCloud::BuildMesh(const Quat& camera) {
    const bool liesFlat = _settings.facing == ParticleFacing::Flat;
    // Flat quads span right and forward, so they lie level however the camera is turned.
    const Vec3 planeRight = liesFlat ? kRight : camera * kRight;
    const Vec3 planeUp = liesFlat ? kForward : camera * kUp;

    _mesh.Clear();
    for (const Particle& particle : _particles) {
        const float progress = InverseLerp(0.0f, particle.lifetime, particle.age);
        // The angle from the plane's up to the velocity: moving straight right gives 90 degrees,
        // which turns the quad's top to the right.
        const float angle = _settings.facing == ParticleFacing::Motion
                                ? std::atan2(Dot(particle.velocity, planeRight), Dot(particle.velocity, planeUp))
                                : (particle.rotation + particle.spin * particle.age) * kDegToRad;
        const float half = 0.5f * particle.size * _settings.sizeOverLife.Evaluate(progress);
        const Vec3 right = (planeRight * std::cos(angle) - planeUp * std::sin(angle)) * half;
        const Vec3 up = (planeUp * std::cos(angle) + planeRight * std::sin(angle)) * (half * _settings.stretch);

        const Color color = ColorOf(particle, progress);
        const auto corner = [&](float x, float y) {
            // Maps the corners to texture coordinates with v downward: (-1, 1), the top left, gets
            // (0, 0), and (1, -1) gets (1, 1).
            return Vertex{particle.position + right * x + up * y, kUp, Vec2(x + 1.0f, 1.0f - y) * 0.5f, color};
        };
        _mesh.AddQuad(corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1));
    }
    return _mesh;
}

}  // namespace engine
