#pragma once

#include "engine/Engine.h"
#include "keys/GimmickFlagKey.h"

namespace QZ::Gimmick::Resolver {

/// Records in the player's progress that a puzzle is solved, or no longer is.
class GimmickResolveSwitcher : public engine::Component {
public:
    static void Describe(engine::Schema<GimmickResolveSwitcher>& schema);

    /// Changes nothing in the scene: the resolvers act on the flag when the stage is next loaded.
    void ResolveGimmick(bool resolved);

private:
    GimmickFlagKey _gimmickKey = GimmickFlagKey::NoSet;
};

}  // namespace QZ::Gimmick::Resolver
