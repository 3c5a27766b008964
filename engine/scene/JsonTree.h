#pragma once
// A parsed JSON text held compactly, for the scene loader.
//
// Scene files run to thousands of objects and are read once. The library's document spends an
// allocation on every object, key and string and as many frees afterwards, which for a large
// scene cost more than building the scene. Here the library's parser (its SAX entry point)
// fills one array of nodes, one array of child indices and one buffer of text, so a file costs
// a handful of allocations and frees at once. Objects behave as in the library's document:
// members are ordered by key and a repeated key keeps its last value. Values that readers
// outside the loader take (component fields) are handed over as library JSON with toJson().

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneIO.h"

namespace engine {

/// A parsed JSON document: read-only, cheap to build and to free. Built by parse or readFile.
class JsonTree {
 public:
  class Value;

  /// Arrays and objects may nest this deep; deeper text is refused, so nothing that walks a
  /// tree (the scene builder, toJson, copies) can run out of stack.
  static constexpr std::size_t kMaxDepth = 256;

  /// Parses JSON text that may hold // and /* */ comments. On failure, fills `error` with the
  /// line and column and the parser's reason, as parseJsonText does.
  static std::optional<JsonTree> parse(std::string_view text, const std::string& file,
                                       SceneError& error);
  /// Reads (as a ContentFile) and parses a file; a missing, unreadable or irregular file is an
  /// error too.
  static std::optional<JsonTree> readFile(const std::filesystem::path& path, SceneError& error);
  /// A tree of its own holding a copy of `value` (a template outlives the file it came from).
  static JsonTree copyOf(const Value& value);

  /// The document's top value. Values stay valid while this tree lives where it is.
  Value root() const;

 private:
  friend class Value;
  friend class JsonTreeBuilder;

  enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };
  struct Span {
    std::uint32_t begin;
    std::uint32_t length;
  };
  struct Node {
    Kind kind = Kind::Null;
    bool boolean = false;
    Span key{0, 0};  // in text_, for members of an object
    union {
      std::int64_t integer;
      std::uint64_t whole;
      double number;
      Span span;  // a string's text in text_, a container's entries in children_
    };
  };

  std::uint32_t copyNode(const JsonTree& from, std::uint32_t index, Span key);
  std::string_view textOf(Span span) const { return {text_.data() + span.begin, span.length}; }

  std::vector<Node> nodes_;
  std::vector<std::uint32_t> children_;  // node indices, each container's in one run
  std::string text_;                     // every key and string, back to back
};

/// One value in a JsonTree, or no value at all (a missing member): then every test is false.
class JsonTree::Value {
 public:
  Value() = default;

  /// True when there is a value (find found the member).
  explicit operator bool() const { return tree_ != nullptr; }
  bool isNull() const { return is(Kind::Null); }
  bool isBoolean() const { return is(Kind::Boolean); }
  bool isString() const { return is(Kind::String); }
  bool isArray() const { return is(Kind::Array); }
  bool isObject() const { return is(Kind::Object); }
  /// True for a number written without fraction or exponent.
  bool isWholeNumber() const { return is(Kind::Integer) || is(Kind::Unsigned); }
  /// The value of a whole number (one beyond the range of long long saturates).
  long long asWholeNumber() const;

  bool asBool() const { return node().boolean; }
  /// The text of a string value.
  std::string_view asString() const { return tree_->textOf(node().span); }

  /// Entries of an array, members of an object, else 0.
  std::size_t size() const;
  /// Entry `i` of an array, or the value of member `i` of an object (members ordered by key).
  Value operator[](std::size_t i) const;
  /// The key of member `i` of an object.
  std::string_view key(std::size_t i) const;
  /// The member named `key` of an object, or no value.
  Value find(std::string_view key) const;
  bool contains(std::string_view key) const { return static_cast<bool>(find(key)); }

  /// The same value as library JSON, for field readers and tools.
  Json toJson() const;
  /// "a string", "a number", "an array": the kind of the value, for messages, as describeJson.
  std::string describe() const;

 private:
  friend class JsonTree;
  Value(const JsonTree* tree, std::uint32_t index) : tree_(tree), index_(index) {}
  const Node& node() const { return tree_->nodes_[index_]; }
  bool is(Kind kind) const { return tree_ && node().kind == kind; }
  std::uint32_t child(std::size_t i) const { return tree_->children_[node().span.begin + i]; }

  const JsonTree* tree_ = nullptr;
  std::uint32_t index_ = 0;
};

}  // namespace engine
