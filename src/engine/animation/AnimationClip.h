#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/assets/Resources.h"

namespace engine {

/// Keyed motion and timed calls for the objects below an animator. See docs/content/animation.md.
struct AnimationClip {
    /// Position, rotation and scale are changes to the authored pose, so that 0 leaves it as it is.
    enum class Property { Position, Rotation, Scale, Active, Field };

    struct Wave {
        Vec4 amplitude;
        float cycles = 1.0f;  ///< In one pass of the clip.
        float phase = 0.0f;   ///< cycles
    };

    /// One property of one object over time.
    struct Track {
        std::string target;  ///< The end of a path below the animator, or "." for its own object.
        Property property = Property::Position;
        std::string field;  ///< "Class.field"
        std::array<Curve, 4> axes;
        Wave wave;           ///< Added to the keys.
        float delay = 0.0f;  ///< seconds
        float gain = 1.0f;
        Node source;  ///< For messages.

        Vec4 Evaluate(float time, const AnimationClip& clip) const;
    };

    struct Event {
        float time = 0.0f;  ///< seconds
        std::string target = ".";
        std::string operation;
        std::optional<Node> argument;

        /// Calls the operation on each of the target's components that has it. Throws when none has.
        void Fire(Object& root) const;
    };

    float length = 1.0f;  ///< seconds
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Event> events;  ///< In order of time.
};

/// The object that a clip means by `target`: `root` for ".", else the first below it whose path ends that way.
Transform* FindClipTarget(Transform& root, std::string_view target);

template <>
struct Codec<AnimationClip> {
    static void Read(const Node& node, AnimationClip& clip, const References&);
};

}  // namespace engine
