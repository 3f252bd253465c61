/*
 * Declares the one call that registers the creature types with a registry.
 */
#pragma once

namespace engine {
class Registry;
}

void RegisterCreatures(engine::Registry& registry);
