#pragma once

#include "engine/Engine.h"
#include "keys/TreasureKey.h"

namespace engine {
class Animator;
}

namespace QZ {
namespace System {
class TreasureDataModel;
}

class FlyingItem;

/// A chest that opens when its lid is bitten and pulled up hard, and whose treasure then flies to the snake. It sits on
/// the object of the lid's bite target.
class Treasure : public engine::Component {
public:
    static void Describe(engine::Schema<Treasure>& schema);

    /// A clone.
    std::shared_ptr<System::TreasureDataModel> GetModel() const;
    /// In this visit or an earlier one.
    bool IsOpened() const { return _isOpened; }
    /// Records and saves the find, and sends the treasure on its way.
    void Open();
    /// Shows the chest as opened and emptied before.
    void HasGot();

    engine::Signal<Treasure&> OnOpened;
    /// The treasure has reached the snake, some seconds after `OnOpened`.
    engine::Signal<Treasure&> OnGot;

private:
    void Start() override;
    void Update() override;

    void SetupTreasure();
    /// Whether the pull is enough, in which case the snake lets go.
    bool CheckOpen() const;
    void Record() const;
    void Launch();
    engine::Routine Grow();
    void OnFlyingCompletedHandler() { OnGot(*this); }

    TreasureKey _treasureID = TreasureKey::NoSet;
    float _needPowerMax = 100.0f;        ///< On the snake's scale of 0..100.
    float _needUpwardPower = 0.4f;       ///< The pull's upward part. At this default a level swing can do.
    float _getAnimationDuration = 3.0f;  ///< seconds
    float _maxScale = 1.0f;
    engine::Ref<FlyingItem> _item;
    engine::Ref<engine::Animator> _cashedAnimator;
    engine::Ref<engine::Object> _staticModel;
    bool _alwaysNoGet = false;  ///< It is closed at every visit.
    std::string _resourcePathFormat = "Treasures/{0}";

    bool _isOpened = false;
    bool _isBiting = false;
    engine::Ref<engine::Transform> _treasureTrans;
};

}  // namespace QZ
