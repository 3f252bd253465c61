/*
 * Fills the treasure displays from the progress models and counts what the player has found. The
 * manager initializes the displays first; a display gathers its slots, and a slot puts its model
 * in place and tells whether it was found. The signboards come after that, because some of them
 * read these counts.
 */
#include "ui/treasures/CollectedTreasure.h"

#include "core/progress/ProgressModels.h"
#include "core/progress/StageDataModel.h"
#include "engine/render/Renderer.h"
#include "foundation/models/ModelAllocator.h"
#include "ui/signs/Signboard.h"

using namespace engine;
using namespace QZ::System;

namespace QZ::Treasures {

void CollectedTreasurePart::Describe(Schema<CollectedTreasurePart>& schema) {
    schema.Field("_treasureKey", &CollectedTreasurePart::_treasureKey)
        .Field("_uncollectedMat", &CollectedTreasurePart::_uncollectedMat)
        .Field("_resourcePathFormat", &CollectedTreasurePart::_resourcePathFormat);
}

// The key's name finds the row, and the row's resource path goes into the format: with the
// default, a path of `Crown` loads `Treasures/Crown`. When nothing is found there, the error is
// reported, an earlier model stays, and the found state is still updated.
void CollectedTreasurePart::Initialize() {
    const auto model = ModelAllocator::GetOrCreateModel<TreasureDataModel>(EnumName(_treasureKey));
    const std::string path = fmt::format(fmt::runtime(_resourcePathFormat), model->ResourcePath);
    if (const Asset<Template> look = Resources::Find<Template>(path)) {
        if (_treasure) _treasure->Destroy();
        _treasure = &Instantiate(*look, &GetTransform());
        _treasure->GetTransform().SetLocalPosition(kZero);
        _treasure->GetTransform().SetLocalRotation(kIdentity);
    } else {
        ReportError(fmt::format("there is no treasure model '{}'", path));
    }
    if (model->HasGot) {
        _hasGot = true;
    } else {
        Uncollected();
    }
}

// Without a model or a material the slot still counts as not found; just its look stays as it is.
void CollectedTreasurePart::Uncollected() {
    _hasGot = false;
    if (!_treasure || !_uncollectedMat) return;
    if (const auto renderer = _treasure->GetComponentInChildren<Renderer>())
        renderer->SetSharedMaterial(_uncollectedMat);
}

void CollectedTreasure::Describe(Schema<CollectedTreasure>& schema) {
    schema.Field("_stageKey", &CollectedTreasure::_stageKey);
}

void CollectedTreasure::Initialize() {
    ModelAllocator::GetOrCreateModel<StageDataModel>(EnumName(_stageKey));  // which gives its treasures their rows
    _treasureParts.clear();
    for (const Transform* child : GetTransform().Children()) {
        // A slot that is switched off is left out of the total too, so it cannot hold back
        // completion.
        if (!child->GetObject().IsActive()) continue;
        if (const auto part = child->GetObject().GetComponent<CollectedTreasurePart>()) _treasureParts.push_back(part);
    }
    _allPartsNum = static_cast<int>(_treasureParts.size());
    _hasGotPartsNum = 0;
    for (const auto& part : _treasureParts) {
        part->Initialize();
        if (part->HasGot()) ++_hasGotPartsNum;
    }
    // With 4 active slots and 3 found this is false.
    _isComplete = _allPartsNum == _hasGotPartsNum;
}

void CollectedTreasureManager::Describe(Schema<CollectedTreasureManager>& /*schema*/) {}

void CollectedTreasureManager::Initialize() {
    _isInitialized = true;
    _treasures = FindComponents<CollectedTreasure>();
    for (const auto& display : _treasures) display->Initialize();
    // Inactive signboards are included, so one shown later has already been initialized from these
    // counts.
    for (const auto& signboard : FindComponents<UI::Signboard>(Inactive::Include)) signboard->Initialize();
}

}  // namespace QZ::Treasures
