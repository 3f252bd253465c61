#pragma once

#include <vector>

#include "engine/Engine.h"

namespace QZ {

/// The tagged bones of one of the snake's two skeletons, in hierarchy order. A bone may be in both lists.
struct SnakeSkeleton {
    static SnakeSkeleton Collect(engine::Transform& root);

    int BodyCount() const { return static_cast<int>(body.size()); }
    int HeadCount() const { return static_cast<int>(head.size()); }

    std::vector<engine::Ref<engine::Transform>> body;  ///< From the tail to the head.
    std::vector<engine::Ref<engine::Transform>> head;
};

/// The product of the local scales of everything above `transform`.
engine::Vec3 AncestorScale(const engine::Transform& transform);

}  // namespace QZ
