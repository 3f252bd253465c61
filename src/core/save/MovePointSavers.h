#pragma once

#include <memory>
#include <string>

#include "core/interaction/IMovePointHandler.h"
#include "core/progress/ArchievedAreaKey.h"
#include "engine/Engine.h"

namespace QZ::System {

class ArchievedAreaDataModel;

/// Saves when the player arrives at its move point.
class MoveAutoSaver : public engine::Component, public Action::Events::IMovePointHandler {
public:
    void OnDidArrive(Action::IMoveInteraction& point, Action::IMoveInteraction* previous) override;
};

/// Marks an area as explored when the player sets off for its move point. The next save writes that down.
class ArchievedAreaSaver : public engine::Component, public Action::Events::IMovePointHandler {
public:
    static void Describe(engine::Schema<ArchievedAreaSaver>& schema);

    /// The id of the area's model.
    std::string ID() const;
    /// A clone.
    std::shared_ptr<ArchievedAreaDataModel> GetArchievedAreaDataModel() const;
    bool CheckHasArchieverd() const;
    void SaveArchievedArea();

    void OnWillArrive(Action::IMoveInteraction& point, Action::IMoveInteraction* previous) override;

private:
    ArchievedAreaKey _archievedAreaKey{};
};

}  // namespace QZ::System
