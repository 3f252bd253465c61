#pragma once

#include "engine/scene/Signal.h"

namespace QZ::UI {

/// Something with its own way of appearing and going, which activators use in place of switching its object.
class IActivatable {
public:
    /// `callback` may be empty; it is called when the switch has finished.
    virtual void Activate(engine::Callback callback) = 0;
    virtual void Deactivate(engine::Callback callback) = 0;

protected:
    ~IActivatable() = default;
};

/// A box that a menu can close without knowing what it is.
class IPopUpBox {
public:
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void ForceClose() = 0;
    virtual bool IsOpen() const = 0;

protected:
    ~IPopUpBox() = default;
};

/// A view that can refresh what it shows from the current data and language.
class IUpdatableContent {
public:
    virtual void OnUpdate() = 0;

protected:
    ~IUpdatableContent() = default;
};

}  // namespace QZ::UI
