#pragma once

namespace engine {
class Registry;
}

/// Adds the puzzles, treasures and props.
void RegisterGimmicks(engine::Registry& registry);
