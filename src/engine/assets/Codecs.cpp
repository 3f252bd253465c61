/*
 * Turns nodes into basic values: numbers, text, vectors, colours, layers, enum members and
 * components. The `ReadPlain` overloads are what the codec templates call for such types, and the
 * remaining helpers hold the parts of those templates that need no type parameter. Mistakes are
 * raised through `Fail` on the node concerned, so the error carries its file and line. Layer names
 * depend on the current world's registry, and colour names on the palette resource.
 */
#include "engine/assets/Codecs.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/assets/Registry.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

template <class Vector>
void ReadVector(const Node& node, Vector& value) {
    if (node.IsScalar()) {
        value = Vector(node.Float());
        return;
    }
    // The count is checked before any axis is written, so a list of the wrong length leaves
    // `value` as it was.
    detail::RequireItemCount(node, Vector::length());
    for (int axis = 0; axis < Vector::length(); ++axis) value[axis] = node.Items()[axis].Float();
}

Color ReadHexColor(const Node& node) {
    const std::string& text = node.Text();
    const char* const last = text.data() + text.size();
    std::uint32_t bits = 0;
    // The length test comes first so that `text[0]` exists, and the parse must reach the end, so
    // "#12345g" fails.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(text.data() + 1, last, bits, 16).ptr != last) {
        node.Fail(fmt::format("\"{}\" is no colour", text));
    }
    // Six digits get an opaque alpha appended, which puts both forms in the same layout: "#ff8000"
    // becomes 0xff8000ff, so red is 1, green 128 / 255, blue 0 and alpha 1.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Color ReadNamedColor(const Node& node) {
    if (node.Text().starts_with('#')) return ReadHexColor(node);
    const Node* entry = Resources::Load<Node>("palette", &node)->Find(node.Text());
    if (entry == nullptr) node.Fail(fmt::format("the palette has no colour \"{}\"", node.Text()));
    // A palette entry has to be a hex colour itself; it cannot name another entry.
    return ReadHexColor(*entry);
}

}  // namespace

int ReadLayer(const Node& node) {
    const std::optional<int> layer = World::Current().GetRegistry().FindLayer(node.Text());
    if (!layer) node.Fail(fmt::format("unknown layer \"{}\"", node.Text()));
    return *layer;
}

namespace detail {

void ReadPlain(const Node& node, bool& value) {
    value = node.Bool();
}

void ReadPlain(const Node& node, float& value) {
    value = node.Float();
}

void ReadPlain(const Node& node, double& value) {
    value = node.Number();
}

void ReadPlain(const Node& node, std::string& value) {
    // Null reads as empty text, whereas `Text` alone would fail on it.
    value = node.IsNull() ? std::string() : node.Text();
}

void ReadPlain(const Node& node, Vec2& value) {
    ReadVector(node, value);
}

void ReadPlain(const Node& node, Vec3& value) {
    ReadVector(node, value);
}

void ReadPlain(const Node& node, Vec4& value) {
    ReadVector(node, value);
}

void ReadPlain(const Node& node, Quat& value) {
    // Without this check the vector reader would take a single 90 as 90 on all three axes.
    RequireItemCount(node, 3);
    value = Euler(ReadValue<Vec3>(node));
}

void ReadPlain(const Node& node, Color& value) {
    if (!node.IsList()) {
        value = ReadNamedColor(node);
    } else if (const auto items = node.Items(); items.size() == 2) {
        // The first item may be a palette name or a hex colour, the second is the alpha.
        value = ReadNamedColor(items[0]).WithAlpha(items[1].Float());
    } else if (items.size() == 3 || items.size() == 4) {
        value = {items[0].Float(), items[1].Float(), items[2].Float(), items.size() == 4 ? items[3].Float() : 1.0f};
    } else {
        node.Fail("expected a colour");
    }
}

void ReadPlain(const Node& node, LayerMask& value) {
    if (node.IsScalar()) {
        // "all" has this meaning only when it stands alone; inside a list it is looked up as a
        // layer name. Layer 3 gives the mask 1 << 3 = 8.
        value = node.Text() == "all" ? kAllLayers : LayerMask(1 << ReadLayer(node));
        return;
    }
    value = {};
    for (const Node& layer : node.Items()) value.bits |= 1 << ReadLayer(layer);
}

void ReadPlain(const Node& node, Placement& value) {
    const auto numbers = ReadValue<std::vector<float>>(node);
    if (numbers.size() < 3 || numbers.size() > 5) node.Fail("expected x, y, z, and perhaps a yaw and a scale");
    // Assigning a whole new placement also puts yaw and scale back to their defaults before the
    // optional numbers replace them.
    value = {{numbers[0], numbers[1], numbers[2]}};
    if (numbers.size() > 3) value.yaw = numbers[3];
    if (numbers.size() > 4) value.scale = numbers[4];
}

long long ReadInteger(const Node& node, long long low, long long high) {
    const long long value = node.Integer();
    // Both bounds are allowed values. Text too large for a `long long` has already failed in
    // `Integer`.
    if (value < low || value > high) node.Fail(fmt::format("{} is not between {} and {}", value, low, high));
    return value;
}

int ReadEnum(const Node& node, std::span<const EnumMember> members, const std::type_info& type) {
    const auto member = std::ranges::find(members, node.Text(), &EnumMember::name);
    if (member == members.end()) node.Fail(fmt::format("\"{}\" is no {}", node.Text(), TypeName(type)));
    return member->value;
}

void RequireItemCount(const Node& node, std::size_t count) {
    // Tests `IsList` itself because `Items` accepts null as an empty list.
    if (!node.IsList() || node.Items().size() != count) node.Fail(fmt::format("expected a list of {}", count));
}

Component& ReadComponent(const Node& path, const References& references, bool (*matches)(Component*),
                         const std::type_info& type) {
    const Object& object = references.FindObject(path);
    // With a suffix, the key after the first colon picks the component, which must still be of the
    // wanted type. Without one, the first match in component order wins.
    if (const std::size_t colon = path.Text().find(':'); colon != std::string::npos) {
        Component& named = RequireComponentByKey(object, path.Text().substr(colon + 1), path);
        if (!matches(&named)) path.Fail(fmt::format("\"{}\" is no {}", path.Text(), TypeName(type)));
        return named;
    }
    for (const auto& component : object.Components()) {
        if (matches(component.get())) return *component;
    }
    path.Fail(fmt::format("{} has no {}", object.Path(), TypeName(type)));
}

}  // namespace detail
}  // namespace engine
