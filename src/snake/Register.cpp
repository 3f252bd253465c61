/*
 * Hands the snake's types to the engine's registry, in one function that the program calls with
 * the registry to fill. The types are passed as template arguments, so a missing or misspelled one
 * fails at compile time. The calls are grouped by area, roughly along the folders of the includes,
 * and each type appears once.
 */
#include "snake/Register.h"

#include "engine/assets/Registry.h"
#include "snake/actions/SnakeBiteActionBase.h"
#include "snake/actions/SnakeMoveActionBase.h"
#include "snake/actions/SnakeTalkAction.h"
#include "snake/body/SnakeAnimeController.h"
#include "snake/body/SnakeBitePoint.h"
#include "snake/body/SnakeControllerMain.h"
#include "snake/body/SnakeJointController.h"
#include "snake/body/SnakeMoveActionMain.h"
#include "snake/input/ControllerSwipe.h"
#include "snake/input/ControllerTap.h"
#include "snake/interactions/BiteInteraction.h"
#include "snake/interactions/GazeInteraction.h"
#include "snake/interactions/GetItemInteraction.h"
#include "snake/interactions/TalkInteraction.h"
#include "snake/interactions/UIInteraction.h"
#include "snake/pointer/ActionHint.h"
#include "snake/pointer/QZUIPointer.h"
#include "snake/pointer/SnakeInteractionReticle.h"
#include "snake/pointer/SnakePointer.h"
#include "snake/routes/RouteActions.h"
#include "snake/routes/RouteEventManager.h"
#include "snake/routes/RouteHolder.h"
#include "snake/routes/RouteMapper.h"
#include "snake/routes/RouteUVScrollers.h"
#include "snake/routes/SnakeController.h"
#include "snake/spline/SnakeCollider.h"
#include "snake/spline/SnakeSpline.h"
#include "snake/spline/SplineNode.h"
#include "snake/tension/BiteTension.h"
#include "snake/tension/SnakeSwipeAction.h"
#include "snake/tension/SnakeTensionController.h"
#include "snake/travel/MovePointHandlers.h"
#include "snake/travel/MovingPoints.h"
#include "snake/travel/PlaySoundPerformance.h"
#include "snake/travel/WarpInteraction.h"

using namespace QZ;
using namespace QZ::Action;

// The two using directives above let types from QZ and QZ::Action stand here unqualified; a name
// present in both would be ambiguous and would not compile.
void RegisterSnake(engine::Registry& registry) {
    registry.Add<SnakeBiteActionBase, SnakeMoveActionBase, SnakeTalkAction>();
    registry
        .Add<SnakeAnimeController, SnakeBitePoint, SnakeControllerMain, SnakeJointController, SnakeMoveActionMain>();
    // Spline is listed beside SnakeSpline as a type of its own; registering one does not name the
    // other.
    registry.Add<SnakeCollider, SnakeSpline, Spline, SplineNode>();
    registry.Add<ControllerSwipe, ControllerTap>();
    // PretendingBiteInteraction and NoReadIconTalkInteraction have no include of their own name
    // above, so they come in through other headers.
    registry.Add<BiteInteraction, PretendingBiteInteraction, GazeInteraction, GetItemInteraction, TalkInteraction,
                 NoReadIconTalkInteraction, UIInteraction>();
    registry.Add<ActionHint, ActionHintLine, InteractionReticle, QZUIPointer, SnakeInteractionReticle, SnakePointer>();
    registry.Add<BezierRouteHolder, SinRouteHolder, SplineRouteHolder, RouteControlPoint, RouteControlPointAnimator,
                 RouteEventManager, RouteMapper, RouteNode, RouteUVScroller, ToguroUVScroller>();
    // SnakeBiteAction and SnakeMoveAction are distinct from the Base types in the first call, and
    // SnakeController from SnakeControllerMain, so each needs its own entry.
    registry.Add<BiteTension, SpringMove, SnakeBiteAction, SnakeController, SnakeMoveAction, SnakeSwipeAction,
                 SnakeTensionController>();
    registry.Add<MoveInteraction, MoveInteractionDeltaThreshold, MoveInteractionRigidStop, MoveInteractionStatusLock,
                 WarpInteraction>();
    // A new snake type needs its header included above and its name in one of these calls.
    registry.Add<ArrivalView, BiteFixer, GoalPerformance, MovePointCameraSetting, PlaySoundPerformance>();
}
