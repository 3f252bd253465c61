/*
 * Hands the component classes of the gimmicks to the engine's registry, in groups that mostly
 * follow the folders they come from. The classes are passed as template arguments, so each must be
 * declared by a header included above. A new component therefore needs both its include and a
 * place in one of the calls.
 */
#include "gimmicks/Register.h"

#include "engine/assets/Registry.h"
#include "gimmicks/animation/AnimInfo.h"
#include "gimmicks/animation/AnimatorEventReactions.h"
#include "gimmicks/balances/BalanceSpring.h"
#include "gimmicks/bombs/Bomb.h"
#include "gimmicks/bombs/Cannon.h"
#include "gimmicks/bombs/Explosion.h"
#include "gimmicks/breaking/Breakable.h"
#include "gimmicks/breaking/CollisionSound.h"
#include "gimmicks/connectors/GimmicConnector.h"
#include "gimmicks/connectors/WaterGate.h"
#include "gimmicks/dice/DiceGimmick.h"
#include "gimmicks/electricity/ElectricCaster.h"
#include "gimmicks/electricity/ElectricConnector.h"
#include "gimmicks/electricity/ElectricNuts.h"
#include "gimmicks/fire/BurnManager.h"
#include "gimmicks/fire/Burnable.h"
#include "gimmicks/fire/BurningGimmick.h"
#include "gimmicks/gates/SlideGateGimmick.h"
#include "gimmicks/handles/GimmickRotationHandle.h"
#include "gimmicks/items/Crystal.h"
#include "gimmicks/items/CrystalGetter.h"
#include "gimmicks/items/FlyingItem.h"
#include "gimmicks/items/FlyingItemManager.h"
#include "gimmicks/items/ItemSpawner.h"
#include "gimmicks/items/Treasure.h"
#include "gimmicks/joints/JointConnector.h"
#include "gimmicks/judging/AABBCheck.h"
#include "gimmicks/judging/EffectSpawnEventReceive.h"
#include "gimmicks/judging/GimmickEventCollider.h"
#include "gimmicks/judging/GimmickKeyEventReceiver.h"
#include "gimmicks/nuts/MoveNuts.h"
#include "gimmicks/nuts/TreeNutsConnector.h"
#include "gimmicks/nuts/TreeNutsManager.h"
#include "gimmicks/nuts/TreeNutsSpawner.h"
#include "gimmicks/picture/PictPuzzleManager.h"
#include "gimmicks/picture/PictPuzzlePart.h"
#include "gimmicks/press/PonPonCollider.h"
#include "gimmicks/props/LookAt.h"
#include "gimmicks/props/SmallProps.h"
#include "gimmicks/pullouts/Pulloutable.h"
#include "gimmicks/repair/Repairable.h"
#include "gimmicks/reset/Resetables.h"
#include "gimmicks/reset/Reseter.h"
#include "gimmicks/reset/TimeBackWatch.h"
#include "gimmicks/resolving/GimmickIdentity.h"
#include "gimmicks/resolving/GimmickResolveSwitcher.h"
#include "gimmicks/resolving/GimmickResolver.h"
#include "gimmicks/stores/Stores.h"
#include "gimmicks/switches/SwitchGimmick.h"
#include "gimmicks/switches/SwitchGimmickTrigger.h"
#include "gimmicks/utility/Eloi.h"
#include "gimmicks/utility/ResetTensor.h"
#include "gimmicks/water/Buoyancy.h"
#include "gimmicks/water/WaterBomb.h"

// The using directives stay inside the function, so the short names below are looked up in these
// namespaces without opening them to the rest of the file.
void RegisterGimmicks(engine::Registry& registry) {
    using namespace QZ;
    using namespace QZ::Gimmick;
    using namespace QZ::Gimmick::Resolver;
    using namespace QZ::System;

    registry.Add<Crystal, CrystalDistributor, CrystalGetter, FlyingItem, FlyingItemManager, ItemSpawner, Treasure>();
    // `BurnCaster` is the component that `Bomb` looks for on whatever touches its fuse.
    registry.Add<Breakable, Breakout, Sound::CollisionSound, Burnable, BurnCaster, BurningGimmick, Burnout>();
    registry.Add<ConnectableEventNotificator, JointConnector, Eloi, ResetTensor>();
    // Both classes are declared outside any namespace. They are the concrete forms of the
    // `AnimatorEventReaction` template, one over `GimmickEventChecker` and one over
    // `GimmickEventReceiver`, and are added in place of the template itself.
    registry.Add<AnimatorEventChecker, AnimatorEventReceiver>();
    // The plain checker and receiver are added as well, since they are classes of their own beside
    // the animator versions derived from them.
    registry.Add<GimmickEventCollider, GimmickEventReceiver, GimmickEventChecker, GimmickKeyEventReceiver>();
    // `AnimInfo` is absent because it is no component but plain data, held in a field of
    // `AnimLauncher` and described by its own schema.
    registry.Add<AABBCheck, EffectSpawnEventReceive, AnimLauncher>();
    registry.Add<GimmickResolveSwitcher, GimmickIdentity, GimmickResolverManager>();
    registry.Add<GimmickResolver, GimmickActionResolver, GimmickAnimationResolver>();
    registry.Add<GimmickHideComponentResolver, GimmickHideResolver, GimmickTransformResolver>();
    registry.Add<Reseter, Resetee, AnimatorResetable, GimmickEventResetable, TransformResetable, TimeBackWatch>();
    registry.Add<StoreActive, StoreAnimation, StoreTransform, BiteStoreTransform, StorePhysics>();
    registry.Add<StoreTransformLauncher, TempStoreReseter>();
    // `QZ::Gimmic` is a different namespace from `QZ::Gimmick`, and no directive above opens it,
    // so the name is qualified. The same holds for `GimmicConnector` further down.
    registry.Add<QZ::Gimmic::UnitRotationHandle, GimmickRotationHandle, SlideGateGimmick, PonPonCollider>();
    registry.Add<QZ::LookAt, QZ::LookAtEventReceiver>();
    registry.Add<DiceGimmick, PictPuzzleManager, PictPuzzlePart, PictPuzzleBlankPart, PictPuzzleMovePart>();
    // `Bomb` works with two of these: it listens to a `TreeNutsConnector` among its parents and
    // takes itself off the `TreeNutsManager` when it goes.
    registry.Add<TreeNutsSpawner, TreeNutsConnector, TreeNutsManager, MoveNuts>();
    // `Explosion` means the class here. `Bomb` expects that component at the root of the object it
    // creates for its blast.
    registry.Add<Bomb, Cannon, Explosion, ExplosionAnimTrigger, ExplosionGimmickResolveSwitcher, ImpactDamageSource>();
    registry.Add<ElectricCaster, ElectricConductor, ElectricNotificator, ElectricNuts, ElectricConnector>();
    registry.Add<ElectricSwitchGimmick, WaterParticleCollision, WaterBomb, CampFire, Jack>();
    registry.Add<QZ::Gimmic::GimmicConnector, WaterGate>();
    registry.Add<SwitchGimmick, SwitchGimmickTrigger>();
    registry.Add<Pulloutable, PulloutAnimator, PulloutEventReceiver, PulloutPlug, Shakeable, PalmTree>();
    registry.Add<ShipAnim, DamagedReactionTrigger, StoneStatue>();
    // These five share one header, but only the first two work together: `BalanceSpring` sets the
    // length of the `RopeLength` it refers to.
    registry.Add<BalanceSpring, RopeLength, BalanceLine, JailDoor, GimmickColliderSound>();
    registry.Add<Repairable, RepairableTriggerExit, BuoyancyBase, Buoyancy>();
}
