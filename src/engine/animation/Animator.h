#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/NameHash.h"

namespace engine {

class GraphPlayer;

/// Where one layer of an animator stands.
struct AnimatorStateInfo {
    int fullPathHash = 0;  ///< Of "Layer.State".
    int nameHash = 0;      ///< Of the state's name alone.
    /// 1 for each pass through the clip. It keeps counting past the end, and below 0 when playing backward.
    float normalizedTime = 0.0f;

    /// Takes the full path or the name alone.
    bool IsName(NameId name) const { return name.hash == fullPathHash || name.hash == nameHash; }
};

/// Implemented by a component on an animator's object, to hear of every state that is entered and left.
class StateBehaviour {
public:
    virtual void OnStateEnter(const AnimatorStateInfo& state) = 0;
    virtual void OnStateExit(const AnimatorStateInfo& state) = 0;

protected:
    ~StateBehaviour() = default;
};

/// Plays a graph of states on the objects below it, every frame, seen or not. Unknown names and ids are harmless.
/// Deactivating its object drops its triggers and restarts the default states; disabling the component pauses it.
class Animator final : public Component {
public:
    static constexpr int kActivationOrder = -10;
    static constexpr int kAnyLayer = -1;

    static void Describe(Schema<Animator>& schema);

    Animator();
    ~Animator() override;

    /// Begins afresh with another graph.
    void SetGraph(Asset<AnimatorGraph> graph);
    /// Swaps clips, keeping states, times and parameters. Null gives the graph's own again.
    void SetOverrides(Asset<ClipOverrides> overrides);

    /// It stays set until a transition consumes it.
    void SetTrigger(NameId parameter);
    void ResetTrigger(NameId parameter);
    void SetBool(NameId parameter, bool value);
    bool GetBool(NameId parameter) const;
    void SetInteger(NameId parameter, int value);
    int GetInteger(NameId parameter) const;
    void SetFloat(NameId parameter, float value);
    /// Moves the parameter toward `value`, closing about two thirds of the gap in each `dampTime`.
    void SetFloat(NameId parameter, float value, float dampTime, float deltaTime);
    float GetFloat(NameId parameter) const;

    /// Jumps to a state, by full path or name, at the next step. With no time given, the current state plays on and
    /// any other begins at 0. Events before the given time do not fire.
    void Play(NameId state, int layer = kAnyLayer, std::optional<float> normalizedTime = {});
    /// Takes a step of this length now, and poses the objects.
    void Advance(float seconds);

    /// It changes in a step, never in the call that asks for a change. A state is current from the start of its fade.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    bool HasState(NameId state) const;
    const AnimatorGraph& Graph() const;

    /// Scales the time of every layer.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// It plays on while the game is paused.
    bool UsesUnscaledTime() const { return _unscaledTime; }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Made on first use, since parameters may be set before the object has ever been active.
    GraphPlayer& Player() const;
    void TriggerByName(const std::string& parameter) { SetTrigger(parameter); }
    void SwitchOnByName(const std::string& parameter) { SetBool(parameter, true); }
    void SwitchOffByName(const std::string& parameter) { SetBool(parameter, false); }
    void PlayByName(const std::string& state) { Play(state); }

    Asset<AnimatorGraph> _graph;
    Asset<AnimationClip> _clip;  ///< In place of a graph, for something that only ever plays one clip.
    Asset<ClipOverrides> _overrides;
    float _speed = 1.0f;
    bool _unscaledTime = false;

    mutable std::shared_ptr<GraphPlayer> _player;
};

}  // namespace engine
