/*
 * Adds what happens at rest to the stepping handle of UnitRotationHandle: after a step or
 * spring-back it has its colliders judged, may end the snake's action, and sounds if the turn was
 * large.
 */
#include "gimmicks/handles/GimmickRotationHandle.h"

#include "core/hub/SystemManager.h"
#include "gimmicks/judging/GimmickEventCollider.h"
#include "snake/SnakeControllerBase.h"

using namespace engine;

namespace QZ::Gimmick {
namespace {

constexpr float kLargestSilentTurn = 10.0f;  ///< degrees

}  // namespace

void GimmickRotationHandle::Describe(Schema<GimmickRotationHandle>& schema) {
    schema.Base<UnitRotationHandle>()
        .Field("_isForceUnbiteAtRotationEnd", &GimmickRotationHandle::_isForceUnbiteAtRotationEnd)
        .Field("_eventCollides", &GimmickRotationHandle::_eventCollides);
}

void GimmickRotationHandle::OnRotationEnd(float deltaDegree) {
    for (System::GimmickEventCollider* collider : _eventCollides) {
        if (collider != nullptr) collider->Judge();
    }
    SnakeControllerBase* snake = _isForceUnbiteAtRotationEnd ? SnakeControllerBase::GetSnakeController() : nullptr;
    if (snake != nullptr) snake->ForceFinishAction();
    // The angle is what the handle turned by itself, without the drag: of a 90 degree step dragged
    // by 10, about 80 remain and sound.
    if (deltaDegree > kLargestSilentTurn) {
        System::SystemManager::Instance()->Sound().PlaySE(SoundKey::SE_GIMMICK_TURNE, &GetTransform());
    }
}

}  // namespace QZ::Gimmick
