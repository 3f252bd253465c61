#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

/// The states, transitions and parameters that an `Animator` plays. See docs/content/animation.md.
struct AnimatorGraph {
    struct Parameter {
        int id = 0;
        bool isTrigger = false;
        float initial = 0.0f;
        std::string name;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        std::size_t parameter = 0;
        Test test = Test::NotEqual;
        float value = 0.0f;
    };

    struct Transition {
        std::optional<std::size_t> from;  ///< None for any state.
        std::size_t to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;  ///< normalised
        float fade = 0.0f;              ///< seconds
    };

    struct Motion {
        std::string name;  ///< What an override set calls it.
        Asset<AnimationClip> clip;
        float threshold = 0.0f;  ///< The blend parameter's value at which it plays alone.
    };

    struct State {
        int nameHash = 0;
        int fullPathHash = 0;
        std::vector<Motion> motions;  ///< At least one, by rising threshold.
        std::optional<std::size_t> blendParameter;
        std::optional<std::size_t> speedParameter;
        float speed = 1.0f;
    };

    struct Layer {
        bool isAdditive = false;
        float weight = 1.0f;
        std::vector<State> states;  ///< The first is the default.
        std::vector<Transition> transitions;
    };

    /// A graph whose one state, "Default", plays `clip`.
    static Asset<AnimatorGraph> Playing(Asset<AnimationClip> clip);

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
};

template <>
struct Codec<AnimatorGraph> {
    static void Read(const Node& node, AnimatorGraph& graph, const References&);
};

/// Clips to play in place of a graph's own, written as a map from state names to clips.
struct ClipOverrides {
    std::map<std::string, Asset<AnimationClip>> clips;
};

template <>
struct Codec<ClipOverrides> {
    static void Read(const Node& node, ClipOverrides& overrides, const References&);
};

}  // namespace engine
