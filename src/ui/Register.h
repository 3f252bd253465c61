/*
 * Declares the one call that registers the UI's component types.
 */
#pragma once

namespace engine {
class Registry;
}

void RegisterUi(engine::Registry& registry);
