/*
 * Finds a talk target's signboard on first request and keeps it: the one on its own object, or the
 * one its parent `TalkInteraction` finds.
 */
#include "snake/interactions/TalkInteraction.h"

using namespace engine;

namespace QZ::Action {

void TalkInteraction::Describe(Schema<TalkInteraction>& schema) {
    schema.Base<InteractionBase>().Field("_signboard", &TalkInteraction::_signboard);
}

ISignboard* TalkInteraction::Signboard() {
    if (!_signboard) _signboard = GetComponent<ISignboard>();
    return _signboard;
}

void NoReadIconTalkInteraction::Describe(Schema<NoReadIconTalkInteraction>& schema) {
    schema.Base<InteractionBase>().Field("_signboard", &NoReadIconTalkInteraction::_signboard);
}

ISignboard* NoReadIconTalkInteraction::Signboard() {
    // A search that finds nothing stores nothing, so the next call searches again.
    if (!_signboard) {
        if (const auto main = GetComponentInParents<TalkInteraction>()) _signboard = main->Signboard();
    }
    return _signboard;
}

}  // namespace QZ::Action
