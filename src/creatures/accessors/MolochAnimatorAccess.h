/*
 * Holds tables of animator states and parameters for three kinds of enemy, one class each, all
 * built on AccessorBase. Constructing a State records its row, InitialiseEventManager later passes
 * the rows on, and calling the member tells whether the state is current. Triggers and floats
 * record no row: they hash their name once and go to the animator at each call. The classes share
 * many names but differ in spelling, lengths and the states they have, so a row cannot be carried
 * from one to another unchecked.
 */
#pragma once

#include <stdexcept>

#include "creatures/accessors/AccessorBase.h"

namespace QZ::Accessors {

/// The states and parameters of a guard.
class UniqueMolochAnimatorAccess : public AccessorBase {
public:
    // The number is the motion's length in seconds; the state is on layer 0 and its motion is
    // named kTake unless a row says otherwise.
    State IsSurprise{this, "Base Layer.Surprise", 3.333f};
    State IsBitten{this, "Base Layer.Bitten", 1.667f};
    State IsReturn{this, "Base Layer.Return", 2.867f};
    State IsReturnEnd{this, "Base Layer.ReturnEnd", 0.033f};
    State IsDown{this, "Base Layer.Down", 1.0f};
    State IsElectricShock{this, "Base Layer.ElectricShock", 1.0f};
    // The last argument replaces kTake, because this state plays a blend tree and not a single
    // take.
    State IsIdle{this, "Base Layer.Idle", 0.917f, kBlendTree};

    // ReturnEnd and Idle have no trigger here, so this class can tell when they are current but
    // cannot ask for them.
    Trigger SetSurpriseTrigger{this, "SurpriseTrigger"};
    Trigger SetReturnTrigger{this, "ReturnTrigger"};
    Trigger SetBittenTrigger{this, "BittenTrigger"};
    Trigger SetDownTrigger{this, "DownTrigger"};
    Trigger SetElectricShockTrigger{this, "ElectricShockTrigger"};
    FloatSetter SetIdleBlend{this, "IdleBlend"};
    // Setter and getter hash the same name and so share one id, which is why a single
    // paramIdIdleBlend serves both. The value is read back from the animator and not kept here.
    FloatGetter GetIdleBlend{this, "IdleBlend"};

    const int stateIdSurprise = IsSurprise.id;
    const int stateIdBitten = IsBitten.id;
    const int stateIdReturn = IsReturn.id;
    const int stateIdReturnEnd = IsReturnEnd.id;
    const int stateIdDown = IsDown.id;
    const int stateIdElectricShock = IsElectricShock.id;
    const int stateIdIdle = IsIdle.id;
    const int paramIdSurpriseTrigger = SetSurpriseTrigger.id;
    const int paramIdReturnTrigger = SetReturnTrigger.id;
    const int paramIdBittenTrigger = SetBittenTrigger.id;
    const int paramIdDownTrigger = SetDownTrigger.id;
    const int paramIdElectricShockTrigger = SetElectricShockTrigger.id;
    const int paramIdIdleBlend = SetIdleBlend.id;

    /// The graph no longer has this parameter: using it is an error.
    const int paramIdBlend = 0;
    // Both setters drop their arguments and reach the throw through GetBlend, so code that calls
    // them compiles but fails when run.
    void SetBlend(float) const { GetBlend(); }
    void SetBlend(float, float, float) const { GetBlend(); }
    float GetBlend() const { throw std::logic_error("the guard's Blend parameter is not implemented"); }
};

/// The states and parameters of a watcher.
class MonitoringMolochAnimatorAccess : public AccessorBase {
public:
    State IsIdle{this, "Base Layer.Idle", 2.583f, kBlendTree};
    State IsElectricShock{this, "Base Layer.ElectricShock", 1.0f};
    // Written with a capital L here and in its trigger, but with a small one in
    // MolochAnimatorAccess.
    State IsOverLooking{this, "Base Layer.OverLooking", 3.0f};
    State IsBitten{this, "Base Layer.Bitten", 1.667f};
    State IsFly{this, "Base Layer.Fly", 0.5f};
    State IsFind{this, "Base Layer.Find", 2.0f};
    State IsSwinging{this, "Base Layer.Swinging", 0.5f};
    State IsDown{this, "Base Layer.Down", 1.0f};
    State IsReturn{this, "Base Layer.Return", 2.867f};
    State IsReturnEnd{this, "Base Layer.ReturnEnd", 0.033f};

    // Called with one value it sets the parameter directly; called with three it also hands a damp
    // time and a delta time to the animator.
    FloatSetter SetIdleBlend{this, "IdleBlend"};
    FloatGetter GetIdleBlend{this, "IdleBlend"};
    Trigger SetIdleTrigger{this, "IdleTrigger"};
    Trigger SetFlyTrigger{this, "FlyTrigger"};
    Trigger SetFindTrigger{this, "FindTrigger"};
    Trigger SetElectricShockTrigger{this, "ElectricShockTrigger"};
    Trigger SetOverLookingTrigger{this, "OverLookingTrigger"};
    Trigger SetBittenTrigger{this, "BittenTrigger"};
    Trigger SetSwingingTrigger{this, "SwingingTrigger"};
    Trigger SetDownTrigger{this, "DownTrigger"};
    Trigger SetReturnTrigger{this, "ReturnTrigger"};

    // IsFly() asks about the current state, while IsFly(hash) just compares: IsFly(stateIdFly) is
    // true whatever is playing.
    const int stateIdIdle = IsIdle.id;
    const int stateIdElectricShock = IsElectricShock.id;
    const int stateIdOverLooking = IsOverLooking.id;
    const int stateIdBitten = IsBitten.id;
    const int stateIdFly = IsFly.id;
    const int stateIdFind = IsFind.id;
    const int stateIdSwinging = IsSwinging.id;
    const int stateIdDown = IsDown.id;
    const int stateIdReturn = IsReturn.id;
    const int stateIdReturnEnd = IsReturnEnd.id;
    const int paramIdIdleBlend = SetIdleBlend.id;
    const int paramIdIdleTrigger = SetIdleTrigger.id;
    const int paramIdFlyTrigger = SetFlyTrigger.id;
    const int paramIdFindTrigger = SetFindTrigger.id;
    const int paramIdElectricShockTrigger = SetElectricShockTrigger.id;
    const int paramIdOverLookingTrigger = SetOverLookingTrigger.id;
    // NameHash is given the name alone, so BittenTrigger has the same id in all three classes; an
    // id does not tell which animator it is meant for.
    const int paramIdBittenTrigger = SetBittenTrigger.id;
    const int paramIdSwingingTrigger = SetSwingingTrigger.id;
    const int paramIdDownTrigger = SetDownTrigger.id;
    const int paramIdReturnTrigger = SetReturnTrigger.id;
};

/// The states and parameters of a plain enemy, which no behaviour drives.
class MolochAnimatorAccess : public AccessorBase {
public:
    // Stands where the other two classes have Idle: this one has no Idle state and no IdleBlend.
    State IsMonitoring{this, "Base Layer.Monitoring", 1.0f};
    State IsBitten{this, "Base Layer.Bitten", 1.667f};
    State IsOverlooking{this, "Base Layer.Overlooking", 3.0f};
    State IsFind{this, "Base Layer.Find", 2.0f};
    State IsFly{this, "Base Layer.Fly", 0.5f};
    State IsSwinging{this, "Base Layer.Swinging", 0.5f};
    State IsDown{this, "Base Layer.Down", 1.0f};
    State IsLookAround{this, "Base Layer.LookAround", 4.167f};
    State IsReturn{this, "Base Layer.Return", 2.867f};
    State IsReturnEnd{this, "Base Layer.ReturnEnd", 0.033f};
    State IsElectricShock{this, "Base Layer.ElectricShock", 1.0f};

    // The order differs from that of the states and may do so, since triggers add no rows. Each
    // state but ReturnEnd has one.
    Trigger SetMonitoringTrigger{this, "MonitoringTrigger"};
    Trigger SetBittenTrigger{this, "BittenTrigger"};
    Trigger SetSwingingTrigger{this, "SwingingTrigger"};
    Trigger SetDownTrigger{this, "DownTrigger"};
    Trigger SetFindTrigger{this, "FindTrigger"};
    Trigger SetFlyTrigger{this, "FlyTrigger"};
    Trigger SetOverlookingTrigger{this, "OverlookingTrigger"};
    Trigger SetLookAroundTrigger{this, "LookAroundTrigger"};
    Trigger SetReturnTrigger{this, "ReturnTrigger"};
    Trigger SetElectricShockTrigger{this, "ElectricShockTrigger"};

    const int stateIdMonitoring = IsMonitoring.id;
    const int stateIdBitten = IsBitten.id;
    const int stateIdOverlooking = IsOverlooking.id;
    const int stateIdFind = IsFind.id;
    const int stateIdFly = IsFly.id;
    const int stateIdSwinging = IsSwinging.id;
    const int stateIdDown = IsDown.id;
    const int stateIdLookAround = IsLookAround.id;
    const int stateIdReturn = IsReturn.id;
    const int stateIdReturnEnd = IsReturnEnd.id;
    const int stateIdElectricShock = IsElectricShock.id;
    const int paramIdMonitoringTrigger = SetMonitoringTrigger.id;
    const int paramIdBittenTrigger = SetBittenTrigger.id;
    const int paramIdSwingingTrigger = SetSwingingTrigger.id;
    const int paramIdDownTrigger = SetDownTrigger.id;
    const int paramIdFindTrigger = SetFindTrigger.id;
    const int paramIdFlyTrigger = SetFlyTrigger.id;
    const int paramIdOverlookingTrigger = SetOverlookingTrigger.id;
    const int paramIdLookAroundTrigger = SetLookAroundTrigger.id;
    const int paramIdReturnTrigger = SetReturnTrigger.id;
    const int paramIdElectricShockTrigger = SetElectricShockTrigger.id;
};

}  // namespace QZ::Accessors
