/*
 * Lists the thief's animator states on two layers and the triggers that go with them. The short
 * State form covers layer 0; rows that need another layer or a fifth value spell out the whole
 * StateRecord in braces. Rows are recorded in declaration order as the object is built.
 */
#pragma once

#include "creatures/accessors/AccessorBase.h"

namespace QZ::Accessors {

/// The states and parameters of the treasure thief.
class PelmuAnimatorAccess : public AccessorBase {
public:
    State IsIdle{this, "Base Layer.Idle", 0.5f};
    State IsRunning{this, "Base Layer.Running", 0.5f};
    State IsOut{this, {"Base Layer.Out", 0, kTake, 0.5f, 0.5f}};
    // Has no trigger of its own, unlike the other states here.
    State IsShowFace{this, "Base Layer.ShowFace", 2.0f};
    State IsIn{this, {"Base Layer.In", 0, kTake, 0.5f, 0.5f}};
    State IsLost{this, "Base Layer.Lost", 1.0f};
    State IsRecovery{this, "Base Layer.Recovery", 2.5f};
    // Layer 1 is tested apart from layer 0, so this can be true while IsRunning is true as well.
    State IsAdditive_Layer_Bitten{this, {"Additive Layer.Bitten", 1, kTake, 1.0f}};
    State IsAdditive_Layer_NotAdditive{this, {"Additive Layer.NotAdditive", 1, kTake, 0.5f}};
    State IsAdditive_Layer_Damaged{this, {"Additive Layer.Damaged", 1, kTake, 1.0f}};

    Trigger SetRunningTrigger{this, "RunningTrigger"};
    Trigger SetIdleTrigger{this, "IdleTrigger"};
    // A trigger names a parameter and no layer, though the state it is named after is on layer 1.
    Trigger SetBittenTrigger{this, "BittenTrigger"};
    Trigger SetDamagedTrigger{this, "DamagedTrigger"};
    Trigger SetNotAdditiveTrigger{this, "NotAdditiveTrigger"};
    Trigger SetOutTrigger{this, "OutTrigger"};
    Trigger SetInTrigger{this, "InTrigger"};
    Trigger SetLostTrigger{this, "LostTrigger"};
    Trigger SetRecoveryTrigger{this, "RecoveryTrigger"};

    // Copies of ids set above; moved higher, they would read an id before it is set.
    const int stateIdIdle = IsIdle.id;
    const int stateIdRunning = IsRunning.id;
    const int stateIdOut = IsOut.id;
    const int stateIdShowFace = IsShowFace.id;
    const int stateIdIn = IsIn.id;
    const int stateIdLost = IsLost.id;
    const int stateIdRecovery = IsRecovery.id;
    const int stateIdAdditive_Layer_Bitten = IsAdditive_Layer_Bitten.id;
    const int stateIdAdditive_Layer_NotAdditive = IsAdditive_Layer_NotAdditive.id;
    const int stateIdAdditive_Layer_Damaged = IsAdditive_Layer_Damaged.id;
    const int paramIdRunningTrigger = SetRunningTrigger.id;
    const int paramIdIdleTrigger = SetIdleTrigger.id;
    const int paramIdBittenTrigger = SetBittenTrigger.id;
    const int paramIdDamagedTrigger = SetDamagedTrigger.id;
    const int paramIdNotAdditiveTrigger = SetNotAdditiveTrigger.id;
    const int paramIdOutTrigger = SetOutTrigger.id;
    const int paramIdInTrigger = SetInTrigger.id;
    const int paramIdLostTrigger = SetLostTrigger.id;
    const int paramIdRecoveryTrigger = SetRecoveryTrigger.id;
};

}  // namespace QZ::Accessors
