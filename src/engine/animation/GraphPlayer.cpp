/*
 * Moves one cursor per layer through the states of a graph, poses the objects from all layers
 * together, then tells receivers what happened. Parameter values and cursors lie in the same order
 * as the graph's parameters and layers. Requests to jump wait on a cursor for the next step, and
 * entries, exits and events gather in a list until the pose is done. The pose is worked out again
 * only when something has marked it stale.
 */
#include "engine/animation/GraphPlayer.h"

#include "engine/scene/ForEachComponent.h"

namespace engine {
namespace {

std::optional<std::size_t> FindState(const AnimatorGraph::Layer& layer, int id) {
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        if (layer.states[i].fullPathHash == id || layer.states[i].nameHash == id) return i;
    }
    return {};
}

float SecondsInto(const AnimationClip& clip, double normalizedTime) {
    // A loop at 2.25 passes is at 0.25, and one at -0.25 is at 0.75. A clip that does not loop
    // holds its first or last moment outside 0 to 1.
    const double fraction = clip.loops ? normalizedTime - std::floor(normalizedTime) : Clamp(normalizedTime, 0.0, 1.0);
    return static_cast<float>(fraction) * clip.length;
}

}  // namespace

GraphPlayer::GraphPlayer(Object& root, Asset<AnimatorGraph> graph, Asset<ClipOverrides> overrides)
    : _root(root), _graph(std::move(graph)), _overrides(std::move(overrides)), _puppet(root) {
    for (const AnimatorGraph::Parameter& parameter : _graph->parameters) _values.push_back(parameter.initial);
    // A cursor points into the graph's layers, which `_graph` keeps alive.
    for (const AnimatorGraph::Layer& layer : _graph->layers) _cursors.push_back({&layer});
}

void GraphPlayer::SetOverrides(Asset<ClipOverrides> overrides) {
    if (overrides == _overrides) return;
    _overrides = std::move(overrides);
    // Makes the next step pose again, even if no state's time moves.
    _isPoseStale = true;
}

void GraphPlayer::BindClips() {
    for (const AnimatorGraph::Layer& layer : _graph->layers) {
        for (const State& state : layer.states) {
            for (const AnimatorGraph::Motion& motion : state.motions) _puppet.Bind(ClipOf(motion));
        }
    }
}

float GraphPlayer::Get(int parameter) const {
    const auto found = std::ranges::find(_graph->parameters, parameter, &AnimatorGraph::Parameter::id);
    return found != _graph->parameters.end() ? _values[found - _graph->parameters.begin()] : 0.0f;
}

void GraphPlayer::Set(int parameter, float value) {
    const auto found = std::ranges::find(_graph->parameters, parameter, &AnimatorGraph::Parameter::id);
    // Infinity and NaN are dropped, since they would spread into blend shares and state times.
    if (found == _graph->parameters.end() || !std::isfinite(value)) return;
    // Any change counts, because a blend may depend on this parameter.
    _isPoseStale |= std::exchange(_values[found - _graph->parameters.begin()], value) != value;
}

void GraphPlayer::Play(int state, int layer, std::optional<float> time) {
    for (int i = 0; i < std::ssize(_cursors); ++i) {
        if (layer != Animator::kAnyLayer && layer != i) continue;
        // With any layer allowed, the first one that has the state takes the jump. A later call
        // before the step replaces an earlier one on the same layer.
        if (const auto found = FindState(*_cursors[i].layer, state)) {
            _cursors[i].jump = {*found, time};
            return;
        }
    }
}

AnimatorStateInfo GraphPlayer::InfoOf(const Cursor& cursor) {
    return {cursor.Current().fullPathHash, cursor.Current().nameHash, static_cast<float>(cursor.time)};
}

AnimatorStateInfo GraphPlayer::CurrentState(int layer) const {
    return layer >= 0 && layer < std::ssize(_cursors) ? InfoOf(_cursors[layer]) : AnimatorStateInfo();
}

bool GraphPlayer::HasState(int state) const {
    return std::ranges::any_of(_graph->layers, [&](const auto& layer) { return FindState(layer, state).has_value(); });
}

void GraphPlayer::Restart() {
    // Keeps only the layer, so a waiting jump is dropped and the next step enters the first state
    // again without reporting an exit. Parameters other than triggers keep their values.
    for (Cursor& cursor : _cursors) cursor = {cursor.layer};
    for (std::size_t i = 0; i < _values.size(); ++i) {
        if (_graph->parameters[i].isTrigger) _values[i] = 0.0f;
    }
}

const Asset<AnimationClip>& GraphPlayer::ClipOf(const AnimatorGraph::Motion& motion) const {
    if (_overrides == nullptr) return motion.clip;
    const auto found = _overrides->clips.find(motion.name);
    return found != _overrides->clips.end() ? found->second : motion.clip;
}

// With thresholds 0, 0.5 and 1, a value of 0.6 lies between the second and third motions with a
// share of 0.2. Below the lowest or from the highest threshold up, both ends are the same motion.
// The state must have at least one.
GraphPlayer::Blend GraphPlayer::BlendOf(const State& state) const {
    const float value = state.blendParameter ? _values[*state.blendParameter] : 0.0f;
    const auto above = std::ranges::upper_bound(state.motions, value, {}, &AnimatorGraph::Motion::threshold);
    const AnimatorGraph::Motion& first = above == state.motions.begin() ? *above : *std::prev(above);
    const AnimatorGraph::Motion& second = above == state.motions.end() ? first : *above;
    return {ClipOf(first), ClipOf(second), InverseLerp(first.threshold, second.threshold, value)};
}

void GraphPlayer::Step(float seconds) {
    // All layers move before the one pose, and receivers are told last, so they see the states and
    // the pose of this step.
    for (Cursor& cursor : _cursors) StepLayer(cursor, seconds);
    if (std::exchange(_isPoseStale, false)) Pose();
    Notify();
}

void GraphPlayer::StepLayer(Cursor& cursor, float seconds) {
    // Taken off the cursor, so that a jump acts once.
    const std::optional<Jump> jump = std::exchange(cursor.jump, std::nullopt);
    const bool jumpsAway = jump && jump->state != cursor.state;
    if (jumpsAway || !cursor.hasEntered) {
        Enter(cursor, jump ? jump->state : 0, jump ? jump->time.value_or(0.0f) : 0.0f, 0.0f);
    } else if (jump && jump->time) {
        cursor.time = *jump->time;
        cursor.isAtStart = cursor.time == 0.0;
        _isPoseStale = true;
    }

    // Read after the jump, so that the skipped stretch does not count as crossing an exit time.
    const double previousTime = cursor.time;
    Advance(cursor, seconds);
    if (jumpsAway) return;  // Every state is current for at least one frame, since game code watches for them.

    for (const Transition& transition : cursor.layer->transitions) {
        if (!IsOpen(transition, cursor, previousTime)) continue;
        for (const AnimatorGraph::Condition& condition : transition.conditions) {
            // Used up at once, so a layer stepped later no longer sees the trigger in this step.
            // At most one transition is taken per layer and step.
            if (_graph->parameters[condition.parameter].isTrigger) _values[condition.parameter] = 0.0f;
        }
        Enter(cursor, transition.to, 0.0, transition.fade);
        return;
    }
}

void GraphPlayer::Enter(Cursor& cursor, std::size_t state, double time, float fade) {
    // Must come before the cursor changes, since the notice describes the state being left.
    if (cursor.hasEntered) _notices.push_back({Notice::Kind::Exit, InfoOf(cursor)});
    cursor.state = state;
    cursor.time = time;
    cursor.hasEntered = true;
    cursor.isAtStart = time == 0.0;
    // The pose last worked out for this layer, which may itself be part of a fade. A fade that is
    // cut short thus goes on from what was showing.
    cursor.fadingPose = cursor.pose;
    cursor.fadeLeft = cursor.fadeLength = fade;
    _isPoseStale = true;
    _notices.push_back({Notice::Kind::Enter, InfoOf(cursor)});
}

void GraphPlayer::Advance(Cursor& cursor, float seconds) {
    if (cursor.fadeLeft > 0.0f) {
        // The fade runs down in real step time, also when playing backward and whatever the
        // state's own speed.
        cursor.fadeLeft -= std::abs(seconds);
        _isPoseStale = true;
    }

    const State& state = cursor.Current();
    const Blend blend = BlendOf(state);
    const float speed = state.speed * (state.speedParameter ? _values[*state.speedParameter] : 1.0f);
    const double from = cursor.time;
    // Both clips share one normalised time, so they stay in step while blending. Lengths of 1 and
    // 2 with a share of 0.5 make a pass of 1.5 seconds, and a step of 0.3 adds 0.2.
    cursor.time += static_cast<double>(seconds) * speed / Lerp(blend.first->length, blend.second->length, blend.share);
    // With no movement nothing is reached, and `isAtStart` stays set so that an event at the start
    // still fires once time moves.
    if (cursor.time == from) return;

    for (const AnimationClip* clip : {blend.first.get(), blend.second.get()}) {
        // A clip held at its end, or one with no tracks, gives no reason to pose again.
        _isPoseStale |= !clip->tracks.empty() && SecondsInto(*clip, from) != SecondsInto(*clip, cursor.time);
    }
    if (!blend.Leader().events.empty()) NoteEvents(cursor, blend.Leader(), from);
    cursor.isAtStart = false;
}

void GraphPlayer::NoteEvents(const Cursor& cursor, const AnimationClip& clip, double from) {
    const double low = std::min(from, cursor.time);
    const double high = std::max(from, cursor.time);
    const std::size_t firstNew = _notices.size();

    // A step that lands exactly on a whole number going backward has reached the end of the pass below it.
    const double firstPass = clip.loops ? (cursor.time < from ? std::ceil(low) - 1.0 : std::floor(low)) : 0.0;
    const double lastPass = clip.loops ? std::floor(high) : 0.0;
    // Event times are compared in passes. In a loop of 2 seconds, an event at 0.5 falls at 0.25,
    // 1.25 and so on, so a step from 0.9 to 1.3 reaches it once, at 1.25. A clip that does not
    // loop has only pass 0, so its events do not repeat past the end.
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationClip::Event& event : clip.events) {
            const double at = pass + static_cast<double>(event.time) / clip.length;
            // An event exactly at `from` was reached by the step that ended there. Only at a fresh
            // start has no step done so.
            const bool isReached = at >= low && at <= high && (at != from || cursor.isAtStart);
            if (isReached) _notices.push_back({Notice::Kind::Event, {}, &event});
        }
    }
    // Going backward, later events come first. Only the notices added here are turned round, not
    // those of other layers or of the state's entry.
    if (cursor.time < from) std::reverse(_notices.begin() + static_cast<std::ptrdiff_t>(firstNew), _notices.end());
}

bool GraphPlayer::IsOpen(const Transition& transition, const Cursor& cursor, double previousTime) const {
    if (transition.from && *transition.from != cursor.state) return false;
    if (!std::ranges::all_of(transition.conditions, [this](const auto& condition) { return Holds(condition); })) {
        return false;
    }
    if (!transition.from && transition.to == cursor.state) {
        // Without a trigger to use up, the state would begin again every frame.
        const auto isTrigger = [this](const auto& condition) {
            return _graph->parameters[condition.parameter].isTrigger;
        };
        if (std::ranges::none_of(transition.conditions, isTrigger)) return false;
    }
    if (!transition.exitTime) return true;

    const double past = cursor.time - *transition.exitTime;
    if (past < 0.0) return false;
    // A loop whose conditions come to hold late waits for the same moment of its next pass.
    const bool waitsForMoment = !transition.conditions.empty() && BlendOf(cursor.Current()).Leader().loops;
    // For an exit time of 0.9, conditions that come to hold at 1.3 must wait: a step from 1.2 to
    // 1.3 stays within the same pass after 0.9. A step from 1.85 to 1.95 crosses 1.9 and opens the
    // transition.
    return !waitsForMoment || std::floor(past) != std::floor(previousTime - *transition.exitTime);
}

bool GraphPlayer::Holds(const AnimatorGraph::Condition& condition) const {
    using Test = AnimatorGraph::Condition::Test;
    const float value = _values[condition.parameter];
    switch (condition.test) {
        case Test::Equal: return value == condition.value;
        case Test::NotEqual: return value != condition.value;
        case Test::Less: return value < condition.value;
        case Test::Greater: return value > condition.value;
    }
    return false;
}

void GraphPlayer::Pose() {
    _pose.clear();
    for (Cursor& cursor : _cursors) {
        const Blend blend = BlendOf(cursor.Current());
        // Kept on the cursor without the layer's weight, so that a later fade can start from it.
        _puppet.SampleClip(blend.first, SecondsInto(*blend.first, cursor.time), cursor.pose);
        if (blend.share > 0.0f) {
            _puppet.SampleClip(blend.second, SecondsInto(*blend.second, cursor.time), _scratch);
            _puppet.Mix(cursor.pose, _scratch, blend.share);
        }
        // The share of the old pose falls from 1 to 0: with 0.05 of 0.2 seconds left it is a
        // quarter. A fade of 0 does not come here, so nothing is divided by zero.
        if (cursor.fadeLeft > 0.0f) _puppet.Mix(cursor.pose, cursor.fadingPose, cursor.fadeLeft / cursor.fadeLength);
        // Layers go on in the graph's order, each over the result of those before it.
        _puppet.Overlay(_pose, cursor.pose, cursor.layer->weight, cursor.layer->isAdditive);
    }
    _puppet.Apply(_pose);
}

void GraphPlayer::Notify() {
    // A receiver may step the animator itself. That step then carries on from the shared place in the list.
    while (_nextNotice < _notices.size()) {
        // Copied and counted before the call, since a receiver that steps the animator may grow or
        // clear the list. The inner call then delivers the remaining notices and resets the place,
        // and this loop ends.
        const Notice notice = _notices[_nextNotice++];
        if (notice.kind == Notice::Kind::Event) {
            Guarded(&_root, [&] { notice.event->Fire(_root); });
            continue;
        }
        const auto tell =
            notice.kind == Notice::Kind::Enter ? &StateBehaviour::OnStateEnter : &StateBehaviour::OnStateExit;
        ForEachComponent<StateBehaviour>(
            _root, [&](StateBehaviour& behaviour) { Guarded(&_root, [&] { (behaviour.*tell)(notice.state); }); });
    }
    _notices.clear();
    _nextNotice = 0;
}

}  // namespace engine
