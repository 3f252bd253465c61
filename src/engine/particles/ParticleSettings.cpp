/*
 * Binds the particle settings to the names used in files, and reads the two value types that can
 * be written in more than one way. Describe lists the fields, while the codecs turn a node into a
 * Spread or a ColorList.
 */
#include "engine/particles/ParticleSettings.h"

namespace engine {

void ParticleSettings::Describe(Schema<ParticleSettings>& schema) {
    schema.Field("duration", &ParticleSettings::duration)
        .Field("delay", &ParticleSettings::delay)
        .Field("loop", &ParticleSettings::loop)
        .Field("prewarm", &ParticleSettings::prewarm)
        .Field("playOnAwake", &ParticleSettings::playOnAwake)
        .Field("emission", &ParticleSettings::emission)
        .Field("rate", &ParticleSettings::rate)
        .Field("burst", &ParticleSettings::burst)
        .Field("maxParticles", &ParticleSettings::maxParticles)
        .Field("direction", &ParticleSettings::direction)
        .Field("angle", &ParticleSettings::angle)
        .Field("radius", &ParticleSettings::radius)
        .Field("box", &ParticleSettings::box)
        .Field("local", &ParticleSettings::local)
        .Field("lifetime", &ParticleSettings::lifetime)
        .Field("speed", &ParticleSettings::speed)
        .Field("gravity", &ParticleSettings::gravity)
        .Field("drag", &ParticleSettings::drag)
        .Field("flutter", &ParticleSettings::flutter)
        .Field("sprite", &ParticleSettings::sprite)
        .Field("facing", &ParticleSettings::facing)
        .Field("additive", &ParticleSettings::additive)
        .Field("size", &ParticleSettings::size)
        .Field("stretch", &ParticleSettings::stretch)
        .Field("rotation", &ParticleSettings::rotation)
        .Field("spin", &ParticleSettings::spin)
        .Field("color", &ParticleSettings::color)
        .Field("colorOverLife", &ParticleSettings::colorOverLife)
        .Field("sizeOverLife", &ParticleSettings::sizeOverLife)
        .Field("alphaOverLife", &ParticleSettings::alphaOverLife)
        .Field("collidesWith", &ParticleSettings::collidesWith)
        .Field("bounce", &ParticleSettings::bounce);
}

void Codec<Spread>::Read(const Node& node, Spread& spread, const References&) {
    // Both forms go through the Vec2 reader: `[2, 5]` gives low 2 and high 5. The two are not put
    // in order here.
    const auto bounds = ReadValue<Vec2>(node);
    spread = {bounds.x, bounds.y};
}

void Codec<ColorList>::Read(const Node& node, ColorList& list, const References&) {
    // One colour may be a list too, but then it ends in a number.
    const auto isNumber = [](const Node& item) {
        // Only digits and dots count as a number; a sign, a letter or a `#` makes it something
        // else.
        return item.IsScalar() && item.Text().find_first_not_of(".0123456789") == std::string::npos;
    };
    // The last item decides. `[1, 0.5, 0]` ends in a number and is one colour, while `[[1, 0, 0],
    // [0, 0, 1]]` ends in a list and is two. An empty list goes to the single-colour reader.
    if (node.IsList() && !node.Items().empty() && !isNumber(node.Items().back())) {
        list.colors = ReadValue<std::vector<Color>>(node);
    } else {
        // Leaves exactly one entry, so Spawn has a colour to pick.
        list.colors = {ReadValue<Color>(node)};
    }
}

}  // namespace engine
