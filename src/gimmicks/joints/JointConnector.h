#pragma once

#include "engine/Engine.h"

namespace engine {
class Body;
class Joint;
}  // namespace engine

namespace QZ::Gimmick {

/// Something that hangs on a joint and reacts to being pulled free.
class IConnectable {
public:
    /// The joint that held it is gone.
    virtual void Disconnecet() = 0;
    virtual bool IsConnect() const = 0;

protected:
    ~IConnectable() = default;
};

/// Watches the joint on its object. When that is gone it tells the `IConnectable`s on and above the connected body,
/// then those on and below itself, and destroys its own object.
class JointConnector : public engine::Component {
public:
    static void Describe(engine::Schema<JointConnector>& schema);

    /// Null once no joint is left on its object.
    engine::Joint* GetJoint();
    /// The body that the joint held at the start.
    engine::Body* ConnectTarget() const { return _connectTarget; }
    /// Disconnects now, whatever the joint's state.
    void ForceDisconnect() { Disconnect(); }

private:
    void Start() override;
    void Update() override;
    void Disconnect();

    engine::Ref<engine::Joint> _joint;

    engine::Ref<engine::Body> _connectTarget;
    bool _hasDisconnected = false;
};

/// Turns being pulled free into an event.
class ConnectableEventNotificator : public engine::Component, public IConnectable {
public:
    static void Describe(engine::Schema<ConnectableEventNotificator>& schema);

    void Disconnecet() override { OnDisconnect(); }
    bool IsConnect() const override { return _isConnect; }

    engine::Signal<> OnDisconnect;

private:
    bool _isConnect = true;
};

}  // namespace QZ::Gimmick
