/*
 * Plays a paper's movements by setting triggers on an animator that is looked up on first use.
 * _isOpen gates them: Open does nothing while it is set, and TurnPage and Close do nothing while
 * it is clear.
 */
#include "core/windows/DialogPaper.h"

#include "core/hub/SystemManager.h"
#include "engine/animation/Animator.h"

using namespace engine;

namespace QZ::UI {

void DialogPaper::Describe(Schema<DialogPaper>& schema) {
    schema.Operation("Open", &DialogPaper::Open)
        .Operation("TurnPage", &DialogPaper::TurnPage)
        .Operation("Close", &DialogPaper::Close);
}

// An animator forgets its state while it is inactive, which would leave an open window without its paper.
void DialogPaper::OnEnable() {
    // The trigger alone is repeated; the sound is left to Open.
    if (_isOpen) GetAnimator()->SetTrigger("TriggerOpen");
}

void DialogPaper::Open() {
    if (_isOpen) return;
    GetAnimator()->SetTrigger("TriggerOpen");
    System::SystemManager::Instance()->Sound().PlaySE(SoundKey::SE_UI_TUTORIAL_POP, &GetTransform(), false);
    _isOpen = true;
}

void DialogPaper::TurnPage() {
    if (_isOpen) GetAnimator()->SetTrigger("TriggerTurnPage");
}

void DialogPaper::Close() {
    if (!_isOpen) return;
    GetAnimator()->SetTrigger("TriggerClose");
    _isOpen = false;
}

const Ref<Animator>& DialogPaper::GetAnimator() {
    // Searched again at each call until one is found, then kept.
    if (!_animator) _animator = GetComponentInChildren<Animator>(Inactive::Include);
    return _animator;
}

}  // namespace QZ::UI
