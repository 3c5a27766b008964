#pragma once
// The component registry: every type that scene files can name, with its fields.
//
// Each component type registers once, in its module's register function:
//
//   registry.add<Door>()                      // Door::kTypeName names it in files
//       .field("openSpeed", &Door::openSpeed)
//       .field("hinge", &Door::hinge)           // a Ref<Transform>: resolved after the scene is built
//       .field("lock", &Door::lock).optional()  // a reference the scene may leave unset
//       .looksUpObject("Player")                // content the scene checker must find
//       .check([](const Door& d, FieldChecks& c) { if (d.openSpeed <= 0) c.fail("openSpeed", "a positive speed"); });
//
// Reference fields (handles to objects, transforms, components, and arrays of them) are
// required: the loader warns, and the scene checker fails, where a scene leaves one unset.
// `optional()` marks the few a component does without.
//
// Blocks are the keyed parts of an object that belong to engine modules ("colliders",
// "rigidbody", "navigation", ...): each names the component types it may hold.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace engine {

/// One field of a component type as scene files set it.
struct FieldInfo {
  std::string name;
  std::string expected;  ///< what a value must be, for messages
  bool reference = false;  ///< points at objects of the scene
  bool optional = false;   ///< a reference the scene may leave unset
  /// True for a reference the scene must set.
  bool required() const { return reference && !optional; }
  std::function<void(Component&, const Json&, SceneReader&, const std::string& path)> read;
  std::function<Json(const Component&, SceneWriter&)> write;
};

/// Collects the problems a type's own checks find in its field values after reading.
class FieldChecks {
 public:
  /// Records that `field` does not hold `expected`.
  void fail(std::string field, std::string expected) {
    failures.push_back({std::move(field), std::move(expected)});
  }
  struct Failure {
    std::string field;
    std::string expected;
  };
  std::vector<Failure> failures;
};

/// The names a component looks up or plays at run time, for the scene checker.
struct ContentNeeds {
  std::vector<std::string> objects;
  std::vector<std::string> tags;
  std::vector<std::string> clips;
};

/// A registered component type.
struct ComponentType {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::function<void(const Component&, FieldChecks&)> check;
  ContentNeeds needs;

  const FieldInfo* field(std::string_view fieldName) const;
};

/// Declares the fields of one type; returned by ComponentRegistry::add.
template <typename T>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& type) : type_(&type) {}

  /// A field set by its name; the member's type picks how it is read.
  template <typename V>
  TypeBuilder& field(std::string name, V T::*member) {
    FieldInfo info;
    info.name = std::move(name);
    info.expected = FieldCodec<V>::expected();
    info.reference = isReferenceField<V>();
    info.read = [member](Component& c, const Json& v, SceneReader& r, const std::string& path) {
      FieldCodec<V>::read(static_cast<T&>(c).*member, v, r, path);
    };
    info.write = [member](const Component& c, SceneWriter& w) {
      return FieldCodec<V>::write(static_cast<const T&>(c).*member, w);
    };
    type_->fields.push_back(std::move(info));
    return *this;
  }
  /// Marks the reference field declared last as one the scene may leave unset.
  TypeBuilder& optional() {
    if (type_->fields.empty() || !type_->fields.back().reference)
      throw std::logic_error(type_->name + ": optional() follows a reference field");
    type_->fields.back().optional = true;
    return *this;
  }
  /// A check of the values once all fields are read (sizes, ranges).
  TypeBuilder& check(std::function<void(const T&, FieldChecks&)> check) {
    type_->check = [check](const Component& c, FieldChecks& f) { check(static_cast<const T&>(c), f); };
    return *this;
  }
  TypeBuilder& looksUpObject(std::string name) { return need(type_->needs.objects, name); }
  TypeBuilder& looksUpTag(std::string tag) { return need(type_->needs.tags, tag); }
  TypeBuilder& playsClip(std::string clip) { return need(type_->needs.clips, clip); }

 private:
  TypeBuilder& need(std::vector<std::string>& list, std::string& name) {
    list.push_back(std::move(name));
    return *this;
  }
  ComponentType* type_;
};

/// A keyed part of an object owned by an engine module: `"rigidbody": {...}` holds one
/// component; a list block (`"colliders": [{"type": "box", ...}]`) holds several, each naming
/// its type by an alias.
struct BlockType {
  std::string key;
  bool list = false;
  std::map<std::string, std::string> aliases;  ///< alias in files -> component type name
};

/// Every component type and block scene files may use.
class ComponentRegistry {
 public:
  /// Registers T under T::kTypeName; T must be default-constructible.
  template <typename T>
  TypeBuilder<T> add() {
    ComponentType& type = addType(std::string(T::kTypeName));
    type.create = [] { return std::make_unique<T>(); };
    return TypeBuilder<T>(type);
  }
  /// Registers a block key.
  void addBlock(BlockType block);

  const ComponentType* find(std::string_view name) const;
  const BlockType* findBlock(std::string_view key) const;
  /// The registered type of a live component, or nullptr for unregistered ones.
  const ComponentType* typeOf(const Component& component) const { return find(component.typeName()); }
  const std::map<std::string, ComponentType, std::less<>>& types() const { return types_; }
  const std::map<std::string, BlockType, std::less<>>& blocks() const { return blocks_; }

 private:
  ComponentType& addType(std::string name);

  std::map<std::string, ComponentType, std::less<>> types_;
  std::map<std::string, BlockType, std::less<>> blocks_;
};

}  // namespace engine
