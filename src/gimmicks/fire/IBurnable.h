#pragma once

#include "engine/scene/Signal.h"

namespace engine {
class Transform;
}

namespace QZ::Gimmick {

/// Something that smoulders while fire touches it, catches, and burns out. The `BurnManager` takes it through these.
class IBurnable {
public:
    virtual engine::Transform& CachedTrans() const = 0;
    /// Seconds of smouldering still needed to catch fire.
    virtual float BurningTime() const = 0;
    /// Seconds of fire still left.
    virtual float BurnedTime() const = 0;
    virtual bool HasBurned() const = 0;
    virtual void SetHasBurned(bool hasBurned) = 0;
    virtual bool IsBurning() const = 0;
    virtual void SetIsBurning(bool isBurning) = 0;

    /// Advances its timers by so many seconds.
    virtual void Burn(float time) = 0;
    virtual void OnPreBurnStart() = 0;
    virtual void OnPreBurnEnd() = 0;
    virtual void OnBurnStart() = 0;
    virtual void OnBurnEnd() = 0;

    engine::Signal<IBurnable&> OnBurnStarted;
    engine::Signal<IBurnable&> OnBurnEnded;

protected:
    ~IBurnable() = default;
};

/// For a component beside a collider, to hear that something near it has burnt out.
class IBurnableReceiver {
public:
    virtual void OnBurnout(IBurnable& burnable) = 0;

protected:
    ~IBurnableReceiver() = default;
};

/// For a component beside a burnable, to follow its fire.
class IBurning {
public:
    /// 0 at ignition and 1 when the fire effect has run its length. It goes on rising after that.
    virtual void Burning(float t) = 0;

protected:
    ~IBurning() = default;
};

}  // namespace QZ::Gimmick
