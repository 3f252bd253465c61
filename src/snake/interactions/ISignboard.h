#pragma once

#include "engine/scene/Signal.h"

namespace QZ::Action {

/// What the snake needs of something with pages to read. Implemented by a component beside a `TalkInteraction`.
class ISignboard {
public:
    virtual ~ISignboard() = default;

    virtual bool IsOpen() const = 0;
    virtual bool IsLastPage() const = 0;
    /// The next click runs `DoInteruption` instead of turning the page.
    virtual bool EnabledInteruption() const = 0;

    virtual void OpenSignboardPage() = 0;
    virtual void NextSignboardPage() = 0;
    virtual void CloseSignboardPage() = 0;
    /// Closes it because the player did something else.
    virtual void CloseSignboardPageWithInteraction() = 0;
    virtual void DoInteruption() = 0;

    /// To be raised at the start of every close.
    engine::Signal<> OnClose;
};

}  // namespace QZ::Action
