#pragma once

#include <string>

#include "assetgen/Recipes.h"

namespace assetgen {

/// Plays a sound recipe, which may use others of `recipes`, and gives the bytes of its WAV file.
std::string MakeWav(const engine::Node& recipe, const Recipes& recipes);

}  // namespace assetgen
