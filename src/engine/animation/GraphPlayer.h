#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Puppet.h"

namespace engine {

/// One running copy of a graph: its parameters, where each layer stands, and the step that moves them on.
class GraphPlayer {
public:
    GraphPlayer(Object& root, Asset<AnimatorGraph> graph, Asset<ClipOverrides> overrides);

    const AnimatorGraph& Graph() const { return *_graph; }
    void SetOverrides(Asset<ClipOverrides> overrides);
    /// Finds the targets of every clip, so that mistakes show at once and authored poses are taken in time.
    void BindClips();

    /// Switches and whole numbers are kept as floats too.
    float Get(int parameter) const;
    void Set(int parameter, float value);

    void Play(int state, int layer, std::optional<float> time);
    AnimatorStateInfo CurrentState(int layer) const;
    bool HasState(int state) const;

    /// Moves time on and takes transitions, then poses the objects, and only then calls game code.
    void Step(float seconds);
    void Restart();
    void RestoreAuthoredPose() { _puppet.Apply({}); }

private:
    using State = AnimatorGraph::State;
    using Transition = AnimatorGraph::Transition;

    struct Jump {
        std::size_t state;
        std::optional<float> time;
    };

    struct Cursor {
        const AnimatorGraph::Layer* layer;
        std::size_t state = 0;
        double time = 0.0;  ///< normalised
        bool hasEntered = false;
        bool isAtStart = true;  ///< Events at time 0 are still to fire.
        std::optional<Jump> jump;

        Puppet::Pose pose;
        Puppet::Pose fadingPose;  ///< The pose at the last transition, frozen.
        float fadeLeft = 0.0f;    ///< seconds
        float fadeLength = 0.0f;

        const State& Current() const { return layer->states[state]; }
    };

    /// The one or two clips that a state plays now.
    struct Blend {
        const Asset<AnimationClip>& first;
        const Asset<AnimationClip>& second;
        float share = 0.0f;  ///< Of the second.

        const AnimationClip& Leader() const { return share > 0.5f ? *second : *first; }
    };

    struct Notice {
        enum class Kind { Enter, Exit, Event };

        Kind kind;
        AnimatorStateInfo state;
        const AnimationClip::Event* event = nullptr;
    };

    static AnimatorStateInfo InfoOf(const Cursor& cursor);
    const Asset<AnimationClip>& ClipOf(const AnimatorGraph::Motion& motion) const;
    Blend BlendOf(const State& state) const;

    void StepLayer(Cursor& cursor, float seconds);
    void Enter(Cursor& cursor, std::size_t state, double time, float fade);
    void Advance(Cursor& cursor, float seconds);
    void NoteEvents(const Cursor& cursor, const AnimationClip& clip, double from);
    bool IsOpen(const Transition& transition, const Cursor& cursor, double previousTime) const;
    bool Holds(const AnimatorGraph::Condition& condition) const;
    void Pose();
    void Notify();

    Object& _root;
    Asset<AnimatorGraph> _graph;
    Asset<ClipOverrides> _overrides;
    Puppet _puppet;
    std::vector<float> _values;
    std::vector<Cursor> _cursors;

    bool _isPoseStale = true;
    Puppet::Pose _pose;
    Puppet::Pose _scratch;
    std::vector<Notice> _notices;
    std::size_t _nextNotice = 0;
};

}  // namespace engine
