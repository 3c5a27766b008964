/*
 * Turns a live scene back into scene-file JSON by walking the object tree down from its roots.
 * saveScene makes one Writer, whose constructor counts names and indexes the registry's blocks
 * before any object is written, since references and components both depend on those tables. Field
 * writers receive the same Writer and call back into it to turn references into text. Destroyed
 * objects are neither counted nor written.
 */
#include "engine/scene/SceneSaver.h"

#include <map>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

struct BlockSlot {
  const BlockType* block;
  std::string alias;
};

class Writer : public SceneWriter {
 public:
  Writer(const Scene& scene, const ComponentRegistry& registry, std::vector<std::string>* skipped)
      : registry_(registry), skipped_(skipped) {
    for (const auto& o : scene.objects()) {
      if (!o->destroyed()) ++nameCounts_[o->name()];
    }
    // Reverses the registry's table, from component type name to block and alias. The slots point
    // into the registry, so it has to outlive the writer.
    for (const auto& [key, block] : registry.blocks()) {
      for (const auto& [alias, type] : block.aliases) blockOf_[type] = {&block, alias};
    }
  }

  Json objectRef(const SceneObject& object) override {
    // A name held by one live object stands alone. Otherwise parents are prepended up to the root:
    // a Lamp under Hall, with a second Lamp elsewhere, becomes "Hall/Lamp".
    if (nameCounts_[object.name()] == 1) return object.name();
    std::string path = object.name();
    for (const SceneObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
  }
  Json templateRef(const Template& tmpl) override { return tmpl.name(); }
  Json assetRef(const Asset& asset) override { return asset.name(); }

  Json object(const SceneObject& o) {
    Json out = Json::object();
    out["name"] = o.name();
    if (o.tag() != SceneObject::kUntagged) out["tag"] = o.tag();
    if (o.layer() != 0) out["layer"] = o.layer();
    if (!o.activeSelf()) out["active"] = false;
    if (o.keepAcrossLoadsMarked()) out["keepAcrossLoads"] = true;
    out["transform"] = transform(o.transform());
    for (const auto& c : o.components()) component(*c, out);
    Json children = Json::array();
    // Recursion carries the hierarchy; a destroyed child is dropped together with everything below
    // it.
    for (const Transform* child : o.transform().children()) {
      if (!child->object().destroyed()) children.push_back(object(child->object()));
    }
    if (!children.empty()) out["children"] = children;
    return out;
  }

 private:
  Json transform(const Transform& t) {
    glm::vec3 p = t.localPosition();
    glm::vec3 r = toEuler(t.localRotation());
    glm::vec3 s = t.localScale();
    return {{"position", {p.x, p.y, p.z}}, {"rotation", {r.x, r.y, r.z}}, {"scale", {s.x, s.y, s.z}}};
  }

  void component(const Component& c, Json& out) {
    const ComponentType* type = registry_.typeOf(c);
    if (!type) {
      if (skipped_) skipped_->push_back(std::string(c.typeName()));
      return;
    }
    Json fields = Json::object();
    for (const FieldInfo& f : type->fields) fields[f.name] = f.write(c, *this);
    auto slot = blockOf_.find(type->name);
    if (slot == blockOf_.end()) {
      // No block claims this type, so it goes into the generic "components" array, which the first
      // push_back creates from null.
      Json entry = {{"type", type->name}, {"fields", fields}};
      if (!c.enabled()) entry["enabled"] = false;
      out["components"].push_back(entry);
      return;
    }
    const BlockType& block = *slot->second.block;
    // With a single alias the block's key already settles the type; with several, the alias must
    // be written to tell them apart.
    if (block.aliases.size() > 1) fields["type"] = slot->second.alias;
    if (!c.enabled()) fields["enabled"] = false;
    if (block.list) out[block.key].push_back(fields);
    else out[block.key] = fields;
  }

  const ComponentRegistry& registry_;
  std::vector<std::string>* skipped_;
  std::map<std::string, int> nameCounts_;
  std::map<std::string, BlockSlot> blockOf_;
};

}  // namespace

Json saveScene(const Scene& scene, const ComponentRegistry& registry, const Json& templates,
               std::vector<std::string>* skipped) {
  Writer writer(scene, registry, skipped);
  Json objects = Json::array();
  for (const auto& o : scene.objects()) {
    // Only roots start a walk; object() nests the children, and listing them here too would write
    // them twice.
    if (!o->destroyed() && !o->parent()) objects.push_back(writer.object(*o));
  }
  Json out = {{"objects", objects}};
  if (templates.is_array() && !templates.empty()) out["templates"] = templates;
  return out;
}

}  // namespace engine
