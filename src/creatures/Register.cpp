/*
 * Enters the creature types into the engine's registry in a single call: Add takes the accessors,
 * behaviours, managers and the like, AddTasks the thief's tasks. The types are template arguments,
 * so each must be declared by a header included above, and a removed or renamed type stops the
 * build here. A new creature type needs an include and a place in one of these lists.
 */
#include "creatures/Register.h"

#include "creatures/accessors/EroiAnimatorAccess.h"
#include "creatures/accessors/MolochAnimatorAccess.h"
#include "creatures/accessors/PelmuAnimatorAccess.h"
#include "creatures/boss/KingMoloch.h"
#include "creatures/boss/KingMolochAnimManager.h"
#include "creatures/boss/KingMolochAudioManager.h"
#include "creatures/boss/KingMolochBarrier.h"
#include "creatures/boss/KingMolochBomb.h"
#include "creatures/boss/KingMolochGuard.h"
#include "creatures/boss/KingMolochLookAt.h"
#include "creatures/boss/KingMolochMetaAI.h"
#include "creatures/boss/KingMolochReceivers.h"
#include "creatures/boss/KingMolochStage.h"
#include "creatures/boss/KingMolochTalk.h"
#include "creatures/boss/Princess.h"
#include "creatures/captives/EroiBehavior.h"
#include "creatures/captives/EroiMover.h"
#include "creatures/captives/GoalArea.h"
#include "creatures/captives/StagePrincessEroiBehavior.h"
#include "creatures/framework/MolochMover.h"
#include "creatures/framework/PelmuBiteInteraction.h"
#include "creatures/framework/PelmuManager.h"
#include "creatures/framework/PelmuVoiceController.h"
#include "creatures/guards/UniqueMolochBehavior.h"
#include "creatures/thief/Pelmu.h"
#include "creatures/thief/PelmuControllers.h"
#include "creatures/thief/ThiefProps.h"
#include "creatures/thief/ThiefTasks.h"
#include "creatures/watchers/BloodSplash.h"
#include "creatures/watchers/MonitoringMolochBehavior.h"
#include "creatures/watchers/MonitoringMolochManager.h"
#include "creatures/watchers/MonitoringPerformance.h"
#include "engine/assets/Registry.h"

using namespace QZ::Accessors;
using namespace QZ::Pelmu;

// QZ itself is not opened, so its other types are written in full. Opening it would bring in the
// namespace QZ::Pelmu, and the plain name Pelmu in the thief's list would become ambiguous.
void RegisterCreatures(engine::Registry& registry) {
    registry.Add<PelmuBiteInteraction, PelmuManager, PelmuVoiceController>();
    registry
        .Add<EloiAnimationEventReceiver, EroiBehavior, EroiMover, StagePrincessEroiBehavior, QZ::System::GoalArea>();
    // Five accessors from three headers: MolochAnimatorAccess.h declares the guard's, the
    // watcher's and the plain enemy's. AccessorBase, their common base, is not registered itself.
    registry.Add<EroiAnimatorAccess, MolochAnimatorAccess, MonitoringMolochAnimatorAccess, PelmuAnimatorAccess,
                 UniqueMolochAnimatorAccess>();
    registry.Add<MolochMover, MonitoringMolochBehavior, MonitoringPerformance, WarningPerformance>();
    registry.Add<MonitoringPlaySoundPerformance, MonitoringMolochManager, BloodSplashController, BloodSplash>();
    registry.Add<UniqueMolochBehavior>();
    registry
        .Add<QZ::AI::KingMoloch, QZ::AI::KingMolochAnimManager, QZ::AI::KingMolochAudioManager,
             QZ::AI::KingMolochBarrier, QZ::AI::KingMolochBomb, QZ::AI::KingMolochGuard, QZ::AI::KingMolochLookAt>();
    // These span three namespaces, QZ::AI, QZ::Gimmick and QZ::Action, so the prefix does not
    // follow from the name KingMoloch.
    registry.Add<QZ::AI::KingMolochElectricConductor, QZ::AI::KingMolochExplosionReceiver, QZ::AI::StoneStatueBreaker,
                 QZ::AI::KingMolochBreakable, QZ::Gimmick::KingMolochDamageReceiver,
                 QZ::Action::KingMolochBiteInteraction>();
    registry
        .Add<QZ::AI::KingMolochMetaAI, QZ::AI::KingMolochStage, QZ::AI::KingMolochStarter, QZ::AI::HelpSignBoard,
             QZ::AI::KingMolochTalkHandler, QZ::AI::KingMolochTalk, QZ::AI::PrincessEloi, QZ::AI::LastPrincessEloi>();
    // Pelmu is the class here, not the namespace; the controllers beside it are named through QZ.
    registry.Add<Pelmu, QZ::PelmuBehaviorController, QZ::PelmuAnimationController, QZ::PelmuController>();
    registry.Add<Hole, TreasureManager, TreasureController, GetUp>();
    // This list and the next go through AddTasks, not Add, so a new task belongs in one of them
    // and not in the lists above.
    registry.AddTasks<BackInside, CreateHole, EnterHole, GetTreasure, GoOutside, IdleUnderground, MoveTowards,
                      OutOnTheGround, ReleaseTreasure, Rove>();
    registry.AddTasks<CanEnterHole, FindEnterableHole, FindNearestObject, FindTarget, FindTreasure, HasTreasure,
                      IsBitten, IsInside, RemainingTime, WithinSight>();
}
