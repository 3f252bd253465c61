/*
 * Passes bites on as touch signals and moves a line of tiles as a chain. Each tile hands a call to
 * its linked part, one step nearer the blank, and the chain ends at the blank, which inherits the
 * empty base versions. `PictPuzzleManager` sets links and pivots between slides.
 */
#include "gimmicks/picture/PictPuzzlePart.h"

#include "engine/render/Renderer.h"
#include "gimmicks/judging/GimmickEventCollider.h"
#include "snake/interactions/BiteInteraction.h"

using namespace engine;

namespace QZ::Gimmick {

void PictPuzzlePart::Describe(Schema<PictPuzzlePart>&) {}

void PictPuzzleBlankPart::Describe(Schema<PictPuzzleBlankPart>& schema) {
    schema.Base<PictPuzzlePart>().Field("_rayLength", &PictPuzzleBlankPart::_rayLength);
}

void PictPuzzleMovePart::Describe(Schema<PictPuzzleMovePart>& schema) {
    schema.Base<PictPuzzlePart>()
        .Field("_touchedMaterial", &PictPuzzleMovePart::_touchedMaterial)
        .Field("_eventCollider", &PictPuzzleMovePart::_eventCollider)
        .Field("_renderer", &PictPuzzleMovePart::_renderer);
}

void PictPuzzleMovePart::OnCreate() {
    _biteInteraction = GetComponent<Action::BiteInteraction>();
    if (!_renderer) _renderer = GetComponentInChildren<Renderer>();
    if (_biteInteraction) {
        _biteInteraction->OnBitten.Add(this, &PictPuzzleMovePart::Bitten);
        _biteInteraction->OnUnBitten.Add(this, &PictPuzzleMovePart::UnBitten);
    }
}

void PictPuzzleMovePart::Active() {
    if (_renderer && _touchedMaterial) {
        _backupMaterial = _renderer->SharedMaterial();
        _renderer->SetSharedMaterial(_touchedMaterial);
    }
    if (PictPuzzlePart* linked = LinkedPart()) linked->Active();
}

void PictPuzzleMovePart::Inactive() {
    // Emptying the backup makes a second call harmless to the material, as when a slide has ended
    // and the bite is released afterwards.
    if (_renderer && _backupMaterial) _renderer->SetSharedMaterial(std::exchange(_backupMaterial, {}));
    if (PictPuzzlePart* linked = LinkedPart()) linked->Inactive();
    // After a slide the manager calls this before it relinks the parts, so the whole line that
    // moved is judged in its new place.
    if (_eventCollider) _eventCollider->Judge();
}

void PictPuzzleMovePart::Move(float t) {
    if (PictPuzzlePart* linked = LinkedPart()) linked->Move(t);
    SlideToward(t);
}

void PictPuzzleMovePart::PreMove(float strength) {
    if (PictPuzzlePart* linked = LinkedPart()) linked->PreMove(strength);
    // The strength is a fraction of the slot: 0.05 shifts the tile by a twentieth, and 0 puts it
    // back.
    SlideToward(strength);
}

void PictPuzzleMovePart::SlideToward(float t) {
    // Both pivots stay fixed during a slide, so `t` gives a position and not a step. With pivots
    // at x = 0 and x = 2, 0.25 puts the tile at 0.5 whatever nudge came before.
    if (const PictPuzzlePart* linked = LinkedPart()) GetTransform().SetPosition(Lerp(Pivot(), linked->Pivot(), t));
}

}  // namespace QZ::Gimmick
