/*
 * Runs a tutorial scroll through one opening and one closing routine. Show fills in the captions
 * and starts Unroll, which waits, switches the object on, triggers the animator and raises
 * OnOpened once the open state has been waited for. Hide stops that routine and starts RollUp,
 * which ends with the object off and OnClosed raised. The handle in _opening ties them together:
 * Start, Show and Hide consult or stop it.
 */
#include "ui/tutorial/TutorialScroll.h"

#include "core/hub/SystemManager.h"
#include "core/text/Captions.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "foundation/routines/EnumeratorExecuteManager.h"
#include "foundation/routines/WaitForAnimation.h"

using namespace engine;
using namespace Tuvesk::Vuvorire::Utility;

namespace QZ::Tutorials {
namespace {

constexpr int kOpenState = NameHash("Base Layer.DialogPaper_Open");
constexpr int kCloseState = NameHash("Base Layer.DialogPaper_Close");

void Fill(const Ref<Text>& text, StringKey key) {
    // With NoSet the text keeps whatever it already holds.
    if (key != StringKey::NoSet) SetCaption(*text, key);
}

}  // namespace

void TutorialScroll::Describe(Schema<TutorialScroll>& schema) {
    schema.Field("_titleKey", &TutorialScroll::_titleKey)
        .Field("_explainKey", &TutorialScroll::_explainKey)
        .Required("_titleText", &TutorialScroll::_titleText)
        .Required("_explainText", &TutorialScroll::_explainText)
        .Field("_showDelay", &TutorialScroll::_showDelay)
        .Field("_shadowObject", &TutorialScroll::_shadowObject)
        .Event("OnOpened", &TutorialScroll::OnOpened)
        .Event("OnClosed", &TutorialScroll::OnClosed)
        .Operation("Show", &TutorialScroll::Show)
        .Operation("Hide", &TutorialScroll::Hide);
}

void TutorialScroll::Start() {
    // Show may come before Start, and switching the object off then would undo the opening.
    if (!_opening) GetObject().SetActive(false);
}

void TutorialScroll::Show() {
    Log::Info("Show scroll [{}]", GetObject().Name());
    Fill(_titleText, _titleKey);
    Fill(_explainText, _explainKey);
    // A second Show starts the delay afresh; without this, two Unrolls would run and OnOpened
    // could be raised twice.
    _opening.Stop();
    _opening = Unroll();
    EnumeratorExecuteManager::Push(_opening);
    System::SystemManager::Instance()->Sound().PlaySE(SoundKey::SE_UI_TUTORIAL_POP, &GetTransform(), false);
}

void TutorialScroll::Hide() {
    // An Unroll still in its delay would otherwise switch the scroll on after it was told to
    // close.
    _opening.Stop();
    StartRoutine(RollUp());
}

Routine TutorialScroll::Unroll() {
    co_await Countdown(_showDelay);
    GetObject().SetActive(true);
    Animator& animator = RequireComponent<Animator>();
    animator.SetTrigger("TriggerOpen");
    co_await WaitForAnimation(&animator, 0, kOpenState);
    OnOpened(*this);
}

Routine TutorialScroll::RollUp() {
    Animator& animator = RequireComponent<Animator>();
    // An open trigger that has not been consumed yet could otherwise unroll the paper again after
    // the close.
    animator.ResetTrigger("TriggerOpen");
    animator.SetTrigger("TriggerClose");
    co_await WaitForAnimation(&animator, 0, kCloseState);
    // This comes before OnClosed, so its listeners find the scroll already off.
    GetObject().SetActive(false);
    OnClosed(*this);
}

void TutorialScroll::SetShadow(bool shown) {
    if (!_shadowObject) Log::Error("巻物に影オブジェクトが設定されていません。");
    SetActive(_shadowObject, shown);
}

}  // namespace QZ::Tutorials
