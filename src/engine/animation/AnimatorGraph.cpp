/*
 * Turns written nodes into an `AnimatorGraph`, or builds a graph of one state around a lone clip.
 * Parameters are read first, then the base layer from the top level of the node, then the further
 * layers. Within a layer, states come before transitions. This order matters because conditions
 * and transitions refer to parameters and states by index, and a name that is not yet known fails
 * at its node.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/animation/Keys.h"
#include "engine/animation/NameHash.h"
#include "engine/assets/Codecs.h"

namespace engine {
namespace {

using Condition = AnimatorGraph::Condition;

constexpr std::string_view kBaseLayer = "Base Layer";

// Hashes both "Run" and "Base Layer.Run", so that a state can be asked for either way.
AnimatorGraph::State NamedState(std::string_view layer, std::string_view name) {
    return {.nameHash = NameHash(name), .fullPathHash = NameHash(fmt::format("{}.{}", layer, name))};
}

/// Nothing written gives a clip that moves nothing for one second.
Asset<AnimationClip> ReadClip(const Node& node) {
    // Each call makes a new empty clip, with the default length and no tracks or events.
    return node.IsNull() ? std::make_shared<AnimationClip>() : ReadValue<Asset<AnimationClip>>(node);
}

/// Removes " word rest" from the end of `text`, and gives the rest.
std::optional<std::string> CutClause(std::string& text, std::string_view word) {
    // The blanks on both sides keep a word such as "fade" from matching inside a longer name. The
    // first match counts, and `text` is left unchanged when there is none.
    const std::string marker = fmt::format(" {} ", word);
    const std::size_t start = text.find(marker);
    if (start == std::string::npos) return {};
    std::string rest = text.substr(start + marker.size());
    text.resize(start);
    return rest;
}

/// Reads one layer of a graph whose parameters are known.
class LayerReader {
public:
    LayerReader(const AnimatorGraph& graph, float fade) : _graph(graph), _fade(fade) {}

    // Moves the finished layer out at the end, so a reader serves for one layer only.
    AnimatorGraph::Layer Read(const Node& node, std::string_view name) {
        ReadOptional(node, "additive", _layer.isAdditive);
        ReadOptional(node, "weight", _layer.weight);
        for (const Node& entry : node.Require("states").Entries()) {
            _layer.states.push_back(ReadState(entry, name));
            // Grows in step with `_layer.states`, so that an index found here is also the index of
            // the state.
            _stateNames.push_back(SplitTrimmed(entry.Key(), ",").front());
        }
        if (_layer.states.empty()) node.Fail("a layer needs a state");
        if (const Node* transitions = node.Find("transitions")) {
            for (const Node& line : transitions->Items()) ReadTransition(line);
        }
        return std::move(_layer);
    }

private:
    AnimatorGraph::State ReadState(const Node& node, std::string_view layerName) const {
        AnimatorGraph::State state = NamedState(layerName, node.Key());
        // A state is written as a clip alone, as a map with "clip", or as a map with "blend". A
        // map with neither key is itself the clip, so its keys must not be checked against the
        // list below.
        if (!node.IsMap() || (node.Find("clip") == nullptr && node.Find("blend") == nullptr)) {
            // The motion takes the state's name, which is the name an override set looks for.
            state.motions.push_back({node.Key(), ReadClip(node)});
            return state;
        }

        node.AllowKeys({"clip", "blend", "clips", "speed", "speedBy"});
        ReadOptional(node, "speed", state.speed);
        if (const Node* name = node.Find("speedBy")) state.speedParameter = FindParameter(name->Text(), *name);
        const Node* blend = node.Find("blend");
        if (blend == nullptr) {
            state.motions.push_back({node.Key(), ReadClip(node.Require("clip"))});
            return state;
        }

        state.blendParameter = FindParameter(blend->Text(), *blend);
        // Each key's time becomes the threshold. Three clips in a plain list spread over 0 to 1
        // and so play alone at 0, 0.5 and 1.
        for (const WrittenKey& key : ReadKeys(node.Require("clips"), 1.0f)) {
            // The size before the push is the index of the new motion, so the clips of "Move" are
            // called "Move.0", "Move.1" and so on.
            const std::string name = fmt::format("{}.{}", node.Key(), state.motions.size());
            state.motions.push_back({name, ReadClip(*key.value), key.time});
        }
        if (state.motions.empty()) node.Fail("a blend needs a clip");
        return state;
    }

    /// "From, From -> To if A and not B at 0.9 fade 0.2"
    void ReadTransition(const Node& line) {
        std::string text = line.Text();
        AnimatorGraph::Transition transition{.fade = _fade};
        // Clauses are cut from the end backward, since each cut takes all the text after its word.
        // "A -> B if Go at 0.9 fade 0.2" gives 0.2, then 0.9, then "Go", and leaves "A -> B". In
        // another order, one clause would swallow the next.
        if (const auto fade = CutClause(text, "fade")) transition.fade = line.WithText(*fade).Float();
        if (const auto time = CutClause(text, "at")) transition.exitTime = line.WithText(*time).Float();
        if (const auto conditions = CutClause(text, "if")) {
            for (const std::string& condition : SplitTrimmed(*conditions, " and ")) {
                transition.conditions.push_back(ReadCondition(condition, line));
            }
        } else if (!transition.exitTime) {
            // With neither a condition nor a time, the transition would be open at once. It waits
            // for one full pass instead. With conditions alone there is no exit time, and it opens
            // as soon as they hold.
            transition.exitTime = 1.0f;
        }

        const std::vector<std::string> ends = SplitTrimmed(text, "->");
        if (ends.size() != 2) line.Fail("expected \"From -> To [if conditions] [at time] [fade seconds]\"");
        transition.to = FindState(ends[1], line);
        // "A, B -> C" becomes two transitions that differ only in `from`. They are stored in the
        // order written, which is the order in which the player tries them.
        for (const std::string& from : SplitTrimmed(ends[0], ",")) {
            transition.from = from == "any" ? std::nullopt : std::optional(FindState(from, line));
            _layer.transitions.push_back(transition);
        }
    }

    Condition ReadCondition(std::string_view text, const Node& line) const {
        constexpr std::string_view kNot = "not ";
        constexpr std::array<std::pair<std::string_view, Condition::Test>, 4> kSigns{{{"==", Condition::Test::Equal},
                                                                                      {"!=", Condition::Test::NotEqual},
                                                                                      {"<", Condition::Test::Less},
                                                                                      {">", Condition::Test::Greater}}};
        // A sign counts only if it splits the text into exactly two sides, so "Speed > 0.5" gives
        // the index of Speed, `Greater` and 0.5.
        for (const auto& [sign, test] : kSigns) {
            const std::vector<std::string> sides = SplitTrimmed(text, sign);
            if (sides.size() == 2) return {FindParameter(sides[0], line), test, line.WithText(sides[1]).Float()};
        }
        // Without a sign the value stays at 0, so "Grounded" holds when the parameter is not 0,
        // and "not Grounded" when it is 0.
        if (text.starts_with(kNot)) return {FindParameter(text.substr(kNot.size()), line), Condition::Test::Equal};
        return {FindParameter(text, line), Condition::Test::NotEqual};
    }

    std::size_t FindParameter(std::string_view name, const Node& where) const {
        const auto found = std::ranges::find(_graph.parameters, NameHash(name), &AnimatorGraph::Parameter::id);
        if (found == _graph.parameters.end()) where.Fail(fmt::format("the graph has no parameter \"{}\"", name));
        // The index stays good because all parameters are read before any layer.
        return found - _graph.parameters.begin();
    }

    std::size_t FindState(std::string_view name, const Node& where) const {
        const auto found = std::ranges::find(_stateNames, name);
        if (found == _stateNames.end()) where.Fail(fmt::format("the layer has no state \"{}\"", name));
        return found - _stateNames.begin();
    }

    const AnimatorGraph& _graph;
    float _fade;
    AnimatorGraph::Layer _layer;
    std::vector<std::string> _stateNames;  ///< As transitions spell them: without blanks around.
};

void ReadParameters(const Node& node, AnimatorGraph& graph) {
    if (const Node* triggers = node.Find("triggers")) {
        // Triggers start at 0, that is, not set.
        for (const Node& name : triggers->Items())
            graph.parameters.push_back({NameHash(name.Text()), true, 0.0f, std::string(name.Text())});
    }
    if (const Node* parameters = node.Find("parameters")) {
        for (const Node& entry : parameters->Entries()) {
            // Decides by the text, since all values end up as floats: "true" starts at 1, "false"
            // at 0 and "2.5" at 2.5.
            const bool isBool = entry.Text() == "true" || entry.Text() == "false";
            const float initial = isBool ? static_cast<float>(entry.Bool()) : entry.Float();
            graph.parameters.push_back({NameHash(entry.Key()), false, initial, std::string(entry.Key())});
        }
    }
}

}  // namespace

// The graph has no transitions, so its state plays on for good. An override named "Default" can
// replace the clip.
Asset<AnimatorGraph> AnimatorGraph::Playing(Asset<AnimationClip> clip) {
    constexpr std::string_view kName = "Default";
    auto graph = std::make_shared<AnimatorGraph>();
    State& state = graph->layers.emplace_back().states.emplace_back(NamedState(kBaseLayer, kName));
    state.motions.push_back({std::string(kName), std::move(clip)});
    return graph;
}

void Codec<AnimatorGraph>::Read(const Node& node, AnimatorGraph& graph, const References&) {
    node.AllowKeys({"triggers", "parameters", "fade", "states", "transitions", "layers"});
    ReadParameters(node, graph);
    // The fade for transitions that write none, in all layers. Without the key they cut over at
    // once.
    float fade = 0.0f;
    ReadOptional(node, "fade", fade);

    graph.layers.push_back(LayerReader(graph, fade).Read(node, kBaseLayer));
    if (const Node* layers = node.Find("layers")) {
        for (const Node& layer : layers->Entries()) {
            layer.AllowKeys({"additive", "weight", "states", "transitions"});
            graph.layers.push_back(LayerReader(graph, fade).Read(layer, layer.Key()));
        }
    }
}

void Codec<ClipOverrides>::Read(const Node& node, ClipOverrides& overrides, const References&) {
    // An entry with nothing written gives the empty clip, which stills the motion it replaces.
    for (const Node& entry : node.Entries()) overrides.clips[entry.Key()] = ReadClip(entry);
}

}  // namespace engine
