#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/MemberPointer.h"

namespace engine {

class Node;

/// Resolves the object paths of a file while it is being read.
class References {
public:
    /// The object that `path` names, before any ":Class" suffix.
    virtual Object& FindObject(const Node& path) const = 0;

protected:
    ~References() = default;
};

/// The references of a file that is no scene, such as a table: every path is a mistake.
const References& NoReferences();

/// From each object, transform and component of a hierarchy to its counterpart in a copy.
using CopyMap = std::unordered_map<const Tracked*, Tracked*>;

/// What the engine can do with a value of some type. The functions are null when no file can spell that type;
/// `create` is there only for the arguments of operations.
struct ValueType {
    const std::type_info& id;
    std::shared_ptr<void> (*create)();
    void (*read)(const Node& node, void* value, const References& references);
    void (*copy)(const void* from, void* to, const CopyMap& copies);
};

/// Leads from a described instance to the class that declared a member, through its bases.
class MemberPath {
public:
    using Cast = void* (*)(void*);

    MemberPath Then(Cast cast) const;
    void* Follow(void* instance) const;

private:
    std::vector<Cast> _casts;
};

// `instance` below is the `Component*` of a component, and the record's own address for a record.

struct FieldInfo {
    std::string_view name;
    const ValueType* type;
    bool isRequired;
    MemberPath path;
    detail::MemberPointer member;
    void* (*locate)(void* owner, const detail::MemberPointer& member);

    void* Address(void* instance) const { return locate(path.Follow(instance), member); }
};

struct OperationInfo {
    std::string_view name;
    const ValueType* argument;  ///< Null when it takes none.
    MemberPath path;
    detail::MemberPointer method;
    void (*call)(void* owner, const detail::MemberPointer& method, void* argument);

    void Call(Component& component, void* value) const { call(path.Follow(&component), method, value); }
};

/// What a class's `Describe` said. It serves scene files, copies, wired events, animation and error messages.
class ClassInfo {
public:
    explicit ClassInfo(const std::type_info& type);
    ClassInfo(ClassInfo&&) noexcept;
    ~ClassInfo();

    void Add(std::string_view fieldName, const ValueType& type, bool isRequired, const MemberPath& path,
             detail::MemberPointer member, decltype(FieldInfo::locate) locate);
    void Add(std::string_view operationName, const ValueType* argument, const MemberPath& path,
             detail::MemberPointer method, decltype(OperationInfo::call) call);

    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;

    /// Reads a map of fields and checks that the required ones are in it.
    void Read(const Node& map, void* instance, const References& references) const;
    /// Reads one entry of such a map into the field of that name.
    void ReadField(std::string_view fieldName, const Node& value, void* instance, const References& references) const;
    void Copy(const void* from, void* to, const CopyMap& copies) const;

    std::string name;  ///< Without namespaces.
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    // For components only.
    std::unique_ptr<Component> (*create)() = nullptr;
    int activationOrder = 0;
    std::array<bool, kTickCount> ticks{};
};

}  // namespace engine
