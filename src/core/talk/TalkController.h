#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/talk/ITalkingHandler.h"
#include "engine/Engine.h"
#include "foundation/sound/SoundSource.h"
#include "keys/SoundKey.h"
#include "keys/StringKey.h"

namespace engine {
class Text;
}

namespace QZ::System {

/// A character's speech bubble. It shows its texts a page at a time, each with a voice, turns the page on a click, and
/// keeps the snake from acting meanwhile. It runs in scaled time.
class TalkController : public engine::Component {
public:
    static void Describe(engine::Schema<TalkController>& schema);

    /// Begins at the first page, whatever the talk was doing.
    void StartTalk();
    /// Acts as a click of the player's, once; a click that the talk has heard in this frame is not heard again.
    void ForceNextInput();
    void Next();

    void ResetTalk();
    void Show();
    void EndingTalk();
    void EndedTalk();

    /// False while the bubble grows or shrinks.
    bool IsTalking() const;
    /// The last page is showing.
    bool HasTextEnded() const { return _talkIndex + 1 >= static_cast<int>(_talkStringKeies.size()); }
    /// The bubble has gone.
    bool HasTalkEnded() const { return _hasTalkEnded; }
    bool NextInput() const { return _nextInput || _forceNextInput; }
    /// As `NextInput`, and a forced input is used up.
    bool TakeNextInput() { return _nextInput | std::exchange(_forceNextInput, false); }

    engine::Signal<TalkController&> OnStart;
    engine::Signal<TalkController&> OnNext;
    engine::Signal<TalkController&> OnEnd;

private:
    class TalkControllerState;
    class TalkControllerWaitState;
    class TalkControllerTalkStartState;
    class TalkControllerTalkingState;
    class TalkControllerTalkEndingState;
    class TalkControllerTalkEndedState;

    class TalkControllerStateMachine {
    public:
        explicit TalkControllerStateMachine(TalkController& controller) : _controller(controller) {}

        TalkController& Controller() const { return _controller; }
        const TalkControllerState* State() const { return _state.get(); }
        template <class NewState>
        void ChangeState();
        void Update();

    private:
        TalkController& _controller;
        std::shared_ptr<TalkControllerState> _state;  ///< Shared with its own calls, in which it can be replaced.
    };

    void OnCreate() override;
    void Update() override;

    void BuildPageVoices();
    void ShowPage(int index);
    void PlayVoice();
    void ScaleBubble(float scale);
    void TellHandlers(void (ITalkingHandler::*event)(TalkController&));

    engine::Routine Grow();
    engine::Routine TurnPage();
    engine::Routine Shrink();
    engine::Routine HoldForcedInput();

    engine::Ref<engine::Transform> _pivot;  ///< the root of the bubble
    std::vector<StringKey> _talkStringKeies;
    float _showDuration = 0.25f;  ///< seconds
    float _hideDuration = 0.25f;  ///< seconds
    std::vector<SoundKey> _voiceKeys;

    std::vector<SoundKey> _randomVoiceKeys;  ///< one for each page
    TalkControllerStateMachine _fsm{*this};
    engine::Ref<engine::Text> _textUI;
    std::vector<engine::Ref<ITalkingHandler>> _talkingHandlers;
    Tuvesk::Vuvorire::Sound::SoundSource _voiceSource;
    engine::Routine _transition;
    engine::Routine _forcedInput;
    int _talkIndex = -1;
    bool _isTransitioning = false;
    bool _hasTalkEnded = false;
    bool _nextInput = false;
    bool _forceNextInput = false;
};

}  // namespace QZ::System
