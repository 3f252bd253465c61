/*
 * Reads, copies and looks up the described members of a class whose type is known only at run
 * time. A member's address comes from following its path of casts from the instance and then
 * applying its stored locator; the functions in its `ValueType` do the rest. `Read` handles the
 * entries first and checks the required fields afterwards, so a failure can leave the instance
 * partly filled.
 */
#include "engine/assets/ClassInfo.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/Names.h"
#include "engine/assets/Node.h"

namespace engine {
namespace {

/// From the back, so that a class's own member hides a base's of the same name.
template <class Info>
const Info* FindNamed(const std::vector<Info>& list, std::string_view name) {
    const auto found = std::find_if(list.rbegin(), list.rend(), [&](const Info& info) { return info.name == name; });
    return found != list.rend() ? &*found : nullptr;
}

}  // namespace

const References& NoReferences() {
    static const struct : References {
        Object& FindObject(const Node& path) const override { path.Fail("no object can be referred to from here"); }
    } kNone;
    return kNone;
}

MemberPath MemberPath::Then(Cast cast) const {
    MemberPath longer = *this;
    longer._casts.push_back(cast);
    return longer;
}

// Runs the casts in the order `Then` added them, each on the last one's result, because a base can
// lie at another address than the object that contains it.
void* MemberPath::Follow(void* instance) const {
    for (const Cast cast : _casts) instance = cast(instance);
    return instance;
}

ClassInfo::ClassInfo(const std::type_info& type) : name(TypeName(type)) {
    // Cuts after the last colon before any '<', so `a::Box<b::C>` becomes `Box<b::C>`. Without a
    // colon, npos + 1 wraps to 0 and nothing is cut.
    name.erase(0, name.rfind(':', name.find('<')) + 1);
}

ClassInfo::ClassInfo(ClassInfo&&) noexcept = default;
ClassInfo::~ClassInfo() = default;

void ClassInfo::Add(std::string_view fieldName, const ValueType& type, bool isRequired, const MemberPath& path,
                    detail::MemberPointer member, decltype(FieldInfo::locate) locate) {
    // Keeps only the address of `type` and a view of the name, so both must outlive this object.
    fields.push_back({fieldName, &type, isRequired, path, member, locate});
}

void ClassInfo::Add(std::string_view operationName, const ValueType* argument, const MemberPath& path,
                    detail::MemberPointer method, decltype(OperationInfo::call) call) {
    operations.push_back({operationName, argument, path, method, call});
}

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
    return FindNamed(fields, fieldName);
}

const OperationInfo* ClassInfo::FindOperation(std::string_view operationName) const {
    return FindNamed(operations, operationName);
}

void ClassInfo::Read(const Node& map, void* instance, const References& references) const {
    for (const Node& entry : map.Entries()) ReadField(entry.Key(), entry, instance, references);
    for (const FieldInfo& field : fields) {
        if (!field.isRequired) continue;
        const Node* value = map.Find(field.name);
        // A required field written as null counts as missing.
        if (value == nullptr || value->IsNull()) map.Fail(fmt::format("{} needs \"{}\"", name, field.name));
    }
}

void ClassInfo::ReadField(std::string_view fieldName, const Node& value, void* instance,
                          const References& references) const {
    const FieldInfo* field = FindField(fieldName);
    if (field == nullptr) value.Fail(fmt::format("{} has no field \"{}\"", name, fieldName));
    try {
        field->type->read(value, field->Address(instance), references);
    } catch (const ContentError& error) {
        // Each level of nested records puts its own name in front, as in `Door.lock: Lock.code:
        // expected a list`.
        throw error.Within(fmt::format("{}.{}", name, fieldName));
    }
}

void ClassInfo::Copy(const void* from, void* to, const CopyMap& copies) const {
    // Includes fields hidden by a later one of the same name, which `FindField` does not return.
    for (const FieldInfo& field : fields) {
        field.type->copy(field.Address(const_cast<void*>(from)), field.Address(to), copies);
    }
}

}  // namespace engine
