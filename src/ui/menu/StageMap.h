#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/windows/Interfaces.h"
#include "engine/Engine.h"
#include "foundation/singletons/SingletonMonoBehavior.h"
#include "keys/FastKey.h"
#include "keys/PlayerEventKey.h"
#include "keys/StageKey.h"

namespace engine {
class Button;
}

namespace QZ::System {
class FastTravelModel;
}

namespace QZ::UI {

class DialogBoxController;
class InGameUIController;

struct StageMapSet {
    static void Describe(engine::Schema<StageMapSet>& schema);

    ::StageKey StageKey = ::StageKey::NoSet;
    engine::Ref<engine::Object> StageMap;
    engine::Ref<engine::Object> StageCylinder;  ///< may be absent
};

/// Shows the map of the current stage, and only that one.
class StageMapManager : public TembrikLibrary::SingletonMonoBehavior<StageMapManager> {
public:
    static void Describe(engine::Schema<StageMapManager>& schema);

    void SetStageMap();

private:
    void Start() override;

    std::vector<StageMapSet> _stageMapSetList;
};

/// The point of the stage that the middle of its map shows.
class StageMapCenterAnchor : public engine::Component {
public:
    static void Describe(engine::Schema<StageMapCenterAnchor>& /*schema*/) {}
};

/// A fast-travel point as the layout sees it: where it lies from the map's centre, and the button made for it.
struct FastTravelData {
    engine::Vec2 Pos{};  ///< world units east and north of the centre
    engine::Ref<engine::Object> Button;
    FastKey Key = FastKey::NoSet;
};

/// How a stage's map is laid over the world: world positions reach the map through these offsets.
///
/// While a map is being drawn, `DoMapTransfer` puts a copy of the template button on every fast-travel point of the
/// stage's scene, and moves them again whenever an offset changes, until `Disconnect` leaves them where they are. The
/// game reads only the offsets.
class MapTransferManager : public TembrikLibrary::SingletonMonoBehavior<MapTransferManager> {
public:
    static void Describe(engine::Schema<MapTransferManager>& schema);
    /// Where the ground-plane offset `d` from the map's centre lies on a map below `parent`, at `scale` map units to
    /// the world's one.
    static engine::Vec3 MapPosition(engine::Vec2 d, float scale, const engine::Transform& parent);

    float OffsetScale() const { return _offsetScale; }
    const engine::Vec3& OffsetPos() const { return _offsetPos; }
    const engine::Vec3& OffsetRot() const { return _offsetRot; }
    /// Each moves the laid-out buttons along while they are still tied to their points.
    void SetOffsetScale(float scale);
    void SetOffsetPos(const engine::Vec3& position);
    void SetOffsetRot(const engine::Vec3& degrees);

    /// Lays the buttons out afresh: drops the old ones, finds the points, makes a button for each and places it.
    void DoMapTransfer();
    /// Destroys every laid-out button and forgets the points.
    void ResetAll();
    /// Throws when two points of the scene share a key, or when the scene has no centre for the map.
    void FindFastTravelPoints();
    void DiployFastTravelButton();
    void UpdatePos();
    /// Leaves the buttons where they are, no longer tied to their points.
    void Disconnect();

    const std::map<FastKey, FastTravelData>& FastTravelPoints() const { return _fastTravelPointDict; }
    bool IsAdjusting() const { return _enableAdjustment; }

private:
    std::string _sceneName;
    engine::Ref<engine::Object> _fastTravelButton;
    engine::Ref<engine::Object> _buttonParent;
    float _offsetScale = 1.0f;
    engine::Vec3 _offsetPos{};
    engine::Vec3 _offsetRot{};  ///< degrees
    std::map<FastKey, FastTravelData> _fastTravelPointDict;
    bool _enableAdjustment = false;
};

struct PlayerIconOffsetSet {
    static void Describe(engine::Schema<PlayerIconOffsetSet>& schema);

    ::StageKey StageKey = ::StageKey::NoSet;
    float Offset = 0.0f;  ///< map units to the world's one
};

/// Puts the player's mark on the map where the rig stands, its arrow turned as the view was.
class PlayerIconController : public engine::Component {
public:
    static void Describe(engine::Schema<PlayerIconController>& schema);

    /// Hides the mark in a stage that has no map to put it on.
    void AdjustPlayerIconOnMap();

private:
    engine::Ref<engine::Object> _playerIconArrowA;
    engine::Ref<engine::Object> _playerIconArrowB;
    std::vector<PlayerIconOffsetSet> _playerIconOffsetSetList;
};

/// The page of the menu that holds the map.
class FastTravelPageController : public engine::Component {
public:
    static void Describe(engine::Schema<FastTravelPageController>& /*schema*/) {}
};

/// A fast-travel point on the map. An opened one takes the player there once the dialog has been answered.
class FastTravelButton : public engine::Component, public IUpdatableContent {
public:
    static void Describe(engine::Schema<FastTravelButton>& schema);

    std::shared_ptr<System::FastTravelModel> FastTravelModel() const;

    void OnUpdate() override;
    void ConfirmDoFastTravel();
    void DoFastTravel();
    void ReceiveEventMoveEnd(PlayerEventKey id);
    void SetIngameUIController(InGameUIController* controller) { _ingameUIController = controller; }
    void SetKey(FastKey key) { _key = key; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void LateUpdate() override;
    engine::Routine TravelInStage();
    engine::Routine TravelToStage(std::string sceneName);
    void CloseDialogAndMenu();

    engine::Ref<DialogBoxController> _dialogBox;  ///< the menu's, given where the map is placed in it
    FastKey _key{};
    engine::Ref<engine::Button> _button;
    engine::Ref<InGameUIController> _ingameUIController;
    bool _isListeningMoveEnd = false;
    /// Shown while the dialog asks about this point, so that "this mushroom" is the one marked on the map.
    engine::Ref<engine::Object> _chosenMark;
    bool _isAsking = false;
};

}  // namespace QZ::UI
