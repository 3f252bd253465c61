#pragma once

#include <atomic>
#include <memory>

#include "engine/Engine.h"
#include "keys/SceneDef.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace QZ::UI {
class UIWindowController;
}

namespace QZ::System {

/// Runs the title: starts a new record or loads the saved one, then leaves for the first playable scene.
class SaveDataLoadManager : public engine::Component {
public:
    static void Describe(engine::Schema<SaveDataLoadManager>& schema);

    void OnClickNewButton() { CreateNewData(); }
    void OnClickLoadButton();
    void CheckOverwriteYes();
    void CheckOverwriteNo();

    /// Asks first if there is a save to lose.
    void CreateNewData();
    void Load();

private:
    void Start() override;
    void Update() override;
    void CreateRecord();

    SceneIndexDef _newGameScene = SceneIndexDef::Splash;   ///< until the tutorial stage is done
    SceneIndexDef _loadGameScene = SceneIndexDef::Splash;  ///< afterwards
    engine::Ref<engine::Button> _loadGameButton;
    engine::Ref<engine::Text> _countinueText;
    engine::Ref<engine::Text> _newGameText;
    engine::Ref<engine::Text> _contentText;
    engine::Ref<engine::Text> _yesText;
    engine::Ref<engine::Text> _noText;
    engine::Ref<UI::UIWindowController> _selectWindowController;
    engine::Ref<UI::UIWindowController> _dialogWindowController;

    /// Set on the save thread, which can outlive this component.
    std::shared_ptr<std::atomic<bool>> _isReadyToMoveScene = std::make_shared<std::atomic<bool>>(false);
    bool _isTransitioning = false;
};

}  // namespace QZ::System
