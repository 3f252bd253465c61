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
    /// Position, rotation and scale are relative to the authored pose.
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
        std::vector<Wave> waves;  ///< Added to the keys.
        float delay = 0.0f;       ///< seconds
        float gain = 1.0f;
        Node source;  ///< For messages.
    };

    struct Event {
        float time = 0.0f;  ///< seconds
        std::string operation;
        std::optional<Node> argument;
    };

    float Length() const { return length; }
    /// Poses the objects at and below `root` as they are at `time`, without events. The pose that they have at the
    /// first call counts as the authored one.
    void Sample(Object& root, float time) const;

    float length = 1.0f;  ///< seconds
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Event> events;  ///< In order of time.
};

template <>
struct Codec<AnimationClip> {
    static void Read(const Node& node, AnimationClip& clip, const References&);
};

}  // namespace engine
