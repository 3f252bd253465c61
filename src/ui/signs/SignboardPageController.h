#pragma once

#include "core/tables/TextDataSets.h"
#include "core/windows/ActivatorBase.h"
#include "core/windows/Interfaces.h"
#include "engine/Engine.h"
#include "keys/SoundKey.h"

namespace engine {
class Button;
class Image;
struct Sprite;
class Text;
}  // namespace engine

namespace QZ::Pelmu {
class PelmuVoiceController;
}

namespace QZ::UI {

class Signboard;

/// Gives the page panel the frame that a text asks for.
class TextBoxManager : public engine::Component {
public:
    static void Describe(engine::Schema<TextBoxManager>& schema);

    void UpdateFrame(FrameType frame);

private:
    engine::Ref<engine::Image> _image;
    std::vector<engine::Asset<engine::Sprite>> _textBoxSpriteList;  ///< indexed by `FrameType`
};

/// The one panel of a scene on which every signboard's pages are shown. It goes to whichever is being read, and keeps
/// the saved record of what has been.
class SignboardPageController : public ActivatorBase {
public:
    /// What a sign with no pages shows.
    static constexpr std::string_view kNoText = "There is no text!";
    /// The horizontal distance, in units, from which a page stands whole in view at its full size.
    static constexpr float kNearestReading = 8.0f;
    /// The least part of its full size that a page read from up close shrinks to.
    static constexpr float kSmallestPage = 0.25f;

    static void Describe(engine::Schema<SignboardPageController>& schema);
    static bool HasRead(StringKey key);

    /// All the pages count as read from here on, whether or not the player turns to them.
    void Open(Signboard& signboard, std::vector<StringKey> stringKeyList, engine::Transform& anchor);
    /// Does nothing on the last page, or while the sign that is open, or the scene's purchase dialog, asks a question.
    void Next();
    void Close();

    /// Shows the interruption button, and has `OnInteruption` run `callback` in place of any earlier one.
    void EnableInteruption(engine::Callback callback);
    void DisableInteruption();
    /// Raises `OnInteruption`, and hides the panel until `DisableInteruption`.
    void InteruptionImpl();
    void Hide(bool enableHide) { GetObject().SetActive(!enableHide); }

    /// Fills in every "{X}" of the pages. The one that is showing stays as it is.
    void OverrideText(std::string_view alternativeText);
    void SetIndex(int index) { _currentIdx = index; }
    void SetEndNum(int num) { _lastIndex = num; }
    int CurrentIdx() const { return _currentIdx; }
    /// True with no pages too, so that a click closes an empty sign.
    bool IsLastPage() const { return _currentIdx >= _lastIndex; }
    bool IsOpen() const { return _isOpen; }
    /// Whether the panel is open on the pages of `signboard`.
    bool IsShowing(const Signboard& signboard) const { return _isOpen && _signboard.Get() == &signboard; }

    /// Before the page is shown: a listener may still move the index.
    engine::Signal<int> OnPageChange;
    engine::Signal<> OnInteruption;
    engine::Signal<> OnClose;

private:
    void Start() override;

    void LoadTexts(std::vector<StringKey> keys);
    void TurnTo(int index);
    void SetText(int index);
    void SetTextBoxImage();
    void ChangeTalkAnimation(FrameType frame) const;
    /// Read from closer than a page is made to be read from, it shrinks toward its anchor, so that it stands whole in
    /// view as it does from there, and no view is turned to the sky to show it.
    static float ReadingScale(const engine::Transform& anchor);
    void ShowButtons(bool isLastPage) const;
    void SetTrigger(const char* name) const;
    void PlayVoice() const;
    void PlaySound(SoundKey key) const;
    void RunInteruption();

    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Button> _nextButton;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _interuptionButton;
    engine::Ref<TextBoxManager> _textBoxManager;
    engine::Ref<IPopUpBox> _fastTravelDialogBoxController;

    engine::Ref<Pelmu::PelmuVoiceController> _pelmuVoiceController;
    engine::Ref<Signboard> _signboard;
    std::vector<StringKey> _stringKeyList;
    std::vector<std::string> _textList;
    int _currentIdx = 0;
    int _lastIndex = -1;
    FrameType _prevFrameType = FrameType::None;  ///< kept from one signboard to the next
    engine::Callback _interuption;
    bool _isOpen = false;
};

}  // namespace QZ::UI
