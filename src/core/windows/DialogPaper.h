#pragma once

#include "engine/Engine.h"

namespace engine {
class Animator;
}

namespace QZ::UI {

/// The scroll behind a window: unrolls it, turns its page and rolls it up.
class DialogPaper : public engine::Component {
public:
    static void Describe(engine::Schema<DialogPaper>& schema);

    void Open();
    void TurnPage();
    void Close();

    /// The first one at or below its object.
    const engine::Ref<engine::Animator>& GetAnimator();

private:
    void OnEnable() override;

    bool _isOpen = false;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace QZ::UI
