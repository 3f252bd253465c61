/*
 * Keeps the fixed table of shaders, each pairing a way of shading with a render state. Several
 * entries share a shading and differ only in state: "Lit" and "Transparent" both shade as `Lit`,
 * but the second blends and leaves depth unwritten. `Find` gives out pointers into this table.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr RenderState kSolid;
// Still tested against depth, so solid things hide it, but it writes none: otherwise it would hide
// blended surfaces drawn later behind it.
constexpr RenderState kGlass{.queue = Queue::Transparent, .blend = Blend::Alpha, .depthWrite = false};
constexpr RenderState kSheet{
    .queue = Queue::Transparent, .blend = Blend::Alpha, .depthWrite = false, .doubleSided = true};
constexpr RenderState kGlow{
    .queue = Queue::Transparent, .blend = Blend::Additive, .depthWrite = false, .doubleSided = true};
// Its queue comes before `Transparent`, so decals lie under all glass and sheets.
constexpr RenderState kDecal{.queue = Queue::Decal, .blend = Blend::Alpha, .depthWrite = false};
constexpr RenderState kPanel{
    .queue = Queue::Transparent, .blend = Blend::Alpha, .depthWrite = false, .doubleSided = true, .fog = false};
// Drawn after the opaque queue with the depth test on, so pixels already covered by something
// nearer are rejected.
constexpr RenderState kBackdrop{.queue = Queue::Sky, .depthWrite = false, .doubleSided = true, .fog = false};

// With both test and write off, depth plays no part, and only the queue and order decide what ends
// up on top.
constexpr RenderState OverEverything(Queue queue, Blend blend) {
    return {.queue = queue, .blend = blend, .depthTest = false, .depthWrite = false, .doubleSided = true, .fog = false};
}

constexpr std::array kShaders{
    Shader{"Lit", Shading::Lit, kSolid},
    Shader{"Dissolve", Shading::Dissolve, kSolid},
    Shader{"Transparent", Shading::Lit, kGlass},
    Shader{"Unlit", Shading::Unlit, kSolid},
    Shader{"UnlitTransparent", Shading::Unlit, kSheet},
    Shader{"Additive", Shading::Unlit, kGlow},
    Shader{"Water", Shading::Water, kSolid},
    Shader{"BlobShadow", Shading::Disc, kDecal},
    Shader{"Particle", Shading::Disc, kSheet},
    Shader{"ParticleAdditive", Shading::Disc, kGlow},
    Shader{"Ring", Shading::Ring, OverEverything(Queue::Overlay, Blend::Alpha)},
    Shader{"Flash", Shading::Flash, kDecal},
    Shader{"UI", Shading::Ui, kPanel},
    Shader{"UIDistanceField", Shading::DistanceField, kPanel},
    Shader{"Sky", Shading::Sky, kBackdrop},
    Shader{"Copy", Shading::FullView, OverEverything(Queue::Fade, Blend::Opaque)},
    Shader{"Tuvesk/System/Fader", Shading::FullView, OverEverything(Queue::Fade, Blend::Alpha)},
    Shader{"Tuvesk/Splash/Unlit Transparent Color", Shading::FullView, OverEverything(Queue::Fade, Blend::Alpha)},
};

}  // namespace

// Matches the whole name, case included. The result points to static data, so it stays valid and
// can be compared by address.
const Shader* Shader::Find(std::string_view name) {
    const auto found = std::ranges::find(kShaders, name, &Shader::name);
    return found != kShaders.end() ? &*found : nullptr;
}

}  // namespace engine
