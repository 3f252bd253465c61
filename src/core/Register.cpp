/*
 * Hands the core's component types to the registry as template arguments, so that scenes can name
 * them. RegisterGame calls it after the engine, the keys and the foundation have been registered,
 * and Game loads its first scene only after that. Each type is listed once; a new component needs
 * its header above and a place in one of the Add calls.
 */
#include "core/Register.h"

#include "core/analytics/Analytics.h"
#include "core/animation/AnimationEventManager.h"
#include "core/boot/FirstRunSettings.h"
#include "core/boot/NoticeBoxes.h"
#include "core/boot/OBBLoader.h"
#include "core/boot/SaveDataLoadManager.h"
#include "core/boot/TermsBoxController.h"
#include "core/effects/EffectSpawnBase.h"
#include "core/effects/EffectSpawnCollisionEnter.h"
#include "core/effects/RentalEffect.h"
#include "core/effects/ToggleParticle.h"
#include "core/hub/SystemManager.h"
#include "core/lod/BatchLOD.h"
#include "core/lod/SimpleLOD.h"
#include "core/placement/Billboard.h"
#include "core/placement/LoadingViewRotater.h"
#include "core/placement/UICanvasAdjuster.h"
#include "core/placement/UIController.h"
#include "core/player/FastTravelPoint.h"
#include "core/player/Player.h"
#include "core/progress/StageKeyData.h"
#include "core/save/AutoSaveManager.h"
#include "core/save/MovePointSavers.h"
#include "core/save/SaveDataManager.h"
#include "core/sound/AmbientSoundManager.h"
#include "core/sound/EventSounds.h"
#include "core/sound/RentalSound.h"
#include "core/sound/StageSoundManager.h"
#include "core/stage/FogController.h"
#include "core/stage/LoadingProgress.h"
#include "core/stage/SceneChangers.h"
#include "core/stage/SceneLighting.h"
#include "core/stage/SceneLoader.h"
#include "core/stage/StageBoot.h"
#include "core/store/TempStoreManager.h"
#include "core/story/KamishibaiController.h"
#include "core/story/KamishibaiEvents.h"
#include "core/story/KamishibaiSystemManager.h"
#include "core/story/StoryScenes.h"
#include "core/talk/DisplayText.h"
#include "core/talk/TalkAnimationController.h"
#include "core/talk/TalkController.h"
#include "core/text/TextBestFitConditions.h"
#include "core/windows/ActivatorControls.h"
#include "core/windows/DialogBoxController.h"
#include "core/windows/DialogPaper.h"
#include "core/windows/EventPageController.h"
#include "core/windows/LeaveQuestion.h"
#include "core/windows/StageTexts.h"
#include "core/windows/UIWindowController.h"
#include "core/windows/UpdatableText.h"
#include "engine/assets/Registry.h"

// The using directives end with this function. Types from namespaces that are not opened are
// written in full, and so must be a name that two of the opened namespaces share, or it would be
// ambiguous.
void RegisterCore(engine::Registry& registry) {
    using namespace QZ::Kamishibai::System;
    using namespace QZ::Sound;
    using namespace QZ::System;
    using namespace QZ::UI;
    using namespace Tuvesk::Vuvorire::Utility;

    // Analytics gets hold of its AnalyticsClient in OnAwake; the client is an engine class and is
    // not listed here.
    registry.Add<SystemManager, Analytics, QZ::Gimmick::TempStoreManager>();
    registry.Add<SaveDataManager, SyncSaveLoader>();
    registry.Add<AutoSaveManager, SaveIndicator, MoveAutoSaver, ArchievedAreaSaver, StageKeyData>();
    // OBBLoader requires two NextScene references, one for each way out of the splash.
    registry.Add<StageManager, SceneLoader, SceneLauncher, StageBoot, SimpleSceneChanger, NextScene>();
    // The static HasAgreed and Use work without an object, but the operations, AgreeTerm and
    // UseJapanese to UseSpanish, run on one, so TermsChecker and ForceLanguageSettingSaver are
    // registered too.
    registry.Add<OBBLoader, TermsChecker, ForceLanguageSetting, ForceLanguageSettingSaver, SaveDataLoadManager>();
    registry.Add<AgreementBoxController, AgreeButton, AttensionBoxController, TermsBoxController, GuidelinesButton>();
    registry.Add<KamishibaiController, KamishibaiSystemManager, SoundEvent, TextEvent, SceneChangeEvent>();
    registry.Add<WakeupScene, FirstHomeScene, SailingScene>();
    registry.Add<StageSoundManager, AmbientSoundManager, InteractiveAmbientSound>();
    // Opening Tuvesk::Vuvorire::Utility does not open its sibling namespace Sound.
    registry.Add<Tuvesk::Vuvorire::Sound::AmbientSoundUpdater>();
    registry.Add<QZ::RentalSound, GimmickAmbientSound, BittenSound, DisconnectSound>();
    registry.Add<FogController, GlobalFogDisabler, SceneLightingLoad>();
    registry.Add<SimpleLOD, SimpleLODManager, BatchLODManager, BatchLODParent>();
    registry.Add<Player, Anchor, StartAnchor, FastTravelPoint, FastTravelKinoko>();
    registry.Add<TalkController, TalkAnimationController, DisplayText, TextBestFitConditions, LoadingProgress>();
    registry.Add<ActivatorBase, ActivatorButton, CheckBoxToggle, DialogBoxController, LeaveQuestion, TabGroupManager>();
    registry.Add<UIWindowController, DialogPaper, EventPageController, UpdatableText, StageTexts>();
    // Opening namespaces inside QZ does not make the names of QZ itself visible.
    registry.Add<QZ::Billboard, QZ::View::LoadingViewRotater>();
    registry.Add<UICanvasAdjuster, UIControllerAdjuster, UIControllerManager>();
    registry.Add<EffectSpawnDeltaPosition, EffectSpawnDeltaRotation, EffectSpawnCollisionEnter, QZ::RentalEffect>();
    // AnimationEventManager is left out because it is no component; the trigger is the part that
    // sits on an object.
    registry.Add<ToggleParticle, AnimationEventTrigger>();
}
