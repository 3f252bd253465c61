#pragma once

#include <string>
#include <vector>

#include "core/windows/ActivatorBase.h"
#include "foundation/singletons/SingletonMonoBehavior.h"
#include "keys/PlayerEventKey.h"
#include "keys/SceneDef.h"
#include "snake/pointer/IInGameMenu.h"

namespace engine {
class Button;
class Scene;
class Text;
enum class LoadMode;
}  // namespace engine

namespace QZ::UI {

class DialogBoxController;
class InGameStatusViewController;
class OptionBoxController;
class PlayerIconController;
class UICanvasAdjuster;
class InGameUIController;
class MenuBoxController;

/// Decides whether the app button may open or close the menu. Moves, the reticle and the scene's locks switch it.
class InGameUIManager : public TembrikLibrary::SingletonMonoBehavior<InGameUIManager>, public IInGameMenu {
public:
    enum class LockStatus { Free, EnableLock, DisableLock };

    static void Describe(engine::Schema<InGameUIManager>& schema);

    InGameUIController& GetInGameUIController() const { return *_inGameUIController; }
    bool IsEnableInGameUI() const { return _isEnableInGameUI; }
    LockStatus GetLockStatus() const { return _lockStatus; }

    bool IsOpen() const override;
    void EnableInGameUI() override;
    void DisableInGameUI() override;
    void SetLockStatus(LockStatus status);
    void PushInGameUIActivateButton();

private:
    void OnAwake() override { BecomeCurrentMenu(); }
    void Start() override;
    void OnDestroy() override;
    void InitializeSignboard();
    void DisableInGameUIHandler(PlayerEventKey id);
    void EnableInGameUIHandler(PlayerEventKey id);
    void RunPendingEnable();

    engine::Ref<InGameUIController> _inGameUIController;
    bool _isEnableInGameUI = true;
    LockStatus _lockStatus = LockStatus::Free;
    /// Set when a second disable has stopped listening for the end of moves; it listens again at the next enabling.
    bool _isMoveEndDetached = false;
};

/// Opens the menu on its canvas in an area of its own, with the world standing still, and closes it again.
class InGameUIController : public ActivatorBase {
public:
    static constexpr float kMenuAreaHeight = 150.0f;
    static constexpr float kMenuAreaDepth = 1000.0f;
    static constexpr float kMenuFarClip = 600.0f;

    static void Describe(engine::Schema<InGameUIController>& schema);

    bool IsOpen() const { return _isOpen; }
    /// `callback` may be empty; it runs once the rig stands in the menu's area.
    void OpenInGameUI(engine::Callback callback = {});
    /// Fades the rig back to where it stood, and closes.
    void CloseInGameUI();
    /// Closes at once and leaves the rig where it is, for whoever moves it or leaves the scene.
    void CloseInGameUIImpl();
    void CloseInGameUIImmediate() { CloseInGameUIImpl(); }
    /// Refreshes every active view of the canvas.
    void UpdateAll();

protected:
    void Initialize() override;

private:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;
    engine::Routine CloseNextFrame();
    void OnSceneLoaded(engine::Scene& scene, engine::LoadMode mode);
    void FadeAndMove(const engine::Vec3& position, engine::Callback callback);
    void OnArrivedInMenuArea();
    void CloseAllPopUpBox();

    float _fadeOutDuration = 0.2f;  ///< unscaled seconds, as are the next two
    float _fadeWaitDuration = 0.1f;
    float _fadeInDuration = 0.2f;
    engine::Ref<MenuBoxController> _menuBoxController;
    engine::Ref<OptionBoxController> _optionBoxController;
    engine::Ref<UICanvasAdjuster> _adjuster;
    engine::Vec3 _cachedPlayerPos{};
    std::vector<engine::Ref<IPopUpBox>> _popUpBoxList;
    bool _isInitialized = false;
    engine::Ref<PlayerIconController> _playerIconController;
    bool _isBackupFog = false;
    float _backupFarClip = 0.0f;
    bool _isOpen = false;
    engine::Callback _openedCallback;
};

/// The menu's first page: the stage's status, and the way back to the game.
class MenuBoxController : public ActivatorBase, public IPopUpBox, public IUpdatableContent {
public:
    static void Describe(engine::Schema<MenuBoxController>& schema);

    void Open() override;
    void Close() override;
    void ForceClose() override;
    bool IsOpen() const override { return _isOpen; }
    void OnUpdate() override { UpdateContent(); }
    void UpdateContent();

private:
    void OnCreate() override;
    void Start() override;

    engine::Ref<engine::Text> _closeText;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<InGameUIController> _inGameUiController;
    engine::Ref<InGameStatusViewController> _inGameStatusViewController;
    bool _isOpen = false;
};

/// How the controller works, page by page.
class HelpBoxController : public ActivatorBase, public IPopUpBox {
public:
    static void Describe(engine::Schema<HelpBoxController>& schema);

    void Open() override;
    void Close() override;
    void ForceClose() override;
    bool IsOpen() const override { return _isOpen; }
    void UpdateTexts();

private:
    void OnCreate() override;

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Text> _closeText;
    engine::Ref<engine::Text> _howtoText;
    engine::Ref<engine::Text> _actionText;
    engine::Ref<engine::Text> _cameraText;
    engine::Ref<engine::Text> _menuText;
    engine::Ref<engine::Text> _recenterText;
    engine::Ref<engine::Text> _normalText;
    engine::Ref<engine::Text> _releaseText;
    engine::Ref<engine::Text> _extendText;
    engine::Ref<engine::Text> _shrinkText;
    engine::Ref<engine::Text> _biteText;
    bool _isOpen = false;
};

/// Opens the help box when the button on its object is clicked.
class HelpButton : public engine::Component {
public:
    static void Describe(engine::Schema<HelpButton>& schema);

    void OpenHelpBox();

private:
    void Start() override;

    engine::Ref<HelpBoxController> _helpBoxController;
};

/// Asks, and then leaves the stage for home.
class HomeButton : public engine::Component {
public:
    static void Describe(engine::Schema<HomeButton>& schema);

    void ConfirmBackHome();
    void BackHome();
    void FadeOutHandler();

private:
    void Start() override;

    engine::Ref<DialogBoxController> _dialobBox;
    engine::Ref<InGameUIController> _inGameUiController;
    SceneIndexDef _homeSceneName = SceneIndexDef::GameScene0;
};

}  // namespace QZ::UI
