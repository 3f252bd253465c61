#pragma once

#include "snake/actions/SnakeActionBase.h"
#include "snake/interactions/ISignboard.h"

namespace QZ::System {
struct PlayerInteraction;
}

namespace QZ::Action {

/// Opens, pages and closes a signboard. It never counts as running: any other action simply closes the signboard.
class SnakeTalkAction : public SnakeActionBase {
public:
    /// What one click on a signboard does. Null does nothing.
    void Talk(ISignboard* signboard);
    /// The signboard that this action opened and that is still open, or null.
    ISignboard* OpenSignboard() const {
        return _cachedSignboard && _cachedSignboard->IsOpen() ? _cachedSignboard.Get() : nullptr;
    }

private:
    void TalkStart(ISignboard& signboard);
    void TalkNext() { _cachedSignboard->NextSignboardPage(); }
    void TalkInteruption() { _cachedSignboard->DoInteruption(); }
    void TalkEnd(bool forceClose);
    void OnTalkEnded();
    void OnPlayerInteraction(const System::PlayerInteraction& event);

    engine::Ref<ISignboard> _cachedSignboard;  ///< The one this action opened.
};

}  // namespace QZ::Action
