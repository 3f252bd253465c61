#pragma once

namespace engine {
class Registry;
}

void RegisterGameUi(engine::Registry& registry);
