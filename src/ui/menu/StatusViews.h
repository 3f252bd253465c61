#pragma once

#include <memory>
#include <vector>

#include "core/progress/ArchievedAreaKey.h"
#include "core/progress/StageDataModel.h"
#include "core/windows/Interfaces.h"
#include "engine/Engine.h"
#include "keys/StageKey.h"

namespace engine {
class Text;
}

namespace QZ::UI {

class StageTexts;

/// Shows treasures got of all, creatures released of all, and the crystals held.
class StatusViewController : public engine::Component, public IUpdatableContent {
public:
    static void Describe(engine::Schema<StatusViewController>& schema);

    void OnUpdate() override;
    virtual void UpdateTreasureStatusView() {}
    virtual void UpdateCrystalStatusView() {}
    virtual void UpdateEloiStatusView() {}
    virtual void UpdateOthers() {}

protected:
    /// A copy of the current stage's model, taken at the first use and kept.
    const System::StageDataModel& StageDataModel();
    static void Show(const engine::Ref<engine::Text>& text, int value);

    engine::Ref<engine::Text> _totalTreasureValueText;
    engine::Ref<engine::Text> _hasGotTreasureValueText;
    engine::Ref<engine::Text> _totalEloiValueText;
    engine::Ref<engine::Text> _hasReleasedEloiValueText;
    engine::Ref<engine::Text> _currentCrystalValueText;

private:
    std::shared_ptr<System::StageDataModel> _stageDataModel;
};

/// The current stage's counts, with its name and number.
class InGameStatusViewController : public StatusViewController {
public:
    static void Describe(engine::Schema<InGameStatusViewController>& schema);

    void UpdateTreasureStatusView() override;
    void UpdateCrystalStatusView() override;
    void UpdateEloiStatusView() override;
    void UpdateOthers() override;

private:
    engine::Ref<engine::Text> _stageNameText;
    engine::Ref<engine::Text> _stageNumText;
    engine::Ref<StageTexts> _stageTexts;
};

/// The counts summed over every stage, for the home hub.
class OutGameStatusViewController : public StatusViewController {
public:
    static void Describe(engine::Schema<OutGameStatusViewController>& schema);

    void UpdateTreasureStatusView() override;
    void UpdateCrystalStatusView() override;
    void UpdateEloiStatusView() override;

private:
    const std::vector<std::shared_ptr<System::StageDataModel>>& AllStageDataModel();

    std::vector<std::shared_ptr<System::StageDataModel>> _allStageDataModel;
};

struct ArchievedAreaIcon {
    static void Describe(engine::Schema<ArchievedAreaIcon>& schema);

    ::ArchievedAreaKey ArchievedAreaKey{};
    engine::Ref<engine::Object> ArchievedAreaObject;  ///< the cover of that area on the map
};

struct ArchievedAreaIconSet {
    static void Describe(engine::Schema<ArchievedAreaIconSet>& schema);

    ::StageKey StageKey = ::StageKey::NoSet;
    std::vector<ArchievedAreaIcon> ArchievedAreaIconList;
};

/// Covers each area of the current stage's map until it has been explored.
class ArchievedAreaIconController : public engine::Component, public IUpdatableContent {
public:
    static void Describe(engine::Schema<ArchievedAreaIconController>& schema);

    void OnUpdate() override;

private:
    std::vector<ArchievedAreaIconSet> _archievedAreaIconSetList;
};

}  // namespace QZ::UI
