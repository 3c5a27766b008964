#pragma once
// Templates: recipes for object trees that the scene copies at a position and rotation.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Scene;
class SceneObject;

/// A named recipe for an object tree. Scene::instantiate makes "<name>(Clone)" copies of it.
class Template {
 public:
  explicit Template(std::string name) : name_(std::move(name)) {}
  virtual ~Template() = default;

  const std::string& name() const { return name_; }
  /// Builds one copy's object tree in `scene` and returns its root. Called inside a scene build.
  virtual SceneObject& build(Scene& scene) const = 0;

 private:
  std::string name_;
};

/// A template written in code: a function that fills the freshly created root object.
class CodeTemplate : public Template {
 public:
  using Fill = std::function<void(SceneObject& root)>;
  CodeTemplate(std::string name, Fill fill) : Template(std::move(name)), fill_(std::move(fill)) {}
  SceneObject& build(Scene& scene) const override;

 private:
  Fill fill_;
};

}  // namespace engine
