/*
 * Builds scene objects from JsonTree entries and collects errors with file and path instead of
 * stopping at the first. build handles one object: it creates it or places a template, then
 * applies its keys, and recurses for children. scope_ tells which file errors belong to and where
 * names are entered, and path_ holds the place in that file, so both must be put back after a
 * nested build. References to objects are only queued while building; resolve must run once the
 * objects they name have been built, while templates and assets are looked up on the spot.
 */
#include "engine/scene/SceneBuilder.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/scene/JsonText.h"
#include "engine/scene/TemplateLibrary.h"

namespace engine {
namespace {

const char* const kObjectKeys[] = {"name", "tag", "layer", "active", "transform", "children",
                                   "components", "template", "keepAcrossLoads"};

bool isObjectKey(std::string_view key) {
  return std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) != std::end(kObjectKeys);
}

// Built by appending: g++ 12 at -O3 warns falsely (-Wrestrict) on a literal plus a temporary.
std::string inQuotes(std::string_view text) { return std::string(1, '"').append(text).append(1, '"'); }

}  // namespace

// Takes the path's length before adding to it, so length_ is the length without this step.
// "objects[3]" and "name" give "objects[3].name"; an empty path gets no leading dot.
SceneBuilder::Step::Step(SceneBuilder& builder, std::string_view key)
    : builder_(builder), length_(builder.path_.size()) {
  if (!builder_.path_.empty()) builder_.path_ += '.';
  builder_.path_ += key;
}

SceneBuilder::Step::Step(SceneBuilder& builder, std::size_t index)
    : builder_(builder), length_(builder.path_.size()) {
  char digits[24];
  auto end = std::to_chars(std::begin(digits), std::end(digits), index).ptr;
  builder_.path_ += '[';
  builder_.path_.append(digits, end);
  builder_.path_ += ']';
}

SceneBuilder::SceneBuilder(BuildContext context, std::string file) : context_(context) {
  scopes_.push_back({{}, -1, std::move(file), {}, 0});
}

void SceneBuilder::error(const std::string& path, const std::string& message) {
  errors_.push_back({scopes_[scope_].file, path, message});
}

void SceneBuilder::errorAt(std::string_view path, const std::string& message) {
  error(std::string(path), message);
}

// A part has its own file for error messages, but its names go to scope 0, so objects of different
// parts can refer to one another. The result is the number to pass to buildObject as part.
int SceneBuilder::addPart(std::string file) {
  scopes_.push_back({{}, -1, std::move(file), {}, 0, 0});
  return static_cast<int>(scopes_.size()) - 1;
}

// The scope that holds the names for this one: itself when names is negative, else the scope it
// points to. The reference must not be kept across a push to scopes_, which may move them.
SceneBuilder::Scope& SceneBuilder::namesOf(int scope) {
  int names = scopes_[scope].names;
  return scopes_[names < 0 ? scope : names];
}

SceneObject* SceneBuilder::buildObject(const JsonTree::Value& entry, std::string_view path, Transform* parent,
                                       int part) {
  int outer = std::exchange(scope_, part);
  SceneObject* object = buildObject(entry, path, parent);
  scope_ = outer;
  return object;
}

SceneObject* SceneBuilder::buildObject(const JsonTree::Value& entry, std::string_view path,
                                       Transform* parent) {
  path_.assign(path);
  SceneObject* object = build(entry, parent);
  path_.clear();
  return object;
}

SceneObject* SceneBuilder::build(const JsonTree::Value& entry, Transform* parent,
                                 const std::string* defaultName) {
  // Once the limit has been hit, later builds give up at once, so the nesting is reported one time
  // and not again for each sibling.
  if (tooDeep_) return nullptr;
  if (depth_ == kMaxObjectDepth) {
    tooDeep_ = true;
    error("objects nest deeper than " + std::to_string(kMaxObjectDepth) +
          " levels (children and templates placed in one another)");
    return nullptr;
  }
  // Both children and placed templates come back through build, so depth_ counts them together; it
  // is lowered again even when buildEntry fails.
  ++depth_;
  SceneObject* object = buildEntry(entry, parent, defaultName);
  --depth_;
  return object;
}

SceneObject* SceneBuilder::buildEntry(const JsonTree::Value& entry, Transform* parent,
                                      const std::string* defaultName) {
  if (!entry.isObject()) {
    error("expected an object, got " + entry.describe());
    return nullptr;
  }
  bool placing = entry.contains("template");
  SceneObject* object = placing ? placeTemplate(entry, parent) : createObject(entry, parent, defaultName);
  if (!object) return nullptr;
  // A template's root that places another template still takes its own template's name.
  if (placing && defaultName && !entry.contains("name") && object->name() != *defaultName) {
    object->setName(*defaultName);
  }
  // Keys of a placing entry are applied on top of what the template has already built, so they
  // override it or add to it.
  applyKeys(*object, entry);
  return object;
}

SceneObject* SceneBuilder::createObject(const JsonTree::Value& entry, Transform* parent,
                                        const std::string* defaultName) {
  JsonTree::Value name = entry.find("name");
  // The default stands in just for a missing name; one that is present but not a string still
  // fails below.
  if (!name && defaultName) {
    SceneObject& object = context_.scene.create(*defaultName, parent);
    namesOf(scope_).objects.push_back(&object);
    return &object;
  }
  if (!name.isString()) {
    Step at(*this, "name");
    error("expected the object's name as a string");
    return nullptr;
  }
  SceneObject& object = context_.scene.create(std::string(name.asString()), parent);
  namesOf(scope_).objects.push_back(&object);
  return &object;
}

SceneObject* SceneBuilder::placeTemplate(const JsonTree::Value& entry, Transform* parent) {
  Step at(*this, "template");
  JsonTree::Value name = entry.find("template");
  if (!name.isString()) {
    error("expected the name of a template");
    return nullptr;
  }
  std::string problem;
  const JsonTemplate* tmpl = context_.templates.find(name.asString(), problem);
  if (!tmpl) {
    error(problem);
    return nullptr;
  }
  SceneObject* root = buildTemplateRoot(tmpl->name(), tmpl->entry(), tmpl->file(), tmpl->path(), parent);
  // The root is already entered in the template's own scope; adding it here lets the placing file
  // refer to it as well. Objects below the root are not entered here, so from outside they are
  // reached by a path that starts at the root.
  if (root) namesOf(scope_).objects.push_back(root);
  return root;
}

SceneObject* SceneBuilder::buildTemplateRoot(const std::string& templateName,
                                             const JsonTree::Value& entry, const std::string& file,
                                             const std::string& path, Transform* parent) {
  // Paths inside a template count from the template's own place in its file.
  std::string outerPath = std::exchange(path_, path);
  SceneObject* root = buildInScope(templateName, entry, file, parent);
  path_ = std::move(outerPath);
  return root;
}

SceneObject* SceneBuilder::buildInScope(const std::string& templateName, const JsonTree::Value& entry,
                                        const std::string& file, Transform* parent) {
  // The stack holds just the templates now being built, so placing one twice side by side is fine,
  // while A placing B placing A is stopped.
  if (std::find(templateStack_.begin(), templateStack_.end(), templateName) != templateStack_.end()) {
    error("template " + inQuotes(templateName) + " contains itself");
    return nullptr;
  }
  int outer = scope_;
  // The new scope's parent is the placing one, so references inside the template look there next.
  // It stays in scopes_ after the build, as queued references name their scope by index.
  scopes_.push_back({{}, outer, file, {}, 0});
  scope_ = static_cast<int>(scopes_.size()) - 1;
  templateStack_.push_back(templateName);
  SceneObject* root = build(entry, parent, &templateName);
  templateStack_.pop_back();
  scope_ = outer;
  return root;
}

// Members come ordered by key, not as the file has them: children are built before components, and
// transform is set after both. Nothing here may count on the file's order.
void SceneBuilder::applyKeys(SceneObject& object, const JsonTree::Value& entry) {
  JsonTree::Value active;
  for (std::size_t i = 0; i < entry.size(); ++i) {
    Step at(*this, entry.key(i));
    applyKey(object, entry.key(i), entry[i], active);
  }
  // Held back until the other keys are done, so that the entry's components and children have been
  // added when the active state is set.
  if (active) object.setActive(active.asBool());
}

void SceneBuilder::applyKey(SceneObject& object, std::string_view key, const JsonTree::Value& value,
                            JsonTree::Value& active) {
  if (key == "name") {
    // Matters for placed templates; an object from createObject already has this name.
    if (value.isString() && value.asString() != object.name()) object.setName(std::string(value.asString()));
  } else if (key == "tag") {
    if (value.isString()) object.setTag(std::string(value.asString()));
    else error("expected the tag as a string");
  } else if (key == "layer") {
    // A number beyond long long saturates in asWholeNumber, so it fails the upper bound instead of
    // wrapping into range.
    if (value.isWholeNumber() && value.asWholeNumber() >= 0 && value.asWholeNumber() < 32)
      object.setLayer(static_cast<int>(value.asWholeNumber()));
    else error("expected a layer from 0 to 31");
  } else if (key == "active") {
    if (value.isBoolean()) active = value;
    else error("expected true or false");
  } else if (key == "keepAcrossLoads") {
    if (!value.isBoolean()) error("expected true or false");
    else if (value.asBool()) object.keepAcrossLoads();
  } else if (key == "transform") {
    applyTransform(object, value);
  } else if (key == "components") {
    readComponents(object, value);
  } else if (key == "children") {
    buildChildren(object, value);
  } else if (key == "template") {
    return;
  } else if (const BlockType* block = context_.registry.findBlock(key)) {
    readBlock(object, *block, value);
  } else if (!isObjectKey(key)) {
    error("unknown key " + inQuotes(key) + " (not an object key nor a registered block)");
  }
}

void SceneBuilder::buildChildren(SceneObject& object, const JsonTree::Value& value) {
  if (!value.isArray()) {
    error("expected an array of objects");
    return;
  }
  for (std::size_t i = 0; i < value.size(); ++i) {
    Step at(*this, i);
    // The result is not needed: a child that fails has left its error, and the next ones still get
    // their turn.
    build(value[i], &object.transform());
  }
}

void SceneBuilder::applyTransform(SceneObject& object, const JsonTree::Value& value) {
  if (!value.isObject()) {
    error("expected an object with position, rotation and scale");
    return;
  }
  Transform& t = object.transform();
  for (std::size_t i = 0; i < value.size(); ++i) {
    std::string_view key = value.key(i);
    Step at(*this, key);
    if (key != "position" && key != "rotation" && key != "scale") {
      error("unknown key " + inQuotes(key) + "; expected position, rotation or scale");
      continue;
    }
    // Scale starts from the object's present value, so a component that read leaves untouched does
    // not collapse to zero; position and rotation start from zero.
    glm::vec3 v = key == "scale" ? t.localScale() : glm::vec3(0.0f);
    FieldCodec<glm::vec3>::read(v, value[i].toJson(), *this, path_);
    if (key == "position") t.setLocalPosition(v);
    else if (key == "rotation") t.setLocalRotation(fromEuler(v));
    else t.setLocalScale(v);
  }
}

void SceneBuilder::readComponents(SceneObject& object, const JsonTree::Value& value) {
  if (!value.isArray()) {
    error("expected an array of components");
    return;
  }
  for (std::size_t i = 0; i < value.size(); ++i) {
    Step at(*this, i);
    readComponentEntry(object, value[i]);
  }
}

void SceneBuilder::readComponentEntry(SceneObject& object, const JsonTree::Value& entry) {
  JsonTree::Value typeName = entry.find("type");
  if (!typeName.isString()) {
    error("expected an object with a \"type\"");
    return;
  }
  // Unknown keys are reported but do not stop the component from being made, so that its field
  // errors show up in the same run.
  for (std::size_t i = 0; i < entry.size(); ++i) {
    std::string_view key = entry.key(i);
    if (key == "type" || key == "fields" || key == "enabled") continue;
    Step at(*this, key);
    error("unknown key " + inQuotes(key) + "; expected type, fields or enabled");
  }
  const ComponentType* type = context_.registry.find(typeName.asString());
  if (!type) {
    Step at(*this, "type");
    error("unknown component type " + inQuotes(typeName.asString()));
    return;
  }
  Step at(*this, "fields");
  readComponent(object, *type, entry.find("fields"), entry.find("enabled"), false);
}

void SceneBuilder::readBlock(SceneObject& object, const BlockType& block, const JsonTree::Value& value) {
  // A list block holds an array with one component per entry; otherwise the value itself is the
  // one entry.
  if (!block.list) {
    readBlockEntry(object, block, value);
    return;
  }
  if (!value.isArray()) {
    error("expected an array");
    return;
  }
  for (std::size_t i = 0; i < value.size(); ++i) {
    Step at(*this, i);
    readBlockEntry(object, block, value[i]);
  }
}

void SceneBuilder::readBlockEntry(SceneObject& object, const BlockType& block,
                                  const JsonTree::Value& entry) {
  // A block entry is the fields themselves, besides its "type" and "enabled".
  const ComponentType* type = blockEntryType(block, entry);
  // The whole entry serves as the fields; true tells readFields to pass over "type" and "enabled".
  if (type) readComponent(object, *type, entry, entry.find("enabled"), true);
}

const ComponentType* SceneBuilder::blockEntryType(const BlockType& block, const JsonTree::Value& entry) {
  if (!entry.isObject()) {
    error("expected an object, got " + entry.describe());
    return nullptr;
  }
  JsonTree::Value given = entry.find("type");
  std::string alias;
  // A missing type is filled in when the block has a single alias, as there is nothing to choose.
  // A type of the wrong kind gets no such default.
  if (given.isString()) alias = std::string(given.asString());
  else if (block.aliases.size() == 1 && !given) alias = block.aliases.begin()->first;
  Step at(*this, "type");
  auto it = block.aliases.find(alias);
  if (it == block.aliases.end()) {
    std::string choices;
    for (const auto& [name, type] : block.aliases) choices += (choices.empty() ? "" : ", ") + name;
    error("expected a \"type\" of " + choices);
    return nullptr;
  }
  const ComponentType* type = context_.registry.find(it->second);
  if (!type) error("block type " + inQuotes(it->second) + " is not registered");
  return type;
}

// `fields` may be missing (a component with class defaults only).
void SceneBuilder::readComponent(SceneObject& object, const ComponentType& type,
                                 const JsonTree::Value& fields, const JsonTree::Value& enabled,
                                 bool blockEntry) {
  if (fields && !fields.isObject()) {
    error("expected an object of field values");
    return;
  }
  Component& component = object.addComponent(type.create());
  readFields(component, type, fields, blockEntry);
  if (enabled.isBoolean()) component.setEnabled(enabled.asBool());
  else if (enabled) error("\"enabled\" must be true or false");
  // The check runs after the given fields have been read, so it sees them together. References to
  // scene objects are still queued at this point and get assigned in resolve.
  if (!type.check) return;
  FieldChecks checks;
  type.check(component, checks);
  for (const auto& failure : checks.failures) {
    Step at(*this, failure.field);
    error("expected " + failure.expected);
  }
}

void SceneBuilder::readFields(Component& component, const ComponentType& type,
                              const JsonTree::Value& fields, bool blockEntry) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    std::string_view key = fields.key(i);
    if (blockEntry && (key == "type" || key == "enabled")) continue;
    Step at(*this, key);
    const FieldInfo* field = type.field(key);
    // The reader gets this builder and the path, so it can call resolveObject and its kin. The
    // library JSON made by toJson lives for this one statement; whatever is wanted later must be
    // copied.
    if (!field) error("unknown field " + inQuotes(key) + " of " + type.name);
    else field->read(component, fields[i].toJson(), *this, path_);
  }
  noteUnsetReferences(component, type, fields);
}

void SceneBuilder::noteUnsetReferences(const Component& component, const ComponentType& type,
                                       const JsonTree::Value& fields) {
  // A required field counts as unset when it is missing or null. It is noted in unsetReferences_
  // rather than errors_, and a component without a fields value has each of its required fields
  // noted.
  for (const FieldInfo& field : type.fields) {
    if (!field.required()) continue;
    const JsonTree::Value value = fields ? fields.find(field.name) : JsonTree::Value();
    if (value && !value.isNull()) continue;
    Step at(*this, field.name);
    unsetReferences_.push_back({scopes_[scope_].file, path_,
                                describe(component) + " needs \"" + field.name + "\" set to " + field.expected});
  }
}

void SceneBuilder::resolveObject(const std::string& path, const Json& value,
                                 std::function<void(SceneObject&)> assign) {
  // Kept apart from the value: the value may be a temporary of the field reader.
  PendingObject pending{scope_, pendingPaths_.size(), path.size(), {}, {}, std::move(assign)};
  // Appended after pending took the old size as its start. Paths are kept as start and length
  // because the shared string may move as it grows, which would leave a view dangling. With 40
  // characters stored, the path "a.b" becomes 40 and 3.
  pendingPaths_ += path;
  if (value.is_string()) pending.name = value.get_ref<const std::string&>();
  // An empty name stands for anything unusable, an empty string included; resolveOne then reports
  // the kind kept in given.
  if (pending.name.empty()) pending.given = describeJson(value);
  pending_.push_back(std::move(pending));
}

void SceneBuilder::resolveTemplate(const std::string& path, const Json& value,
                                   std::function<void(const Template&)> assign) {
  if (!value.is_string()) {
    error(path, "expected the name of a template, got " + describeJson(value));
    return;
  }
  std::string problem;
  const JsonTemplate* tmpl = context_.templates.find(value.get<std::string>(), problem);
  if (tmpl) assign(*tmpl);
  else error(path, problem);
}

void SceneBuilder::resolveAsset(const std::string& path, std::string_view kind, const Json& value,
                                std::function<void(const Asset&)> assign) {
  if (!value.is_string()) {
    error(path, "expected the name of a " + std::string(kind) + ", got " + describeJson(value));
    return;
  }
  std::string problem;
  const Asset* asset = context_.assets.load(kind, value.get<std::string>(), problem);
  if (asset) assign(*asset);
  else error(path, problem);
}

void SceneBuilder::resolve() {
  // Assigning may record errors but never more references; still, index the growing list.
  for (std::size_t i = 0; i < pending_.size(); ++i) resolveOne(pending_[i]);
  // Cleared together, as the entries hold positions in pendingPaths_.
  pending_.clear();
  pendingPaths_.clear();
}

void SceneBuilder::resolveOne(const PendingObject& pending) {
  int saved = scope_;
  // Errors take their file from scope_, so it becomes the scope in which the reference was
  // written; both exits put the old one back.
  scope_ = pending.scope;
  std::string_view path = std::string_view(pendingPaths_).substr(pending.pathBegin, pending.pathLength);
  if (pending.name.empty()) {
    errorAt(path, "expected the name or path of a scene object, got " + pending.given);
    scope_ = saved;
    return;
  }
  std::string_view name = pending.name;
  // "ship/turret/gun" looks up "ship" by scope and asks it for the child "turret/gun". Without a
  // slash, npos makes substr take the whole name.
  std::size_t slash = name.find('/');
  SceneObject* found = lookUp(pending.scope, name.substr(0, slash), path);
  if (found && slash != std::string::npos) {
    SceneObject* child = found->findChild(name.substr(slash + 1));
    if (!child) errorAt(path, "no object at path " + inQuotes(name));
    found = child;
  }
  if (found) pending.assign(*found);
  scope_ = saved;
}

// The live objects of a scope with this name. Names are final once a scope's objects are built,
// so each object is indexed once, when references first need it.
SceneObject* SceneBuilder::lookUpInScope(Scope& scope, std::string_view name, std::size_t& count) {
  // Goes on from where the last call stopped, so objects added since are indexed too and no list
  // entry is taken twice.
  for (; scope.indexed < scope.objects.size(); ++scope.indexed) {
    SceneObject* o = scope.objects[scope.indexed];
    scope.byName.emplace(o->name(), o);
  }
  SceneObject* found = nullptr;
  count = 0;
  auto [first, last] = scope.byName.equal_range(std::string(name));
  for (auto it = first; it != last; ++it) {
    SceneObject* o = it->second;
    // The index holds the name an object had when entered, so its present name is compared too.
    // Destroyed objects count neither as a match nor towards ambiguity.
    if (o->name() != name || o->destroyed()) continue;
    if (!found) found = o;
    ++count;
  }
  return found;
}

SceneObject* SceneBuilder::lookUp(int scope, std::string_view name, std::string_view path) {
  // Walks from the scope of the reference outwards and takes the nearest scope with a match. Two
  // matches in one scope end the search with an error, even if an outer scope has just one.
  for (int s = scope; s >= 0; s = scopes_[s].parent) {
    std::size_t count = 0;
    SceneObject* found = lookUpInScope(namesOf(s), name, count);
    if (count == 1) return found;
    if (count > 1) {
      errorAt(path, "ambiguous: " + std::to_string(count) + " objects are named " + inQuotes(name) +
                        "; name one by its path");
      return nullptr;
    }
  }
  if (fallback_ != Fallback::None) return lookUpInScene(name, path);
  errorAt(path, "no object named " + inQuotes(name));
  return nullptr;
}

// With Fallback::Scene the whole scene can be searched. Otherwise an object is seen only if the
// root above it, or the object itself when it has no parent, was kept across loads and is not
// staging_.
bool SceneBuilder::visibleInFallback(const SceneObject& object) const {
  if (fallback_ == Fallback::Scene) return true;
  const SceneObject* root = &object;
  while (root->parent()) root = root->parent();
  return root != staging_ && root->keptAcrossLoads();
}

SceneObject* SceneBuilder::lookUpInScene(std::string_view name, std::string_view path) {
  SceneObject* found = nullptr;
  for (const auto& o : context_.scene.objects()) {
    if (o->destroyed() || o->name() != name) continue;
    if (!visibleInFallback(*o)) continue;
    // Stops at the second match, so unlike in lookUp the message has no count.
    if (found) {
      errorAt(path, "ambiguous: several objects of the scene are named " + inQuotes(name));
      return nullptr;
    }
    found = o.get();
  }
  if (!found) errorAt(path, "no object named " + inQuotes(name));
  return found;
}

}  // namespace engine
