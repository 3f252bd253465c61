#pragma once

namespace QZ {

/// Implemented by a component on a body's object, to hear that the snake's bite on that body has torn loose. The snake
/// has let go by then, but its pull and the bite's geometry can still be read.
class IJointBreakReceiver {
public:
    virtual void OnJointBreakEvent() = 0;

protected:
    ~IJointBreakReceiver() = default;
};

}  // namespace QZ
