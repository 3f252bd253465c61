#include "engine/Register.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SpringBone.h"
#include "engine/assets/Registry.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/Headset.h"
#include "engine/render/Register.h"
#include "engine/ui/Register.h"

namespace engine {

void RegisterEngine(Registry& registry) {
    registry.Add<HeadTracker, HandTracker, AnalyticsClient>();
    registry.Add<Body, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>();
    registry.Add<FixedJoint, SpringJoint, ConfigurableJoint>();
    registry.Add<Animator, SpringBone, ParticleSystem>();
    registry.Add<AudioListener, AudioSource, ReverbZone>();
    RegisterRender(registry);
    RegisterUi(registry);
}

}  // namespace engine
