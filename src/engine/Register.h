#pragma once

namespace engine {

class Registry;

/// Adds the engine's own components.
void RegisterEngine(Registry& registry);

}  // namespace engine
