/*
 * Reads clips from their written form, samples their tracks and fires their events. The codec
 * settles length and looping first, since tracks and events are checked against them. `ReadTracks`
 * then makes one track per target and property, and `ReadEvents` collects the calls. Positions,
 * rotations and scales are held as offsets from a neutral value, so zero means no change
 * throughout. An event keeps its argument as a node and reads it when fired, because the receiving
 * operation decides the type.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/Engine.h"
#include "engine/animation/Keys.h"
#include "engine/scene/ForEachComponent.h"

namespace engine {
namespace {

using Property = AnimationClip::Property;
using Track = AnimationClip::Track;

constexpr int kEveryAxis = -1;
// Limits each number in a run, and through that its length: "Bone0..1000" is the longest, with
// 1001 names.
constexpr int kMaxRunLength = 1000;

/// What a track's name stands for.
struct Subject {
    std::string_view name;
    Property property;
    int axis = kEveryAxis;
};

constexpr std::array<Subject, 13> kSubjects{{{"position", Property::Position},
                                             {"x", Property::Position, 0},
                                             {"y", Property::Position, 1},
                                             {"z", Property::Position, 2},
                                             {"rotation", Property::Rotation},
                                             {"pitch", Property::Rotation, 0},
                                             {"yaw", Property::Rotation, 1},
                                             {"roll", Property::Rotation, 2},
                                             {"scale", Property::Scale},
                                             {"scaleX", Property::Scale, 0},
                                             {"scaleY", Property::Scale, 1},
                                             {"scaleZ", Property::Scale, 2},
                                             {"active", Property::Active}}};

Subject ReadSubject(const Node& node) {
    const auto known = std::ranges::find(kSubjects, node.Key(), &Subject::name);
    if (known != kSubjects.end()) return *known;
    // A name outside the table has to contain a dot to pass as a field, so a misspelt "positon"
    // fails here instead of becoming a field nobody has.
    if (node.Key().find('.') == std::string::npos) node.Fail(fmt::format("a clip cannot move \"{}\"", node.Key()));
    return {node.Key(), Property::Field};
}

/// A field's type is not known until the clip meets its objects, so the value is taken for what it looks like.
Vec4 ReadFieldValue(const Node& node) {
    if (node.IsScalar()) {
        if (node.Text() == "true" || node.Text() == "false") return Vec4(node.Bool() ? 1.0f : 0.0f);
        // Digits, signs and dots make a number; other text is read as a colour. That includes
        // exponents, so "1e3" is not taken as a number.
        if (node.Text().find_first_not_of("+-.0123456789") == std::string::npos) return Vec4(node.Float());
    }
    const Color color = ReadValue<Color>(node);
    return {color.r, color.g, color.b, color.a};
}

/// A key's value or a wave's amplitude. `neutral` is what the file writes for no change.
Vec4 ReadAmount(const Node& node, const Subject& subject, float neutral) {
    if (subject.property == Property::Field) return ReadFieldValue(node);
    if (subject.property == Property::Active) return Vec4(node.Bool() ? 1.0f : 0.0f);
    // Subtracting the neutral turns a written scale of 1.2 into 0.2, and a scale of 1 into 0. Wave
    // amplitudes come with a neutral of 0, being offsets already.
    if (subject.axis == kEveryAxis) return Vec4(ReadValue<Vec3>(node) - neutral, 0.0f);
    Vec4 amount;
    amount[subject.axis] = node.Float() - neutral;
    return amount;
}

bool IsConstant(const Node& node, const Subject& subject) {
    // Under position or rotation a flat list such as [0, 1, 0] is one vector, while a list of
    // lists goes to `ReadKeys`. Scale is left out, so a flat list there is also handed to
    // `ReadKeys`.
    const bool takesVectors = subject.axis == kEveryAxis &&
                              (subject.property == Property::Position || subject.property == Property::Rotation);
    return node.IsScalar() || (takesVectors && node.IsList() && !node.Items().empty() && node.Items()[0].IsScalar());
}

Track ReadTrack(const Node& node, const AnimationClip& clip) {
    const Subject subject = ReadSubject(node);
    Track track{.property = subject.property, .source = node};
    if (subject.property == Property::Field) track.field = node.Key();

    Curve::Shape shape = clip.loops ? Curve::Shape::Cyclic : Curve::Shape::Eased;
    // Steps keep an object from being half active between two keys. A written `shape` still
    // overrides this default.
    if (subject.property == Property::Active) shape = Curve::Shape::Step;
    if (node.IsMap()) {
        RequireOnlyOptions(node, {"shape", "wave", "cycles", "phase"});
        ReadOptional(node, "shape", shape);
        ReadOptional(node, "cycles", track.wave.cycles);
        ReadOptional(node, "phase", track.wave.phase);
        if (const Node* wave = node.Find("wave")) track.wave.amplitude = ReadAmount(*wave, subject, 0.0f);
    }

    std::array<std::vector<Curve::Key>, 4> axes;
    // A constant becomes a single key at time 0, so the rest of the loop treats it like written
    // keys.
    for (const WrittenKey& key :
         IsConstant(node, subject) ? std::vector<WrittenKey>{{0.0f, &node}} : ReadKeys(node, clip.length)) {
        if (key.time > clip.length) key.value->Fail("the key lies beyond the clip's length");
        const Vec4 value = ReadAmount(*key.value, subject, subject.property == Property::Scale ? 1.0f : 0.0f);
        for (int axis = 0; axis < 4; ++axis) axes[axis].push_back({key.time, value[axis]});
    }
    for (int axis = 0; axis < 4; ++axis) {
        const auto isSet = [](const Curve::Key& key) { return key.value != 0.0f; };
        // An axis whose keys are all zero gets no curve, and `Evaluate` leaves it at 0. Keys 0,
        // 0.5, 0 do get one.
        if (std::ranges::any_of(axes[axis], isSet)) track.axes[axis] = Curve(axes[axis], shape);
    }
    return track;
}

/// Adds a name, or each name of a run such as "Bone1..8", "Bone08..01".
void AddTargets(const std::string& text, const Node& where, std::vector<std::string>& targets) {
    const std::size_t dots = text.find("..");
    if (dots == std::string::npos) {
        targets.push_back(text);
        return;
    }
    // For "Bone08..01" the last non-digit is at 3, so `digits` is 4, the prefix "Bone" and the
    // first number "08". A name made of digits alone gives npos, which wraps to 0 and leaves an
    // empty prefix.
    const std::size_t digits = text.substr(0, dots).find_last_not_of("0123456789") + 1;
    const std::string firstText = text.substr(digits, dots - digits);
    const std::string lastText = text.substr(dots + 2);
    const auto read = [&](const std::string& number) {
        const double value = where.WithText(number).Number();
        if (value < 0 || value > kMaxRunLength) where.Fail("the run is too long");
        return static_cast<int>(value);
    };
    const int last = read(lastText);
    // Counts up or down and tests for the end after adding, so both ends are included and equal
    // ends give one name.
    for (int number = read(firstText);; number += number < last ? 1 : -1) {
        // The shorter number sets the zero padding: "Bone08..10" gives Bone08, Bone09, Bone10, and
        // "Bone8..10" gives Bone8, Bone9, Bone10.
        const std::size_t width = std::min(firstText.size(), lastText.size());
        targets.push_back(fmt::format("{}{:0{}}", text.substr(0, digits), number, width));
        if (number == last) break;
    }
}

void ReadTracks(const Node& group, AnimationClip& clip) {
    std::vector<std::string> targets;
    for (const std::string& text : SplitTrimmed(group.Key(), ",")) AddTargets(text, group, targets);

    float lag = 0.0f;
    Curve gain = Curve::Constant(1.0f);
    ReadOptional(group, "lag", lag);
    ReadOptional(group, "gain", gain);

    for (const Node& entry : group.Entries()) {
        // These two are settings of the group; `ReadTrack` would reject them as unknown names.
        if (entry.Key() == "lag" || entry.Key() == "gain") continue;
        Track track = ReadTrack(entry, clip);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const auto place = static_cast<float>(i);
            track.target = targets[i];
            track.delay = lag * place;
            // The gain curve is read by place in the list, from 0 at the first target to 1 at the
            // last. With five targets and a lag of 0.1, the third has a delay of 0.2 and the gain
            // at 0.5. Writing a run backwards therefore reverses both.
            track.gain = gain.Evaluate(InverseLerp(0.0f, static_cast<float>(targets.size() - 1), place));
            clip.tracks.push_back(track);
        }
    }
}

AnimationClip::Event ReadEvent(const Node& node, float time) {
    AnimationClip::Event event{.time = time};
    if (node.IsMap()) {
        node.AllowKeys({"call", "with"});
        event.argument = node.Require("with");
    }
    const std::string& call = (node.IsMap() ? node.Require("call") : node).Text();
    const std::size_t colon = call.find(':');
    if (colon != std::string::npos) event.target = call.substr(0, colon);
    // "Door:Open" gives the target "Door" and the operation "Open". Without a colon, npos + 1
    // wraps to 0, so the whole text is the operation and the target keeps its default.
    event.operation = call.substr(colon + 1);
    return event;
}

void ReadEvents(const Node& node, AnimationClip& clip) {
    if (node.IsMap()) RequireOnlyOptions(node, {});
    for (const WrittenKey& key : ReadKeys(node, clip.length)) {
        if (key.time < 0.0f || key.time > clip.length) key.value->Fail("the event lies outside the clip");
        // One call or a list of calls may stand at a key; the span makes a single call look like a
        // list of one.
        for (const Node& call : key.value->IsList() ? key.value->Items() : std::span(key.value, 1)) {
            clip.events.push_back(ReadEvent(call, key.time));
        }
    }
}

}  // namespace

Vec4 AnimationClip::Track::Evaluate(float time, const AnimationClip& clip) const {
    // A looping clip of length 2 with a delay of 0.2 reads time 2.5 as 0.3. A clip that does not
    // loop holds its start until the delay has passed, and its end afterwards.
    const float own = clip.loops ? Repeat(time - delay, clip.length) : Clamp(time - delay, 0.0f, clip.length);
    Vec4 value;
    for (int axis = 0; axis < 4; ++axis) {
        if (!axes[axis].IsEmpty()) value[axis] = axes[axis].Evaluate(own);
    }
    if (wave.amplitude != Vec4()) {
        // `cycles` counts waves per clip length, so whole numbers meet without a jump when the
        // clip loops. `phase` is in turns: 0.25 starts a wave at its peak. The division relies on
        // the codec refusing lengths of 0 or less.
        value += wave.amplitude * std::sin(2.0f * kPi * (wave.cycles * own / clip.length + wave.phase));
    }
    // Gain scales the offset, not the written value: a scale of 1.4 is held as 0.4, and a gain of
    // 0.5 makes it 0.2, which stands for 1.2.
    return value * gain;
}

void AnimationClip::Event::Fire(Object& root) const {
    const Transform* receiver = FindClipTarget(root.GetTransform(), target);
    bool wasHeard = false;
    const auto offer = [&](Component& component) {
        const OperationInfo* found = component.GetClass().FindOperation(operation);
        // A component is passed over when it lacks the operation, or when just one of the
        // operation and the event has an argument. Each component that matches is called, not just
        // the first.
        if (found == nullptr || (found->argument != nullptr) != argument.has_value()) return;

        std::shared_ptr<void> value;
        if (argument) {
            if (found->argument->create == nullptr) argument->Fail("this operation's argument cannot be written");
            // Made afresh for each receiver, so no two components share one argument value.
            value = found->argument->create();
            found->argument->read(*argument, value.get(), NoReferences());
        }
        wasHeard = true;
        found->Call(component, value.get());
    };
    if (receiver != nullptr) ForEachComponent<Component>(receiver->GetObject(), offer);
    // A missing target and a target without a fitting operation both end here, so a wrong name in
    // a clip shows up when the event fires.
    if (!wasHeard) {
        throw std::runtime_error(fmt::format("nothing on \"{}\" takes the clip event \"{}\"", target, operation));
    }
}

// Tries `Find` from this transform, then goes depth first through the children, so the first match
// in child order wins. Returns null when there is none.
Transform* FindClipTarget(Transform& root, std::string_view target) {
    if (target == ".") return &root;
    if (Transform* found = root.Find(target)) return found;
    for (Transform* child : root.Children()) {
        if (Transform* found = FindClipTarget(*child, target)) return found;
    }
    return nullptr;
}

void Codec<AnimationClip>::Read(const Node& node, AnimationClip& clip, const References&) {
    node.AllowKeys({"length", "loop", "tracks", "events"});
    ReadOptional(node, "length", clip.length);
    ReadOptional(node, "loop", clip.loops);
    // Checked before tracks and events are read, as their keys are placed by this length.
    if (clip.length <= 0.0f) node.Fail("a clip's length must be above 0");

    if (const Node* tracks = node.Find("tracks")) {
        for (const Node& group : tracks->Entries()) ReadTracks(group, clip);
    }
    if (const Node* events = node.Find("events")) ReadEvents(*events, clip);
}

}  // namespace engine
