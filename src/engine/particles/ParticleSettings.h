#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Curve.h"

namespace engine {

/// A value picked anew for each particle. Written as a number or as `[low, high]`.
struct Spread {
    float low = 0.0f;
    float high = low;
};

/// Written as one colour, or as a list of them.
struct ColorList {
    std::vector<Color> colors{kWhite};
};

enum class ParticleSprite { Soft, Disc, Puff, Ring, Star, Drop, Shard, Leaf };

enum class ParticleFacing {
    Camera,
    Motion,  ///< Faces the camera, with its top along its velocity.
    Flat,    ///< Lies level, like a ripple.
};

/// What a file says about a particle system. Lengths and speeds grow with the object's scale.
struct ParticleSettings {
    static void Describe(Schema<ParticleSettings>& schema);

    float duration = 1.0f;  ///< seconds
    float delay = 0.0f;     ///< seconds
    bool loop = false;
    bool prewarm = false;  ///< Begins as if it had been playing for a lifetime.
    bool playOnAwake = true;
    bool emission = true;
    float rate = 0.0f;  ///< per second
    int burst = 0;      ///< At the start of each loop.
    int maxParticles = 200;

    Vec3 direction = kUp;
    Spread angle{0.0f, 20.0f};  ///< Away from `direction`: up to 180 for all round, just 90 for a ring.
    float radius = 0.0f;        ///< How far out along its own way a particle is born.
    Vec3 box;                   ///< The size of the volume that particles are born in.
    bool local = false;         ///< Particles move with the object.

    Spread lifetime{1.0f};  ///< seconds
    Spread speed{1.0f};
    float gravity = 0.0f;  ///< Downward, in units per second squared.
    float drag = 0.0f;     ///< per second
    float flutter = 0.0f;  ///< The speed of a wandering drift.

    ParticleSprite sprite = ParticleSprite::Soft;
    ParticleFacing facing = ParticleFacing::Camera;
    bool additive = false;
    Spread size{0.5f};
    float stretch = 1.0f;  ///< Height over width.
    Spread rotation;
    Spread spin;              ///< degrees per second
    ColorList color;          ///< Each particle takes one.
    ColorList colorOverLife;  ///< A tint that runs through these in turn.
    Curve sizeOverLife = Curve::Constant(1.0f);
    Curve alphaOverLife = Curve::Constant(1.0f);

    LayerMask collidesWith;
    float bounce = 0.0f;  ///< The share of its speed that a particle keeps at a hit. With 0 it dies.
};

template <>
struct Codec<Spread> {
    static void Read(const Node& node, Spread& spread, const References&);
};

template <>
struct Codec<ColorList> {
    static void Read(const Node& node, ColorList& list, const References&);
};

}  // namespace engine
