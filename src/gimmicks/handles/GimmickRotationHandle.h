#pragma once

#include <vector>

#include "gimmicks/handles/UnitRotationHandle.h"

namespace QZ::System {
class GimmickEventCollider;
}

namespace QZ::Gimmick {

/// A puzzle's handle, which has the puzzle judged whenever it comes to rest.
class GimmickRotationHandle : public Gimmic::UnitRotationHandle {
public:
    static void Describe(engine::Schema<GimmickRotationHandle>& schema);

private:
    void OnRotationEnd(float deltaDegree) override;

    bool _isForceUnbiteAtRotationEnd = false;
    std::vector<engine::Ref<System::GimmickEventCollider>> _eventCollides;
};

}  // namespace QZ::Gimmick
