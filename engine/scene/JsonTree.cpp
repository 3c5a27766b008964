/*
 * Parses JSON into flat arrays and reads them back through light Value handles. The library's
 * parser sends events to JsonTreeBuilder, which appends each value to nodes_ in text order and,
 * when a container closes, writes its child indices to children_ as one run; keys and strings go
 * into text_. A Value is just a tree pointer and a node index, so it needs the tree to stay in
 * place. find relies on members being sorted when their object closes, and copyNode keeps that
 * order in a copy.
 */
#include "engine/scene/JsonTree.h"

#include <algorithm>
#include <climits>
#include <limits>

#include "engine/assets/ContentFile.h"
#include "engine/scene/JsonText.h"
#include "engine/scene/MemberOrder.h"

namespace engine {
namespace {

// The offset of the `n`th '{' or '[' (from 1) of JSON text, outside strings and comments. The
// parser has read the text up to there, so it is well formed that far.
std::size_t offsetOfOpening(std::string_view text, std::size_t n) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      // Takes one more step after a backslash, so the escaped quote in "a\"b" does not end the
      // string. The loop stops on the closing quote and the outer ++i moves past it.
      for (++i; i < text.size() && text[i] != '"'; ++i) i += text[i] == '\\';
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      i = std::min(text.find('\n', i), text.size());
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      i = std::min(text.find("*/", i + 2), text.size()) + 1;
    } else if ((c == '{' || c == '[') && --n == 0) {
      return i;
    }
  }
  return text.size();
}

}  // namespace

// Receives the library parser's events and appends nodes. The children of every open container
// wait on one stack; when the container closes they move to the tree in one run.
class JsonTreeBuilder {
 public:
  using Kind = JsonTree::Kind;

  JsonTreeBuilder(JsonTree& tree, std::string_view text, const std::string& file)
      : tree_(tree), text_(text), file_(file) {
    // Guesses from the text's size; they save most regrowth of the arrays on big files.
    tree_.nodes_.reserve(text.size() / 12 + 1);
    tree_.children_.reserve(text.size() / 12 + 1);
    tree_.text_.reserve(text.size() / 3 + 1);
  }

  bool null() { return add(Kind::Null); }
  bool boolean(bool value) { return add(Kind::Boolean, [value](JsonTree::Node& n) { n.boolean = value; }); }
  bool number_integer(std::int64_t value) {
    return add(Kind::Integer, [value](JsonTree::Node& n) { n.integer = value; });
  }
  bool number_unsigned(std::uint64_t value) {
    return add(Kind::Unsigned, [value](JsonTree::Node& n) { n.whole = value; });
  }
  bool number_float(double value, const std::string&) {
    return add(Kind::Float, [value](JsonTree::Node& n) { n.number = value; });
  }
  bool string(std::string& value) {
    JsonTree::Span span = store(value);
    return add(Kind::String, [span](JsonTree::Node& n) { n.span = span; });
  }
  bool binary(Json::binary_t&) { return false; }  // never produced by JSON text
  bool key(std::string& key) {
    // Kept until the next append, which puts it on the member's node. A nested object may
    // overwrite it freely, because its own node took its key when it opened.
    key_ = store(key);
    return true;
  }
  bool start_object(std::size_t) { return open(Kind::Object); }
  bool start_array(std::size_t) { return open(Kind::Array); }
  bool end_object() { return close(true); }
  bool end_array() { return close(false); }
  bool parse_error(std::size_t, const std::string&, const Json::exception& e) {
    error = parseFailure(text_, file_, e);
    return false;
  }

  SceneError error;

 private:
  template <typename Fill>
  bool add(Kind kind, Fill fill) {
    JsonTree::Node& node = append(kind);
    fill(node);
    return true;
  }
  bool add(Kind kind) {
    append(kind);
    return true;
  }

  // Adds a node and, inside a container, queues its index for the parent. The reference is good
  // only until the next append, since nodes_ may move; the add overload with a fill uses it at
  // once.
  JsonTree::Node& append(Kind kind) {
    auto index = static_cast<std::uint32_t>(tree_.nodes_.size());
    JsonTree::Node& node = tree_.nodes_.emplace_back();
    node.kind = kind;
    node.span = {0, 0};
    if (!open_.empty()) {
      if (tree_.nodes_[open_.back().node].kind == Kind::Object) node.key = key_;
      waiting_.push_back(index);
    }
    return node;
  }

  bool open(Kind kind) {
    // Counted before the limit test, so opened_ already includes the refused container and
    // offsetOfOpening can stop on it. With 256 open, the next '[' or '{' fails even if it would be
    // empty.
    ++opened_;
    if (open_.size() == JsonTree::kMaxDepth) {
      error = {file_, lineAndColumn(text_, offsetOfOpening(text_, opened_)),
               "arrays and objects nest deeper than " + std::to_string(JsonTree::kMaxDepth) + " levels"};
      return false;
    }
    append(kind);
    // The size of waiting_ is taken after append, so that the container's own index, queued for
    // its parent, stays below first and survives when close cuts waiting_ back.
    open_.push_back({static_cast<std::uint32_t>(tree_.nodes_.size() - 1),
                     static_cast<std::uint32_t>(waiting_.size())});
    return true;
  }

  // In [1,[2,3]] the nodes are 0 to 4, with the inner array as 2. Its close moves 3 and 4 to
  // children_ with span {0, 2} and cuts waiting_ back to 1 and 2; the outer close then appends
  // those with span {2, 2}. Inner runs therefore come before outer ones.
  bool close(bool object) {
    auto [node, first] = open_.back();
    open_.pop_back();
    auto begin = waiting_.begin() + first;
    // For an object, end may fall short of waiting_.end(): earlier values of a repeated key are
    // left out of the run, though their nodes stay in nodes_ unreferenced.
    auto end = object ? orderMembers(begin, waiting_.end()) : waiting_.end();
    tree_.nodes_[node].span = {static_cast<std::uint32_t>(tree_.children_.size()),
                               static_cast<std::uint32_t>(end - begin)};
    tree_.children_.insert(tree_.children_.end(), begin, end);
    waiting_.resize(first);
    return true;
  }

  using Iterator = std::vector<std::uint32_t>::iterator;
  Iterator orderMembers(Iterator begin, Iterator end) {
    return orderMembersByKey(begin, end, [this](std::uint32_t i) { return tree_.textOf(tree_.nodes_[i].key); });
  }

  JsonTree::Span store(const std::string& text) {
    JsonTree::Span span{static_cast<std::uint32_t>(tree_.text_.size()),
                        static_cast<std::uint32_t>(text.size())};
    tree_.text_ += text;
    return span;
  }

  struct Open {
    std::uint32_t node;
    std::uint32_t first;  // where its children start in waiting_
  };

  JsonTree& tree_;
  std::string_view text_;
  const std::string& file_;
  JsonTree::Span key_{0, 0};
  std::vector<Open> open_;
  std::size_t opened_ = 0;  // containers opened so far, to find the place of one too deep
  std::vector<std::uint32_t> waiting_;
};

std::optional<JsonTree> JsonTree::parse(std::string_view text, const std::string& file,
                                        SceneError& error) {
  // Offsets are 32-bit; no scene comes near 4 GB.
  if (text.size() >= std::numeric_limits<std::uint32_t>::max()) {
    error = {file, "", "too large to read (4 GB or more)"};
    return std::nullopt;
  }
  JsonTree tree;
  JsonTreeBuilder builder(tree, text, file);
  // The two flags make anything after the top value an error and let comments through.
  if (!Json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json,
                       true, true)) {
    error = builder.error;
    return std::nullopt;
  }
  return tree;
}

std::optional<JsonTree> JsonTree::readFile(const std::filesystem::path& path, SceneError& error) {
  std::string text;
  std::string problem;
  if (!ContentFile::read(path, text, problem)) {
    error = {path.string(), "", problem};
    return std::nullopt;
  }
  return parse(text, path.string(), error);
}

JsonTree JsonTree::copyOf(const Value& value) {
  JsonTree tree;
  // No value becomes a single Null node, so that root() of the copy has a node 0 to refer to.
  if (value) tree.copyNode(*value.tree_, value.index_, {0, 0});
  else tree.nodes_.emplace_back();
  return tree;
}

// Copies a node and what it holds; the node goes in first so that a copy's root is node 0.
std::uint32_t JsonTree::copyNode(const JsonTree& from, std::uint32_t index, Span key) {
  // Held as an index because the recursive calls below grow nodes_ and could leave a reference
  // dangling.
  auto at = static_cast<std::uint32_t>(nodes_.size());
  nodes_.push_back(from.nodes_[index]);
  nodes_[at].key = key;
  Kind kind = nodes_[at].kind;
  auto keep = [this](std::string_view text) {
    Span span{static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(text.size())};
    text_ += text;
    return span;
  };
  if (kind == Kind::String) nodes_[at].span = keep(from.textOf(from.nodes_[index].span));
  if (kind != Kind::Array && kind != Kind::Object) return at;
  Span entries = from.nodes_[index].span;
  // Collected apart, because a child that is a container appends its own run to children_ during
  // the recursion; inserting at the end keeps this node's entries together.
  std::vector<std::uint32_t> copies;
  copies.reserve(entries.length);
  for (std::uint32_t i = 0; i < entries.length; ++i) {
    std::uint32_t child = from.children_[entries.begin + i];
    Span childKey = kind == Kind::Object ? keep(from.textOf(from.nodes_[child].key)) : Span{0, 0};
    copies.push_back(copyNode(from, child, childKey));
  }
  nodes_[at].span = {static_cast<std::uint32_t>(children_.size()), entries.length};
  children_.insert(children_.end(), copies.begin(), copies.end());
  return at;
}

JsonTree::Value JsonTree::root() const { return Value(this, 0); }

long long JsonTree::Value::asWholeNumber() const {
  if (is(Kind::Integer)) return node().integer;
  // Compared as unsigned first, since 2^63 and above do not fit a long long: 9223372036854775808
  // gives 9223372036854775807.
  if (is(Kind::Unsigned)) return node().whole > static_cast<std::uint64_t>(LLONG_MAX) ? LLONG_MAX : static_cast<long long>(node().whole);
  return 0;
}

std::size_t JsonTree::Value::size() const {
  return isArray() || isObject() ? node().span.length : 0;
}

JsonTree::Value JsonTree::Value::operator[](std::size_t i) const { return Value(tree_, child(i)); }

std::string_view JsonTree::Value::key(std::size_t i) const {
  return tree_->textOf(tree_->nodes_[child(i)].key);
}

JsonTree::Value JsonTree::Value::find(std::string_view wanted) const {
  if (!isObject()) return {};
  // Members are ordered by key: a binary search.
  std::size_t low = 0;
  std::size_t high = size();
  while (low < high) {
    std::size_t mid = (low + high) / 2;
    if (key(mid) < wanted) low = mid + 1;
    else high = mid;
  }
  // low is the first member whose key is not below wanted, or size() when there is none, hence the
  // range test before key(low).
  return low < size() && key(low) == wanted ? (*this)[low] : Value();
}

Json JsonTree::Value::toJson() const {
  if (!tree_) return Json();
  const Node& n = node();
  switch (n.kind) {
    case Kind::Null: return Json();
    case Kind::Boolean: return Json(n.boolean);
    case Kind::Integer: return Json(n.integer);
    case Kind::Unsigned: return Json(n.whole);
    case Kind::Float: return Json(n.number);
    case Kind::String: return Json(std::string(asString()));
    case Kind::Array: {
      Json array = Json::array();
      array.get_ref<Json::array_t&>().reserve(size());
      for (std::size_t i = 0; i < size(); ++i) array.push_back((*this)[i].toJson());
      return array;
    }
    case Kind::Object: {
      Json object = Json::object();
      for (std::size_t i = 0; i < size(); ++i) object[std::string(key(i))] = (*this)[i].toJson();
      return object;
    }
  }
  return Json();
}

std::string JsonTree::Value::describe() const {
  switch (tree_ ? node().kind : Kind::Null) {
    case Kind::Null: return "null";
    case Kind::Boolean: return "a boolean";
    case Kind::String: return "a string";
    case Kind::Array: return "an array";
    case Kind::Object: return "an object";
    default: return "a number";
  }
}

}  // namespace engine
