#pragma once

#include <string>
#include <vector>

#include "assetgen/Recipes.h"
#include "assetgen/Shapes.h"

namespace assetgen {

/// A bone in the bind pose, in the model's space.
struct Bone {
    std::string name;
    engine::Vec3 position;
    engine::Quat rotation;
};

struct Model {
    Faces faces;
    std::vector<Bone> bones;
};

/// `recipes` has the other models, which this one may use as parts.
Model BuildModel(const engine::Node& recipe, const Recipes& recipes);

/// The bytes of a binary glTF file.
std::string EncodeGltf(const Model& model);

}  // namespace assetgen
