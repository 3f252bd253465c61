#pragma once

namespace QZ::Action {
class IBiteInteraction;
}

namespace QZ::Action::Events {

/// For a component beside a bite target that wants to follow the bite. It begins at the click, before the head lands.
class IBiteHandler {
public:
    virtual ~IBiteHandler() = default;

    virtual void OnBiteBegin(IBiteInteraction& /*target*/) {}
    virtual void OnBiteEnd(IBiteInteraction& /*target*/) {}
};

}  // namespace QZ::Action::Events
