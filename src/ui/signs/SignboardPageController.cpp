/*
 * Shows signs' pages on one shared panel, which moves to the anchor of the sign being read.
 * Opening loads the texts and turns to page 0; each further turn goes through TurnTo, which tells
 * the listeners first and then sets text and frame. The frame set there also chooses the voice and
 * the closing sound, so those must come after the turn. An interruption replaces the page turn
 * with an action and hides the panel until it is disarmed. Pages that have been shown are written
 * to the player's saved data.
 */
#include "ui/signs/SignboardPageController.h"

#include "core/hub/SystemManager.h"
#include "core/progress/UserDataModel.h"
#include "core/save/AutoSaveManager.h"
#include "creatures/framework/PelmuVoiceController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/models/ModelAllocator.h"
#include "ui/signs/Signboard.h"

using namespace engine;
using namespace QZ::System;

namespace QZ::UI {
namespace {

constexpr std::string_view kPlaceholder = "{X}";
constexpr float kTalkBlendTime = 0.5f;

// The early return keeps the saved list free of duplicates and avoids a save each time a known
// page is shown again.
void MarkRead(StringKey key) {
    if (SignboardPageController::HasRead(key)) return;
    const auto user = ModelAllocator::GetOrCreateModel<UserDataModel>();
    user->AlreadyReadStringKeyList.push_back(static_cast<int>(key));
    user->Apply();
    AutoSaveManager::Instance()->Save(false);
}

}  // namespace

void TextBoxManager::Describe(Schema<TextBoxManager>& schema) {
    schema.Required("_image", &TextBoxManager::_image)
        .Required("_textBoxSpriteList", &TextBoxManager::_textBoxSpriteList);
}

void TextBoxManager::UpdateFrame(FrameType frame) {
    // Throws if the list has no sprite for the frame. SetTextBoxImage filters out None before
    // calling this.
    _image->SetSprite(_textBoxSpriteList.at(static_cast<std::size_t>(frame)));
}

void SignboardPageController::Describe(Schema<SignboardPageController>& schema) {
    schema.Base<ActivatorBase>()
        .Required("_text", &SignboardPageController::_text)
        .Required("_nextButton", &SignboardPageController::_nextButton)
        .Required("_closeButton", &SignboardPageController::_closeButton)
        .Required("_interuptionButton", &SignboardPageController::_interuptionButton)
        .Required("_textBoxManager", &SignboardPageController::_textBoxManager)
        .Field("_fastTravelDialogBoxController", &SignboardPageController::_fastTravelDialogBoxController)
        .Event("OnPageChange", &SignboardPageController::OnPageChange);
}

bool SignboardPageController::HasRead(StringKey key) {
    const auto user = ModelAllocator::GetOrCreateModel<UserDataModel>();
    return std::ranges::count(user->AlreadyReadStringKeyList, static_cast<int>(key)) > 0;
}

float SignboardPageController::ReadingScale(const Transform& anchor) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return 1.0f;
    const Vec3 apart = anchor.Position() - camera->GetTransform().Position();
    // Height is ignored. At 4 units the scale is 4 / 8 = 0.5; at 1 unit 0.125 is raised to 0.25;
    // from 8 units on it stays 1.
    return std::clamp(std::hypot(apart.x, apart.z) / kNearestReading, kSmallestPage, 1.0f);
}

void SignboardPageController::Start() {
    _nextButton->OnClick.Add(this, &SignboardPageController::Next);
    _pelmuVoiceController = GetComponent<Pelmu::PelmuVoiceController>();
}

void SignboardPageController::Open(Signboard& signboard, std::vector<StringKey> stringKeyList, Transform& anchor) {
    GetTransform().SetPose(anchor.Position(), anchor.Rotation());
    GetTransform().SetParent(&anchor);
    // Dividing by the anchor's own scale cancels what the panel inherits as its child. With a
    // reading scale of 0.5 under an anchor scaled by 2, the local scale is 0.25 and the page still
    // appears at 0.5.
    GetTransform().SetLocalScale(Vec3(ReadingScale(anchor)) / anchor.WorldScale());
    // Set before the first turn, because the talk animation and the button checks read it.
    _signboard = &signboard;

    LoadTexts(std::move(stringKeyList));
    // With no pages there is nothing to turn to, and LoadTexts has already put the fallback text
    // up.
    if (!_textList.empty()) TurnTo(0);
    _closeButton->OnClick.Add(&signboard, &Signboard::CloseSignboardPage);
    // Zero pages and one page both get the close button at once.
    ShowButtons(_textList.size() < 2);
    SetTrigger("OpenTrigger");
    for (const StringKey key : _stringKeyList) MarkRead(key);

    ActivateObjects();
    PostSystemEvent(SystemEventKey::TalkStart);
    PlaySound(SoundKey::SE_UI_SPEECH_OPEN);
    PlayVoice();
    _isOpen = true;
}

void SignboardPageController::Next() {
    if (IsLastPage() || (_signboard && _signboard->IsAsking()) ||
        (_fastTravelDialogBoxController && _fastTravelDialogBoxController->IsOpen()))
        return;
    // The turn comes before the buttons and the voice, which depend on the new index and frame.
    // The guard above also keeps the index inside the text list.
    TurnTo(_currentIdx + 1);
    SetTrigger("NextTrigger");
    ShowButtons(IsLastPage());
    PlayVoice();
    PlaySound(SoundKey::SE_UI_SPEECH_NEXT);
    PostSystemEvent(SystemEventKey::TalkNext);
}

void SignboardPageController::Close() {
    if (_signboard) {
        // Without this, closing a later sign from the button would call this sign as well.
        _closeButton->OnClick.Remove(_signboard.Get(), &Signboard::CloseSignboardPage);
        SetTrigger("CloseTrigger");
    }
    GetTransform().SetParent(nullptr);
    GetTransform().SetLocalScale(Vec3(1.0f));
    DeactivateObjects();
    _isOpen = false;
    PostSystemEvent(SystemEventKey::TalkEnd);
    // The frame last applied decides the sound: a Default frame closes like a board, others like
    // speech.
    PlaySound(_prevFrameType != FrameType::Default ? SoundKey::SE_UI_SPEECH_CLOSE : SoundKey::SE_UI_BOARD_CLOSE);
    // Raised last, so listeners find the panel already closed and detached.
    OnClose();
}

void SignboardPageController::EnableInteruption(Callback callback) {
    // Reaching the page again after a forced close arms it again, and must not make a purchase run twice.
    if (!_interuption) {
        OnInteruption.Add(this, &SignboardPageController::RunInteruption);
        _interuptionButton->OnClick.Add(this, &SignboardPageController::InteruptionImpl);
    }
    // Replaced even when already armed, so the latest action is the one that runs, while the
    // listeners above are added once.
    _interuption = std::move(callback);
    _interuptionButton->GetObject().SetActive(true);
}

void SignboardPageController::DisableInteruption() {
    _interuptionButton->GetObject().SetActive(false);
    _interuptionButton->OnClick.Clear();
    OnInteruption.Remove(this, &SignboardPageController::RunInteruption);
    _interuption = {};
    // Brings the panel's object back after InteruptionImpl has hidden it.
    Hide(false);
}

void SignboardPageController::InteruptionImpl() {
    OnInteruption();
    // Hiding follows the action, so an action that disarms immediately would have its Hide(false)
    // undone here. The panel returns when DisableInteruption is called later, for instance after a
    // delay.
    Hide(true);
}

void SignboardPageController::RunInteruption() {
    // A copy, since the action may disarm itself.
    if (const Callback action = _interuption) action();
}

void SignboardPageController::OverrideText(std::string_view alternativeText) {
    for (std::string& text : _textList) {
        // The search resumes behind the inserted text, so a placeholder inside that text is not
        // expanded again. In "Pay {X}" the match is at 4; after inserting "30" the search goes on
        // from 6.
        for (std::size_t at = text.find(kPlaceholder); at != std::string::npos;
             at = text.find(kPlaceholder, at + alternativeText.size())) {
            text.replace(at, kPlaceholder.size(), alternativeText);
        }
    }
}

void SignboardPageController::LoadTexts(std::vector<StringKey> keys) {
    _stringKeyList = std::move(keys);
    _textList.clear();
    for (const StringKey key : _stringKeyList) _textList.push_back(SystemManager::Instance()->String().GetMessage(key));
    // Three texts give 2 and none gives -1, which makes IsLastPage true for an empty sign. This
    // also discards an end set earlier through SetEndNum.
    _lastIndex = static_cast<int>(_textList.size()) - 1;
    if (_textList.empty()) {
        Log::Error("{}", kNoText);
        _text->SetText(kNoText);
    }
}

void SignboardPageController::TurnTo(int index) {
    _currentIdx = index;
    OnPageChange(index);
    // Reads the field, not the parameter, because a listener may have moved the index during the
    // signal. The frame below follows the same index.
    SetText(_currentIdx);
    SetTextBoxImage();
}

void SignboardPageController::SetText(int index) {
    _text->SetText(_textList.at(index));
    // The key list runs parallel to the text list, so the checked access above covers this index
    // too.
    MarkRead(_stringKeyList[index]);
}

void SignboardPageController::SetTextBoxImage() {
    const FrameType frame = SystemManager::Instance()->String().GetFrame(_stringKeyList[_currentIdx]);
    // A text without a frame keeps the current one. An unchanged frame, even one left by the
    // previous sign, skips both the sprite and the blend.
    if (frame == FrameType::None || frame == _prevFrameType) return;
    _textBoxManager->UpdateFrame(frame);
    _prevFrameType = frame;
    ChangeTalkAnimation(frame);
}

void SignboardPageController::ChangeTalkAnimation(FrameType frame) const {
    Animator* animator = _signboard->GetAnimator();
    if (animator == nullptr || frame == FrameType::Default) return;
    // Strong blends from 0 to 1 and other frames from 1 to 0, over half a second.
    const float target = frame == FrameType::Strong ? 1.0f : 0.0f;
    TweenValue(*animator, 1.0f - target, target, kTalkBlendTime,
               [animator](float blend) { animator->SetFloat("TalkBlend", blend); });
}

void SignboardPageController::ShowButtons(bool isLastPage) const {
    // A page that asks is answered below it; its arrow would turn nothing.
    const bool isAsking = (_signboard && _signboard->IsAsking()) ||
                          (_fastTravelDialogBoxController && _fastTravelDialogBoxController->IsOpen());
    _nextButton->GetObject().SetActive(!isLastPage && !isAsking);
    _closeButton->GetObject().SetActive(isLastPage);
}

void SignboardPageController::SetTrigger(const char* name) const {
    if (Animator* animator = _signboard->GetAnimator()) animator->SetTrigger(name);
}

void SignboardPageController::PlayVoice() const {
    // The frame has to be up to date, so callers turn the page first. Default frames are silent.
    if (_prevFrameType == FrameType::Default || !_pelmuVoiceController) return;
    _pelmuVoiceController->PlayVoice(_signboard->GetVoiceType(), _prevFrameType);
}

void SignboardPageController::PlaySound(SoundKey key) const {
    SystemManager::Instance()->Sound().PlaySE(key, &GetTransform(), false);
}

}  // namespace QZ::UI
