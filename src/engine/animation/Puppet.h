#pragma once

#include <map>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/AnimationClip.h"

namespace engine {

/// The properties below one object that clips move, with their authored values. Poses are sampled, mixed and laid on
/// here; what plays when is someone else's business.
class Puppet {
public:
    /// What a pose says about one property. With no weight it says nothing.
    struct Sample {
        Vec4 value;
        float weight = 0.0f;
    };
    using Pose = std::vector<Sample>;

    explicit Puppet(Object& root) : _root(root) {}

    /// Finds a clip's targets, and takes the values of new ones as authored. A missing target is reported and left out.
    void Bind(const Asset<AnimationClip>& clip);

    void SampleClip(const Asset<AnimationClip>& clip, float time, Pose& pose);
    /// Moves `pose` a share of the way to `other`.
    void Mix(Pose& pose, const Pose& other, float share) const;
    /// Puts `layer` over `pose`: added to it, or else in its place.
    void Overlay(Pose& pose, const Pose& layer, float weight, bool isAdditive) const;

    /// Writes what the pose speaks of. A property that it no longer speaks of goes back to its authored value, once.
    void Apply(const Pose& pose);

private:
    using Property = AnimationClip::Property;

    struct Channel {
        Ref<Transform> target;
        Property property;
        Ref<Component> component;
        const FieldInfo* field = nullptr;
        Vec4 authored;
        bool wasWritten = false;

        /// The sample value that leaves it as authored.
        Vec4 Neutral() const;
        Vec4 Read() const;
        void Write(const Vec4& value) const;
    };

    struct Binding {
        const AnimationClip::Track* track;
        std::size_t channel;
    };

    Channel Locate(const AnimationClip::Track& track) const;

    Object& _root;
    std::vector<Channel> _channels;
    std::map<Asset<AnimationClip>, std::vector<Binding>> _clips;
};

/// Shows any moment of one clip on an object, with no animator and no events.
class ClipSampler {
public:
    /// It must not be used once `root` is gone.
    ClipSampler(Object& root, Asset<AnimationClip> clip) : _puppet(root), _clip(std::move(clip)) {}

    void Sample(float time);

private:
    Puppet _puppet;
    Asset<AnimationClip> _clip;
    Puppet::Pose _pose;
};

}  // namespace engine
