/*
 * Samples clips into poses, blends the poses and writes them to objects. A pose is indexed like
 * _channels, which only grows, so an older, shorter pose stays valid and its missing entries count
 * as weightless. Position, rotation and scale samples are changes to the authored value, while
 * switches and fields hold the value itself; Neutral, Combined and Write must agree on this.
 * SampleClip binds its clip first, Mix and Overlay work on poses alone, and only Apply writes to
 * the objects.
 */
#include "engine/animation/Puppet.h"

#include "engine/animation/Keys.h"

namespace engine {
namespace {

using Property = AnimationClip::Property;

Vec4 Packed(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}

// Quat takes w first, whereas the packed form keeps it last.
Quat Unpacked(const Vec4& v) {
    return {v.w, v.x, v.y, v.z};
}

Vec4 Between(Property property, const Vec4& from, const Vec4& to, float share) {
    // A full share returns `to` untouched, so `from` may be the meaningless value of a weightless
    // sample.
    if (share >= 1.0f) return to;
    return property == Property::Rotation ? Packed(Lerp(Unpacked(from), Unpacked(to), share)) : Lerp(from, to, share);
}

/// One change on top of another. Switches and fields are not changes, so the later one holds.
Vec4 Combined(Property property, const Vec4& first, const Vec4& second) {
    switch (property) {
        case Property::Position: return first + second;
        case Property::Rotation: return Packed(Unpacked(first) * Unpacked(second));
        // Scale is kept as the factor minus one: 0.5 and then 1 give 1.5 * 2 - 1 = 2, three times
        // the authored size.
        case Property::Scale: return (first + 1.0f) * (second + 1.0f) - 1.0f;
        default: return second;
    }
}

/// Calls `visit` with the field as its own type, and says whether that is one that clips can move.
template <class Visitor>
bool VisitField(const FieldInfo& field, Component& component, Visitor visit) {
    const auto attempt = [&]<class T>(T*) {
        const bool matches = field.type->id == typeid(T);
        if (matches) visit(*static_cast<T*>(field.Address(&component)));
        return matches;
    };
    return attempt(static_cast<float*>(nullptr)) || attempt(static_cast<Color*>(nullptr)) ||
           attempt(static_cast<Vec3*>(nullptr)) || attempt(static_cast<bool*>(nullptr));
}

Vec4 Packed(float value) {
    return Vec4(value);
}

Vec4 Packed(const Vec3& value) {
    return {value, 0.0f};
}

Vec4 Packed(const Color& value) {
    return {value.r, value.g, value.b, value.a};
}

template <class T>
void Unpack(const Vec4& value, T& field) {
    if constexpr (std::same_as<T, bool>) {
        // A blended switch flips halfway: 0.4 is off and 0.5 is on.
        field = value.x >= 0.5f;
    } else if constexpr (std::same_as<T, float>) {
        field = value.x;
    } else if constexpr (std::same_as<T, Vec3>) {
        field = Vec3(value);
    } else {
        field = {value.r, value.g, value.b, value.a};
    }
}

}  // namespace

Vec4 Puppet::Channel::Neutral() const {
    // These samples replace the authored value instead of changing it, so only that value itself
    // leaves them as they were.
    if (property == Property::Active || property == Property::Field) return authored;
    return property == Property::Rotation ? Packed(kIdentity) : Vec4();
}

Vec4 Puppet::Channel::Read() const {
    switch (property) {
        case Property::Position: return Packed(target->LocalPosition());
        case Property::Rotation: return Packed(target->LocalRotation());
        case Property::Scale: return Packed(target->LocalScale());
        case Property::Active: return Packed(target->GetObject().IsActiveSelf());
        case Property::Field: break;
    }
    Vec4 value;
    VisitField(*field, *component, [&](const auto& own) { value = Packed(own); });
    return value;
}

void Puppet::Channel::Write(const Vec4& value) const {
    Transform* transform = target;
    if (transform == nullptr) return;
    if (property == Property::Position) {
        transform->SetLocalPosition(Vec3(authored + value));
    } else if (property == Property::Rotation) {
        transform->SetLocalRotation(Unpacked(authored) * Unpacked(value));
    } else if (property == Property::Scale) {
        transform->SetLocalScale(Vec3(authored * (value + 1.0f)));
    } else if (property == Property::Active) {
        transform->GetObject().SetActive(value.x >= 0.5f);
    } else if (component != nullptr) {
        VisitField(*field, *component, [&](auto& own) { Unpack(value, own); });
    }
}

Puppet::Channel Puppet::Locate(const AnimationClip::Track& track) const {
    Channel channel{FindClipTarget(_root.GetTransform(), track.target), track.property};
    // Fail must not return, since the lines below use the target unchecked.
    if (channel.target == nullptr) track.source.Fail(fmt::format("the clip finds no object \"{}\"", track.target));
    if (track.property != Property::Field) return channel;

    const std::vector<std::string> names = SplitTrimmed(track.field, ".");
    for (const auto& component : channel.target->GetObject().Components()) {
        if (component->GetClass().name != names.front()) continue;
        channel.component = component.get();
        channel.field = component->GetClass().FindField(names.back());
        // The empty visitor only tests the type. If the field is missing or does not fit, a later
        // component of the same class may still match.
        if (channel.field != nullptr && VisitField(*channel.field, *component, [](auto&) {})) return channel;
    }
    track.source.Fail(fmt::format("\"{}\" has no number, switch, vector or colour \"{}\"", track.target, track.field));
}

void Puppet::Bind(const Asset<AnimationClip>& clip) {
    if (_clips.contains(clip)) return;
    // The entry exists before any track is looked up, so a clip with missing targets is reported
    // once and not at every sample.
    std::vector<Binding>& bindings = _clips[clip];
    for (const AnimationClip::Track& track : clip->tracks) {
        Guarded(&_root, [&] {
            Channel channel = Locate(track);
            const auto known = std::ranges::find_if(_channels, [&](const Channel& other) {
                return other.target == channel.target && other.property == channel.property &&
                       other.field == channel.field;
            });
            // For a new channel `known` is the end, whose distance is the index that push_back
            // gives it below.
            bindings.push_back({&track, static_cast<std::size_t>(known - _channels.begin())});
            if (known != _channels.end()) return;
            // Read before this puppet first writes the property. Later clips share the channel and
            // so keep the same authored value.
            channel.authored = channel.Read();
            _channels.push_back(channel);
        });
    }
}

void Puppet::SampleClip(const Asset<AnimationClip>& clip, float time, Pose& pose) {
    Bind(clip);
    pose.assign(_channels.size(), {});
    for (const auto& [track, channel] : _clips[clip]) {
        Vec4 value = track->Evaluate(time, *clip);
        // Rotation tracks give Euler angles, but poses hold quaternions.
        if (track->property == Property::Rotation) value = Packed(Euler(Vec3(value)));
        Sample& sample = pose[channel];
        // Several tracks may drive one channel: the first sets it, and later ones are combined on
        // top in track order.
        sample = {sample.weight > 0.0f ? Combined(track->property, sample.value, value) : value, 1.0f};
    }
}

void Puppet::Mix(Pose& pose, const Pose& other, float share) const {
    pose.resize(_channels.size());
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const Sample incoming = i < other.size() ? other[i] : Sample();
        const float incomingWeight = incoming.weight * share;
        Sample& sample = pose[i];
        sample.weight = sample.weight * (1.0f - share) + incomingWeight;
        if (incomingWeight > 0.0f) {
            // The value moves by the incoming part of the joint weight. With weights 1 and 0.5 and
            // a share of 0.5 that is 0.25 / 0.75, a third. If the pose had no weight it is 1,
            // which takes the incoming value whole.
            sample.value = Between(_channels[i].property, sample.value, incoming.value, incomingWeight / sample.weight);
        }
    }
}

void Puppet::Overlay(Pose& pose, const Pose& layer, float weight, bool isAdditive) const {
    pose.resize(_channels.size());
    for (std::size_t i = 0; i < layer.size(); ++i) {
        const float share = layer[i].weight * weight;
        if (share <= 0.0f) continue;
        const Channel& channel = _channels[i];
        // Where the pose says nothing, the authored state stands in, so even a faint layer leaves
        // a sample of full weight.
        const Vec4 below = pose[i].weight > 0.0f ? pose[i].value : channel.Neutral();
        const Vec4 above = isAdditive ? Combined(channel.property, below, layer[i].value) : layer[i].value;
        // With 1 below, 2 in the layer and a share of 0.5, a position becomes 2 if additive and
        // 1.5 if not.
        pose[i] = {Between(channel.property, below, above, share), 1.0f};
    }
}

void Puppet::Apply(const Pose& pose) {
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        Channel& channel = _channels[i];
        const bool isKeyed = i < pose.size() && pose[i].weight > 0.0f;
        // Remembering the last call lets a released property be reset once and then left to other
        // code. An empty pose thus restores whatever the previous call wrote.
        const bool wasKeyed = std::exchange(channel.wasWritten, isKeyed);
        if (isKeyed || wasKeyed) channel.Write(isKeyed ? pose[i].value : channel.Neutral());
    }
}

void ClipSampler::Sample(float time) {
    // Each call builds the pose afresh, so times may come in any order.
    _puppet.SampleClip(_clip, time, _pose);
    _puppet.Apply(_pose);
}

}  // namespace engine
