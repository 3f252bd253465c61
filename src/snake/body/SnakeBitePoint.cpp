#include "snake/body/SnakeBitePoint.h"

#include "engine/physics/Body.h"
#include "snake/body/IJointBreakReceiver.h"
#include "snake/body/SnakeControllerMain.h"
#include "snake/body/SnakeJointController.h"

using namespace engine;

namespace QZ {

void SnakeBitePoint::OnJointBreak(float force) {
    SnakeControllerMain* snake = SnakeControllerMain::GetLiveSnake();
    if (snake == nullptr) return;
    SnakeJointController& joints = snake->GetJointController();
    // Something earlier in this physics step may have made the snake let go already.
    if (joints.GetBiteJoint() == nullptr) return;

    const SnakeJointController::BreakNotice notice(joints);
    const Ref<Body> body = joints.BittenBody();
    snake->ReceiveJointBreak(force);
    if (!body) return;
    if (const auto receiver = body->GetComponent<IJointBreakReceiver>()) receiver->OnJointBreakEvent();
}

}  // namespace QZ
