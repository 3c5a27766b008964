/*
 * Holds the scene loader's compact JSON tree to the behaviour of the JSON library. The same text
 * goes through both parsers, and the values, or the error texts when it is refused, must agree.
 * Further tests cover what the tree adds: ordered members, copies that outlive their source, and a
 * nesting limit reported by position. The member ordering is also tested alone, by counting how
 * often it reads a key.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/scene/JsonText.h"
#include "engine/scene/JsonTree.h"
#include "engine/scene/MemberOrder.h"

using engine::Json;
using engine::JsonTree;
using engine::SceneError;

namespace {

// Uses the same file name the library-side errors are given, so whole error texts can be compared.
std::optional<JsonTree> parse(const std::string& text, SceneError& error) {
  return JsonTree::parse(text, "t.json", error);
}

}  // namespace

// The loader's tree must read every text exactly as the library's document does: key order,
// repeated keys, number kinds, escapes, comments.
TEST(SceneJsonTree, ReadsWhatTheLibraryReads) {
  // Among the cases are the largest unsigned 64-bit number, a float with a whole value (1.5e3), a
  // string with a zero character inside, and keys where "k10" sorts before "k9" because text is
  // compared, not numbers.
  const std::string texts[] = {
      R"({"b": 1, "a": {"z": [], "y": {}}, "b": 3, "c": [true, false, null]})",
      R"(// a scene
         {"objects": [ /* none yet */ {"name": "x"} ], "n": -7, "u": 18446744073709551615, "f": 1.5e3})",
      R"(["caf\u00e9", "tab\there", "nul\u0000inside", "\ud83d\ude00", "", "\"quoted\""])",
      R"({"k10": 0, "k9": 0, "K": 0, "": 0, "é": 0, "k": {"k": {"k": [[[1]]]}}})",
      R"(42)",
      R"("just a string")",
  };
  for (const std::string& text : texts) {
    SceneError error;
    std::optional<JsonTree> tree = parse(text, error);
    ASSERT_TRUE(tree) << text << ": " << error.text();
    Json expected = Json::parse(text, nullptr, true, true);
    EXPECT_EQ(tree->root().toJson(), expected) << text;
    // The library treats an integer and a float of equal value as equal, so the type of the root
    // is compared separately; for the text 42 this checks the number kind.
    EXPECT_EQ(tree->root().toJson().type(), expected.type()) << text;
  }
}

TEST(SceneJsonTree, MembersAreOrderedByKeyAndTheLastOfARepeatedKeyWins) {
  SceneError error;
  std::optional<JsonTree> tree = parse(R"({"b": 1, "c": "x", "a": 2, "b": 3})", error);
  ASSERT_TRUE(tree);
  JsonTree::Value root = tree->root();
  // Four members are written, but "b" appears twice, so three remain and "b" holds 3.
  ASSERT_EQ(root.size(), 3u);
  EXPECT_EQ(root.key(0), "a");
  EXPECT_EQ(root.key(1), "b");
  EXPECT_EQ(root.key(2), "c");
  EXPECT_EQ(root.find("b").asWholeNumber(), 3);
  EXPECT_EQ(root.find("c").asString(), "x");
  EXPECT_FALSE(root.find("d"));
  EXPECT_FALSE(root.find("d").isNull()) << "a missing member is no value, not null";
  EXPECT_FALSE(root[0].find("a")) << "a number has no members";
}

// Every refusal gives the library parser's line, column and reason.
TEST(SceneJsonTree, RefusesWhatTheLibraryRefusesWithTheSameMessage) {
  // The refusals come from different stages: unfinished text, text after the end, a number too
  // large for a double, an open comment, a byte that is not valid UTF-8, and no text at all.
  const std::string texts[] = {
      R"({"objects": [ {"name": "a"} )",
      "{\"a\": 1}\n  trailing",
      R"({"a": 1e999})",
      R"({"a": /* never closed )",
      "{\"a\": \"\xff\"}",
      "",
  };
  for (const std::string& text : texts) {
    SceneError treeError;
    SceneError documentError;
    EXPECT_FALSE(parse(text, treeError)) << text;
    try {
      // The parse runs while the message is being built, so when it throws as expected, control
      // leaves before a failure is recorded.
      ADD_FAILURE() << "the library reads " << text << " as " << Json::parse(text, nullptr, true, true);
    } catch (const Json::exception& e) {
      documentError = engine::parseFailure(text, "t.json", e);
    }
    EXPECT_EQ(treeError.text(), documentError.text()) << text;
    EXPECT_NE(treeError.message.find("not valid JSON"), std::string::npos) << treeError.text();
  }
}

TEST(SceneJsonTree, ACopyOfAValueOutlivesItsTree) {
  // The tree is local to the lambda and gone once it returns, so a copy that still pointed into it
  // would be read after its end.
  JsonTree copy = [] {
    SceneError error;
    std::optional<JsonTree> tree =
        parse(R"({"templates": [{"name": "Lamp", "children": [{"name": "Bulb", "tag": "t"}]}]})", error);
    return JsonTree::copyOf(tree->root().find("templates")[0]);
  }();
  EXPECT_EQ(copy.root().toJson(),
            Json::parse(R"({"name": "Lamp", "children": [{"name": "Bulb", "tag": "t"}]})"));
  EXPECT_EQ(copy.root().find("children")[0].find("tag").asString(), "t");
  // Copying a value that refers to nothing gives a tree whose root is null.
  EXPECT_TRUE(JsonTree::copyOf(JsonTree::Value()).root().isNull());
}

namespace {

// For example, nested(3) gives "[[[1]]]".
std::string nested(std::size_t depth, const std::string& inner = "1") {
  return std::string(depth, '[') + inner + std::string(depth, ']');
}

}  // namespace

// Deep nesting is refused at the parse, before anything walks the tree, with the place of the
// first container too many; brackets inside strings and comments before it do not count.
TEST(SceneJsonTree, RefusesNestingDeeperThanTheLimitAtTheFirstContainerTooMany) {
  const std::size_t limit = JsonTree::kMaxDepth;
  SceneError error;
  // Exactly the limit is still accepted; the cases below start one level beyond it.
  ASSERT_TRUE(parse(nested(limit), error)) << error.text();

  struct Case {
    std::string text;
    std::string place;
  };
  const std::string prefix = "{\"a\": \"[{[\", /* [[ { */\n \"b\": ";
  std::string deepObject;
  for (int i = 0; i < 60000; ++i) deepObject += "{\"a\":";
  deepObject += "1" + std::string(60000, '}');
  const Case cases[] = {
      {nested(limit + 1), "line 1, column " + std::to_string(limit + 1)},
      {nested(100000), "line 1, column " + std::to_string(limit + 1)},
      {prefix + nested(60000) + "}", "line 2, column " + std::to_string(6 + limit)},
      {deepObject, "line 1, column " + std::to_string(5 * limit + 1)},
  };
  for (const Case& c : cases) {
    SceneError treeError;
    SceneError documentError;
    EXPECT_FALSE(parse(c.text, treeError)) << c.text.substr(0, 40);
    EXPECT_FALSE(engine::parseJsonText(c.text, "t.json", documentError));
    EXPECT_EQ(treeError.text(), documentError.text());
    EXPECT_EQ(treeError.file, "t.json");
    EXPECT_EQ(treeError.path, c.place) << c.text.substr(0, 40);
    EXPECT_EQ(treeError.message,
              "arrays and objects nest deeper than " + std::to_string(limit) + " levels");
  }
}

// Ordering an object's members takes n log n key comparisons whatever order the file has them
// in: counted, not timed. Each comparison reads two keys.
TEST(SceneJsonTree, OrdersMembersWithNLogNComparisonsAndKeepsTheLastOfARepeatedKey) {
  constexpr std::size_t n = 20000;
  std::vector<std::string> keys;
  // Keys run from key1000000 down to key980001. The first has an extra digit and sorts before the
  // rest, which are in descending order.
  for (std::size_t i = 0; i < n; ++i) keys.push_back("key" + std::to_string(1000000 - i));
  std::vector<std::vector<std::uint32_t>> orders;
  std::vector<std::uint32_t> reversed(n);
  std::iota(reversed.begin(), reversed.end(), 0u);
  orders.push_back(reversed);
  std::vector<std::uint32_t> shuffled = reversed;
  // The fixed seed makes the shuffle the same on every run, so a failed count can be repeated.
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  orders.push_back(shuffled);
  // With 20000 keys, log2 is about 14.3 and the bound about 1.14 million reads, or 570 thousand
  // comparisons. Comparing every pair would take hundreds of millions.
  const double bound = 4.0 * n * std::log2(double(n));
  for (std::vector<std::uint32_t>& members : orders) {
    std::size_t reads = 0;
    auto keyOf = [&](std::uint32_t i) {
      ++reads;
      return std::string_view(keys[i]);
    };
    auto end = engine::orderMembersByKey(members.begin(), members.end(), keyOf);
    EXPECT_LE(double(reads), bound);
    // All keys differ here, so nothing is dropped and the returned end is the original one.
    ASSERT_EQ(end, members.end());
    EXPECT_TRUE(std::is_sorted(members.begin(), end, [&](auto a, auto b) { return keys[a] < keys[b]; }));
  }

  // Repeated keys: the one written last stays, wherever the repeats stand.
  std::vector<std::string> repeated = {"b", "a", "b", "c", "a", "b"};
  std::vector<std::uint32_t> members = {0, 1, 2, 3, 4, 5};
  auto end = engine::orderMembersByKey(members.begin(), members.end(),
                                       [&](std::uint32_t i) { return std::string_view(repeated[i]); });
  // "a" stands at 1 and 4, "b" at 0, 2 and 5, "c" at 3. Keeping the last of each in key order
  // gives 4, 5, 3, and the returned end cuts off the rest.
  EXPECT_EQ(std::vector<std::uint32_t>(members.begin(), end), (std::vector<std::uint32_t>{4, 5, 3}));
}
