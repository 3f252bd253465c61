#include "gimmicks/switches/SwitchGimmickTrigger.h"

#include "engine/physics/Collider.h"
#include "keys/TagDef.h"

using namespace engine;

namespace QZ::Gimmick {

void SwitchGimmickTrigger::Describe(Schema<SwitchGimmickTrigger>& /*schema*/) {}

void SwitchGimmickTrigger::OnCollisionEnter(const Collision& collision) {
    if (collision.other.GetObject().Tag() != TagDef::Switch || _hasTriggerd) return;
    Log::Info("OnTrigger a switch.");
    _hasTriggerd = true;
    if (OnTrigger) OnTrigger();
}

// Only the cap parting lets go: a crate still rests on it when the snake or the crate's own corner leaves the
// foundation's side.
void SwitchGimmickTrigger::OnCollisionExit(const Collision& collision) {
    if (collision.other.GetObject().Tag() != TagDef::Switch || !_continuousTriggerMode || !_hasTriggerd) return;
    Log::Info("Onuntrigger a switch.");
    _hasTriggerd = false;
    if (OnUntrigger) OnUntrigger();
}

}  // namespace QZ::Gimmick
