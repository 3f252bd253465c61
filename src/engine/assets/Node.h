#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A mistake in a content file.
class ContentError : public std::runtime_error {
public:
    /// `where` is "file" or "file:line".
    ContentError(std::string where, std::string problem);

    /// The same mistake, with the object or field that it was found in.
    ContentError Within(std::string_view context) const;

private:
    std::string _where;
    std::string _problem;
};

/// A value of a YAML document that remembers where it was written. Asking for the wrong kind throws `ContentError`.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };

    /// `file` is only used in messages.
    static Node Parse(std::string_view text, std::string file);

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsScalar() const { return _kind == Kind::Scalar; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    const std::string& Text() const;
    bool Bool() const;
    long long Integer() const;
    /// Always finite.
    double Number() const;
    float Float() const { return static_cast<float>(Number()); }

    /// A list's items; none for null.
    std::span<const Node> Items() const;
    /// A map's values in the order written, each with its `Key`; none for null.
    std::span<const Node> Entries() const;
    const std::string& Key() const { return _key; }
    const Node* Find(std::string_view key) const;
    const Node& Require(std::string_view key) const;
    /// Fails on any other key, which is usually a misspelling.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    /// A scalar that counts as written at the same place.
    Node WithText(std::string text) const;
    /// This list followed by the items of another.
    Node Joined(const Node& more) const;

    const std::string& File() const;
    [[noreturn]] void Fail(std::string problem) const;

private:
    friend class NodeParser;

    Kind _kind = Kind::Null;
    int _line = 0;
    std::shared_ptr<const std::string> _file;
    std::string _key;
    std::string _text;
    std::vector<Node> _children;
};

}  // namespace engine
