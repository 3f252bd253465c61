/*
 * Parses a binary stream into a graph of records, kept by id, whose values are primitives, nulls
 * or references to other records. The parser goes through the stream once, front to back, and
 * nested records make `TakeRecord`, `TakeBody` and `TakeValue` call each other. References are
 * followed only when a caller asks through `AsText`, `AsObject` or `AsArray`, so a record may
 * refer to one that comes later. Texts are views of the stream, which must therefore outlive the
 * graph. Malformed input ends in a `FormatError`.
 */
#include "core/save/nrbf/Reader.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace QZ::System::Nrbf {
namespace {

// Each is many times what the fullest save needs. One record can be referred to from all over a stream, so its own
// size has to be bounded as well as the stream's.
constexpr std::size_t kMaxStreamSize = 1 << 20;
constexpr std::size_t kMaxTextSize = 4096;
constexpr std::size_t kMaxMembers = 64;
// Nested records are read by recursion, so this also bounds the call stack. Top-level records have
// depth 0; depth 16 passes and 17 fails.
constexpr int kMaxDepth = 16;

// Five bytes of seven bits give 35, enough for any 32-bit length.
constexpr int kMaxLengthBytes = 5;

// A function and not a macro that could be compiled out: many callers read from the stream inside
// the condition, and those reads must happen.
void Require(bool holds, const char* failure) {
    if (!holds) throw FormatError(failure);
}

/// The name that a type's full name begins with. A generic one reads "Name[[Argument, library],[Argument, library]]".
std::string_view LeadingName(std::string_view type) {
    // "List[[Int32, lib]]" gives "List", "Int32, lib]]" gives "Int32", and a text that starts with
    // a bracket gives an empty name. Without any of these characters the whole text is the name.
    return type.substr(0, type.find_first_of("[],"));
}

}  // namespace

class Graph::Parser {
public:
    Parser(Graph& graph, std::string_view stream, std::span<const std::string_view> knownClasses)
        : _graph(graph), _rest(stream), _knownClasses(knownClasses) {}

    void Run() {
        Require(_rest.size() <= kMaxStreamSize, "the stream is too long");
        Require(Take<RecordType>() == RecordType::Header, "the stream has no header");
        // Only the id is known here; the root record itself comes later in the stream.
        _graph._root = Reference{Take<std::int32_t>()};
        Take<std::int32_t>();  // the id of the headers, which only remote calls have
        Require(Take<std::int32_t>() == kMajorVersion && Take<std::int32_t>() == kMinorVersion, "unknown version");
        // The returned values are dropped because the records are found by id. What follows the
        // end record is not read, and a stream without one fails when its bytes run out.
        for (RecordType type = TakeRecordType(); type != RecordType::End; type = TakeRecordType()) TakeRecord(type, 0);
    }

private:
    std::string_view TakeBytes(std::size_t count) {
        // The other reads all come through here, so this one check keeps them inside the stream.
        Require(count <= _rest.size(), "the stream ends too soon");
        const std::string_view bytes = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return bytes;
    }

    template <class T>
    T Take() {
        T value;
        // Copied because a value may lie at any address, aligned or not. An enum read this way can
        // hold a number that has no name, so each switch over one must end in a throw.
        std::memcpy(&value, TakeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    /// Of things that take at least a byte each.
    std::size_t TakeCount() {
        const std::size_t count = Take<std::uint32_t>();
        // Checked before anything loops over the count. A negative count reads as a huge unsigned
        // one, such as 4294967295 for -1, and fails here too.
        Require(count <= _rest.size(), "a count is larger than the stream");
        return count;
    }

    std::string_view TakeText() {
        std::uint64_t length = 0;
        for (int i = 0; i < kMaxLengthBytes; ++i) {
            const std::uint64_t byte = Take<std::uint8_t>();
            // The bytes 0xAC 0x02 give 44 + (2 << 7) = 300. The sum has 64 bits because the fifth
            // byte is shifted by 28, which could overflow 32.
            length |= (byte % kMoreLength) << (i * kLengthBits);
            Require(length <= kMaxTextSize, "a text is too long");
            if (byte < kMoreLength) return TakeBytes(length);
        }
        // Reached when five bytes all ask for more and yet add up to an allowed length, as five
        // times 0x80 does.
        throw FormatError("a length does not end");
    }

    std::string_view TakeClassName() {
        const std::string_view name = TakeText();
        RequireKnown(LeadingName(name));
        // Checks the type arguments as well. In "Pair[[A, x],[B, y]]" the first bracket is
        // followed by another and gives an empty name, which is skipped; the next two give "A" and
        // "B". The result is "Pair" alone.
        for (std::size_t at = name.find('['); at != name.npos; at = name.find('[', at + 1)) {
            if (const auto argument = LeadingName(name.substr(at + 1)); !argument.empty()) RequireKnown(argument);
        }
        return LeadingName(name);
    }

    void RequireKnown(std::string_view name) const {
        Require(std::ranges::count(_knownClasses, name) > 0, "the stream names an unknown class");
    }

    /// A library record may stand before any other. Classes are known by name alone, so it is passed over.
    RecordType TakeRecordType() {
        auto type = Take<RecordType>();
        for (; type == RecordType::Library; type = Take<RecordType>()) {
            Take<std::int32_t>();
            TakeText();
        }
        return type;
    }

    /// Gives the primitive type if that is what it is: such values are written bare, and all others as records.
    std::optional<PrimitiveType> TakeTypeDetail(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive: return Take<PrimitiveType>();
            case BinaryType::String: return {};
            // The name is taken only to check it and to move past it.
            case BinaryType::SystemClass: TakeClassName(); return {};
            case BinaryType::Class:
                TakeClassName();
                Take<std::int32_t>();  // its library
                return {};
            case BinaryType::PrimitiveArray: Take<PrimitiveType>(); return {};
        }
        throw FormatError("unknown kind of type");
    }

    Value TakeValue(std::optional<PrimitiveType> primitive, int depth) {
        // A value without a primitive type is a whole record, one level deeper.
        if (!primitive) return TakeRecord(TakeRecordType(), depth + 1);
        switch (*primitive) {
            case PrimitiveType::Boolean: return Take<std::uint8_t>() != 0;
            case PrimitiveType::Int32: return Take<std::int32_t>();
            case PrimitiveType::Single: return Take<float>();
        }
        throw FormatError("unknown primitive type");
    }

    Value TakeRecord(RecordType type, int depth) {
        Require(depth <= kMaxDepth, "records are nested too deeply");
        // A null has no id, so it must return before the id is read. For a reference, the id read
        // next is that of its target.
        if (type == RecordType::Null) return {};
        const auto id = Take<std::int32_t>();
        if (type != RecordType::Reference) {
            Record record = TakeBody(type, id, depth);
            // The body is read first, so nested records enter the map before the one that holds
            // them.
            Require(_graph._records.emplace(id, std::move(record)).second, "two records have one id");
        }
        return Reference{id};
    }

    Record TakeBody(RecordType type, std::int32_t id, int depth) {
        switch (type) {
            case RecordType::String: return TakeText();
            // The record's own id has been read already; the id that follows names the object
            // whose class it shares.
            case RecordType::ClassWithId: return TakeObject(TakeEarlierClass(), depth);
            case RecordType::SystemClassWithMembersAndTypes: return TakeObject(TakeClass(id), depth);
            case RecordType::ClassWithMembersAndTypes: {
                const Class& described = TakeClass(id);
                // Stands between the class description and the member values, so it has to be
                // taken before the object.
                Take<std::int32_t>();  // its library
                return TakeObject(described, depth);
            }
            case RecordType::Array: {
                Require(Take<ArrayType>() == ArrayType::Single && Take<std::int32_t>() == 1, "an array is not flat");
                // Read in a statement of its own, because the order in which a call's arguments
                // are evaluated is not fixed.
                const std::size_t count = TakeCount();
                return TakeElements(count, TakeTypeDetail(Take<BinaryType>()), depth);
            }
            case RecordType::PrimitiveArray: {
                const std::size_t count = TakeCount();
                return TakeElements(count, Take<PrimitiveType>(), depth);
            }
            default: throw FormatError("unknown kind of record");
        }
    }

    const Class& TakeClass(std::int32_t id) {
        // References and pointers to this element are kept while nested records add more classes,
        // so the container must not move its elements as it grows.
        Class& type = _graph._classes.emplace_back();
        type.name = TakeClassName();
        const std::size_t count = TakeCount();
        Require(count <= kMaxMembers, "a class has too many members");
        for (std::size_t i = 0; i < count; ++i) type.memberNames.push_back(TakeText());
        // The kinds of all members come first, then the details of those that have any. For an
        // integer, a string and a float the bytes are 0 1 0, then 8 11, and the list becomes
        // `Int32`, none, `Single`.
        for (const char kind : TakeBytes(count))
            type.memberPrimitives.push_back(TakeTypeDetail(static_cast<BinaryType>(kind)));
        // Registered under the id of the object that describes it, and before that object's values
        // are read, so a nested object can already share the class.
        _classesById.emplace(id, &type);
        return type;
    }

    const Class& TakeEarlierClass() {
        const auto found = _classesById.find(Take<std::int32_t>());
        Require(found != _classesById.end(), "an object's class was never described");
        return *found->second;
    }

    Object TakeObject(const Class& type, int depth) {
        Object object{&type};
        // Values come in the order of the member names, with no names of their own; `operator[]`
        // relies on this.
        for (const auto primitive : type.memberPrimitives) object.members.push_back(TakeValue(primitive, depth));
        return object;
    }

    std::vector<Value> TakeElements(std::size_t count, std::optional<PrimitiveType> primitive, int depth) {
        std::vector<Value> elements;
        while (elements.size() < count) elements.push_back(TakeValue(primitive, depth));
        return elements;
    }

    Graph& _graph;
    // What has not been read yet; each read shortens it from the front.
    std::string_view _rest;
    std::span<const std::string_view> _knownClasses;
    // Points into the graph's own classes, and is needed only while parsing.
    std::unordered_map<std::int32_t, const Class*> _classesById;
};

const Graph::Value& Graph::Object::operator[](std::string_view member) const {
    const auto found = std::ranges::find(type->memberNames, member);
    if (found == type->memberNames.end()) throw FormatError("there is no member " + std::string(member));
    // Names and values run in parallel, so the position of the name is that of the value.
    return members[found - type->memberNames.begin()];
}

Graph::Graph(std::string_view stream, std::span<const std::string_view> knownClasses) {
    // If parsing throws, so does the constructor, and no half-filled graph is left.
    Parser(*this, stream, knownClasses).Run();
}

template <class T>
const T& Graph::Resolve(const Value& value) const {
    const auto found = _records.find(As<Reference>(value).id);
    Require(found != _records.end(), "a reference leads nowhere");
    // Checked first, so that a wrong kind gives a `FormatError` and not the variant's own
    // exception.
    Require(std::holds_alternative<T>(found->second), "a reference leads to the wrong kind of record");
    return std::get<T>(found->second);
}

std::string_view Graph::AsText(const Value& value) const {
    return Resolve<std::string_view>(value);
}

const Graph::Object& Graph::AsObject(const Value& value, std::string_view className) const {
    const Object& object = Resolve<Object>(value);
    // The stored name has no type arguments, so a generic class is asked for by its leading name
    // alone.
    Require(object.type->name == className, "an object is of the wrong class");
    return object;
}

std::span<const Graph::Value> Graph::AsArray(const Value& value) const {
    // The span points into the graph and must not outlive it.
    return Resolve<std::vector<Value>>(value);
}

}  // namespace QZ::System::Nrbf
