#pragma once

#include "core/hub/EventKeys.h"
#include "core/progress/UserDataModel.h"
#include "keys/PlayerEventKey.h"
#include "ui/tutorial/Tutorial.h"

// Lessons outside the tutorial stage. They start by themselves, and the save remembers that they are done.
namespace QZ::Tutorials {

/// Starts when the stage's opening banner ends, and is cleared by closing the menu.
class MenuTutorial : public Tutorial {
public:
    void ClearTutorial() override;

private:
    void Start() override;
    void ReceiveSystemEvent(SystemEventKey key);
    void ReceivePlayerEvent(PlayerEventKey key);
};

/// Starts at the first arrival at a move point, and is cleared when the talk about fast travel has ended.
class FastTravelTutorial : public Tutorial {
public:
    static void Describe(engine::Schema<FastTravelTutorial>& schema);

    void ClearTutorial() override;

private:
    void Start() override;
    void OnArrived();
    void ReceiveSystemEvent(SystemEventKey key);

    engine::Ref<Action::MoveInteraction> _targetMoveInteraction;
};

/// Keeps its object in view until a flag of the user's model is set.
class UserFlagHint : public engine::Component {
protected:
    using Flag = bool System::UserDataModel::*;

    explicit UserFlagHint(Flag flag) : _flag(flag) {}

private:
    void Start() override;
    void Update() override;

    Flag _flag;
    std::shared_ptr<const System::UserDataModel> _rawUserModel;  ///< the stored one; null once the flag is set
};

/// A hint that lasts until the menu tutorial is done.
class MenuTutorialArrow : public UserFlagHint {
public:
    MenuTutorialArrow() : UserFlagHint(&System::UserDataModel::HasTutorialMenuDone) {}
};

/// A hint that lasts until the first fast travel.
class FastTravelUsedTutorial : public UserFlagHint {
public:
    FastTravelUsedTutorial() : UserFlagHint(&System::UserDataModel::HasFastTravelUsed) {}
};

}  // namespace QZ::Tutorials
