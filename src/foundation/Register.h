#pragma once

namespace engine {
class Registry;
}

/// Adds the components of the foundation library.
void RegisterFoundation(engine::Registry& registry);
