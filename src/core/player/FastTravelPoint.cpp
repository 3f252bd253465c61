/*
 * Sells a fast-travel point, shows it as open and wraps a jump to it in the long fade. The
 * purchase goes through clones of the point's and the user's models, which change the stored ones
 * only through `Apply`. `ShowOpened` serves both a new purchase and, from `Start`, a point bought
 * earlier; only the purchase adds the burst.
 */
#include "core/player/FastTravelPoint.h"

#include "core/player/Player.h"
#include "core/progress/UserDataModel.h"
#include "core/save/AutoSaveManager.h"
#include "engine/particles/ParticleSystem.h"
#include "snake/travel/MoveInteraction.h"

using namespace engine;

void FastTravelKinoko::Describe(Schema<FastTravelKinoko>& schema) {
    schema.Field("_openParticle", &FastTravelKinoko::_openParticle)
        .Field("_openedParticle", &FastTravelKinoko::_openedParticle)
        .Field("_tutorialUIObj", &FastTravelKinoko::_tutorialUIObj);
}

namespace QZ::System {
namespace {

constexpr float kOpenParticleLife = 7.0f;  ///< seconds

}  // namespace

void FastTravelPoint::Describe(Schema<FastTravelPoint>& schema) {
    schema.Field("_fastKey", &FastTravelPoint::_fastKey)
        .Required("_fastTravelKinoko", &FastTravelPoint::_fastTravelKinoko)
        .Field("_doorObj", &FastTravelPoint::_doorObj)
        .Operation("ReleaseFastTravelPoint", &FastTravelPoint::ReleaseFastTravelPoint);
}

void FastTravelPoint::OnCreate() {
    _moveInteraction = GetComponentInChildren<Action::MoveInteraction>();
}

void FastTravelPoint::Start() {
    if (GetFastTravelModel()->HasReleased) ShowOpened();
}

std::shared_ptr<FastTravelModel> FastTravelPoint::GetFastTravelModel() const {
    return ModelAllocator::GetOrCreateModel<FastTravelModel>(EnumName(_fastKey));
}

void FastTravelPoint::ReleaseFastTravelPoint() {
    {
        const auto lock = ModelAllocator::Lock();  // No save may hold the payment without the purchase.
        const auto point = GetFastTravelModel();
        const auto user = ModelAllocator::GetOrCreateModel<UserDataModel>();
        // With 50 crystals held and a price of 30, 20 remain.
        user->SetCrystalAmount(user->CrystalAmount() - point->UnlockCrystal);
        user->Apply();
        point->HasReleased = true;
        point->Apply();
    }
    // Comes after the block, so both models are applied and the lock is released before the save
    // is asked for.
    AutoSaveManager::Instance()->Save(false);

    ShowOpened();
    if (ParticleSystem* burst = _fastTravelKinoko->OpenParticle()) {
        burst->Play();
        // The burst's object goes after 7 seconds, as a point is opened once.
        burst->GetObject().Destroy(kOpenParticleLife);
    }
}

void FastTravelPoint::ShowOpened() {
    SetActive(_doorObj, false);
    if (ParticleSystem* glow = _fastTravelKinoko->OpenedParticle()) {
        glow->SetPlayOnAwake(true);
        glow->Play();
    }
}

void FastTravelPoint::DoFadeProcess(Callback onFadeOut, Callback onFadeIn) {
    // Captures the mushroom and the callback instead of `this`, because it runs only after the
    // fade out of 2 seconds. The mushroom may be gone by then, so it is tested again. The flag is
    // read after `onFadeOut`, so a callback that sets it also keeps the hint hidden.
    const auto inTheDark = [kinoko = _fastTravelKinoko, onFadeOut = std::move(onFadeOut)] {
        if (onFadeOut) onFadeOut();
        if (kinoko && !ModelAllocator::GetOrCreateModel<UserDataModel>()->HasFastTravelUsed) {
            SetActive(kinoko->TutorialUIObj(), true);
        }
    };
    Player::GetPlayer()->StartLongFade(inTheDark, std::move(onFadeIn));
}

}  // namespace QZ::System
