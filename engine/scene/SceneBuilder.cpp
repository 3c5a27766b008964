#include "engine/scene/SceneBuilder.h"

#include <algorithm>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/scene/JsonText.h"
#include "engine/scene/TemplateLibrary.h"

namespace engine {
namespace {

const char* const kObjectKeys[] = {"name", "tag", "layer", "active", "transform", "children",
                                   "components", "template", "keepAcrossLoads"};

bool isObjectKey(const std::string& key) {
  return std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) != std::end(kObjectKeys);
}

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

SceneBuilder::SceneBuilder(BuildContext context, std::string file) : context_(context) {
  scopes_.push_back({{}, -1, std::move(file), {}, 0});
}

void SceneBuilder::error(const std::string& path, const std::string& message) {
  errors_.push_back({scopes_[scope_].file, path, message});
}

SceneObject* SceneBuilder::buildObject(const Json& entry, const std::string& path,
                                       Transform* parent) {
  if (!entry.is_object()) {
    error(path, "expected an object, got " + describeJson(entry));
    return nullptr;
  }
  SceneObject* object = entry.contains("template") ? placeTemplate(entry, path, parent)
                                                   : createObject(entry, path, parent);
  if (object) applyKeys(*object, entry, path);
  return object;
}

SceneObject* SceneBuilder::createObject(const Json& entry, const std::string& path,
                                        Transform* parent) {
  auto name = entry.find("name");
  if (name == entry.end() || !name->is_string()) {
    error(jsonPath(path, "name"), "expected the object's name as a string");
    return nullptr;
  }
  SceneObject& object = context_.scene.create(name->get<std::string>(), parent);
  scopes_[scope_].objects.push_back(&object);
  return &object;
}

SceneObject* SceneBuilder::placeTemplate(const Json& entry, const std::string& path,
                                         Transform* parent) {
  const Json& name = entry["template"];
  if (!name.is_string()) {
    error(jsonPath(path, "template"), "expected the name of a template");
    return nullptr;
  }
  std::string problem;
  const JsonTemplate* tmpl = context_.templates.find(name.get<std::string>(), problem);
  if (!tmpl) {
    error(jsonPath(path, "template"), problem);
    return nullptr;
  }
  SceneObject* root =
      buildTemplateRoot(tmpl->name(), tmpl->entry(), tmpl->file(), tmpl->path(), parent);
  if (root) scopes_[scope_].objects.push_back(root);
  return root;
}

SceneObject* SceneBuilder::buildTemplateRoot(const std::string& templateName, const Json& entry,
                                             const std::string& file, const std::string& path,
                                             Transform* parent) {
  if (std::find(templateStack_.begin(), templateStack_.end(), templateName) !=
      templateStack_.end()) {
    error(path, "template " + inQuotes(templateName) + " contains itself");
    return nullptr;
  }
  int outer = scope_;
  scopes_.push_back({{}, outer, file, {}, 0});
  scope_ = static_cast<int>(scopes_.size()) - 1;
  templateStack_.push_back(templateName);
  SceneObject* root = nullptr;
  if (entry.is_object() && !entry.contains("name")) {
    Json named = entry;
    named["name"] = templateName;
    root = buildObject(named, path, parent);
  } else {
    root = buildObject(entry, path, parent);
  }
  templateStack_.pop_back();
  scope_ = outer;
  return root;
}

void SceneBuilder::applyKeys(SceneObject& object, const Json& entry, const std::string& path) {
  const Json* active = nullptr;
  for (const auto& [key, value] : entry.items()) {
    std::string at = jsonPath(path, key);
    if (key == "name") {
      if (value.is_string()) object.setName(value.get<std::string>());
    } else if (key == "tag") {
      if (value.is_string()) object.setTag(value.get<std::string>());
      else error(at, "expected the tag as a string");
    } else if (key == "layer") {
      if (value.is_number_integer() && value.get<long long>() >= 0 && value.get<long long>() < 32)
        object.setLayer(value.get<int>());
      else error(at, "expected a layer from 0 to 31");
    } else if (key == "active") {
      if (value.is_boolean()) active = &value;
      else error(at, "expected true or false");
    } else if (key == "keepAcrossLoads") {
      if (!value.is_boolean()) error(at, "expected true or false");
      else if (value.get<bool>()) object.keepAcrossLoads();
    } else if (key == "transform") {
      applyTransform(object, value, at);
    } else if (key == "components") {
      readComponents(object, value, at);
    } else if (key == "children") {
      if (!value.is_array()) {
        error(at, "expected an array of objects");
        continue;
      }
      for (std::size_t i = 0; i < value.size(); ++i)
        buildObject(value[i], jsonPath(path, key, i), &object.transform());
    } else if (key == "template") {
      continue;
    } else if (const BlockType* block = context_.registry.findBlock(key)) {
      readBlock(object, *block, value, at);
    } else if (!isObjectKey(key)) {
      error(at, "unknown key " + inQuotes(key) + " (not an object key nor a registered block)");
    }
  }
  if (active) object.setActive(active->get<bool>());
}

void SceneBuilder::applyTransform(SceneObject& object, const Json& value, const std::string& path) {
  if (!value.is_object()) {
    error(path, "expected an object with position, rotation and scale");
    return;
  }
  Transform& t = object.transform();
  for (const auto& [key, item] : value.items()) {
    if (key != "position" && key != "rotation" && key != "scale") {
      error(jsonPath(path, key), "unknown key " + inQuotes(key) + "; expected position, rotation or scale");
      continue;
    }
    glm::vec3 v = key == "scale" ? t.localScale() : glm::vec3(0.0f);
    FieldCodec<glm::vec3>::read(v, item, *this, jsonPath(path, key));
    if (key == "position") t.setLocalPosition(v);
    else if (key == "rotation") t.setLocalRotation(fromEuler(v));
    else t.setLocalScale(v);
  }
}

void SceneBuilder::readComponents(SceneObject& object, const Json& value, const std::string& path) {
  if (!value.is_array()) {
    error(path, "expected an array of components");
    return;
  }
  for (std::size_t i = 0; i < value.size(); ++i) {
    const Json& entry = value[i];
    std::string at = path + "[" + std::to_string(i) + "]";
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      error(at, "expected an object with a \"type\"");
      continue;
    }
    for (const auto& [key, item] : entry.items()) {
      if (key != "type" && key != "fields" && key != "enabled")
        error(jsonPath(at, key), "unknown key " + inQuotes(key) + "; expected type, fields or enabled");
    }
    std::string typeName = entry["type"].get<std::string>();
    const ComponentType* type = context_.registry.find(typeName);
    if (!type) {
      error(jsonPath(at, "type"), "unknown component type " + inQuotes(typeName));
      continue;
    }
    static const Json kNoFields = Json::object();
    const Json& fields = entry.contains("fields") ? entry["fields"] : kNoFields;
    readComponent(object, *type, fields, entry.contains("enabled") ? &entry["enabled"] : nullptr,
                  jsonPath(at, "fields"));
  }
}

void SceneBuilder::readBlock(SceneObject& object, const BlockType& block, const Json& value,
                             const std::string& path) {
  auto readEntry = [&](const Json& entry, const std::string& at) {
    const ComponentType* type = blockEntryType(block, entry, at);
    if (!type) return;
    Json fields = entry;
    fields.erase("type");
    fields.erase("enabled");
    readComponent(object, *type, fields, entry.contains("enabled") ? &entry["enabled"] : nullptr, at);
  };
  if (!block.list) {
    readEntry(value, path);
    return;
  }
  if (!value.is_array()) {
    error(path, "expected an array");
    return;
  }
  for (std::size_t i = 0; i < value.size(); ++i) readEntry(value[i], path + "[" + std::to_string(i) + "]");
}

const ComponentType* SceneBuilder::blockEntryType(const BlockType& block, const Json& entry,
                                                  const std::string& path) {
  if (!entry.is_object()) {
    error(path, "expected an object, got " + describeJson(entry));
    return nullptr;
  }
  std::string alias;
  if (entry.contains("type") && entry["type"].is_string()) {
    alias = entry["type"].get<std::string>();
  } else if (block.aliases.size() == 1 && !entry.contains("type")) {
    alias = block.aliases.begin()->first;
  }
  auto it = block.aliases.find(alias);
  if (it == block.aliases.end()) {
    std::string choices;
    for (const auto& [name, type] : block.aliases) choices += (choices.empty() ? "" : ", ") + name;
    error(jsonPath(path, "type"), "expected a \"type\" of " + choices);
    return nullptr;
  }
  const ComponentType* type = context_.registry.find(it->second);
  if (!type) error(jsonPath(path, "type"), "block type " + inQuotes(it->second) + " is not registered");
  return type;
}

void SceneBuilder::readComponent(SceneObject& object, const ComponentType& type, const Json& fields,
                                 const Json* enabled, const std::string& path) {
  if (!fields.is_object()) {
    error(path, "expected an object of field values");
    return;
  }
  Component& component = object.addComponent(type.create());
  for (const auto& [key, value] : fields.items()) {
    const FieldInfo* field = type.field(key);
    if (!field) {
      error(jsonPath(path, key), "unknown field " + inQuotes(key) + " of " + type.name);
      continue;
    }
    field->read(component, value, *this, jsonPath(path, key));
  }
  if (enabled && enabled->is_boolean()) component.setEnabled(enabled->get<bool>());
  else if (enabled) error(path, "\"enabled\" must be true or false");
  if (!type.check) return;
  FieldChecks checks;
  type.check(component, checks);
  for (const auto& failure : checks.failures) error(jsonPath(path, failure.field), "expected " + failure.expected);
}

void SceneBuilder::resolveObject(const std::string& path, const Json& value,
                                 std::function<void(SceneObject&)> assign) {
  pending_.push_back({scope_, path, value, std::move(assign)});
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
  pending_.clear();
}

void SceneBuilder::resolveOne(const PendingObject& pending) {
  int saved = scope_;
  scope_ = pending.scope;
  if (!pending.value.is_string() || pending.value.get<std::string>().empty()) {
    error(pending.path, "expected the name or path of a scene object, got " + describeJson(pending.value));
    scope_ = saved;
    return;
  }
  std::string name = pending.value.get<std::string>();
  std::size_t slash = name.find('/');
  SceneObject* found = lookUp(pending.scope, std::string_view(name).substr(0, slash), pending.path);
  if (found && slash != std::string::npos) {
    SceneObject* child = found->findChild(std::string_view(name).substr(slash + 1));
    if (!child) error(pending.path, "no object at path " + inQuotes(name));
    found = child;
  }
  if (found) pending.assign(*found);
  scope_ = saved;
}

// Objects of a scope by name. Names are final once a scope's objects are built, so each object
// is indexed once, when references first need it.
const std::vector<SceneObject*>* SceneBuilder::named(Scope& scope, std::string_view name) {
  for (; scope.indexed < scope.objects.size(); ++scope.indexed) {
    SceneObject* o = scope.objects[scope.indexed];
    scope.byName[o->name()].push_back(o);
  }
  auto it = scope.byName.find(std::string(name));
  return it == scope.byName.end() ? nullptr : &it->second;
}

SceneObject* SceneBuilder::lookUp(int scope, std::string_view name, const std::string& path) {
  for (int s = scope; s >= 0; s = scopes_[s].parent) {
    std::vector<SceneObject*> matches;
    if (const auto* candidates = named(scopes_[s], name)) {
      for (SceneObject* o : *candidates) {
        if (o->name() == name && !o->destroyed()) matches.push_back(o);
      }
    }
    if (matches.size() == 1) return matches.front();
    if (matches.size() > 1) {
      error(path, "ambiguous: " + std::to_string(matches.size()) + " objects are named " +
                      inQuotes(name) + "; name one by its path");
      return nullptr;
    }
  }
  if (fallback_ != Fallback::None) return lookUpInScene(name, path);
  error(path, "no object named " + inQuotes(name));
  return nullptr;
}

bool SceneBuilder::visibleInFallback(const SceneObject& object) const {
  if (fallback_ == Fallback::Scene) return true;
  const SceneObject* root = &object;
  while (root->parent()) root = root->parent();
  return root != staging_ && root->keptAcrossLoads();
}

SceneObject* SceneBuilder::lookUpInScene(std::string_view name, const std::string& path) {
  SceneObject* found = nullptr;
  for (const auto& o : context_.scene.objects()) {
    if (o->destroyed() || o->name() != name) continue;
    if (!visibleInFallback(*o)) continue;
    if (found) {
      error(path, "ambiguous: several objects of the scene are named " + inQuotes(name));
      return nullptr;
    }
    found = o.get();
  }
  if (!found) error(path, "no object named " + inQuotes(name));
  return found;
}

}  // namespace engine
