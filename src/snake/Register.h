/*
 * Declares the function that takes the engine's registry by reference.
 */
#pragma once

namespace engine {
class Registry;
}

void RegisterSnake(engine::Registry& registry);
