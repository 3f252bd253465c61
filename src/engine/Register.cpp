#include "engine/Register.h"

#include "engine/assets/Registry.h"
#include "engine/platform/Headset.h"

namespace engine {

void RegisterEngine(Registry& registry) {
    registry.Add<HeadTracker, HandTracker>();
}

}  // namespace engine
