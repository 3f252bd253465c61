#pragma once

#include "snake/actions/SnakeActionBase.h"
#include "snake/interactions/IInteraction.h"

namespace engine {
class ParticleSystem;
}

namespace QZ::Action {

/// Keeps track of the bite and plays its sounds and effects. It runs until its owner raises `OnUnbited`.
class SnakeBiteActionBase : public SnakeActionBase {
public:
    static void Describe(engine::Schema<SnakeBiteActionBase>& schema);

    void SetOwner(SnakeControllerBase& owner) override;
    /// False when something is held already.
    virtual bool Bite(const engine::Vec3& pos, engine::Transform* target, BiteTentionJointType jointType);
    /// False when nothing is held.
    virtual bool Unbite(bool force);

    bool IsBited() const { return _isBited; }
    const engine::Vec3& GetBitePoint() const { return _targetPoint; }

    /// For the moment the jaws close.
    void PlayBiteEffect();
    /// For a bite that is torn loose.
    void PlayForceUnBiteEffect();

private:
    engine::Ref<engine::ParticleSystem> _biteEffect;
    engine::Ref<engine::ParticleSystem> _forceUnbiteEffect;

    engine::Vec3 _targetPoint;
    bool _isBited = false;
};

}  // namespace QZ::Action
