/*
 * Passes calls from game code and the scene on to a `GraphPlayer`, which holds the parameters and
 * the place in each state. The player is made at the first call that needs it and replaced when
 * the graph changes. While enabled, an animator stands in a list that a frame system steps in the
 * `Animators` phase, with scaled or unscaled time. Names go to the player as hashes, and triggers,
 * bools and integers are all kept as floats.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/GraphPlayer.h"
#include "engine/scene/SteppedList.h"

namespace engine {
namespace {

struct AnimatorRunner final : FrameSystem {
    void Run(Phase phase) override {
        if (phase != Phase::Animators) return;
        animators.ForEach([](Animator& animator) {
            animator.Advance(animator.UsesUnscaledTime() ? Time::UnscaledDelta() : Time::Delta());
        });
    }

    SteppedList<Animator> animators;
};

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("graph", &Animator::_graph)
        .Field("clip", &Animator::_clip)
        .Field("overrides", &Animator::_overrides)
        .Field("speed", &Animator::_speed)
        .Field("unscaledTime", &Animator::_unscaledTime)
        .Operation("SetTrigger", &Animator::TriggerByName)
        .Operation("SwitchOn", &Animator::SwitchOnByName)
        .Operation("SwitchOff", &Animator::SwitchOffByName)
        .Operation("Play", &Animator::PlayByName)
        .Operation("SetSpeed", &Animator::SetSpeed);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable() {
    Player().BindClips();
    Service<AnimatorRunner>().animators.Add(*this);
}

// Runs for a disabled component as well as a deactivated object. In the first case the object is
// still active, so the player keeps its place.
void Animator::OnDisable() {
    Service<AnimatorRunner>().animators.Remove(*this);
    if (!GetObject().IsActive()) Player().Restart();
}

// A graph wins over a single clip. With neither, the player gets a graph without layers or
// parameters, so calls on it find nothing and do nothing.
GraphPlayer& Animator::Player() const {
    if (_player == nullptr) {
        Asset<AnimatorGraph> graph = _graph;
        if (graph == nullptr) graph = _clip ? AnimatorGraph::Playing(_clip) : std::make_shared<AnimatorGraph>();
        _player = std::make_shared<GraphPlayer>(GetObject(), std::move(graph), _overrides);
    }
    return *_player;
}

void Animator::SetGraph(Asset<AnimatorGraph> graph) {
    _graph = std::move(graph);
    // The old player is detached and puts the authored pose back before another is made for the
    // same objects. Parameter values go with it, so the new graph starts from its own initial
    // ones.
    if (const auto old = std::exchange(_player, nullptr)) old->RestoreAuthoredPose();
    if (IsActiveAndEnabled()) Player().BindClips();
}

void Animator::SetOverrides(Asset<ClipOverrides> overrides) {
    _overrides = std::move(overrides);
    Player().SetOverrides(_overrides);
}

void Animator::SetTrigger(NameId parameter) {
    SetBool(parameter, true);
}

void Animator::ResetTrigger(NameId parameter) {
    SetBool(parameter, false);
}

void Animator::SetBool(NameId parameter, bool value) {
    SetFloat(parameter, value ? 1.0f : 0.0f);
}

bool Animator::GetBool(NameId parameter) const {
    return GetFloat(parameter) != 0.0f;
}

void Animator::SetInteger(NameId parameter, int value) {
    SetFloat(parameter, static_cast<float>(value));
}

int Animator::GetInteger(NameId parameter) const {
    // Rounds to the nearest whole number, so a damped 2.6 reads as 3, not 2.
    return static_cast<int>(std::lround(GetFloat(parameter)));
}

void Animator::SetFloat(NameId parameter, float value) {
    Player().Set(parameter.hash, value);
}

void Animator::SetFloat(NameId parameter, float value, float dampTime, float deltaTime) {
    // With `dampTime` and `deltaTime` both 0.1 the share is 1 - 1/e, about 0.63, so 0 moves to 6.3
    // on the way to 10. Two steps of 0.05 end at the same place, which keeps the motion
    // independent of the frame rate. A `dampTime` of 0 or less sets the value at once.
    const float share = dampTime > 0.0f ? 1.0f - std::exp(-deltaTime / dampTime) : 1.0f;
    SetFloat(parameter, Lerp(GetFloat(parameter), value, share));
}

float Animator::GetFloat(NameId parameter) const {
    return Player().Get(parameter.hash);
}

void Animator::Play(NameId state, int layer, std::optional<float> normalizedTime) {
    Player().Play(state.hash, layer, normalizedTime);
}

void Animator::Advance(float seconds) {
    // Called only to make sure that `_player` is set. The copy below then keeps that player alive
    // until its step returns, even if `SetGraph` replaces it meanwhile.
    Player();
    const std::shared_ptr<GraphPlayer> player = _player;  // A callback may change the graph.
    player->Step(seconds * _speed);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    return Player().CurrentState(layer);
}

bool Animator::HasState(NameId state) const {
    return Player().HasState(state.hash);
}

const AnimatorGraph& Animator::Graph() const {
    return Player().Graph();
}

}  // namespace engine
