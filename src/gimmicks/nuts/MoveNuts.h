#pragma once

#include "engine/Engine.h"
#include "gimmicks/nuts/ITreeNuts.h"

namespace QZ::Action {
class MoveInteraction;
}

namespace QZ::Gimmick {

/// A nut that is a place to travel to once it has fallen from its tree.
class MoveNuts : public engine::Component, public ITreeNuts {
public:
    static void Describe(engine::Schema<MoveNuts>& schema);

    QZ::Gimmick::TreeNutsType TreeNutsType() const override { return TreeNutsType::MoveNuts; }
    /// Becomes a move point, at its own size.
    void Disconnected() override;
    /// Vanishes with the lost effect.
    void ForceDestroy() override;

private:
    void Start() override;
    void OnDestroy() override;

    engine::Ref<Action::MoveInteraction> _moveInteraction;
    engine::Vec3 _initScale{1.0f};
};

}  // namespace QZ::Gimmick
