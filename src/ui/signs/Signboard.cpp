/*
 * Runs a sign's side of a reading. Opening lends the sign's text keys and anchor to the scene's
 * shared page panel, later clicks are passed on to that panel, and closing gives it back. The
 * panel keeps the page index and the loaded texts, while the sign keeps its key list and the open
 * and interruption flags. The page sounds listen to the panel between open and close, so that
 * pages of other signs do not set them off.
 */
#include "ui/signs/Signboard.h"

#include "core/hub/SystemManager.h"
#include "core/placement/Billboard.h"
#include "engine/animation/Animator.h"
#include "ui/signs/SignboardPageController.h"

using namespace engine;

namespace QZ::UI {

void PageChangeSeSet::Describe(Schema<PageChangeSeSet>& schema) {
    schema.Field("PageIndex", &PageChangeSeSet::PageIndex).Required("SoundKey", &PageChangeSeSet::SoundKey);
}

void Signboard::Describe(Schema<Signboard>& schema) {
    schema.Field("_voiceType", &Signboard::_voiceType)
        .Field("_stringKeyList", &Signboard::_stringKeyList)
        .Required("_anchor", &Signboard::_anchor)
        .Field("_noReadIcon", &Signboard::_noReadIcon)
        .Field("_pageChangeSeSetList", &Signboard::_pageChangeSeSetList)
        .Event("OnClose", &Signboard::OnClose);
}

void Signboard::OnCreate() {
    _billboard = GetComponent<Billboard>();
    _animator = GetComponentInChildren<Animator>();
}

// Looks the panel up on first use and caches it. Inactive objects are searched too, because an
// interruption hides the panel by switching its object off.
SignboardPageController& Signboard::GetSignboardPageController() const {
    if (!_signboardPageController) _signboardPageController = FindComponent<SignboardPageController>(Inactive::Include);
    if (!_signboardPageController) throw std::runtime_error("a signboard needs a page panel in its scene");
    return *_signboardPageController;
}

bool Signboard::IsLastPage() const {
    return GetSignboardPageController().IsLastPage();
}

void Signboard::OpenSignboardPageImpl() {
    SignboardPageController& panel = GetSignboardPageController();
    // Added before the panel opens, since opening turns to page 0 and raises the signal at once;
    // added later, the sound of page 0 would be missed.
    panel.OnPageChange.Add(this, &Signboard::PlaySE);
    panel.Open(*this, _stringKeyList, *_anchor);
    if (_billboard) _billboard->LookAtTargetOneTime();
    _isOpen = true;
    // The panel has just marked the keys as read, so this takes the unread marker away.
    UpdateIcon();
}

void Signboard::NextSignboardPage() {
    GetSignboardPageController().Next();
}

void Signboard::CloseSignboardPageImpl(bool /*forceClose*/) {
    OnClose();
    // The field is tested instead of calling the getter, so closing a sign that never used the
    // panel neither searches for one nor throws.
    if (_signboardPageController) {
        _signboardPageController->Close();
        _signboardPageController->OnPageChange.Remove(this, &Signboard::PlaySE);
    }
    _isOpen = false;
}

void Signboard::DoInteruption() {
    GetSignboardPageController().InteruptionImpl();
}

void Signboard::EnableInteruption(Callback action) {
    GetSignboardPageController().EnableInteruption(WhileAlive(this, std::move(action)));
    _enabledInteruption = true;
}

void Signboard::DisableInteruption() {
    GetSignboardPageController().DisableInteruption();
    _enabledInteruption = false;
}

void Signboard::UpdateStringKeyList(std::vector<StringKey> keys) {
    _stringKeyList = std::move(keys);
    UpdateIcon();
}

void Signboard::UpdateIcon() {
    // The empty test has to come first, as an empty list has no front.
    SetActive(_noReadIcon, !_stringKeyList.empty() && !SignboardPageController::HasRead(_stringKeyList.front()));
}

void Signboard::PlaySE(int pageIndex) {
    // Page indices count from 0. If two entries name the same page, the first one plays.
    const auto set = std::ranges::find(_pageChangeSeSetList, pageIndex, &PageChangeSeSet::PageIndex);
    if (set == _pageChangeSeSetList.end() || set->SoundKey == SoundKey::NoSet) return;
    System::SystemManager::Instance()->Sound().PlaySE(set->SoundKey, &GetTransform());
}

}  // namespace QZ::UI
