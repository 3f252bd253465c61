#pragma once

#include "foundation/singletons/SingletonMonoBehavior.h"

namespace QZ::UI {

class DialogBoxController;

/// The question that Escape asks at a desk, whether to leave the game, on the game's own yes/no box. It stands before
/// the view wherever the player is, for the whole run; yes leaves, and no or a second Escape goes back to the game.
class LeaveQuestion final : public TembrikLibrary::SingletonMonoBehavior<LeaveQuestion> {
public:
    static void Describe(engine::Schema<LeaveQuestion>& schema);

    bool IsOpen() const;
    void Open();
    void Close();

private:
    void Update() override;

    engine::Ref<DialogBoxController> _dialog;
    float _distance = 8.0f;  ///< units before the eye
};

}  // namespace QZ::UI
