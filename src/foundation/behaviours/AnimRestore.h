#pragma once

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
};

}  // namespace Tuvesk::Vuvorire::Utility
