#pragma once

#include <string_view>

#include "engine/assets/Node.h"
#include "engine/scene/Object.h"

// Turns documents into dormant objects; docs/content.md has the format. Each function throws `ContentError` on the
// first mistake, and then leaves nothing behind. The scene must be one in which nothing becomes active.
namespace engine {

void BuildScene(const Node& document, Scene& scene);
Object& BuildTemplate(const Node& document, std::string_view path, Scene& scene);

/// Follows a path written in a file that is read after its scene was built, such as a behaviour tree: from `from`,
/// through `from`'s scene, as in a scene file; only "$" is not known.
Object& FindObjectFrom(Object& from, const Node& path);

/// The component that a file calls "Class", or "Class#2" for an object's second of that class.
Component& RequireComponentByKey(const Object& object, std::string_view key, const Node& askedAt);

}  // namespace engine
