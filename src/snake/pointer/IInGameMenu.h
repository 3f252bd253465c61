#pragma once

#include "engine/Engine.h"

namespace QZ {

/// What the snake needs of the in-game menu. Many places have none.
class IInGameMenu {
public:
    /// Null when no menu has announced itself, or that one is gone.
    static IInGameMenu* Current() { return engine::Service<Slot>().menu; }
    static bool IsAnyOpen() { return Current() != nullptr && Current()->IsOpen(); }

    virtual ~IInGameMenu() = default;

    virtual bool IsOpen() const = 0;
    /// Allows the app button to open it.
    virtual void EnableInGameUI() = 0;
    virtual void DisableInGameUI() = 0;

protected:
    /// For the implementing component's `OnCreate`.
    void BecomeCurrentMenu() { engine::Service<Slot>().menu = this; }

private:
    struct Slot {
        engine::Ref<IInGameMenu> menu;
    };
};

}  // namespace QZ
