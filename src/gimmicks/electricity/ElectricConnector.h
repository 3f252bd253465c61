#pragma once

#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "engine/physics/ContactListener.h"
#include "engine/render/PropertyBlock.h"
#include "gimmicks/electricity/IElectric.h"
#include "keys/GimmickEventKey.h"

namespace engine {
class Renderer;
}

namespace QZ::Gimmick {

/// A socket. It holds the first connectable that touches it, and once that has settled it is powered, for good.
class ElectricConnector : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<ElectricConnector>& schema);

    bool IsConnected() const;
    bool IsConnectCompleted() const { return _isConnectCompleted; }
    /// False when `target` has no connectable, or another is held.
    bool TryConnect(engine::Object& target);
    /// False when `target`'s connectable is not the one held.
    bool TryDisconnect(engine::Object& target);

    engine::Signal<ElectricConnector&> OnConnecteCompleted;

private:
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override { TryConnect(collision.otherObject); }
    void OnCollisionExit(const engine::Collision& collision) override { TryDisconnect(collision.otherObject); }
    /// What it holds; a connectable that has been destroyed is let go of.
    IElectricConnectable* Held();

    engine::Ref<IElectricConnectable> _connectedTarget;
    bool _isConnected = false;
    bool _isConnectCompleted = false;
};

/// Lights its renderers and raises its event when the socket on it or below it is powered.
class ElectricSwitchGimmick : public engine::Component {
public:
    static void Describe(engine::Schema<ElectricSwitchGimmick>& schema);

    float Emission() const { return _emission; }
    /// Fades the light up over 3 s, from where it is.
    void EmissionStart();
    void EmissionEnd();

    engine::Signal<ElectricConnector&> OnElectricLanched;

private:
    void OnCreate() override;
    void OnConnectCompletedHandler(ElectricConnector& connector);
    engine::Routine Fade(float from, float to);
    void Apply(float emission);

    std::vector<engine::Ref<engine::Renderer>> _renderers;
    engine::Color _targetColor{1.0f, 1.0f, 1.0f, 1.0f};
    float _targetBrightness = 5.0f;
    GimmickEventKey _gimmickEventKey = GimmickEventKey::NoSet;

    engine::Ref<ElectricConnector> _electricConnector;
    float _emission = 0.0f;
    engine::Routine _fading;
    engine::PropertyBlock _propertyBlock;
};

}  // namespace QZ::Gimmick
