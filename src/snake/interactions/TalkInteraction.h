#pragma once

#include "snake/interactions/ISignboard.h"
#include "snake/interactions/InteractionBase.h"

namespace QZ::Action {

/// Opens and pages a signboard: by default the one on its own object.
class TalkInteraction : public InteractionBase, public ITalkInteraction {
public:
    static void Describe(engine::Schema<TalkInteraction>& schema);

    bool CanInteraction() const override { return true; }
    ISignboard* Signboard() override;

private:
    engine::Ref<ISignboard> _signboard;
};

/// A second selectable part of a signboard, below its `TalkInteraction`. A click on it starts the pages over.
class NoReadIconTalkInteraction : public InteractionBase, public ITalkInteraction {
public:
    static void Describe(engine::Schema<NoReadIconTalkInteraction>& schema);

    bool CanInteraction() const override { return true; }
    ISignboard* Signboard() override;

private:
    engine::Ref<ISignboard> _signboard;
};

}  // namespace QZ::Action
