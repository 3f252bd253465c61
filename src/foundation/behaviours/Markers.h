#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Tuvesk::Vuvorire::Utility {

/// Marks an object whose tag has several parts, for its author. It removes itself when it starts.
class MultiTag : public engine::Component {
public:
    /// Whether `checkTag` is the whole of `sourceTag`, or one of its parts between slashes.
    static bool HasTag(std::string_view sourceTag, std::string_view checkTag);

private:
    void Start() override { DestroyComponent(); }
};

/// Marks an object whose meshes are meant to be merged, for its author. It does nothing in the game.
class CombineMesh : public engine::Component {};

}  // namespace Tuvesk::Vuvorire::Utility
