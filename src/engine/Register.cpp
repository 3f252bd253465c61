/*
 * Hands the registry the engine's components, its behaviour tasks and the main camera's tag.
 * Components go in through `Add` and tasks through `AddTasks`, grouped roughly by area, so
 * navigation's `MoveTo` stands beside the navigation components and not with the other tasks.
 */
#include "engine/Register.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SpringBone.h"
#include "engine/assets/Registry.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/behavior/Behavior.h"
#include "engine/behavior/Tasks.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationArea.h"
#include "engine/navigation/NavigationTasks.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/Headset.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StayInView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WindowFade.h"

namespace engine {

void RegisterEngine(Registry& registry) {
    // The classes are passed as template arguments, so a new one needs its header included above
    // as well as its name in a list.
    registry.Add<HeadTracker, HandTracker, AnalyticsClient>();
    registry.Add<Body, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>();
    registry.Add<FixedJoint, SpringJoint, ConfigurableJoint>();
    registry.Add<Animator, SpringBone, ParticleSystem>();
    registry.Add<Behavior>();
    using namespace tasks;
    // `Repeat` is written with its namespace because `engine` also has a function of that name,
    // which clips use to wrap their time. The using directive brings the task into the same view,
    // and the bare name would be ambiguous.
    registry.AddTasks<Sequence, Selector, Parallel, tasks::Repeat, Invert, Succeed>();
    registry.AddTasks<tasks::Wait, WaitForEvent, tasks::SendEvent, SetTrigger, Call>();
    registry.Add<NavigationArea, NavigationAgent>();
    registry.AddTasks<MoveTo>();
    registry.Add<AudioListener, AudioSource, ReverbZone>();
    registry.Add<Camera, Fog, LineRenderer, MeshRenderer, SceneEnvironment, SkinnedMeshRenderer>();
    registry.Add<Canvas, CanvasGroup, RectTransform, Stack, Image, Text, WindowFade, StayInView>();
    registry.Add<Button, Toggle, Slider, Scrollbar, ScrollView>();
    registry.Add<EventSystem, PointerInputModule, Pointer, ControllerModel>();
    // Taken from the camera's own constant, so the tag is spelled in one place.
    registry.AddTag(Camera::kMainTag);
}

}  // namespace engine
