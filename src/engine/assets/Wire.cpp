/*
 * Binds the calls that a file attaches to an event, copies them along with their objects and runs
 * them. `WrittenCall` splits the text, then `Wire::Read` finds the target and operation and checks
 * the argument's type, so that mistakes surface at load time and `Call` has nothing left to look
 * up. `WireCodec` does this for a signal's whole list, which is built complete before the signal
 * gets it and is constant from then on.
 */
#include "engine/assets/Wire.h"

#include <optional>

#include <fmt/core.h>

#include "engine/assets/Codecs.h"
#include "engine/assets/SceneBuilder.h"

namespace engine {
namespace {

/// The pieces of "Path:Class.Operation(constant)".
struct WrittenCall {
    explicit WrittenCall(const Node& node) {
        if (node.IsMap()) {
            node.AllowKeys({"call", "with"});
            if (const Node* with = node.Find("with")) constant = *with;
        }
        std::string_view text = (node.IsMap() ? node.Require("call") : node).Text();
        // The brackets come off first, because a constant may hold colons and dots itself.
        // "Lamp:Light.Fade(0.5)" gives the constant "0.5", then the path "Lamp", the component
        // "Light" and the operation "Fade". A constant in brackets replaces one from "with".
        if (const std::size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
            constant = node.WithText(std::string(text.substr(open + 1, text.size() - open - 2)));
            text = text.substr(0, open);
        }
        if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
            path = text.substr(0, colon);
            text.remove_prefix(colon + 1);
        }
        // The path must be gone by now, since it may contain dots. With no dot the component stays
        // empty, which `Wire::Read` accepts for "SetActive" alone.
        if (const std::size_t dot = text.find('.'); dot != std::string_view::npos) {
            component = text.substr(0, dot);
            text.remove_prefix(dot + 1);
        }
        operation = text;
    }

    std::string path = ".";
    std::string component;
    std::string operation;
    std::optional<Node> constant;
};

}  // namespace

Wire Wire::Read(const Node& node, const std::type_info* eventArgument, const References& references) {
    const WrittenCall call(node);
    Wire wire;
    wire._object = &references.FindObject(node.WithText(call.path));
    // Both built-in actions take a bool. An operation that is found below replaces this, with null
    // if it takes no argument.
    wire._argumentType = detail::ArgumentType<bool>();

    if (call.component.empty()) {
        if (call.operation != "SetActive") node.Fail("expected \"Path:Class.Operation\" or \"Path:SetActive\"");
        wire._action = Action::SetActive;
    } else {
        wire._component = &RequireComponentByKey(*wire._object, call.component, node);
        wire._operation = wire._component->GetClass().FindOperation(call.operation);
        // A class that describes its own "SetEnabled" operation gets that one; the built-in is the
        // fallback.
        if (wire._operation != nullptr) {
            wire._argumentType = wire._operation->argument;
        } else if (call.operation == "SetEnabled") {
            wire._action = Action::SetEnabled;
        } else {
            node.Fail(fmt::format("{} has no operation \"{}\"", call.component, call.operation));
        }
    }

    const ValueType* argument = wire._argumentType;
    if (call.constant) {
        // Argument types come from `ArgumentType`, which gives either both `create` and `read` or
        // neither, so this check covers `create` too.
        if (argument == nullptr || argument->read == nullptr) node.Fail(call.operation + " takes no constant");
        wire._constant = argument->create();
        argument->read(*call.constant, wire._constant.get(), references);
    } else if (argument != nullptr && (eventArgument == nullptr || *eventArgument != argument->id)) {
        // The types must be identical, as `Call` casts the bare pointer: an event that gives an
        // int cannot feed a float.
        node.Fail(fmt::format("{} needs a {}, which this event does not give", call.operation, TypeName(argument->id)));
    }
    return wire;
}

Wire Wire::Copied(const CopyMap& copies) const {
    Wire copy = *this;
    CopyValue(_object, copy._object, copies);
    CopyValue(_component, copy._component, copies);
    if (_constant) {
        // The plain copy shares the constant's pointer, so copying into it without a new value
        // would change the original wire.
        copy._constant = _argumentType->create();
        _argumentType->copy(_constant.get(), copy._constant.get(), copies);
    }
    return copy;
}

void Wire::Call(void* eventArgument) const {
    void* const argument = _constant ? _constant.get() : eventArgument;
    // This comes before the component check, because a SetActive wire has no component and would
    // be dropped there.
    if (_action == Action::SetActive) return SetActive(_object, *static_cast<bool*>(argument));
    if (!_component) return;
    if (_action == Action::SetEnabled) return _component->SetEnabled(*static_cast<bool*>(argument));
    _operation->Call(*_component, argument);
}

void WireCodec::Read(const Node& node, SignalBase& signal, const std::type_info* eventArgument,
                     const References& references) {
    std::vector<Wire> wires;
    // A lone call counts as a list of one, and null as an empty list.
    for (const Node& item : node.IsList() || node.IsNull() ? node.Items() : std::span(&node, 1)) {
        wires.push_back(Wire::Read(item, eventArgument, references));
    }
    signal._wires = std::make_shared<const std::vector<Wire>>(std::move(wires));
}

void WireCodec::Copy(const SignalBase& from, SignalBase& to, const CopyMap& copies) {
    if (!from._wires) return;
    std::vector<Wire> wires;
    for (const Wire& wire : *from._wires) wires.push_back(wire.Copied(copies));
    to._wires = std::make_shared<const std::vector<Wire>>(std::move(wires));
}

}  // namespace engine
