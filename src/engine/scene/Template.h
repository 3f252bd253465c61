#pragma once

#include <memory>
#include <string>

#include "engine/scene/Object.h"

namespace engine {

class AssetFile;

/// A hierarchy of objects read from a file and kept aside, never active, to be copied into scenes. Held as
/// `Asset<Template>`.
class Template {
public:
    static std::shared_ptr<Template> Load(const AssetFile& file);

    explicit Template(Object& root) : _root(&root) {}

    const Object& Root() const { return *_root; }

private:
    Ref<Object> _root;
};

/// Copies an object with all below it: its described fields, with references inside the copy pointing to the copies.
/// It is created and enabled inside the call, already in place. This form keeps the source's local pose.
Object& Instantiate(const Object& source, Transform* parent = nullptr);
/// This form places the copy at a pose in the world.
Object& Instantiate(const Object& source, const Vec3& position, const Quat& rotation, Transform* parent = nullptr);

inline Object& Instantiate(const Template& source, Transform* parent = nullptr) {
    return Instantiate(source.Root(), parent);
}
inline Object& Instantiate(const Template& source, const Vec3& position, const Quat& rotation,
                           Transform* parent = nullptr) {
    return Instantiate(source.Root(), position, rotation, parent);
}

}  // namespace engine
