#pragma once

#include "engine/scene/Signal.h"

namespace engine {
class Transform;
}

namespace QZ::Gimmick {

/// Something that can be smashed, once.
class IBreakable {
public:
    virtual engine::Transform& CachedTrans() const = 0;
    virtual bool HasBroken() const = 0;
    virtual void Break() = 0;

    engine::Signal<IBreakable&> OnBreaked;

protected:
    ~IBreakable() = default;
};

/// For a component beside a collider, to hear that something near it has broken.
class IBreakableReceiver {
public:
    virtual void OnBreaked(IBreakable& brekable) = 0;

protected:
    ~IBreakableReceiver() = default;
};

}  // namespace QZ::Gimmick
