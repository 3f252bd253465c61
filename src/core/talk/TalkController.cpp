/*
 * Runs a speech bubble through the states wait, start, talking, ending and ended. StartTalk enters
 * the start state, which resets the talk and grows the bubble; OnStart, raised when the growth is
 * done, opens the first page. From then on an input turns the page or, on the last one, starts the
 * shrinking. Growing, page turns and shrinking are routines that share the slot _transition, so
 * starting one replaces another. The states follow them through OnStart and _hasTalkEnded. The
 * ended state stays until StartTalk is called again.
 */
#include "core/talk/TalkController.h"

#include <algorithm>

#include "core/hub/SystemManager.h"
#include "core/text/Captions.h"
#include "engine/ui/Text.h"
#include "foundation/input/VRHandController.h"
#include "foundation/utility/Extensions.h"
#include "snake/SnakeControllerBase.h"
#include "snake/pointer/SnakePointer.h"

using namespace engine;
using Tuvesk::Vuvorire::Extension::ListExtensions::Shuffle;

namespace QZ::System {
namespace {

constexpr float kPageTurnTime = 0.1f;  ///< seconds

}  // namespace

class TalkController::TalkControllerState : public Tracked {
public:
    explicit TalkControllerState(TalkControllerStateMachine& owner) : _owner(owner) {}

    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}

protected:
    TalkControllerStateMachine& Owner() const { return _owner; }
    TalkController& Talk() const { return _owner.Controller(); }

private:
    TalkControllerStateMachine& _owner;
};

template <class NewState>
void TalkController::TalkControllerStateMachine::ChangeState() {
    if (_state) _state->OnExit();
    const std::shared_ptr<TalkControllerState> state = std::make_shared<NewState>(*this);
    // Stored before OnEnter runs, so that a change of state made inside OnEnter replaces this
    // state and is not overwritten by it.
    _state = state;
    state->OnEnter();
}

void TalkController::TalkControllerStateMachine::Update() {
    // OnUpdate can change the state, which drops the machine's own reference to the object still
    // running. This copy keeps it alive until the call returns.
    const std::shared_ptr<TalkControllerState> state = _state;
    state->OnUpdate();
}

// Does nothing, but gives Update, which does not check for null, a state to call before the first
// talk.
class TalkController::TalkControllerWaitState final : public TalkControllerState {
public:
    using TalkControllerState::TalkControllerState;
};

class TalkController::TalkControllerTalkEndedState final : public TalkControllerState {
public:
    using TalkControllerState::TalkControllerState;

    void OnEnter() override {
        // Comes before EndedTalk: a listener that starts the talk again from there disables the
        // snake, and this line would undo that if it ran later.
        if (auto* snake = SnakeControllerBase::GetSnakeController()) snake->UseSnakeActionController(true);
        Talk().EndedTalk();
    }
};

class TalkController::TalkControllerTalkEndingState final : public TalkControllerState {
public:
    using TalkControllerState::TalkControllerState;

    void OnEnter() override { Talk().EndingTalk(); }
    void OnUpdate() override {
        // Shrink sets the flag as its last step, so the listeners told from the ended state find
        // the bubble already inactive.
        if (Talk().HasTalkEnded()) Owner().ChangeState<TalkControllerTalkEndedState>();
    }
};

class TalkController::TalkControllerTalkingState final : public TalkControllerState {
public:
    using TalkControllerState::TalkControllerState;

    void OnUpdate() override {
        // Taken before it is known to be of use: an input during a page turn is dropped, not
        // queued, because Next ignores it.
        if (!Talk().TakeNextInput()) return;
        if (Talk().HasTextEnded()) {
            Owner().ChangeState<TalkControllerTalkEndingState>();
        } else {
            Talk().Next();
        }
    }
};

class TalkController::TalkControllerTalkStartState final : public TalkControllerState {
public:
    using TalkControllerState::TalkControllerState;

    void OnEnter() override {
        if (auto* snake = SnakeControllerBase::GetSnakeController()) {
            snake->UseDisableSnakeActionController(true);
            // A locked pointer would stand still on the words. It shows itself again when it next reacts.
            snake->GetSnakePointer()->SetDisp(false);
        }
        // The reset has to precede Show, since the growth plays the voice of the page at
        // _talkIndex. The handler is added before Show too, to be in place however soon the growth
        // ends.
        Talk().ResetTalk();
        Talk().OnStart.Add(this, &TalkControllerTalkStartState::OnStartHandler);
        Talk().Show();
    }
    // Also serves a StartTalk during the growth: the old state's handler goes before the new state
    // adds its own, so the first page opens once.
    void OnExit() override { Talk().OnStart.RemoveAll(this); }

private:
    void OnStartHandler() {
        Talk().ShowPage(0);
        Owner().ChangeState<TalkControllerTalkingState>();
    }
};

void TalkController::Describe(Schema<TalkController>& schema) {
    schema.Required("_pivot", &TalkController::_pivot)
        .Required("_talkStringKeies", &TalkController::_talkStringKeies)
        .Field("_showDuration", &TalkController::_showDuration)
        .Field("_hideDuration", &TalkController::_hideDuration)
        .Field("_voiceKeys", &TalkController::_voiceKeys)
        .Event("OnStart", &TalkController::OnStart)
        .Event("OnNext", &TalkController::OnNext)
        .Event("OnEnd", &TalkController::OnEnd)
        .Operation("StartTalk", &TalkController::StartTalk)
        .Operation("ForceNextInput", &TalkController::ForceNextInput)
        .Operation("Next", &TalkController::Next)
        .Operation("ResetTalk", &TalkController::ResetTalk)
        .Operation("Show", &TalkController::Show)
        .Operation("EndingTalk", &TalkController::EndingTalk)
        .Operation("EndedTalk", &TalkController::EndedTalk);
}

void TalkController::OnCreate() {
    // Both reaches begin at this object: a handler beside the talk is told once.
    _talkingHandlers = GetComponentsInParents<ITalkingHandler>();
    for (const auto& handler : GetComponentsInChildren<ITalkingHandler>()) {
        if (std::ranges::find(_talkingHandlers, handler) == _talkingHandlers.end()) _talkingHandlers.push_back(handler);
    }

    _textUI = GetComponentInChildren<Text>();
    _pivot->GetObject().SetActive(false);
    ScaleBubble(0.0f);

    _fsm.ChangeState<TalkControllerWaitState>();
    BuildPageVoices();
}

void TalkController::Update() {
    // A real click lasts until the next Update and is not cleared by being taken, unlike a forced
    // one.
    _nextInput = Tuvesk::Vuvorire::Utility::VRHandController::ClickButtonDown();
    _fsm.Update();
}

void TalkController::StartTalk() {
    _fsm.ChangeState<TalkControllerTalkStartState>();
}

// Held for two frames, so that it is heard whichever of the two updates first; it is used up by the page it turns.
void TalkController::ForceNextInput() {
    if (_nextInput) return;
    RestartRoutine(_forcedInput, HoldForcedInput());
}

void TalkController::Next() {
    // With three pages, index 2 is the last, as 2 + 1 >= 3, and the call only warns. While a
    // transition runs, the call is ignored without a warning.
    if (HasTextEnded()) {
        Log::Warning("Talk has been ended.");
    } else if (!_isTransitioning) {
        RestartRoutine(_transition, TurnPage());
    }
}

void TalkController::ResetTalk() {
    _textUI->SetText("");
    _talkIndex = 0;
    // Left set by an earlier talk, this would let the ending state finish at once, with the bubble
    // still shrinking.
    _hasTalkEnded = false;
    TellHandlers(&ITalkingHandler::OnReset);
}

void TalkController::Show() {
    RestartRoutine(_transition, Grow());
}

void TalkController::EndingTalk() {
    _textUI->SetText("");
    RestartRoutine(_transition, Shrink());
}

void TalkController::EndedTalk() {
    OnEnd(*this);
    TellHandlers(&ITalkingHandler::OnEnded);
}

bool TalkController::IsTalking() const {
    // Goes by the type of the current state, so it stays true during page turns.
    return dynamic_cast<const TalkControllerTalkingState*>(_fsm.State()) != nullptr;
}

void TalkController::BuildPageVoices() {
    // Adds whole shuffled runs of the voices, then cuts the surplus: two voices for five pages
    // give three runs, six keys, cut to five. So no voice comes up again before its run is
    // through. Without voices the loop is skipped, as it could never finish, and each page gets
    // NoSet. Built once, the order is the same in every talk.
    while (!_voiceKeys.empty() && _randomVoiceKeys.size() < _talkStringKeies.size()) {
        std::vector<SoundKey> run = _voiceKeys;
        Shuffle(run);
        _randomVoiceKeys.insert(_randomVoiceKeys.end(), run.begin(), run.end());
    }
    _randomVoiceKeys.resize(_talkStringKeies.size(), SoundKey::NoSet);
}

void TalkController::ShowPage(int index) {
    _talkIndex = index;
    SetCaption(*_textUI, _talkStringKeies.at(index));
}

void TalkController::PlayVoice() {
    // The index is still -1 if Show is called before any reset; the first page's voice is played
    // then. There must be at least one page, or at throws.
    const SoundKey voice = _randomVoiceKeys.at(std::max(_talkIndex, 0));
    if (voice == SoundKey::NoSet) return;
    // Cuts off the voice of the page before. A page without a voice returns above and lets it play
    // on.
    _voiceSource.Stop();
    _voiceSource = SystemManager::Instance()->Sound().PlaySE(voice, &GetTransform());
}

void TalkController::ScaleBubble(float scale) {
    _pivot->SetLocalScale(Vec3(scale));
}

void TalkController::TellHandlers(void (ITalkingHandler::*event)(TalkController&)) {
    for (ITalkingHandler* handler : _talkingHandlers) {
        if (handler != nullptr) (handler->*event)(*this);
    }
}

Routine TalkController::Grow() {
    _isTransitioning = true;
    _pivot->GetObject().SetActive(true);
    PlayVoice();
    // Counts the current frame at once, so the first scale is above zero. With 0.25 seconds and
    // frames of 0.1 the scales are 0.4 and 0.8, then 1 is set below. A duration of zero skips the
    // loop and its division.
    for (float elapsed = Time::Delta(); elapsed < _showDuration; elapsed += Time::Delta()) {
        ScaleBubble(elapsed / _showDuration);
        co_await NextFrame();
    }
    ScaleBubble(1.0f);
    _isTransitioning = false;
    OnStart(*this);
    TellHandlers(&ITalkingHandler::OnStarted);
}

Routine TalkController::TurnPage() {
    _textUI->SetText("");
    _isTransitioning = true;
    co_await Countdown(kPageTurnTime);
    _isTransitioning = false;
    // The index moves only after the pause, so HasTextEnded speaks of the old page while the
    // bubble is blank. Next has made sure that there is a following page.
    ShowPage(_talkIndex + 1);
    PlayVoice();
    OnNext(*this);
    TellHandlers(&ITalkingHandler::OnNext);
}

Routine TalkController::Shrink() {
    _isTransitioning = true;
    for (float elapsed = Time::Delta(); elapsed < _hideDuration; elapsed += Time::Delta()) {
        // Mirrors the growth: 0.6 and 0.2 for the same frames, then 0.
        ScaleBubble(1.0f - elapsed / _hideDuration);
        co_await NextFrame();
    }
    ScaleBubble(0.0f);
    _pivot->GetObject().SetActive(false);
    _isTransitioning = false;
    _hasTalkEnded = true;
}

Routine TalkController::HoldForcedInput() {
    _forceNextInput = true;
    co_await NextFrame();
    co_await NextFrame();
    // TakeNextInput may have cleared the flag already. This drops an input that no state took,
    // which would otherwise turn a page much later.
    _forceNextInput = false;
}

}  // namespace QZ::System
