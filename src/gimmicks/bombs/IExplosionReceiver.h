#pragma once

namespace engine {
class Transform;
}

namespace QZ::Gimmick {

/// For a component on anything that a blast can reach. A blast tells every one on an object, once for each of the
/// object's colliders that it touches, so a receiver must take being told again.
class IExplosionReceiver {
public:
    virtual void ReceiveExplosion() = 0;

protected:
    ~IExplosionReceiver() = default;
};

/// Something that hurts what it hits hard enough.
class IDamageSource {
public:
    virtual engine::Transform& CachedTrans() const = 0;

protected:
    ~IDamageSource() = default;
};

/// For a component on what a thrown or falling thing can hurt; the first one on the object is told.
class IDamageReceiver {
public:
    virtual engine::Transform& CachedTrans() const = 0;
    virtual void ReceiveDamage(IDamageSource& source) = 0;

protected:
    ~IDamageReceiver() = default;
};

}  // namespace QZ::Gimmick
