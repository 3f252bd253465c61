#pragma once

#include "engine/scene/Signal.h"

namespace QZ::Gimmick {

/// Something that crystals come out of. A `CrystalGetter` on the same object decides how many.
class IItemResource {
public:
    /// It has given its items already.
    virtual bool HasAcquired() const = 0;

    /// Items come out now; true when they were shaken out, and so fall instead of leaping.
    engine::Signal<IItemResource&, bool> OnSpawned;

protected:
    ~IItemResource() = default;
};

}  // namespace QZ::Gimmick
