/*
 * Brings solved puzzles back into their solved state once the stage is ready. The manager looks up
 * each identity's progress and has the solved ones run their resolvers. `ResolveGimmick` itself
 * does not check the flag.
 */
#include "gimmicks/resolving/GimmickIdentity.h"

#include "core/progress/ProgressModels.h"
#include "core/stage/StageManager.h"
#include "gimmicks/resolving/GimmickResolver.h"

using namespace engine;
using namespace QZ::System;

namespace QZ::Gimmick::Resolver {

void GimmickIdentity::Describe(Schema<GimmickIdentity>& schema) {
    schema.Field("_gimmickFlagKey", &GimmickIdentity::_gimmickFlagKey)
        .Operation("ResolveGimmick", &GimmickIdentity::ResolveGimmick);
}

void GimmickIdentity::ResolveGimmick() const {
    Log::Info("<color=yellow>Resolving key is {}</color>", EnumName(_gimmickFlagKey));
    for (const auto& resolver : GetComponentsInChildren<IGimmickResolver>(Inactive::Include)) {
        Log::Info("Resolve to {}", resolver->CachedTrans().GetObject().Path());
        resolver->Resolve();
    }
}

void GimmickResolverManager::Start() {
    StageManager::Instance()->OnReady.Add(this, &GimmickResolverManager::ResolveAllGimmicks);
}

void GimmickResolverManager::ResolveAllGimmicks() {
    for (const auto& identity : FindComponents<GimmickIdentity>(Inactive::Include)) {
        // The enumerator's name is the key, the same one `GimmickResolveSwitcher` writes under, so
        // both must keep using it. A puzzle with no model counts as unsolved.
        const auto model = ModelAllocator::TryGetModel<GimmickDataModel>(EnumName(identity->GetGimmickFlagKey()));
        if (model && model->HasResolved) identity->ResolveGimmick();
    }
}

}  // namespace QZ::Gimmick::Resolver
