#pragma once

namespace engine {
class Registry;
}

/// Adds the components of the game's core.
void RegisterCore(engine::Registry& registry);
