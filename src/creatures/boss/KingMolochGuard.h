#pragma once

#include <optional>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace QZ::AI {

class KingMoloch;
class KingMolochBarrier;

/// Foresees, as a cannon fires, whether its bomb will reach the boss or its barrier before anything else, and when:
/// it follows the bomb's path step by physics step with a probe sphere.
class KingMolochGuard : public engine::Component {
public:
    static void Describe(engine::Schema<KingMolochGuard>& schema);

    /// `position`, `direction`, `power` and `scale` are the cannon's. With `needsBarrier` false the barrier is out
    /// of the way, and only the boss itself counts. `reachedTime` is a whole number of physics steps.
    bool Check(const engine::Vec3& position, const engine::Vec3& direction, float power, float scale,
               std::optional<engine::RayHit>& hit, float& reachedTime, bool needsBarrier);
    engine::Vec3 PosByTime(float time, const engine::Vec3& startPosition, const engine::Vec3& velocity,
                           engine::Vec3& speed) const;
    bool IsKingMoloch(const engine::Object& target) const;
    static bool IsBomb(const engine::Object& target);

private:
    void OnCreate() override;
    engine::Object& CreateChecker(float scale);

    engine::Ref<KingMolochBarrier> _barrier;
    int _limit = 300;    ///< prediction steps at most
    float _time = 1.0f;  ///< seconds of path in the debug view
    engine::Ref<KingMoloch> _kingMoloch;
    float _lastPower = 1000.0f;
    float _lastScale = 1.0f;
    engine::Vec3 _lastPosition{0.0f};
    engine::Vec3 _lastDirection{0.0f};
    engine::Vec3 _lastHitPos{0.0f};
};

}  // namespace QZ::AI
