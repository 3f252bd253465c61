#pragma once

#include "engine/Engine.h"
#include "keys/GimmickFlagKey.h"

namespace QZ::Gimmick::Resolver {

/// Sits on the root of a puzzle's objects, and names the flag that says whether it is solved.
class GimmickIdentity : public engine::Component {
public:
    static void Describe(engine::Schema<GimmickIdentity>& schema);

    GimmickFlagKey GetGimmickFlagKey() const { return _gimmickFlagKey; }
    /// Runs every resolver on and below it, inactive ones too.
    void ResolveGimmick() const;

private:
    GimmickFlagKey _gimmickFlagKey = GimmickFlagKey::NoSet;
};

/// Puts the solved puzzles of all loaded scenes into their solved state when the stage is ready. A stage has one.
class GimmickResolverManager : public engine::Component {
public:
    void ResolveAllGimmicks();

private:
    void Start() override;
};

}  // namespace QZ::Gimmick::Resolver
