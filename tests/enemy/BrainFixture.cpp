/*
 * Loads the "House" scene into a real engine and hands tests a brain they can steer by writing its
 * public fields. The constructor works in a fixed order: component types, engine, preferences,
 * scene, then the swap of the brain and the components it calls for recorders. The recorders
 * append to one shared list, so a test can check which operations ran and in what order. Field
 * values reach the replacement brain through a copier that is writer and reader at once. The
 * remaining helpers place her, send her on patrol or fake a noise on that prepared scene.
 */
#include "tests/enemy/BrainFixture.h"

#include <algorithm>
#include <filesystem>

#include "engine/scene/SceneIO.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLibrary.h"
#include "tests/support/SourceTree.h"

namespace brain_fixture {
namespace {

const std::filesystem::path kContent = testing_support::sourceTree("tests/enemy/content");

// Carries references through as indices into its own table, so a field written from one
// component reads back into another unchanged.
class FieldCopier : public engine::SceneReader, public engine::SceneWriter {
 public:
  engine::Json objectRef(const engine::SceneObject& object) override { return keep(&object); }
  engine::Json templateRef(const engine::Template& tmpl) override { return keep(&tmpl); }
  engine::Json assetRef(const engine::Asset& asset) override { return keep(&asset); }
  void error(const std::string& path, const std::string& message) override {
    throw std::runtime_error("copying " + path + ": " + message);
  }
  void resolveObject(const std::string&, const engine::Json& value,
                     std::function<void(engine::SceneObject&)> assign) override {
    // The table stores const pointers because objectRef takes a const object, while the assign
    // callback wants a mutable one, so the const is cast away here.
    assign(*const_cast<engine::SceneObject*>(static_cast<const engine::SceneObject*>(kept(value))));
  }
  void resolveTemplate(const std::string&, const engine::Json& value,
                       std::function<void(const engine::Template&)> assign) override {
    assign(*static_cast<const engine::Template*>(kept(value)));
  }
  void resolveAsset(const std::string&, std::string_view, const engine::Json& value,
                    std::function<void(const engine::Asset&)> assign) override {
    assign(*static_cast<const engine::Asset*>(kept(value)));
  }

 private:
  engine::Json keep(const void* reference) {
    kept_.push_back(reference);
    // The index is the size after the push less one: the first reference kept yields 0, the second
    // 1.
    return kept_.size() - 1;
  }
  // An index outside the table makes at() throw instead of yielding a stray pointer.
  const void* kept(const engine::Json& index) const { return kept_.at(index.get<std::size_t>()); }
  // Plain pointers without ownership; the referenced objects must outlive the copier, which lives
  // for a single copyFields call.
  std::vector<const void*> kept_;
};

// Swaps the scene's component of type Base on `object` for a recorder made from `args`.
template <typename Recorder, typename Base, typename... Args>
void replace(engine::Scene& scene, engine::SceneObject& object, Args&&... args) {
  // The object must already carry a Base, since the result of the lookup is dereferenced at once.
  // No fields are carried over, so the recorder starts with its constructor's values.
  scene.destroy(*object.getComponent<Base>());
  object.addComponent<Recorder>(std::forward<Args>(args)...);
}

}  // namespace

void copyFields(const engine::ComponentType& type, const engine::Component& from, engine::Component& to) {
  // Writer and reader must be the same copier, because an index made by write means something only
  // in the table that issued it.
  FieldCopier copier;
  for (const engine::FieldInfo& field : type.fields)
    field.read(to, field.write(from, copier), copier, field.name);
}

House::House(std::initializer_list<std::pair<const char*, int>> preferences) {
  app::registerAllComponentTypes(registry);
  app::prepareEngine(driver.engine(), kContent);
  // Preferences go in before the scene is loaded, so they are in place for whatever runs during
  // the load or the first step.
  for (const auto& [key, value] : preferences) driver.engine().preferences().setInt(key, value);
  auto& scenes = app::addSceneManager(driver.engine(), registry, kContent);
  std::vector<engine::SceneError> errors;
  // The scene is loaded only when the build list could be read; either failure leaves its messages
  // in errors, and the first becomes the exception's text.
  if (!scenes.readBuildList(errors) || !(errors = scenes.loadNow("House")).empty()) {
    throw std::runtime_error(errors.front().text());
  }
  engine::Scene& scene = driver.scene();
  engine::SceneObject& brekka = *find("BrekkaParent");
  auto* loaded = brekka.getComponent<brekka::EnemyAIBrekka>();
  // Unlike the components swapped by replace, the brain needs the scene's field values, so the
  // recorder is added beside the loaded brain, filled from it, and only then is the loaded one
  // destroyed.
  brain = &brekka.addComponent<RecordingBrain>(&calls);
  copyFields(*registry.find(brekka::EnemyAIBrekka::kTypeName), *loaded, *brain);
  scene.destroy(*loaded);
  replace<RecordingEndOfDay, brekka::playerCaughtUnderBed>(scene, *find("GameController"), &calls);
  replace<RecordingFurniture, brekka::furnitureControlls>(scene, *find("GameController"), &calls);
  for (const char* bed : {"SoundHolder1", "SoundHolder2", "SoundHolder3"}) {
    // Each recorder gets its holder's name, so the list tells the beds apart, as in "playerCaught
    // SoundHolder2".
    replace<RecordingBedSounds, brekka::soundEffectsBeds>(scene, *find(bed), &calls, std::string(bed));
  }
  driver.step();  // start runs
}

engine::Transform* House::goal(glm::vec3 position) {
  engine::SceneObject& goal = driver.scene().create("Goal");
  goal.transform().setPosition(position);
  return &goal.transform();
}

void House::place(glm::vec3 position, glm::vec3 facing) {
  agent().warp(position);
  brain->transform().setRotation(engine::lookRotation(facing));
}

void House::patrolTo(int number) {
  brain->number = static_cast<float>(number);
  brain->newNav();
}

engine::SceneObject& House::noiseAt(glm::vec3 position) {
  // Puts the brain in the state of a fresh noise: heard, with the search flags and the search
  // timer cleared, so nothing of an earlier search counts toward this one.
  brain->brekkaHearObject = true;
  brain->startTimerSearch = brain->BrekkaSearching = brain->resetSafeTimer = false;
  brain->timerSearch = 0.0f;
  std::string error;
  const engine::Template* marker =
      driver.engine().system<engine::SceneManager>()->templates().find("TempNavObjects", error);
  if (!marker) throw std::runtime_error(error);
  // glm's quaternion constructor takes w first, so (1, 0, 0, 0) is no rotation.
  return driver.scene().instantiate(*marker, position, glm::quat(1, 0, 0, 0));
}

int House::count(const Calls& list, const std::string& what) const {
  // Entries must match whole: "playerCaught" does not count "playerCaught SoundHolder1".
  return static_cast<int>(std::count(list.begin(), list.end(), what));
}

}  // namespace brain_fixture
