#pragma once

#include <memory>
#include <typeinfo>

#include "engine/assets/ClassInfo.h"

namespace engine {

class SignalBase;

/// One call that a file attached to an event: `Path:Class.Operation`, `Class.Operation` on the event's own object, or
/// `Path:SetActive`. A constant follows in brackets, or as `{call: ..., with: value}`; an operation that takes an
/// argument and is given none gets the event's first.
class Wire {
public:
    /// `eventArgument` is the type of the event's first argument, if it has one.
    static Wire Read(const Node& node, const std::type_info* eventArgument, const References& references);

    Wire Copied(const CopyMap& copies) const;
    /// Does nothing when the target is gone.
    void Call(void* eventArgument) const;

private:
    enum class Action { Operation, SetEnabled, SetActive };

    Action _action = Action::Operation;
    Ref<Object> _object;
    Ref<Component> _component;
    const OperationInfo* _operation = nullptr;
    const ValueType* _argumentType = nullptr;
    std::shared_ptr<void> _constant;
};

struct WireCodec {
    static void Read(const Node& node, SignalBase& signal, const std::type_info* eventArgument,
                     const References& references);
    static void Copy(const SignalBase& from, SignalBase& to, const CopyMap& copies);
};

}  // namespace engine
