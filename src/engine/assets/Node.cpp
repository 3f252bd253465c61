/*
 * Parses YAML text into a tree of nodes that know their kind, line and file, and gives checked
 * access to them. `NodeParser` pulls events from libyaml and keeps a stack of the lists and maps
 * still open; a finished node goes into the innermost of these, or becomes the root. The accessors
 * of `Node` check the kind before they return anything, and mistakes in parsing and access alike
 * end in `Fail`, which throws a `ContentError` with the position.
 */
#include "engine/assets/Node.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <yaml.h>

namespace engine {
namespace {

// Counts the lists and maps open at once: the 201st inside one another fails.
constexpr std::size_t kMaxDepth = 200;
/// Aliases of aliases can double a document with every line.
constexpr std::size_t kMaxNodes = 1'000'000;

// Accepts only text that is a number to its last character, so "12px" fails, and so does "1.5" as
// an integer. A leading plus is removed because `from_chars` does not take one. A value out of
// range gives nullopt.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

/// Builds nodes from the YAML parser's events.
class NodeParser final {
public:
    explicit NodeParser(std::string file) {
        // Set before parsing because `Make` hands this pointer to each node, which lets them share
        // one copy of the name.
        _root._file = std::make_shared<const std::string>(std::move(file));
        yaml_parser_initialize(&_parser);
    }
    ~NodeParser() { yaml_parser_delete(&_parser); }
    // A copy would delete the same parser's buffers a second time.
    NodeParser(const NodeParser&) = delete;
    NodeParser& operator=(const NodeParser&) = delete;

    /// Reads the first document of `text`, or fails at its first mistake.
    Node Parse(std::string_view text) {
        yaml_parser_set_input_string(&_parser, reinterpret_cast<const unsigned char*>(text.data()), text.size());
        for (bool more = true; more;) {
            yaml_event_t event;
            if (yaml_parser_parse(&_parser, &event) == 0) {
                const yaml_mark_t& mark = _parser.problem != nullptr ? _parser.problem_mark : _parser.mark;
                // `Fail` throws, so the loop does not go on with an event that was never filled.
                Make(Node::Kind::Null, mark).Fail(_parser.problem != nullptr ? _parser.problem : "cannot be read");
            }
            try {
                more = Handle(event);
            } catch (...) {
                // The event owns memory from libyaml and has to be released on this path too,
                // since `Handle` throws on mistakes in the content.
                yaml_event_delete(&event);
                throw;
            }
            yaml_event_delete(&event);
        }
        // Moves the result out, so a parser serves for one text. If the text holds no document,
        // this is the root as the constructor left it, with only the file name set.
        return std::move(_root);
    }

private:
    struct OpenNode {
        Node node;
        std::string anchor;
        std::optional<Node> key;  ///< Of a map entry whose value is still to come.
    };

    static std::string_view View(const yaml_char_t* text, std::size_t length) {
        // libyaml gives a null pointer where no anchor is written, and that becomes an empty view.
        return text != nullptr ? std::string_view(reinterpret_cast<const char*>(text), length) : std::string_view();
    }
    static std::string_view View(const yaml_char_t* text) {
        return text != nullptr ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view();
    }

    /// A plain, untagged scalar spelled as nothing is null; quoted it is text.
    static bool IsNull(const yaml_event_t& event) {
        static constexpr std::string_view kNulls[] = {"", "~", "null", "Null", "NULL"};
        const auto& scalar = event.data.scalar;
        return scalar.style == YAML_PLAIN_SCALAR_STYLE && scalar.plain_implicit != 0 &&
               std::ranges::find(kNulls, View(scalar.value, scalar.length)) != std::end(kNulls);
    }

    /// False once the first document has ended.
    bool Handle(const yaml_event_t& event) {
        const yaml_mark_t& mark = event.start_mark;
        switch (event.type) {
            case YAML_SCALAR_EVENT: {
                const std::string anchor(View(event.data.scalar.anchor));
                if (IsNull(event)) {
                    Add(Make(Node::Kind::Null, mark), anchor);
                } else {
                    const std::string text(View(event.data.scalar.value, event.data.scalar.length));
                    Add(Make(Node::Kind::Scalar, mark).WithText(text), anchor);
                }
                return true;
            }
            case YAML_ALIAS_EVENT: {
                const std::string anchor(View(event.data.alias.anchor));
                const auto anchored = _anchored.find(anchor);
                if (anchored == _anchored.end()) {
                    // Anchors are recorded only when their node is finished, so an alias within
                    // its own anchor, as in `&a [*a]`, is not found above. Searching the open
                    // nodes allows a clearer message.
                    const bool isOpen = std::ranges::find(_open, anchor, &OpenNode::anchor) != _open.end();
                    Make(Node::Kind::Null, mark)
                        .Fail(isOpen ? "an alias cannot be inside its own anchor"
                                     : fmt::format("no anchor \"{}\" is written before it", anchor));
                }
                // An alias is a full copy, so its whole subtree counts towards the limit, which
                // `Add` checks before the copy joins the tree. An alias of a list of two scalars
                // adds 3 here.
                _nodeCount += CountNodes(anchored->second);
                Add(anchored->second, {});
                return true;
            }
            case YAML_SEQUENCE_START_EVENT:
                Open(Make(Node::Kind::List, mark), std::string(View(event.data.sequence_start.anchor)));
                return true;
            case YAML_MAPPING_START_EVENT:
                Open(Make(Node::Kind::Map, mark), std::string(View(event.data.mapping_start.anchor)));
                return true;
            case YAML_SEQUENCE_END_EVENT:
            case YAML_MAPPING_END_EVENT: Close(); return true;
            case YAML_DOCUMENT_END_EVENT:
            case YAML_STREAM_END_EVENT: return false;
            default: return true;
        }
    }

    static std::size_t CountNodes(const Node& node) {
        std::size_t count = 1;
        for (const Node& child : node._children) count += CountNodes(child);
        return count;
    }

    Node Make(Node::Kind kind, const yaml_mark_t& mark) const {
        Node node;
        node._kind = kind;
        // libyaml counts lines from 0.
        node._line = static_cast<int>(mark.line) + 1;
        node._file = _root._file;
        return node;
    }

    void Open(Node node, std::string anchor) {
        if (_open.size() == kMaxDepth) node.Fail("nested too deeply");
        _open.push_back({std::move(node), std::move(anchor), std::nullopt});
    }

    void Close() {
        // Must leave the stack before `Add`, which takes the top of the stack as the parent;
        // otherwise the node would be added to itself.
        OpenNode last = std::move(_open.back());
        _open.pop_back();
        Add(std::move(last.node), last.anchor);
    }

    void Add(Node node, const std::string& anchor) {
        if (++_nodeCount > kMaxNodes) node.Fail("the document is too large");
        // Stored before the node is moved and before it gets a key, so an alias takes the key of
        // its own place. An anchor name used again replaces the earlier node for the aliases that
        // follow.
        if (!anchor.empty()) _anchored[anchor] = node;
        if (_open.empty()) {
            _root = std::move(node);
        } else if (OpenNode& parent = _open.back(); parent.node.IsList()) {
            parent.node._children.push_back(std::move(node));
        } else if (!parent.key) {
            // With no key pending, a map's next node is a key. `Text` makes sure that it is a
            // scalar, so lists, maps and null fail as keys.
            if (parent.node.Find(node.Text()) != nullptr) node.Fail(fmt::format("\"{}\" is given twice", node.Text()));
            parent.key = std::move(node);
        } else {
            node._key = std::move(parent.key->_text);
            // An entry reports the line of its key, even when its value begins further down.
            node._line = parent.key->_line;
            parent.key.reset();
            parent.node._children.push_back(std::move(node));
        }
    }

    yaml_parser_t _parser;
    Node _root;
    std::vector<OpenNode> _open;
    // Holds finished nodes only.
    std::map<std::string, Node, std::less<>> _anchored;
    std::size_t _nodeCount = 0;
};

ContentError::ContentError(std::string where, std::string problem)
    : std::runtime_error(where + ": " + problem), _where(std::move(where)), _problem(std::move(problem)) {}

ContentError ContentError::Within(std::string_view context) const {
    // Keeps the position and extends only the problem, so contexts can be stacked: "expected a
    // list" within "Door.items" becomes "Door.items: expected a list".
    return {_where, fmt::format("{}: {}", context, _problem)};
}

Node Node::Parse(std::string_view text, std::string file) {
    return NodeParser(std::move(file)).Parse(text);
}

const std::string& Node::Text() const {
    // Null fails here too; it does not pass as empty text.
    if (!IsScalar()) Fail("expected a single value");
    return _text;
}

bool Node::Bool() const {
    if (Text() != "true" && Text() != "false") Fail(fmt::format("expected true or false, not \"{}\"", _text));
    return _text == "true";
}

long long Node::Integer() const {
    const auto value = ParseNumber<long long>(Text());
    if (!value) Fail(fmt::format("expected a whole number, not \"{}\"", _text));
    return *value;
}

double Node::Number() const {
    const auto value = ParseNumber<double>(Text());
    // Written as a negated comparison so that NaN fails as well as infinity. The limit is that of
    // `float`, so the result still fits when narrowed.
    if (!value || !(std::abs(*value) <= std::numeric_limits<float>::max())) {
        Fail(fmt::format("expected a number, not \"{}\"", _text));
    }
    return *value;
}

std::span<const Node> Node::Items() const {
    // Null passes as an empty list, so a key with nothing after it means no items. The span points
    // into this node and must not outlive it.
    if (!IsList() && !IsNull()) Fail("expected a list");
    return _children;
}

std::span<const Node> Node::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return _children;
}

const Node* Node::Find(std::string_view key) const {
    const auto entries = Entries();
    // Gives null for a missing key and on a null node, but fails on a list or a scalar.
    const auto entry = std::ranges::find(entries, key, &Node::_key);
    return entry != entries.end() ? &*entry : nullptr;
}

const Node& Node::Require(std::string_view key) const {
    const Node* entry = Find(key);
    // Only absence fails; an entry written as null is returned.
    if (entry == nullptr) Fail(fmt::format("\"{}\" is missing", key));
    return *entry;
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const Node& entry : Entries()) {
        if (std::ranges::find(keys, entry._key) != keys.end()) continue;
        entry.Fail(fmt::format("unknown key \"{}\" (known: {})", entry._key, fmt::join(keys, ", ")));
    }
}

// Takes over the line and file but not the key or children, so the new scalar's errors still point
// to this place.
Node Node::WithText(std::string text) const {
    Node scalar;
    scalar._kind = Kind::Scalar;
    scalar._line = _line;
    scalar._file = _file;
    scalar._text = std::move(text);
    return scalar;
}

// Makes a new list and changes neither part. Lists contribute their items, null contributes
// nothing, and a scalar or map becomes one item: `[1, 2]` joined with `3` gives `[1, 2, 3]`.
Node Node::Joined(const Node& more) const {
    Node list = WithText({});
    list._kind = Kind::List;
    for (const Node* part : {this, &more}) {
        if (part->IsList()) {
            list._children.insert(list._children.end(), part->_children.begin(), part->_children.end());
        } else if (!part->IsNull()) {
            list._children.push_back(*part);
        }
    }
    return list;
}

const std::string& Node::File() const {
    // Static so that a node without a file can still return a reference.
    static const std::string kUnknown;
    return _file ? *_file : kUnknown;
}

void Node::Fail(std::string problem) const {
    // A line below 1 is reported as 1.
    throw ContentError(fmt::format("{}:{}", File(), std::max(_line, 1)), std::move(problem));
}

}  // namespace engine
