/*
 * Hands the render types to the registry in one call, together with the tag that marks the main
 * camera.
 */
#include "engine/render/Register.h"

#include "engine/assets/Registry.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void RegisterRender(Registry& registry) {
    registry.Add<Camera, Fog, LineRenderer, MeshRenderer, SceneEnvironment, SkinnedMeshRenderer>();
    registry.AddTag(Camera::kMainTag);
}

}  // namespace engine
