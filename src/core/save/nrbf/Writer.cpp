/*
 * Turns a tree of `Item`s into one byte stream: header and library, then the root, then what it
 * refers to, then an end record. `PutValue` decides whether a value is written in place or gets an
 * id, a reference and a place in the queue, which `Run` works off in order. Classes, strings and
 * objects draw on one series of ids, so that repeats can point back to what came first. The queue
 * and the maps hold pointers and views into the tree, which must therefore stay alive and
 * unchanged until `Write` returns.
 */
#include "core/save/nrbf/Writer.h"

#include <queue>
#include <unordered_map>

namespace QZ::System::Nrbf {
namespace {

using Kind = Item::Kind;

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoHeaders = -1;

// Copies the values' memory as it lies, so the stream takes the host's byte order, and the format
// expects little-endian. `T` must be plain data without pointers or padding.
template <class T>
std::string BytesOf(const T* values, std::size_t count = 1) {
    return {reinterpret_cast<const char*>(values), count * sizeof(T)};
}

bool IsSystemClass(std::string_view name) {
    return name.starts_with("System.");
}

BinaryType TypeOfClass(std::string_view name) {
    return IsSystemClass(name) ? BinaryType::SystemClass : BinaryType::Class;
}

// The type under which a member is declared. An object array goes by the class of its elements. A
// null is judged the same way, which is why it still carries a kind and, for an object, a class
// name.
BinaryType TypeOf(const Item& item) {
    if (item.kind == Kind::Primitive) return BinaryType::Primitive;
    if (item.kind == Kind::String) return BinaryType::String;
    if (item.kind == Kind::PrimitiveArray) return BinaryType::PrimitiveArray;
    return TypeOfClass(item.className);
}

/// Writes breadth first: an object is referred to where it is used, and follows once its user is complete.
class Writer {
public:
    std::string Run(const Item& root, std::string_view library) {
        Put(RecordType::Header, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
        Put(RecordType::Library, kLibraryId);
        PutText(library);
        // The root is queued under the id that the header has just announced. Writing an item may
        // queue more, so the loop ends only when nothing new has been referred to.
        for (_pending.emplace(kRootId, &root); !_pending.empty(); _pending.pop()) {
            const auto [id, item] = _pending.front();
            if (item->kind == Kind::Object) {
                PutObject(id, *item);
            } else {
                PutArray(id, *item);
            }
        }
        Put(RecordType::End);
        // This gives the stream away, and the ids and maps keep their contents, so a `Writer`
        // serves for one run.
        return std::move(_stream);
    }

private:
    using Ids = std::unordered_map<std::string_view, std::int32_t>;

    // Each argument takes up as many bytes as its type, so the type passed in is part of the
    // format. A bare `std::size_t` would take eight bytes on a 64-bit platform; hence the cast in
    // `PutCount`.
    template <class... Ts>
    void Put(Ts... values) {
        ((_stream += BytesOf(&values)), ...);
    }

    void PutCount(std::size_t count) { Put(static_cast<std::int32_t>(count)); }

    // The length counts bytes, not characters, and goes out lowest bits first, with a flag on each
    // byte that has a successor. At the format's seven bits a byte, 300 becomes 0xAC 0x02, and
    // anything below 128 takes one byte.
    void PutText(std::string_view text) {
        std::size_t length = text.size();
        for (; length >= kMoreLength; length >>= kLengthBits) Put(static_cast<std::uint8_t>(length | kMoreLength));
        Put(static_cast<std::uint8_t>(length));
        _stream += text;
    }

    void PutClassName(std::string_view name) {
        PutText(name);
        if (!IsSystemClass(name)) Put(kLibraryId);
    }

    void PutValue(const Item& item) {
        // This comes before the kinds are told apart, so a null of whatever kind becomes the same
        // record and uses up no id.
        if (item.isNull) return Put(RecordType::Null);
        if (item.kind == Kind::Primitive) {
            _stream += item.bytes;
            return;
        }
        // The id is taken before a repeat is looked for. A repeat leaves a gap in the numbers,
        // which does no harm, as ids need only be unique.
        const std::int32_t id = _nextId++;
        // A value record is written in place under a negated id, so it is never queued. If it is
        // the first of its class, later records of that class quote the negative id.
        if (item.kind == Kind::ValueRecord) return PutObject(-id, item);
        if (item.kind == Kind::String) {
            if (PutRepeat(_strings, item.bytes, id)) return;
            Put(RecordType::String, id);
            return PutText(item.bytes);
        }
        // Without members, two objects of one class are indistinguishable, so they share one
        // record. Objects with members are written separately even when equal.
        if (item.kind == Kind::Object && item.members.empty() && PutRepeat(_emptyObjects, item.className, id)) return;
        Put(RecordType::Reference, id);
        _pending.emplace(id, &item);
    }

    /// Refers to an equal that came earlier. With none, `id` becomes the one that later equals refer to.
    bool PutRepeat(Ids& earlier, std::string_view key, std::int32_t id) {
        const auto [first, isNew] = earlier.emplace(key, id);
        if (!isNew) Put(RecordType::Reference, first->second);
        return !isNew;
    }

    // Only the first object of a class spells out its layout; a later one quotes that object's id.
    // If ids 3 and 5 are of one class, 5 names 3 and goes straight on to its values. These carry
    // no names, so members must agree in order and type as well as in number.
    void PutObject(std::int32_t id, const Item& object) {
        if (const auto [first, isNew] = _classes.emplace(object.className, id); isNew) {
            PutClass(id, object);
        } else {
            Put(RecordType::ClassWithId, id, first->second);
        }
        for (const Member& member : object.members) PutValue(member.value);
    }

    void PutClass(std::int32_t id, const Item& object) {
        const bool isSystem = IsSystemClass(object.className);
        Put(isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes, id);
        PutText(object.className);
        PutCount(object.members.size());
        // Names, types and type details form three separate blocks, hence three passes over the
        // same members. The types come from this first object's values and hold for all later
        // ones.
        for (const Member& member : object.members) PutText(member.name);
        for (const Member& member : object.members) Put(TypeOf(member.value));
        for (const Member& member : object.members) PutTypeDetail(member.value);
        if (!isSystem) Put(kLibraryId);
    }

    // What is written must match the type from `TypeOf`: a primitive kind, a class name, or
    // nothing for a string. An array of "Foo" is declared here as "Foo[]", though `className`
    // holds only "Foo".
    void PutTypeDetail(const Item& item) {
        if (item.kind == Kind::Primitive || item.kind == Kind::PrimitiveArray) {
            Put(item.primitive);
        } else if (item.kind != Kind::String) {
            PutClassName(item.kind == Kind::Array ? item.className + "[]" : item.className);
        }
    }

    void PutArray(std::int32_t id, const Item& array) {
        if (array.kind == Kind::PrimitiveArray) {
            Put(RecordType::PrimitiveArray, id);
            // Twelve bytes count as three elements. The divisor fits because `Item::Of` makes
            // primitive arrays from 32-bit integers only.
            PutCount(array.bytes.size() / sizeof(std::int32_t));
            Put(array.primitive);
            _stream += array.bytes;
            return;
        }
        constexpr std::int32_t kRank = 1;
        Put(RecordType::Array, id, ArrayType::Single, kRank);
        PutCount(array.elements.size());
        Put(TypeOfClass(array.className));
        PutClassName(array.className);
        for (const Item& element : array.elements) PutValue(element);
    }

    std::string _stream;
    // The root and the library have taken 1 and 2, so the first value gets 3.
    std::int32_t _nextId = kLibraryId + 1;
    std::queue<std::pair<std::int32_t, const Item*>> _pending;
    Ids _classes;
    Ids _strings;
    Ids _emptyObjects;
};

}  // namespace

Item Item::Of(bool value) {
    return {.kind = Kind::Primitive, .primitive = PrimitiveType::Boolean, .bytes = BytesOf(&value)};
}

Item Item::Of(std::int32_t value) {
    return {.kind = Kind::Primitive, .primitive = PrimitiveType::Int32, .bytes = BytesOf(&value)};
}

Item Item::Of(float value) {
    return {.kind = Kind::Primitive, .primitive = PrimitiveType::Single, .bytes = BytesOf(&value)};
}

Item Item::Of(const std::string& text) {
    return {.kind = Kind::String, .bytes = text};
}

// An absent text keeps its kind, so that its member can still be declared as a string. An empty
// text is not a null and is written as a string.
Item Item::Of(const std::optional<std::string>& text) {
    return text ? Of(*text) : Item{.kind = Kind::String, .isNull = true};
}

Item Item::Of(std::span<const std::int32_t> values) {
    return {.kind = Kind::PrimitiveArray,
            .primitive = PrimitiveType::Int32,
            .bytes = BytesOf(values.data(), values.size())};
}

Item Item::Object(std::string_view className, std::vector<Member> members) {
    return {.kind = Kind::Object, .className = std::string(className), .members = std::move(members)};
}

Item Item::Null(std::string_view className) {
    return {.kind = Kind::Object, .className = std::string(className), .isNull = true};
}

Item Item::ValueRecord(std::string_view className, std::vector<Member> members) {
    return {.kind = Kind::ValueRecord, .className = std::string(className), .members = std::move(members)};
}

Item Item::Array(std::string_view elementClass, std::vector<Item> elements) {
    return {.kind = Kind::Array, .className = std::string(elementClass), .elements = std::move(elements)};
}

std::string Write(const Item& root, std::string_view library) {
    return Writer().Run(root, library);
}

}  // namespace QZ::System::Nrbf
