#pragma once

#include <memory>

#include "core/player/Anchor.h"
#include "core/progress/ProgressModels.h"
#include "keys/FastKey.h"

namespace engine {
class ParticleSystem;
}

/// Holds the parts of a fast-travel point's mushroom.
class FastTravelKinoko : public engine::Component {
public:
    static void Describe(engine::Schema<FastTravelKinoko>& schema);

    /// Played once, when the point is bought.
    engine::ParticleSystem* OpenParticle() const { return _openParticle; }
    /// Shows that the point is open.
    engine::ParticleSystem* OpenedParticle() const { return _openedParticle; }
    /// The hint for a player who has never used fast travel.
    engine::Object* TutorialUIObj() const { return _tutorialUIObj; }

private:
    engine::Ref<engine::ParticleSystem> _openParticle;
    engine::Ref<engine::ParticleSystem> _openedParticle;
    engine::Ref<engine::Object> _tutorialUIObj;
};

namespace QZ::System {

/// A place that the map can send the player to, once it has been opened with crystals.
class FastTravelPoint : public Anchor {
public:
    static void Describe(engine::Schema<FastTravelPoint>& schema);

    FastKey GetFastKey() const { return _fastKey; }
    /// The move point at or below it.
    Action::MoveInteraction* GetMoveInteraction() const { return _moveInteraction; }
    /// A clone.
    std::shared_ptr<FastTravelModel> GetFastTravelModel() const;

    /// Pays for the point and opens it. Whether the player can afford it is the caller's concern.
    void ReleaseFastTravelPoint();
    /// The long fade around a jump, with a callback for the dark and one for the end.
    void DoFadeProcess(engine::Callback onFadeOut, engine::Callback onFadeIn);

private:
    void OnCreate() override;
    void Start() override;
    void ShowOpened();

    FastKey _fastKey = FastKey::NoSet;
    engine::Ref<FastTravelKinoko> _fastTravelKinoko;
    engine::Ref<engine::Object> _doorObj;

    engine::Ref<Action::MoveInteraction> _moveInteraction;
};

}  // namespace QZ::System
