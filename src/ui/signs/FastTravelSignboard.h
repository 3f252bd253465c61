#pragma once

#include "core/windows/ActivatorBase.h"
#include "keys/FastKey.h"
#include "ui/signs/Signboard.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace QZ::System {
class FastTravelPoint;
class FastTravelModel;
}  // namespace QZ::System

namespace QZ::UI {

/// The yes/no beside a travel sign's question, with the crystals the player holds.
class FastTravelDialogBoxController : public ActivatorBase, public IPopUpBox {
public:
    static void Describe(engine::Schema<FastTravelDialogBoxController>& schema);

    void Open() override;
    void Close() override;
    void ForceClose() override;
    bool IsOpen() const override { return _isOpen; }

    void UpDateContent();
    void SelectYes();
    void SelectNo();

    engine::Signal<> OnSelecetYes;
    engine::Signal<> OnSelectNo;

private:
    void Initialize() override;

    engine::Ref<engine::Button> _yesButton;
    engine::Ref<engine::Text> _yesText;
    engine::Ref<engine::Button> _noButton;
    engine::Ref<engine::Text> _noText;
    engine::Ref<engine::Text> _itemText;
    engine::Ref<engine::Text> _crystalText;
    bool _isOpen = false;
};

/// A sign by a travel point that sells its opening. The pages run: an opening, the question (with the dialog), the
/// refusal, the shortage, and the purchase, whose first page opens the point when it is clicked. "{X}" stands for the
/// price on every page after the first. The lesson's variant asks nothing and opens the point on its fifth page.
class FastTravelSignboard : public Signboard {
public:
    static void Describe(engine::Schema<FastTravelSignboard>& schema);

    FastKey GetFastKey() const;
    std::shared_ptr<System::FastTravelModel> GetFastTravelModel() const;

    /// Opens the point, once; nothing when it is open already.
    void UnlockStage();
    bool IsAsking() const override {
        return _fastTravelDialogBoxController && _fastTravelDialogBoxController->IsOpen();
    }

private:
    static constexpr int kTutorialBuyIndex = 4;

    void Start() override;
    void OpenSignboardPageImpl() override;
    void CloseSignboardPageImpl(bool forceClose) override;

    void PageChanged(int index);
    void OpenDialog();
    void SelectYes();
    void SelectNo();
    void FinishRelease();
    void FadeOut();
    FastTravelDialogBoxController& Dialog();

    engine::Ref<System::FastTravelPoint> _fastTravelPoint;
    bool _isForTutorial = false;
    int _selectStartIndex = 1;
    int _notBuyStartIndex = 2;
    int _notBuyEndIndex = 2;
    int _notEnoughStartIndex = 3;
    int _notEnoughEndIndex = 3;
    int _buyStartIndex = 4;
    int _buyEndIndex = 6;
    bool _hasReleased = false;
    bool _isReleasing = false;  ///< from the click that opens the point to the page after it
    engine::Ref<FastTravelDialogBoxController> _fastTravelDialogBoxController;
};

}  // namespace QZ::UI
