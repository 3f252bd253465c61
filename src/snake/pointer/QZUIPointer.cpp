/*
 * Sets how far the UI's pointer reaches: 100 units with the in-game menu open on a stage other
 * than home, otherwise 23.
 */
#include "snake/pointer/QZUIPointer.h"

#include "core/stage/StageManager.h"
#include "snake/pointer/IInGameMenu.h"
#include "snake/pointer/SnakePointer.h"

using namespace QZ;

float QZUIPointer::MaxPointerDistance() const {
    if (!IInGameMenu::IsAnyOpen()) return SnakePointer::kRaycastMaxDistance;
    const System::StageManager& stages = *System::StageManager::Instance();
    // Until the stages are ready this is `NoSet`, which keeps the shorter reach.
    const StageKey stage = stages.IsReady() ? stages.CurrentStageKey() : StageKey::NoSet;
    const bool isAway = stage != StageKey::HOME && stage != StageKey::NoSet;
    return isAway ? SnakePointer::kInGameRaycastMaxDistance : SnakePointer::kRaycastMaxDistance;
}
