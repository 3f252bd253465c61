#pragma once

#include <cstdint>
#include <vector>

#include "engine/Engine.h"

namespace engine {
class Animator;
}

namespace Tuvesk::Vuvorire::Utility {

/// Remembers where the animators at and below its object stand, since hiding them resets them. Both operations pass
/// over whatever is inactive.
class AnimRestore : public engine::Component {
public:
    static void Describe(engine::Schema<AnimRestore>& schema);

    void Save();
    void Restore();

private:
    struct StoreData {
        bool IsActive() const;

        engine::Ref<engine::Animator> animator;
        int fullPathHash = 0;
        float normalizedTime = 0.0f;
    };

    void OnCreate() override;

    std::vector<StoreData> _storeData;
    std::int64_t _restoredFrame = -1;
};

}  // namespace Tuvesk::Vuvorire::Utility
