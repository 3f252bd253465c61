#pragma once

namespace engine {
class Registry;
}

/// Adds the names of the layers and tags.
void RegisterKeys(engine::Registry& registry);
