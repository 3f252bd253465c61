#pragma once

namespace QZ::Gimmick {

class ElectricCaster;
class ElectricConnector;

/// For a component on anything that a spark can shock; the first one on a collider's object is told, once for each of
/// its colliders within reach.
class IElectricConductor {
public:
    virtual void OnElectricShock(ElectricCaster& caster) = 0;

protected:
    ~IElectricConductor() = default;
};

/// What a socket can hold.
class IElectricConnectable {
public:
    virtual void OnConnectCompleted(ElectricConnector& connector) = 0;
    virtual void OnConnect(ElectricConnector& connector) = 0;
    virtual void OnDisconnect(ElectricConnector& connector) = 0;
    /// It has settled.
    virtual bool IsSleeping() const = 0;

protected:
    ~IElectricConnectable() = default;
};

}  // namespace QZ::Gimmick
