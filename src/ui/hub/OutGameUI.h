#pragma once

#include <vector>

#include "core/windows/ActivatorBase.h"
#include "foundation/singletons/SingletonMonoBehavior.h"
#include "keys/SceneDef.h"
#include "keys/StageKey.h"
#include "keys/StringKey.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace QZ::System {
class ModelBase;
class StageDataModel;
class UserDataModel;
struct PlayerInteraction;
}  // namespace QZ::System

namespace QZ::UI {

class DialogPaper;
class StageTexts;
class SignboardPageController;
class StageEnterBoxController;
class StageUnlockBoxController;
class ShortageBoxController;
class UIWindowController;

/// The village's board of stages: keeps every view of it up to date with the player's progress, and closes its boxes
/// when the player acts or a signboard turns a page.
class OutGameUIController : public TembrikLibrary::SingletonMonoBehavior<OutGameUIController> {
public:
    static void Describe(engine::Schema<OutGameUIController>& schema);

    void UpdateAll();
    void ClosePopUpBox();

private:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnUpdateHandler(System::ModelBase& model);
    void ReceiveSystemEvent(const System::PlayerInteraction& interaction);
    void OnPageChangeHandler(int index);

    std::vector<engine::Ref<IUpdatableContent>> _updatableContentList;
    bool _hasChanged = false;
    engine::Ref<SignboardPageController> _signboardPageController;
};

/// Shows which stage the enter box is about.
struct StageIconSet {
    static void Describe(engine::Schema<StageIconSet>& schema);

    ::StageKey StageKey = ::StageKey::NoSet;
    engine::Ref<engine::Object> StageIcon;
};

class StageIconController : public engine::Component {
public:
    static void Describe(engine::Schema<StageIconController>& schema);

    void UpdateIcon(StageKey stageKey);

private:
    std::vector<StageIconSet> _iconSetList;
};

/// A stage that is open: its click asks whether to go there.
class StageMoveButton : public engine::Component, public IUpdatableContent {
public:
    static void Describe(engine::Schema<StageMoveButton>& schema);

    void UpdateContent();
    void OnUpdate() override { UpdateContent(); }
    void OpenDialogBox();

private:
    static constexpr float kUnlockPerformanceTime = 1.5f;

    void OnCreate() override;
    void Start() override { UpdateContent(); }
    void FinishUnlockPerformance();

    StageKey _stageKey = StageKey::NoSet;
    SceneIndexDef _sceneName = SceneIndexDef::Splash;
    engine::Ref<StageEnterBoxController> _stageEnterBoxController;
    engine::Ref<engine::Animator> _animtor;
    engine::Ref<engine::Button> _button;
    bool _isPerforming = false;  ///< from the unlock until the button shows
};

/// Asks whether to enter a stage, with its name, number and what has been collected there.
class StageEnterBoxController : public ActivatorBase, public IPopUpBox {
public:
    static void Describe(engine::Schema<StageEnterBoxController>& schema);

    void Open() override;
    void Close() override;
    void ForceClose() override;
    bool IsOpen() const override { return _isOpene; }

    void UpdateContent(StageKey stageKey, SceneIndexDef sceneIndex);
    void UpdateTexts();
    void ChangeScene();
    void FadeOutHandler();

    engine::Signal<> OnOpen;
    engine::Signal<> OnClose;

private:
    void Initialize() override;
    void SetButtonsInteractable(bool interactable);

    engine::Ref<engine::Button> _yesButton;
    engine::Ref<engine::Button> _noButton;
    engine::Ref<engine::Text> _totalTreasuresNumText;
    engine::Ref<engine::Text> _hasGotTreasuresNumText;
    engine::Ref<engine::Text> _totalEloisNumText;
    engine::Ref<engine::Text> _hasReleasedEloisNumText;
    engine::Ref<engine::Object> _completeIcon;
    engine::Ref<engine::Object> _clearIcon;
    engine::Ref<engine::Text> _messageText;
    engine::Ref<engine::Text> _yesText;
    engine::Ref<engine::Text> _noText;
    engine::Ref<engine::Text> _stageNumText;
    engine::Ref<engine::Text> _stageNameText;
    engine::Ref<StageTexts> _stageTexts;
    StageKey _stageKey = StageKey::NoSet;
    SceneIndexDef _sceneIndex = SceneIndexDef::Splash;
    engine::Ref<StageIconController> _stageIconController;
    bool _isOpene = false;
};

/// A stage still shut whose stage before is cleared: shows its price, and its click offers to pay it.
class StageUnlockButton : public engine::Component, public IUpdatableContent {
public:
    static void Describe(engine::Schema<StageUnlockButton>& schema);

    void UpdateContent();
    void OnUpdate() override { UpdateContent(); }
    void OpenDialogBox();

private:
    void OnCreate() override;
    void Start() override { UpdateContent(); }

    StageKey _stageKey = StageKey::NoSet;
    engine::Ref<StageUnlockBoxController> _stageUnlockBoxController;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _text;
};

/// A stage whose stage before is still to be cleared: its row names the island, and a click on it writes on the
/// board's line what opens it, as the row alone would only look dead.
class StageLockedButton : public engine::Component, public IUpdatableContent {
public:
    static void Describe(engine::Schema<StageLockedButton>& schema);

    void UpdateContent();
    void OnUpdate() override { UpdateContent(); }
    void ShowHint();

private:
    void OnCreate() override;
    void Start() override { UpdateContent(); }

    StageKey _stageKey = StageKey::NoSet;
    engine::Ref<engine::Text> _hintText;  ///< the board's line, which the rows share
    StringKey _hintKey = StringKey::UI_STAGE_LOCKED;
    bool _untilOpen = false;  ///< for a stage that no price opens: shown until it is open
    engine::Ref<engine::Button> _button;
};

/// Pays a stage's price from the crystals held, opens it and saves; with too few, hands its paper to the shortage box.
class StageUnlockBoxController : public ActivatorBase, public IPopUpBox {
public:
    static void Describe(engine::Schema<StageUnlockBoxController>& schema);

    void Open() override { ActivateObjects(); }
    void Close() override { DeactivateObjects(); }
    void ForceClose() override { AllDeactivateObjecets(); }
    /// Never set, so the board's closing of boxes leaves this one be.
    bool IsOpen() const override { return _isOpen; }

    void UpdateContent(StageKey stageKey);
    void UpdateTexts();
    void UnlockStage();
    static bool CheckEnoughCrystals(const System::StageDataModel& stage, const System::UserDataModel& user);

private:
    void Initialize() override;

    engine::Ref<engine::Text> _yesText;
    engine::Ref<engine::Text> _noText;
    engine::Ref<engine::Text> _messageText;
    engine::Ref<engine::Text> _unlockCrystalText;
    engine::Ref<engine::Button> _yesButton;
    engine::Ref<engine::Button> _noButton;
    engine::Ref<StageTexts> _stageTexts;
    engine::Ref<ShortageBoxController> _shortageBoxController;
    StageKey _stageKey = StageKey::NoSet;
    engine::Ref<UIWindowController> _uiWindowController;
    engine::Ref<DialogPaper> _dialogPaper;
    bool _isOpen = false;
};

/// Says that the crystals held are too few.
class ShortageBoxController : public ActivatorBase, public IPopUpBox {
public:
    static void Describe(engine::Schema<ShortageBoxController>& schema);

    void Open() override;
    void Close() override;
    void ForceClose() override;
    bool IsOpen() const override { return _isOpen; }

    UIWindowController& GetUIWindowController();
    /// One action, replaced rather than added to.
    engine::Callback OnClose;

private:
    void Initialize() override;

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Text> _closeText;
    engine::Ref<engine::Text> _messageText;
    engine::Ref<UIWindowController> _uiWindowController;
    bool _isOpen = false;
};

}  // namespace QZ::UI
