/*
 * Polls the joint every frame and, once none is left, tells the connected parties and destroys the
 * object. The connected body is noted at start, because a joint that is gone can no longer be
 * asked for it.
 */
#include "gimmicks/joints/JointConnector.h"

#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"

using namespace engine;

namespace QZ::Gimmick {

void JointConnector::Describe(Schema<JointConnector>& schema) {
    schema.Field("_joint", &JointConnector::_joint).Operation("ForceDisconnect", &JointConnector::ForceDisconnect);
}

Joint* JointConnector::GetJoint() {
    // Another joint on the object takes the place of a lost one, so disconnection waits until the
    // last is gone.
    if (!_joint) _joint = GetComponent<Joint>();
    return _joint;
}

void JointConnector::Start() {
    if (const Joint* joint = GetJoint()) _connectTarget = joint->ConnectedBody();
}

void JointConnector::Update() {
    if (GetJoint() == nullptr) Disconnect();
}

void JointConnector::Disconnect() {
    // ForceDisconnect and Update both lead here, so only the first call may notify.
    if (std::exchange(_hasDisconnected, true)) return;

    std::vector<Ref<IConnectable>> parties;
    if (_connectTarget) parties = _connectTarget->GetComponentsInParents<IConnectable>();
    std::ranges::copy(GetComponentsInChildren<IConnectable>(), std::back_inserter(parties));
    for (const Ref<IConnectable>& party : parties) party->Disconnecet();
    GetObject().Destroy();
}

void ConnectableEventNotificator::Describe(Schema<ConnectableEventNotificator>& schema) {
    schema.Field("_isConnect", &ConnectableEventNotificator::_isConnect)
        .Event("OnDisconnect", &ConnectableEventNotificator::OnDisconnect);
}

}  // namespace QZ::Gimmick
