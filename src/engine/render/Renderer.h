#pragma once

#include <memory>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace engine {

class Camera;

/// The first is the surface; each further one draws the same triangles again, over it.
using MaterialList = std::vector<Asset<Material>>;

/// One material or a list of them.
template <>
struct Codec<MaterialList> {
    static void Read(const Node& node, MaterialList& materials, const References&);
};

/// Base of everything that cameras draw. It is shown while it is active and enabled.
class Renderer : public Component {
public:
    static constexpr int kActivationOrder = -50;

    static void Describe(Schema<Renderer>& schema);

    /// The box around it in the world, also while it is hidden. Cameras skip it when this is out of view.
    virtual Bounds WorldBounds() const = 0;

    /// Never empty: a renderer that was given none has its kind's plain material.
    const MaterialList& SharedMaterials() const;
    void SetSharedMaterials(const MaterialList& materials) { _materials = materials; }
    const Asset<Material>& SharedMaterial() const { return SharedMaterials().front(); }
    /// Replaces the first material only.
    void SetSharedMaterial(Asset<Material> material);
    /// The first material, replaced by a copy for this renderer alone unless it is that already.
    const std::shared_ptr<Material>& OwnMaterial();
    /// A material for changing in place, which shows on every renderer that shares it.
    Material& EditSharedMaterial(std::size_t index);

    const PropertyBlock& GetPropertyBlock() const { return _properties; }
    /// Replaces the whole block by a copy of `properties`.
    void SetPropertyBlock(const PropertyBlock& properties) { _properties = properties; }

    /// Multiplies the colour. Unlike a property block, it does not keep equal props from being drawn in one call.
    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }
    /// Among transparent things a higher order is drawn later, whatever the distance.
    int SortingOrder() const { return _sortingOrder; }

    /// A camera has it in view and is about to draw. A handler may render other cameras.
    Signal<Camera&> OnWillRender;

protected:
    /// Adds its draws. Called for each camera that has it in view, and only in frames that are drawn.
    virtual void Submit(DrawList& list) = 0;
    virtual std::string_view DefaultShader() const { return "Lit"; }
    /// Adds `draw` once for each material, with this renderer's tint and property block.
    void SubmitWithMaterials(DrawList& list, Draw draw) const;

    // A subclass that overrides these must call them.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphics;

    mutable MaterialList _materials;
    Color _tint = kWhite;
    int _sortingOrder = 0;

    std::shared_ptr<Material> _ownMaterial;
    PropertyBlock _properties;
    std::size_t _slot = 0;  ///< In the list of shown renderers.
};

}  // namespace engine
