/*
 * Declares the entry point that registers the render types.
 */
#pragma once

namespace engine {

class Registry;

void RegisterRender(Registry& registry);

}  // namespace engine
