/*
 * Holds what renderers have in common: their materials, their draws and their place in the list of
 * shown ones. Drawing reads the materials through `SharedMaterials`, which fills in a default on
 * demand, and passes each to the draw list with the tint and property block.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Codecs.h"
#include "engine/render/Graphics.h"

namespace engine {

// A single node is treated as a list of one. Nulls are left out, so later materials move up.
void Codec<MaterialList>::Read(const Node& node, MaterialList& materials, const References&) {
    materials.clear();
    for (const Node& item : node.IsList() ? node.Items() : std::span(&node, 1)) {
        if (!item.IsNull()) materials.push_back(ReadValue<Asset<Material>>(item));
    }
}

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Field("material", &Renderer::_materials)
        .Field("tint", &Renderer::_tint)
        .Field("sortingOrder", &Renderer::_sortingOrder);
}

// Fills the gap here, in a const method, because `DefaultShader` is virtual and the list may be
// emptied or its first entry nulled at any time.
const MaterialList& Renderer::SharedMaterials() const {
    if (_materials.empty()) _materials.emplace_back();
    if (_materials.front() == nullptr) _materials.front() = Material::Plain(DefaultShader());
    return _materials;
}

void Renderer::SetSharedMaterial(Asset<Material> material) {
    if (_materials.empty()) _materials.emplace_back();
    _materials.front() = std::move(material);
}

// After `SetSharedMaterial` puts in another material, the comparison fails and the next call
// copies that one.
const std::shared_ptr<Material>& Renderer::OwnMaterial() {
    if (SharedMaterial() != _ownMaterial) {
        _ownMaterial = std::make_shared<Material>(*SharedMaterial());
        _materials.front() = _ownMaterial;
    }
    return _ownMaterial;
}

Material& Renderer::EditSharedMaterial(std::size_t index) {
    // No material is created const: assets are read-only by agreement, and this is the agreed exception.
    return const_cast<Material&>(*SharedMaterials().at(index));
}

// `draw` is a copy to alter freely, but the list receives pointers to this renderer's block and
// materials, which must outlive its use.
void Renderer::SubmitWithMaterials(DrawList& list, Draw draw) const {
    draw.color = draw.color * _tint;
    draw.properties = &_properties;
    for (const Asset<Material>& material : SharedMaterials()) {
        draw.material = material.get();
        list.Add(draw);
    }
}

void Renderer::OnEnable() {
    Graphics::Get().Show(*this);
}

void Renderer::OnDisable() {
    Graphics::Get().Hide(*this);
}

}  // namespace engine
