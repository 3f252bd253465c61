/*
 * Turns clicks on a signboard into opening, interrupting, paging and closing it, with the
 * signboard held in _cachedSignboard. TalkEnd only asks the signboard to close; the state is
 * cleared by OnTalkEnded when the signboard raises OnClose. A bite started on something else
 * closes it too.
 */
#include "snake/actions/SnakeTalkAction.h"

#include "core/hub/SystemManager.h"
#include "snake/interactions/TalkInteraction.h"

using namespace engine;
using namespace QZ::System;

namespace QZ::Action {

void SnakeTalkAction::Talk(ISignboard* signboard) {
    if (signboard == nullptr) return;
    if (signboard != _cachedSignboard) {
        // A signboard other than the cached one is started only if it is closed; if it is already
        // open, the click does nothing.
        if (!signboard->IsOpen()) TalkStart(*signboard);
    } else if (signboard->EnabledInteruption()) {
        TalkInteruption();
    } else if (signboard->IsLastPage()) {
        TalkEnd(false);
    } else {
        TalkNext();
    }
}

void SnakeTalkAction::TalkStart(ISignboard& signboard) {
    // A signboard that was destroyed while open never said that it closed.
    OnTalkEnded();
    _cachedSignboard = &signboard;
    // Subscribed before the page opens, so a close raised while opening is not missed.
    signboard.OnClose.Add(this, &SnakeTalkAction::OnTalkEnded);
    if (SystemManager* hub = SystemManager::Instance()) {
        hub->Event().PlayerInteractionDispatcher.Attach(this, &SnakeTalkAction::OnPlayerInteraction);
    }
    signboard.OpenSignboardPage();
}

void SnakeTalkAction::TalkEnd(bool forceClose) {
    if (forceClose) {
        _cachedSignboard->CloseSignboardPageWithInteraction();
    } else {
        _cachedSignboard->CloseSignboardPage();
    }
}

void SnakeTalkAction::OnTalkEnded() {
    if (_cachedSignboard) _cachedSignboard->OnClose.Remove(this, &SnakeTalkAction::OnTalkEnded);
    _cachedSignboard = nullptr;
    if (SystemManager* hub = SystemManager::Instance()) {
        hub->Event().PlayerInteractionDispatcher.Detach(this, &SnakeTalkAction::OnPlayerInteraction);
    }
}

void SnakeTalkAction::OnPlayerInteraction(const PlayerInteraction& event) {
    if (event.eventID != PlayerEventKey::BITE_START || !_cachedSignboard) return;
    const auto talk = event.interaction.As<TalkInteraction>();
    // A bite on the open signboard itself is left for Talk to handle.
    if (!talk || talk->Signboard() != _cachedSignboard) TalkEnd(true);
}

}  // namespace QZ::Action
