/*
 * Carries a time-back from request to reset. A request sets a flag and tries to take the player's
 * fade; `Update` keeps trying until the callback in the dark clears the flag. Without a player the
 * reset runs at once.
 */
#include "gimmicks/reset/Reseter.h"

#include "core/player/Player.h"
#include "gimmicks/reset/Resetables.h"

using namespace engine;
using QZ::System::Player;

namespace QZ::Gimmick {

void Reseter::Describe(Schema<Reseter>& schema) {
    schema.Field("_reseteeList", &Reseter::_reseteeList)
        .Event("DoResetEvent", &Reseter::DoResetEvent)
        .Operation("DoReset", &Reseter::DoReset);
}

void Reseter::StartFade() {
    _isFade = true;
    TakeFadeIfFree();
}

void Reseter::Update() {
    if (!_isFade) return;
    const Ref<Player> player = Player::GetPlayer();
    // Before the first fade `_ownFade` is empty and equals no number, so a waiting request tries
    // again each frame.
    if (!player || _ownFade != player->FadeNumber()) TakeFadeIfFree();
}

void Reseter::TakeFadeIfFree() {
    const Ref<Player> player = Player::GetPlayer();
    if (!player) {
        ResetInTheDark();
        return;
    }
    if (player->IsFadeBusy() && _ownFade != player->FadeNumber()) return;
    player->StartLongFade(WhileAlive(this, [this] { ResetInTheDark(); }));
    _ownFade = player->FadeNumber();
}

void Reseter::ResetInTheDark() {
    // Cleared first, so a request made by a listener of the event is not wiped.
    _isFade = false;
    DoResetEvent();
    if (_reseteeList.empty()) Log::Error("No Resetee");
    for (const Ref<Resetee>& resetee : _reseteeList) resetee->DoReset();
}

}  // namespace QZ::Gimmick
