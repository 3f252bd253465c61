/*
 * Packs the arguments of each post into the payload of its channel and invokes that channel.
 * Handlers run inside the call, so they are done when a Send function returns. For events at a
 * place, the key type picks the gimmick or the player package, and the other arguments pick the
 * channel within it.
 */
#include "core/hub/EventManager.h"

using namespace engine;

namespace QZ::System {

void EventManager::Init(Asset<PlayerEventDataSet> playerDataSet, Asset<GimmickEventDataSet> gimmickDataSet) {
    _playerDataSet = std::move(playerDataSet);
    _gimmickDataSet = std::move(gimmickDataSet);
}

void EventManager::SendSystemEventID(SystemEventKey eventID) const {
    SystemEventKeyDispatcher.Invoke(eventID);
}

void EventManager::SendPlayerEventID(PlayerEventKey eventID) const {
    PlayerEventKeyDispatcher.Invoke(eventID);
}

void EventManager::SendKingMolochEventID(KingMolochEventKey eventID) const {
    KingMolochEventKeyDispatcher.Invoke(eventID);
}

void EventManager::SendGimmickResult(GimmickEventKey eventID, int index, bool flag) const {
    // The braces fill the payload in the order its fields are declared, so a change of that order
    // in the struct must be followed here.
    GimmickResultDispatcher.Invoke({eventID, index, flag});
}

void EventManager::SendFastTravelReleaseResult(PlayerEventKey eventID, FastKey fastID) const {
    FastTravelReleaseDispatcher.Invoke({eventID, fastID});
}

void EventManager::SendPlayerInteraction(PlayerEventKey eventID, Ref<Action::IInteraction> interaction) const {
    PlayerInteractionDispatcher.Invoke({eventID, interaction});
}

void EventManager::SendEvent(const GimmickEventArgs& args) const {
    GimmickEventDispatcher.Invoke(args);
}

void EventManager::SendEvent(GimmickEventKey eventID, Transform* followTransform) const {
    GimmickTransformDispatcher.FollowTransform.Invoke({eventID, followTransform});
}

void EventManager::SendEvent(GimmickEventKey eventID, const Vec3& position, const Quat& rotation) const {
    // The payload is a temporary that ends with this statement. A handler that needs the pose
    // later must copy it.
    GimmickTransformDispatcher.PositionAndRotation.Invoke({eventID, position, rotation});
}

void EventManager::SendEvent(PlayerEventKey eventID, Transform* followTransform) const {
    PlayerTransformDispatcher.FollowTransform.Invoke({eventID, followTransform});
}

void EventManager::SendEvent(PlayerEventKey eventID, const Vec3& position, const Quat& rotation) const {
    PlayerTransformDispatcher.PositionAndRotation.Invoke({eventID, position, rotation});
}

}  // namespace QZ::System
