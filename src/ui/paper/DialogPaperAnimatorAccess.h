/*
 * Binds the paper's animation states and triggers to named members, so that callers need not spell
 * out animator names themselves.
 */
#pragma once

#include "creatures/accessors/AccessorBase.h"

namespace QZ::Accessors {

/// The states and parameters of the paper behind windows and tutorial scrolls.
class DialogPaperAnimatorAccess : public AccessorBase {
public:
    State IsDialogPaper_Open{this, "Base Layer.DialogPaper_Open", 0.533f, "DialogPaper_Open"};
    State IsDialogPaper_Close{this, "Base Layer.DialogPaper_Close", 0.283f, "DialogPaper_Close"};
    State IsDialogPaper_Idle{this, "Base Layer.DialogPaper_Idle", 0.533f, "DialogPaper_Idle"};
    State IsDialogPaper_TurnPage{this, "Base Layer.DialogPaper_TurnPage", 0.533f, "DialogPaper_Open"};

    Trigger SetTriggerOpen{this, "TriggerOpen"};
    Trigger SetTriggerClose{this, "TriggerClose"};
    Trigger SetTriggerTurnPage{this, "TriggerTurnPage"};

    // These copies are initialised from the members above, and C++ initialises members in the
    // order of their declaration. They must therefore stay below the states and triggers, or they
    // would read ids that are not yet set.
    const int stateIdDialogPaper_Open = IsDialogPaper_Open.id;
    const int stateIdDialogPaper_Close = IsDialogPaper_Close.id;
    const int stateIdDialogPaper_Idle = IsDialogPaper_Idle.id;
    const int stateIdDialogPaper_TurnPage = IsDialogPaper_TurnPage.id;
    const int paramIdTriggerOpen = SetTriggerOpen.id;
    const int paramIdTriggerClose = SetTriggerClose.id;
    const int paramIdTriggerTurnPage = SetTriggerTurnPage.id;
};

}  // namespace QZ::Accessors
