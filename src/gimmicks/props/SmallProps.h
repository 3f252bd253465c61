#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"
#include "gimmicks/judging/GimmickEventReceiver.h"

namespace QZ::Gimmick {

/// Bobs a floating boat up and down and rolls it a little, about where it was made. The roll's range is scaled as
/// though it were radians, so 30 rolls it by about half a degree.
class ShipAnim : public engine::Component {
public:
    static void Describe(engine::Schema<ShipAnim>& schema);

private:
    void OnCreate() override;
    void Update() override;

    float _positionSpeed = 1.3f;  ///< radians a second
    float _positionRange = 0.1f;
    float _rotationSpeed = 1.3f;
    float _rotationRange = 30.0f;
    engine::Vec3 _initPos{0.0f};
    engine::Quat _initRot = engine::kIdentity;
};

/// Raises `OnDamaged` whenever something of one tag hits it or enters it.
class DamagedReactionTrigger : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<DamagedReactionTrigger>& schema);

    engine::Signal<> OnDamaged;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void React(const engine::Object& other);

    std::string _targetTagName;
};

}  // namespace QZ::Gimmick

/// A statue that waits for its puzzle's results, as any receiver does.
class StoneStatue : public QZ::System::GimmickEventReceiver {};
