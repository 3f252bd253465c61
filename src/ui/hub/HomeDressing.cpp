/*
 * Dresses the home scene to match stored progress. Each manager finds all the pieces of its kind
 * and initialises them; each piece then reads its own model from the store and takes one of two
 * states. Showing or hiding a piece switches its whole target list at once.
 */
#include "ui/hub/HomeDressing.h"

#include "core/progress/ProgressModels.h"
#include "core/progress/StageDataModel.h"
#include "foundation/models/ModelAllocator.h"

using namespace engine;
using namespace QZ::System;

namespace QZ::Home {
namespace {

void SwitchAll(const std::vector<Ref<Object>>& targets, bool shown) {
    for (const Ref<Object>& target : targets) SetActive(target, shown);
}

}  // namespace

void HomeGimmick::Describe(Schema<HomeGimmick>& schema) {
    schema.Field("_stageKey", &HomeGimmick::_stageKey).Field("_targets", &HomeGimmick::_targets);
}

// The enum's name is the model's id, so renaming a key makes this read a different model.
void HomeGimmick::Initialize() {
    if (ModelAllocator::GetOrCreateModel<StageDataModel>(EnumName(_stageKey))->IsCleared) {
        Cleared();
    } else {
        UnCleared();
    }
}

void HomeGimmick::Show(bool shown) {
    SwitchAll(_targets, shown);
}

void ReleasedEloi::Describe(Schema<ReleasedEloi>& schema) {
    schema.Field("_eloiKey", &ReleasedEloi::_eloiKey).Field("_targets", &ReleasedEloi::_targets);
}

// Works as HomeGimmick does, but reads the release flag from an EloiModel.
void ReleasedEloi::Initialize() {
    if (ModelAllocator::GetOrCreateModel<EloiModel>(EnumName(_eloiKey))->HasReleased) {
        Release();
    } else {
        UnRelease();
    }
}

void ReleasedEloi::Show(bool shown) {
    SwitchAll(_targets, shown);
}

void HomeGimmickManager::Describe(Schema<HomeGimmickManager>& /*schema*/) {}

// The list is replaced, not added to, so a repeated call leaves no duplicates.
void HomeGimmickManager::Initialize() {
    _isInitialized = true;
    _homeGimmicks = FindComponents<HomeGimmick>();
    for (const Ref<HomeGimmick>& piece : _homeGimmicks) piece->Initialize();
}

void ReleasedEloiManager::Describe(Schema<ReleasedEloiManager>& /*schema*/) {}

void ReleasedEloiManager::Initialize() {
    _isInitialized = true;
    _elois = FindComponents<ReleasedEloi>();
    for (const Ref<ReleasedEloi>& eloi : _elois) eloi->Initialize();
}

}  // namespace QZ::Home
