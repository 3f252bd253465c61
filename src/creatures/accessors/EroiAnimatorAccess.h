/*
 * Ties a captive's animator states and triggers to members that can be called. Each State adds its
 * row to the base class's list as it is constructed, which works because the base is built first.
 */
#pragma once

#include "creatures/accessors/AccessorBase.h"

namespace QZ::Accessors {

/// The states and parameters of a captive.
class EroiAnimatorAccess : public AccessorBase {
public:
    // The space after the dot is part of the name; removing it would ask for another state.
    State Is_Restraint{this, "Base Layer. Restraint", 2.483f};
    State IsBitten{this, "Base Layer.Bitten", 0.983f};
    State IsFly{this, "Base Layer.Fly", 0.25f};
    State IsDelighted{this, "Base Layer.Delighted", 4.333f};
    State IsAscension{this, "Base Layer.Ascension", 0.5f};
    State IsSurprise{this, "Base Layer.Surprise", 0.0f, ""};

    Trigger SetRestraintTrigger{this, "RestraintTrigger"};
    Trigger SetBittenTrigger{this, "BittenTrigger"};
    Trigger SetFlyTrigger{this, "FlyTrigger"};
    Trigger SetDelightTrigger{this, "DelightTrigger"};
    Trigger SetAscensionTrigger{this, "AscensionTrigger"};
    Trigger SetSurpriseTrigger{this, "SurpriseTrigger"};

    // Members are initialised in declaration order, so these copies must stay below the states and
    // triggers they read.
    const int stateId_Restraint = Is_Restraint.id;
    const int stateIdBitten = IsBitten.id;
    const int stateIdFly = IsFly.id;
    const int stateIdDelighted = IsDelighted.id;
    const int stateIdAscension = IsAscension.id;
    const int stateIdSurprise = IsSurprise.id;
    const int paramIdRestraintTrigger = SetRestraintTrigger.id;
    const int paramIdBittenTrigger = SetBittenTrigger.id;
    const int paramIdFlyTrigger = SetFlyTrigger.id;
    const int paramIdDelightTrigger = SetDelightTrigger.id;
    const int paramIdAscensionTrigger = SetAscensionTrigger.id;
    const int paramIdSurpriseTrigger = SetSurpriseTrigger.id;
};

}  // namespace QZ::Accessors
