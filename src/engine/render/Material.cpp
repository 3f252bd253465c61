/*
 * Creates materials from a shader's defaults and reads them from asset nodes. The constructor
 * takes the shader's state and sets the first colours; the codec then lays the file's entries over
 * that, sending names with an underscore to ReadProperty and the rest to ReadState. Plain keeps
 * one shared material per shader name for the whole world.
 */
#include "engine/render/Material.h"

#include "engine/assets/Codecs.h"
#include "engine/render/ShaderProperties.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct PlainMaterials {
    // The transparent comparison lets Plain search by string_view without building a string.
    std::map<std::string, Asset<Material>, std::less<>> byShader;
};

/// A property's name says what it holds.
void ReadProperty(const Node& entry, Material& material) {
    // The order of the tests matters: "_ColorTex" is a texture because the ending is checked
    // first, and a name with "Color" in it is read as a colour even if its value is a list.
    const std::string& name = entry.Key();
    const PropertyId id(name);
    if (name.ends_with("Tex")) {
        material.SetTexture(id, ReadValue<Asset<Texture>>(entry));
    } else if (name.find("Color") != std::string::npos) {
        material.SetColor(id, ReadValue<Color>(entry));
    } else if (entry.IsList()) {
        material.SetVector(id, ReadValue<Vec4>(entry));
    } else {
        material.SetFloat(id, entry.Float());
    }
}

void ReadState(const Node& entry, RenderState& state) {
    const std::string& key = entry.Key();
    if (key == "queue") {
        state.queue = ReadValue<Queue>(entry);
    } else if (key == "blend") {
        state.blend = ReadValue<Blend>(entry);
    } else if (key == "depthTest") {
        state.depthTest = entry.Bool();
    } else if (key == "depthWrite") {
        state.depthWrite = entry.Bool();
    } else if (key == "doubleSided") {
        state.doubleSided = entry.Bool();
    } else if (key == "fog") {
        state.fog = entry.Bool();
    } else {
        entry.Fail(fmt::format("a material has no field '{}'", key));
    }
}

}  // namespace

const Asset<Material>& Material::Plain(std::string_view shaderName) {
    auto& materials = Service<PlainMaterials>().byShader;
    auto found = materials.find(shaderName);
    // The material is made before anything is inserted, so an unknown shader throws and leaves the
    // map as it was.
    if (found == materials.end()) found = materials.emplace(shaderName, std::make_shared<Material>(shaderName)).first;
    return found->second;
}

Material::Material(std::string_view shaderName) : _shader(Shader::Find(shaderName)) {
    if (_shader == nullptr) throw std::invalid_argument(fmt::format("there is no shader '{}'", shaderName));
    state = _shader->state;
    SetColor(kWhite);
    if (_shader->shading == Shading::Sky) {
        SetColor(kTopColorProperty, {0.29f, 0.60f, 0.93f});
        SetColor(kHorizonColorProperty, {0.80f, 0.91f, 0.97f});
        SetColor(kBottomColorProperty, {0.80f, 0.91f, 0.97f});
    }
}

void Codec<Material>::Read(const Node& node, Material& material, const References&) {
    // The shader comes first, wherever it stands in the map, because assigning a new material
    // replaces all properties and state; entries read earlier would be lost. Without this key the
    // entries change the material as it was passed in.
    if (const Node* shader = node.Find("shader")) {
        // Checked here so that the error is reported at the node, ahead of the constructor's own
        // exception.
        if (Shader::Find(shader->Text()) == nullptr)
            shader->Fail(fmt::format("there is no shader '{}'", shader->Text()));
        material = Material(shader->Text());
    }
    for (const Node& entry : node.Entries()) {
        if (entry.Key().starts_with('_')) {
            ReadProperty(entry, material);
        } else if (entry.Key() != "shader") {
            ReadState(entry, material.state);
        }
    }
}

}  // namespace engine
