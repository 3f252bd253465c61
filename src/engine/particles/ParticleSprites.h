#pragma once

#include "engine/particles/ParticleSettings.h"

namespace engine {

class Texture;

/// The picture of a sprite, painted on first use.
const Texture& SpriteTexture(ParticleSprite sprite);

}  // namespace engine
