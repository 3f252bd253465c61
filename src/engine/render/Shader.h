#pragma once

#include <string_view>

namespace engine {

/// How a surface's colour is worked out. docs/content/drawing.md lists the properties that each reads.
enum class Shading { Lit, Dissolve, Unlit, Water, Disc, Ring, Flash, Ui, DistanceField, Sky, FullView };

enum class Blend { Opaque, Alpha, Additive };

/// Draws go in this order. From `Transparent` on they go from back to front within a queue.
enum class Queue { Opaque, Sky, Decal, Transparent, Overlay, Fade };

/// What a shader settles besides the colour, and a material may change.
struct RenderState {
    Queue queue = Queue::Opaque;
    Blend blend = Blend::Opaque;
    bool depthTest = true;
    bool depthWrite = true;
    bool doubleSided = false;
    bool fog = true;
};

/// A way of drawing that materials choose by name: "Lit", "Dissolve", "Transparent", "Unlit", "UnlitTransparent",
/// "Additive", "Water", "BlobShadow", "Particle", "ParticleAdditive", "Ring", "Flash", "UI", "UIDistanceField", "Sky"
/// and the two view fades.
struct Shader {
    /// Null for an unknown name.
    static const Shader* Find(std::string_view name);

    std::string_view name;
    Shading shading;
    RenderState state;
};

}  // namespace engine
