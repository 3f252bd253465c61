#pragma once

namespace QZ::Action {

/// What a move point needs of a springy collider on or above it, which is pressed down while the player rides it.
class IPonPonCollider {
public:
    virtual ~IPonPonCollider() = default;

    virtual void Hide() = 0;
    virtual void Show() = 0;
};

}  // namespace QZ::Action
