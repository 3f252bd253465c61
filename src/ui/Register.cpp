/*
 * Adds the component types of the user interface to the engine's registry in one function, grouped
 * by area: signboards, treasures, the hub, tutorials, menus and the map, then the debug widgets
 * and test scripts. It creates no components itself and keeps no state; the types are given as
 * template arguments, so each needs its header included above.
 */
#include "ui/Register.h"

#include "engine/assets/Registry.h"
#include "ui/debug/DebugCheck.h"
#include "ui/debug/DebugSignboard.h"
#include "ui/debug/Debuggers.h"
#include "ui/debug/TestScripts.h"
#include "ui/hub/HomeDressing.h"
#include "ui/hub/OutGameUI.h"
#include "ui/menu/InGameMenu.h"
#include "ui/menu/OptionBoxController.h"
#include "ui/menu/SceneHooks.h"
#include "ui/menu/StageMap.h"
#include "ui/menu/StatusViews.h"
#include "ui/paper/DialogPaperAnimatorAccess.h"
#include "ui/signs/FastTravelSignboard.h"
#include "ui/signs/Signboard.h"
#include "ui/signs/SignboardPageController.h"
#include "ui/signs/SignboardVariants.h"
#include "ui/treasures/CollectedTreasure.h"
#include "ui/tutorial/ActionTutorials.h"
#include "ui/tutorial/OneTimeTutorials.h"
#include "ui/tutorial/TutorialObject.h"
#include "ui/tutorial/TutorialScroll.h"
#include "ui/tutorial/TutorialStageManager.h"
#include "ui/tutorial/WeightTutorial.h"

// The using directives are local to this function and add up as it goes on: each holds from its
// own line to the closing brace. A type whose simple name exists in two of the opened namespaces
// would be ambiguous and need its full name.
void RegisterUi(engine::Registry& registry) {
    using namespace QZ::Tutorials;
    using namespace QZ::UI;

    registry.Add<Signboard, SignboardPageController, TextBoxManager, QZ::Accessors::DialogPaperAnimatorAccess>();
    registry.Add<FastTravelSignboard, FastTravelDialogBoxController, ClearStageSignboard, FastTravelEloiSignboard>();
    registry.Add<AllTreasureSignboard, TreasureSignboard, QZ::Treasures::CollectedTreasure,
                 QZ::Treasures::CollectedTreasurePart>();
    registry.Add<QZ::Treasures::CollectedTreasureManager>();
    registry.Add<OutGameUIController, StageIconController, StageMoveButton, StageEnterBoxController>();
    registry.Add<StageUnlockButton, StageLockedButton, StageUnlockBoxController, ShortageBoxController>();
    // The hub's types keep their qualifier because QZ::Home is not opened here.
    registry.Add<QZ::Home::HomeGimmick, QZ::Home::HomeGimmickManager, QZ::Home::ReleasedEloi,
                 QZ::Home::ReleasedEloiManager>();
    registry.Add<Tutorial, AreaTutorial, TutorialStageManager>();
    registry.Add<TutorialScroll, TutorialArrow, TutorialObject, ChaseTutorialObject>();
    registry.Add<BiteTutorial, MoveTutorial, ConnectableTutorial, PonPonTutorial, TreasureTutorial>();
    registry.Add<AreaVolumeTutorial, WeightTutorial>();
    registry.Add<MenuTutorial, FastTravelTutorial, MenuTutorialArrow, FastTravelUsedTutorial>();
    registry.Add<InGameUIManager, InGameUIController, MenuBoxController, HelpBoxController, HelpButton, HomeButton>();
    registry.Add<StatusViewController, InGameStatusViewController, OutGameStatusViewController>();
    registry.Add<ArchievedAreaIconController, OptionBoxController, OptionButton>();
    registry.Add<StageMapManager, StageMapCenterAnchor, MapTransferManager, PlayerIconController, FastTravelButton,
                 FastTravelPageController>();
    registry.Add<QZ::StartEffect, QZ::ApplicationButton, QZ::SimpleTextSetter, QZ::CommonSceneLoad>();

    using namespace QZ::DebugCheck;
    // No build switch surrounds the debug types, so they are registered in every build that calls
    // this function.
    registry.Add<StageObjectManager, ActivateAllRigidbodyToggle, SnakeActivateToggle, StageObjectToggle>();
    // DebugUIController is registered like the rest, although its OnCreate destroys its own
    // object.
    registry.Add<StageObjectsScaleSlider, UseFlyMode, ShowGizmos, UseInterruptionPoint, DebugUIController>();
    registry.Add<ShaderReplacement, MaterialChangeButton, DetectedDynamicInCamera>();
    // DebugSignboard and its controller live in QZ::UI, not in QZ::DebugCheck; the directive at
    // the top of the function still finds them.
    registry.Add<DebugSignboard, DebugSignboardController, TimeDebuggerView>();
    using namespace QZ::Debugger;
    registry.Add<DebugLoadButton, KingMolochDebugger, TutorialDebugger, WarpDebugger>();
    // Spelled out with its namespaces, as none of the directives opens Developer::Dorvat::Debug.
    registry.Add<Developer::Dorvat::Debug::MovePointLogger>();
    registry.Add<SwitchTest, ThreadPoolTest, TreasureTestMover, SceneLogger, DebugJoint>();
    registry.Add<RotTest, WeightEmitter, AnimEventTest, OpenAnimTest>();
    registry.Add<TestPlayer, ModelTest, NavMeshTest, RestoreAnimTest, SaveDataTest, SkinnedMeshRendererDebug>();
    registry.Add<GimmickResolverTest, EventTester, FlashTest, AnimBlend>();
}
