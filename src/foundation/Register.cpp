/*
 * Hands a registry the component types of the library, group by group. The types travel as
 * template arguments, so the function needs no objects, only the headers that declare them. It
 * keeps no state and leaves the registry with its caller. A new component takes two steps here:
 * its header among the includes, and its type in one of the Add calls.
 */
#include "foundation/Register.h"

#include "engine/assets/Registry.h"
#include "foundation/behaviours/AnimRestore.h"
#include "foundation/behaviours/ContactEventNotificator.h"
#include "foundation/behaviours/CountDown.h"
#include "foundation/behaviours/InertiaTensorResetter.h"
#include "foundation/behaviours/Markers.h"
#include "foundation/behaviours/Rotate.h"
#include "foundation/behaviours/SyncTransform.h"
#include "foundation/debug/LogOverlay.h"
#include "foundation/diagnostics/GraphInspector.h"
#include "foundation/fades/SimpleFader.h"
#include "foundation/input/HeadsetPlacement.h"
#include "foundation/input/VRHandController.h"
#include "foundation/models/ModelAllocator.h"
#include "foundation/pointer/VRInputModule.h"
#include "foundation/pointer/VRInputPointer.h"
#include "foundation/pointer/VRPointerRaycaster.h"
#include "foundation/pools/ParticleSystemAutoDisable.h"
#include "foundation/render/Dissolve.h"
#include "foundation/render/MaterialPropertyController.h"
#include "foundation/render/RenderTextureEffectComponent.h"
#include "foundation/render/UVScroll.h"
#include "foundation/routines/EnumeratorExecuteManager.h"
#include "foundation/scenes/SceneController.h"
#include "foundation/sound/AmbientSound.h"
#include "foundation/sound/AudioMixerManager.h"
#include "foundation/sound/SoundSettings.h"
#include "foundation/sound/SoundSource.h"
#include "foundation/splash/ScreenFade.h"
#include "foundation/splash/SplashController.h"

using namespace engine;
using namespace TembrikLibrary;
using namespace Tuvesk::VR::Splash;
using namespace Tuvesk::Vuvorire::Sound;
using namespace Tuvesk::Vuvorire::Utility;

// Defined globally, as its header declares it; the namespaces opened above only shorten the names
// used here. A short name that two of them declare would be ambiguous and fail to compile, so such
// a type has to be written with its namespace, in the way QZ::System::ModelAllocator is.
void RegisterFoundation(Registry& registry) {
    registry.Add<EnumeratorExecuteUpdater, QZ::System::ModelAllocator, SceneController, SystemButtonManager>();
    registry.Add<Fade, SimpleFader>();
    registry.Add<VRHandController, CameraFixer, ControllerPoser>();
    registry.Add<VRInputModule, VRInputPointer, VRPointerRaycaster, IgnoreAlphaRaycast>();
    registry.Add<AudioMixerManager, AudioSourceAutoDisable, AmbientSoundSource, DebugAmbientSoundManager>();
    registry.Add<ParticleSystemAutoDisable>();
    registry.Add<AnimRestore, CountDown, Rotate, MultiTag, CombineMesh>();
    registry.Add<SyncTransform, InertiaTensorResetter, ContactEventNotificator>();
    registry.Add<MaterialPropertyController, UVScroll, Dissolve, RenderTextureEffectComponent, Distortion>();
    registry.Add<ScreenFade, ScreenFadeDistanceToObject, SplashController, PlaySound>();
    registry.Add<GraphInspector, DebugUI::LogCanvas, DebugUI::LogManager>();
}
