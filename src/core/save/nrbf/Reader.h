#pragma once

#include <deque>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "core/save/nrbf/Format.h"

namespace QZ::System::Nrbf {

/// The stream is damaged, or does not hold what was asked of it.
struct FormatError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The objects of a stream that is not to be trusted. Time and memory stay in proportion to the stream's size, and
/// whatever is wrong with it is a `FormatError`.
class Graph {
public:
    struct Reference {
        std::int32_t id;
    };
    /// A member or an element. Strings, objects and arrays are referred to.
    using Value = std::variant<std::monostate, bool, std::int32_t, float, Reference>;

    struct Class {
        std::string_view name;
        std::vector<std::string_view> memberNames;
        std::vector<std::optional<PrimitiveType>> memberPrimitives;
    };

    struct Object {
        const Value& operator[](std::string_view member) const;

        const Class* type;
        std::vector<Value> members;
    };

    /// `stream` must outlive the graph. It may name only `knownClasses`, as type arguments too.
    Graph(std::string_view stream, std::span<const std::string_view> knownClasses);
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    const Value& Root() const { return _root; }

    static bool IsNull(const Value& value) { return std::holds_alternative<std::monostate>(value); }
    template <class T>
    static T As(const Value& value) {
        if (const T* held = std::get_if<T>(&value)) return *held;
        throw FormatError("a value is null or of the wrong type");
    }
    std::string_view AsText(const Value& value) const;
    /// A generic class is named without its type arguments.
    const Object& AsObject(const Value& value, std::string_view className) const;
    std::span<const Value> AsArray(const Value& value) const;

private:
    class Parser;
    using Record = std::variant<std::string_view, Object, std::vector<Value>>;

    template <class T>
    const T& Resolve(const Value& value) const;

    Value _root;
    std::deque<Class> _classes;
    std::unordered_map<std::int32_t, Record> _records;
};

}  // namespace QZ::System::Nrbf
