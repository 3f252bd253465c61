/*
 * Checks how YAML text becomes a tree of nodes: what counts as null, how order and line numbers
 * are kept, how aliases are resolved, and which texts are refused. The file name passed to Parse
 * is only a label, and it comes back in error messages together with a line. Wrong syntax fails
 * while parsing, whereas a wrong type fails later, when a value is asked for as a number or a
 * bool.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Node.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

TEST(NodeTest, PlainNothingIsNullAndQuotedNothingIsText) {
    // An absent value, a tilde and a bare null all count as nothing. Quotes turn even the word
    // null into text, and a longer word that begins with it is text as well.
    const Node map = Node::Parse("a:\nb: ~\nc: null\nd: ''\ne: 'null'\nf: nulls\n", "kinds.yaml");
    const std::pair<std::string_view, bool> kCases[] = {{"a", true},  {"b", true},  {"c", true},
                                                        {"d", false}, {"e", false}, {"f", false}};
    for (const auto& [key, isNull] : kCases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(map.Require(key).IsNull(), isNull);
    }
    EXPECT_EQ(map.Require("e").Text(), "null");
}

TEST(NodeTest, EntriesKeepTheirOrderAndTheLineOfTheirKey) {
    const Node map = Node::Parse("# a comment\nzeta:\n  - 1\nalpha: |\n  two\n  lines\n", "order.yaml");
    ASSERT_EQ(map.Entries().size(), 2u);
    EXPECT_EQ(map.Entries()[0].Key(), "zeta");
    EXPECT_EQ(map.Entries()[1].Text(), "two\nlines\n");
    EXPECT_THAT([&] { map.Require("alpha").Integer(); }, ThrowsMessage<ContentError>(HasSubstr("order.yaml:4")));
    EXPECT_THAT([&] { map.Require("zeta").Items()[0].Bool(); }, ThrowsMessage<ContentError>(HasSubstr("order.yaml:3")));
}

TEST(NodeTest, AnAliasCopiesWhatItsAnchorNamed) {
    // The anchor name is used twice. An alias takes the latest meaning above it, so the first
    // still yields the list and the second yields 3.
    const Node list = Node::Parse("- &dot [1, 2]\n- *dot\n- &dot 3\n- *dot\n", "aliases.yaml");
    ASSERT_EQ(list.Items().size(), 4u);
    EXPECT_EQ(list.Items()[1].Items()[1].Text(), "2");
    EXPECT_EQ(list.Items()[3].Text(), "3");
}

TEST(NodeTest, OnlyTheFirstDocumentIsRead) {
    // The second document is cut off in the middle of a list and would throw if it were read.
    EXPECT_EQ(Node::Parse("a: 1\n---\nb: [", "two.yaml").Entries().size(), 1u);
    EXPECT_TRUE(Node::Parse("", "empty.yaml").IsNull());
}

TEST(NodeTest, EachMistakeSaysWhere) {
    const struct {
        std::string_view text;
        std::string_view message;
    } kCases[] = {
        {"a: 1\nb: [2\n", "bad.yaml:3"},
        {"a: 1\na: 2\n", "bad.yaml:2: \"a\" is given twice"},
        {"a: *nowhere\n", "bad.yaml:1: no anchor \"nowhere\""},
        {"&self [*self]\n", "an alias cannot be inside its own anchor"},
        {"{[1]: 2}\n", "expected a single value"},
        {"- a\nb: 1\n", "bad.yaml:2"},
        {"a: \"open\n", "bad.yaml:"},
        {std::string_view("a: \xff\n"), "bad.yaml:1"},
    };
    for (const auto& mistake : kCases) {
        SCOPED_TRACE(mistake.text);
        EXPECT_THAT([&] { Node::Parse(mistake.text, "bad.yaml"); },
                    ThrowsMessage<ContentError>(HasSubstr(std::string(mistake.message))));
    }
}

TEST(NodeTest, NestingAndSizeAreBounded) {
    EXPECT_THAT([] { Node::Parse(std::string(300, '[') + std::string(300, ']'), "deep.yaml"); },
                ThrowsMessage<ContentError>(HasSubstr("nested too deeply")));
    // Each following line lists the one before it ten times: a holds 10 values, b 100, and h would
    // hold 100 million. The limit has to count what aliases expand to, since the text itself is
    // short.
    std::string bomb = "a: &a [1, 1, 1, 1, 1, 1, 1, 1, 1, 1]\n";
    for (char name = 'b'; name <= 'h'; ++name) {
        bomb += fmt::format("{0}: &{0} [*{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}, *{1}]\n", name,
                            static_cast<char>(name - 1));
    }
    EXPECT_THAT([&] { Node::Parse(bomb, "bomb.yaml"); }, ThrowsMessage<ContentError>(HasSubstr("too large")));
}

}  // namespace
