/*
 * Shows the boss's lines page by page in a bubble that scales in and out, and tells the battle
 * when the talk is over. TalkStart shows a page and opens the bubble, Next turns to the following
 * page, and TalkEnd closes it; _talkIndex carries the place between these calls. TALK_END, which
 * the boss's talking state waits for, is posted once the bubble has closed, or when a talk
 * controller reports its end to the handler.
 */
#include "creatures/boss/KingMolochTalk.h"

#include "core/hub/SystemManager.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"

using namespace engine;
using QZ::System::PostKingMolochEvent;
using QZ::System::SystemManager;

namespace QZ::AI {

namespace {

void PostTalkEnd() {
    PostKingMolochEvent(KingMolochEventKey::TALK_END);
}

}  // namespace

void KingMolochTalkHandler::OnEnded(System::TalkController&) {
    PostTalkEnd();
}

void KingMolochTalk::Describe(Schema<KingMolochTalk>& schema) {
    schema.Field("_duration", &KingMolochTalk::_duration)
        .Field("_showDuration", &KingMolochTalk::_showDuration)
        .Field("_hideDuration", &KingMolochTalk::_hideDuration)
        .Required("_pivot", &KingMolochTalk::_pivot)
        .Field("_talkStringKeies", &KingMolochTalk::_talkStringKeies)
        .Operation("TalkReset", &KingMolochTalk::TalkReset)
        .Operation("TalkStart", &KingMolochTalk::TalkStart)
        .Operation("Next", &KingMolochTalk::Next)
        .Operation("TalkEnd", &KingMolochTalk::TalkEnd);
}

void KingMolochTalk::Start() {
    _textUI = GetComponentInChildren<Text>(Inactive::Include);
    _pivot->GetObject().SetActive(false);
    _pivot->SetLocalScale(Vec3(0.0f));
}

void KingMolochTalk::ShowTalkMessage(int index) {
    // The at() call throws on an index out of range, so callers test HasEnded() first.
    if (_textUI) _textUI->SetText(SystemManager::Instance()->String().GetMessage(_talkStringKeies.at(index)));
}

void KingMolochTalk::TalkStart() {
    if (HasEnded()) {
        Log::Warning("Talk has been ended.");
        return;
    }
    ShowTalkMessage(_talkIndex++);
    StartRoutine(ShowImpl());
}

void KingMolochTalk::Next() {
    if (HasEnded()) {
        Log::Warning("Talk has been ended.");
        return;
    }
    // A call during a page turn is dropped, not queued, so quick repeats cannot skip pages.
    if (!_isTransitioning) StartRoutine(Pagination());
}

void KingMolochTalk::TalkEnd() {
    StartRoutine(HideImpl());
}

Routine KingMolochTalk::ShowImpl() {
    _pivot->GetObject().SetActive(true);
    // A duration of 0.5 s with frames of 0.125 s gives scales 0.25, 0.5 and 0.75, then 1 after the
    // loop. A duration of zero skips the loop, and with it the division.
    for (float t = Time::Delta(); t < _showDuration; t += Time::Delta()) {
        _pivot->SetLocalScale(Vec3(t / _showDuration));
        co_await NextFrame();
    }
    _pivot->SetLocalScale(Vec3(1.0f));
}

// The bubble shrinks to nothing halfway and grows back; the new page is set on the turn's first frame.
Routine KingMolochTalk::Pagination() {
    _isTransitioning = true;
    bool paged = false;
    for (float t = Time::Delta(); t < _duration; t += Time::Delta()) {
        const float x = t / _duration;
        const float scale = (2.0f * x - 1.0f) * (2.0f * x - 1.0f);
        _pivot->SetLocalScale(Vec3(scale));
        // The scale is high at both ends of the turn: x = 0.125 and x = 0.875 both give 0.5625.
        // Without the flag every such frame would move on a page.
        if (!paged && scale >= 0.5f && !HasEnded()) {
            ShowTalkMessage(_talkIndex++);
            paged = true;
        }
        co_await NextFrame();
    }
    _isTransitioning = false;
}

Routine KingMolochTalk::HideImpl() {
    for (float t = Time::Delta(); t < _hideDuration; t += Time::Delta()) {
        _pivot->SetLocalScale(Vec3(1.0f - t / _hideDuration));
        co_await NextFrame();
    }
    _pivot->SetLocalScale(Vec3(0.0f));
    _pivot->GetObject().SetActive(false);
    // Posted last, so that listeners act when the bubble is already hidden.
    PostTalkEnd();
}

}  // namespace QZ::AI
