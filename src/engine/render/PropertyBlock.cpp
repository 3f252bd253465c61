/*
 * Each typed read goes through one linear search for the id, and writes share a find-or-append
 * step, so an id has at most one entry.
 */
#include "engine/render/PropertyBlock.h"

namespace engine {

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vec4 value = GetVector(id);
    return {value.r, value.g, value.b, value.a};
}

Vec4 PropertyBlock::GetVector(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry != nullptr ? entry->value : Vec4();
}

// Null also when the id was set only as a number. The block keeps ownership.
const Texture* PropertyBlock::GetTexture(PropertyId id) const {
    const Entry* entry = Find(id);
    return entry != nullptr ? entry->texture.get() : nullptr;
}

const PropertyBlock::Entry* PropertyBlock::Find(PropertyId id) const {
    const auto found = std::ranges::find(_entries, id, &Entry::id);
    return found != _entries.end() ? &*found : nullptr;
}

// The reference lasts only until the next append, which may move the entries.
PropertyBlock::Entry& PropertyBlock::Slot(PropertyId id) {
    const auto found = std::ranges::find(_entries, id, &Entry::id);
    return found != _entries.end() ? *found : _entries.emplace_back(Entry{id});
}

}  // namespace engine
