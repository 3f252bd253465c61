#pragma once

#include <string>

#include "engine/assets/Node.h"

namespace assetgen {

/// Paints an image recipe and gives the bytes of its PNG file.
std::string MakePng(const engine::Node& recipe);

}  // namespace assetgen
