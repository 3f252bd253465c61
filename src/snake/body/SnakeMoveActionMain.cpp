/*
 * Runs the base move first, then, unless the move is a warp or no anime controller is set, tells
 * that controller that the neck's extension begins.
 */
#include "snake/body/SnakeMoveActionMain.h"

#include "snake/body/SnakeAnimeController.h"

using namespace engine;

namespace QZ::Action {

void SnakeMoveActionMain::Describe(Schema<SnakeMoveActionMain>& schema) {
    schema.Base<SnakeMoveActionBase>().Field("_animeController", &SnakeMoveActionMain::_animeController);
}

void SnakeMoveActionMain::Move(const Vec3& movePos, bool isWarp) {
    SnakeMoveActionBase::Move(movePos, isWarp);
    if (!isWarp && _animeController) _animeController->OnExtendBegin();
}

}  // namespace QZ::Action
