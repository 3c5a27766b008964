/*
 * Turns JSON into AnimationClip objects, either from a list or from one file per clip. ClipReader
 * goes through the header, the tracks with their keys and the events, and adds each problem with
 * its JSON path to a shared list instead of stopping at the first. Comparing the size of that list
 * before and after a step tells whether the step failed. Values are checked here before they reach
 * AnimationClip, whose own checks throw.
 */
#include "engine/anim/ClipParser.h"

#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/Math.h"
#include "engine/scene/JsonText.h"

namespace engine {
namespace {

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

// A finite JSON number, or nothing.
std::optional<float> number(const Json& v) {
  if (!v.is_number()) return std::nullopt;
  double d = v.get<double>();
  // The limit lies just under the largest float, about 3.4e38, so the cast below cannot overflow:
  // 1e39 is a finite double but is refused.
  if (!std::isfinite(d) || std::abs(d) > 3.0e38) return std::nullopt;
  return static_cast<float>(d);
}

// A path of child names: no leading, trailing or doubled '/'.
bool validChildPath(const std::string& path) {
  // An empty path means the object itself; it must return here because front() and back() need at
  // least one character.
  if (path.empty()) return true;
  return path.front() != '/' && path.back() != '/' && path.find("//") == std::string::npos;
}

/// Reads one clip description, collecting every problem before giving up on it.
class ClipReader {
 public:
  ClipReader(const std::string& file, std::vector<SceneError>& errors) : file_(file), errors_(errors) {}

  std::unique_ptr<AnimationClip> read(const Json& v, const std::string& path, const std::string& defaultName);

 private:
  // The plain values of a clip, gathered before the clip exists because the AnimationClip
  // constructor takes them together and throws on a bad length or speed.
  struct Header {
    std::string name;
    float length = 0.0f;
    // Stays false until a valid length is read. readTime() then leaves out the upper bound, so one
    // bad length does not add an error for every key and event.
    bool lengthKnown = false;
    WrapMode wrap = WrapMode::Once;
    float speed = 1.0f;
  };

  void error(const std::string& path, const std::string& message) { errors_.push_back({file_, path, message}); }
  Header readHeader(const Json& v, const std::string& path, const std::string& defaultName);
  void readName(const Json* v, const std::string& path, const std::string& defaultName, Header& h);
  void readLength(const Json* v, const std::string& path, Header& h);
  void readWrap(const Json& v, const std::string& path, Header& h);
  void readTracks(const Json& v, const std::string& path, const Header& h, AnimationClip* clip);
  std::optional<TransformTrack> readTrack(const Json& v, const std::string& path, const Header& h);
  std::optional<TrackProperty> readProperty(const Json* v, const std::string& path);
  void readKeys(const Json& v, const std::string& path, const Header& h, TransformTrack& track);
  bool readKey(const Json& v, const std::string& path, const Header& h, float previous, TransformTrack& track);
  bool readTime(const Json& v, const std::string& path, const Header& h, float& out);
  void readEvents(const Json& v, const std::string& path, const Header& h, AnimationClip* clip);
  std::optional<AnimationEvent> readEvent(const Json& v, const std::string& path, const Header& h);

  // Both members refer to the caller's objects, so a reader must not outlive them; parseClip()
  // uses one only within a single expression.
  const std::string& file_;
  std::vector<SceneError>& errors_;
};

std::unique_ptr<AnimationClip> ClipReader::read(const Json& v, const std::string& path,
                                                const std::string& defaultName) {
  if (!v.is_object()) {
    error(path, "expected a clip {name, length, wrap, speed, tracks, events}, got " + describeJson(v));
    return nullptr;
  }
  // The list may already hold errors from other clips, so failure is measured by its growth, not
  // by whether it is empty.
  std::size_t before = errors_.size();
  Header h = readHeader(v, path, defaultName);
  // With a broken header the tracks and events are still checked, into no clip.
  std::unique_ptr<AnimationClip> clip;
  if (errors_.size() == before) clip = std::make_unique<AnimationClip>(h.name, h.length, h.wrap, h.speed);
  if (auto it = v.find("tracks"); it != v.end()) readTracks(*it, jsonPath(path, "tracks"), h, clip.get());
  if (auto it = v.find("events"); it != v.end()) readEvents(*it, jsonPath(path, "events"), h, clip.get());
  // One problem anywhere, even an unknown key, refuses the whole clip, so a caller does not get
  // one with tracks or events left out.
  if (errors_.size() != before) return nullptr;
  return clip;
}

// Reports unknown keys, then reads each value by its own rule. Length is required, and so is the
// name unless the caller gave a default; a missing wrap or speed keeps the Header's once and 1.
ClipReader::Header ClipReader::readHeader(const Json& v, const std::string& path,
                                          const std::string& defaultName) {
  Header h;
  for (const auto& [key, item] : v.items()) {
    if (key != "name" && key != "length" && key != "wrap" && key != "speed" && key != "tracks" && key != "events")
      error(jsonPath(path, key), "unknown key " + inQuotes(key) + "; expected name, length, wrap, speed, tracks or events");
  }
  // Gives a pointer into v, or nullptr for a missing key, which lets the readers tell an absent
  // value from a wrong one.
  auto find = [&v](const char* key) { auto it = v.find(key); return it == v.end() ? nullptr : &*it; };
  readName(find("name"), path, defaultName, h);
  readLength(find("length"), path, h);
  if (const Json* wrap = find("wrap")) readWrap(*wrap, jsonPath(path, "wrap"), h);
  if (const Json* speed = find("speed")) {
    if (auto s = number(*speed)) h.speed = *s;
    else error(jsonPath(path, "speed"), "expected the playback speed as a number (1 as authored, negative backward)");
  }
  return h;
}

// The default stands in only for a missing key. A name that is present but empty or not a string
// is an error even when there is a default.
void ClipReader::readName(const Json* v, const std::string& path, const std::string& defaultName, Header& h) {
  if (!v && !defaultName.empty()) {
    h.name = defaultName;
  } else if (!v || !v->is_string() || v->get<std::string>().empty()) {
    error(jsonPath(path, "name"), "expected the clip's name as a non-empty string");
  } else {
    h.name = v->get<std::string>();
  }
}

void ClipReader::readLength(const Json* v, const std::string& path, Header& h) {
  std::optional<float> length = v ? number(*v) : std::nullopt;
  // Tested after the cast to float, so a tiny length such as 1e-60, which becomes 0, is refused
  // here and does not reach the constructor.
  if (!length || !(*length > 0.0f)) {
    error(jsonPath(path, "length"), "expected the clip's length in seconds, a number above 0");
    return;
  }
  h.length = *length;
  h.lengthKnown = true;
}

void ClipReader::readWrap(const Json& v, const std::string& path, Header& h) {
  // A value that is not a string becomes empty text, which matches no mode and so ends in the same
  // error as a misspelt one.
  std::string wrap = v.is_string() ? v.get<std::string>() : "";
  if (wrap == "once") h.wrap = WrapMode::Once;
  else if (wrap == "loop") h.wrap = WrapMode::Loop;
  else if (wrap == "hold") h.wrap = WrapMode::Hold;
  else error(path, "expected \"once\", \"loop\" or \"hold\"");
}

void ClipReader::readTracks(const Json& v, const std::string& path, const Header& h, AnimationClip* clip) {
  if (!v.is_array()) {
    error(path, "expected an array of tracks, got " + describeJson(v));
    return;
  }
  // Path and property together form the key: \"Hinge\" may have a position track and a rotation
  // track, but not two position tracks. A track that failed to read is not entered, so a later
  // good one is not called a second.
  std::set<std::pair<std::string, TrackProperty>> seen;
  for (std::size_t i = 0; i < v.size(); ++i) {
    std::string at = path + "[" + std::to_string(i) + "]";
    std::optional<TransformTrack> track = readTrack(v[i], at, h);
    if (!track) continue;
    if (!seen.insert({track->path(), track->property()}).second) {
      error(at, "a second " + inQuotes(std::string(trackPropertyName(track->property()))) + " track for " +
                    inQuotes(track->path()) + "; each path and property has one track");
    } else if (clip) {
      // addTrack() should not throw here. A clip exists only after a good header, so the keys were
      // checked against the known length, and readTrack() returns no track without a key.
      clip->addTrack(std::move(*track));
    }
  }
}

// Checks path, property and the presence of keys before giving up, so one bad track can report
// several faults. The keys themselves are read only with a valid property, because that decides
// their shape. A bad path or an unknown key does not stop the reading; the clip is still refused
// through the error count in read().
std::optional<TransformTrack> ClipReader::readTrack(const Json& v, const std::string& path, const Header& h) {
  if (!v.is_object()) {
    error(path, "expected a track {path, property, keys}, got " + describeJson(v));
    return std::nullopt;
  }
  for (const auto& [key, item] : v.items()) {
    if (key != "path" && key != "property" && key != "keys")
      error(jsonPath(path, key), "unknown key " + inQuotes(key) + "; expected path, property or keys");
  }
  std::string childPath;
  if (auto it = v.find("path"); it != v.end()) {
    if (it->is_string() && validChildPath(it->get<std::string>())) childPath = it->get<std::string>();
    else error(jsonPath(path, "path"), "expected child names joined by '/' like \"Hinge/Panel\", or \"\" for the object itself");
  }
  auto pit = v.find("property");
  std::optional<TrackProperty> property = readProperty(pit == v.end() ? nullptr : &*pit, jsonPath(path, "property"));
  auto keys = v.find("keys");
  if (keys == v.end() || !keys->is_array() || keys->empty()) {
    error(jsonPath(path, "keys"), "expected an array of at least one key");
    return std::nullopt;
  }
  if (!property) return std::nullopt;
  TransformTrack track(childPath, *property);
  // Counted afresh here, so only a bad key makes this return no track; the faults above are
  // already in the list.
  std::size_t before = errors_.size();
  readKeys(*keys, jsonPath(path, "keys"), h, track);
  if (errors_.size() != before) return std::nullopt;
  return track;
}

std::optional<TrackProperty> ClipReader::readProperty(const Json* v, const std::string& path) {
  std::string name = v && v->is_string() ? v->get<std::string>() : "";
  if (name == "position") return TrackProperty::Position;
  if (name == "rotation") return TrackProperty::Rotation;
  if (name == "scale") return TrackProperty::Scale;
  error(path, "expected \"position\", \"rotation\" or \"scale\"");
  return std::nullopt;
}

void ClipReader::readKeys(const Json& v, const std::string& path, const Header& h, TransformTrack& track) {
  // Lies below the lowest allowed time, so a first key at 0 passes the test for increasing times.
  // With keys at 0, 2, 1 and 3 the one at 1 is refused, and 3 is then compared with 2.
  float previous = -1.0f;
  for (std::size_t i = 0; i < v.size(); ++i) {
    std::string at = path + "[" + std::to_string(i) + "]";
    // A refused key is left out; the keys after it are checked against the last key kept.
    if (readKey(v[i], at, h, previous, track)) previous = track.times().back();
  }
}

// Returns true only after the key was added to the track, which lets readKeys() take its time from
// the back of the list. Each false return has added one error.
bool ClipReader::readKey(const Json& v, const std::string& path, const Header& h, float previous,
                         TransformTrack& track) {
  const bool rotation = track.property() == TrackProperty::Rotation;
  const std::string shape = rotation ? "[time, x, y, z] in Euler degrees or [time, x, y, z, w] as a quaternion"
                                     : "[time, x, y, z]";
  std::vector<float> n;
  bool numbers = v.is_array();
  // Stops at the first element that is not a usable number; such a key gets the same message as
  // one with the wrong count.
  for (std::size_t i = 0; numbers && i < v.size(); ++i) {
    auto value = number(v[i]);
    if (value) n.push_back(*value);
    else numbers = false;
  }
  // The count picks the form. Four numbers are a time and three values, read as Euler degrees for
  // a rotation; five are a time and a quaternion, allowed for a rotation only.
  if (!numbers || !(n.size() == 4 || (rotation && n.size() == 5))) {
    error(path, "expected a key " + shape);
    return false;
  }
  float time = n[0];
  if (!readTime(v[0], path, h, time)) return false;
  // Equal times are refused as well, so no two keys of a track share an instant.
  if (time <= previous) {
    error(path, "key times must increase: " + std::to_string(time) + " s comes after " + std::to_string(previous) + " s");
    return false;
  }
  if (!rotation) {
    track.addKey(time, glm::vec3(n[1], n[2], n[3]));
  } else if (n.size() == 4) {
    track.addKey(time, fromEuler({n[1], n[2], n[3]}));
  } else {
    // The glm constructor takes w first while the file puts it last: the key [0, 0, 0, 0, 1] gives
    // w = 1 and x = y = z = 0, which is no rotation.
    glm::quat q(n[4], n[1], n[2], n[3]);
    // A quaternion of almost no length describes no rotation and cannot be normalized. Any other
    // length is passed on as written.
    if (!(glm::length(q) > 1e-6f)) {
      error(path, "expected a quaternion [x, y, z, w] of non-zero length");
      return false;
    }
    track.addKey(time, q);
  }
  return true;
}

// The time of a key or event: within the clip when its length is known.
bool ClipReader::readTime(const Json& v, const std::string& path, const Header& h, float& out) {
  // A null value is not a number, so it ends in the error below; readEvent() uses this for a
  // missing time.
  auto time = number(v);
  if (!time || *time < 0.0f) {
    error(path, "expected a time in seconds, 0 or more");
    return false;
  }
  // A time equal to the length is allowed, so a key or event can sit on the clip's very end.
  if (h.lengthKnown && *time > h.length) {
    error(path, "the time " + std::to_string(*time) + " s lies past the clip's length of " +
                    std::to_string(h.length) + " s");
    return false;
  }
  out = *time;
  return true;
}

// Events may stand in any order in the file, unlike keys, because addEvent() sorts each one in by
// time. Those with the same time keep their order from the file.
void ClipReader::readEvents(const Json& v, const std::string& path, const Header& h, AnimationClip* clip) {
  if (!v.is_array()) {
    error(path, "expected an array of events, got " + describeJson(v));
    return;
  }
  for (std::size_t i = 0; i < v.size(); ++i) {
    std::optional<AnimationEvent> event = readEvent(v[i], path + "[" + std::to_string(i) + "]", h);
    if (event && clip) clip->addEvent(std::move(*event));
  }
}

std::optional<AnimationEvent> ClipReader::readEvent(const Json& v, const std::string& path, const Header& h) {
  if (!v.is_object()) {
    error(path, "expected an event {time, operation}, got " + describeJson(v));
    return std::nullopt;
  }
  for (const auto& [key, item] : v.items()) {
    if (key != "time" && key != "operation")
      error(jsonPath(path, key), "unknown key " + inQuotes(key) + "; expected time or operation");
  }
  AnimationEvent event;
  auto time = v.find("time");
  // The result is kept while the operation is checked too, so an event with both values wrong
  // reports both.
  bool ok = readTime(time == v.end() ? Json() : *time, jsonPath(path, "time"), h, event.time);
  auto op = v.find("operation");
  if (op == v.end() || !op->is_string() || op->get<std::string>().empty()) {
    error(jsonPath(path, "operation"), "expected the name of the operation to call, a non-empty string");
    ok = false;
  } else {
    event.operation = op->get<std::string>();
  }
  if (!ok) return std::nullopt;
  return event;
}

// Folds the list into one text for the loader, which has a single string for its error. Two errors
// are joined by a semicolon.
std::string joinedTexts(const std::vector<SceneError>& errors) {
  std::string text;
  for (const SceneError& e : errors) text += (text.empty() ? "" : "; ") + e.text();
  return text;
}

}  // namespace

// Appends to errors without clearing it, so a caller can gather the problems of many clips in one
// list. A nullptr result means that at least one error was added.
std::unique_ptr<AnimationClip> parseClip(const Json& value, const std::string& file,
                                         const std::string& path, std::vector<SceneError>& errors,
                                         const std::string& defaultName) {
  return ClipReader(file, errors).read(value, path, defaultName);
}

// Works as all or nothing: the clips wait in a local vector and go to the library only when no
// entry failed. Entries after a bad one are still read, so their errors show up in the same run.
// An empty array adds nothing and returns true.
bool addClips(const Json& list, const std::string& file, const std::string& path,
              AssetLibrary& assets, std::vector<SceneError>& errors) {
  if (!list.is_array()) {
    errors.push_back({file, path, "expected an array of clips, got " + describeJson(list)});
    return false;
  }
  std::size_t before = errors.size();
  std::vector<std::unique_ptr<AnimationClip>> clips;
  std::set<std::string> names;
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string at = path + "[" + std::to_string(i) + "]";
    // No default name is passed, so each entry of the list must carry its own.
    std::unique_ptr<AnimationClip> clip = parseClip(list[i], file, at, errors);
    if (!clip) continue;
    // Compares names within this list only, and keeps the first clip of a name while the repeat
    // becomes an error.
    if (!names.insert(clip->name()).second) {
      errors.push_back({file, jsonPath(at, "name"), "a second clip named " + inQuotes(clip->name())});
      continue;
    }
    clips.push_back(std::move(clip));
  }
  if (errors.size() != before) return false;
  for (auto& clip : clips) assets.add(std::move(clip));
  return true;
}

// The loader holds its own copy of the folder, so it does not depend on the caller's path. Asked
// for \"walk\", it reads walk.json in that folder and returns the clip, or returns nullptr with
// the reason in error.
AssetLibrary::Loader clipFileLoader(std::filesystem::path folder) {
  return [folder](std::string_view name, std::string& error) -> std::unique_ptr<Asset> {
    std::string clipName(name);
    // Keeps the name a plain file name: \"doors/open\" and \"..\" are refused before the path is
    // built.
    if (clipName.empty() || clipName.find('/') != std::string::npos || clipName.find('\\') != std::string::npos ||
        clipName == "." || clipName == "..") {
      error = "a clip name is a file name without folders, got " + inQuotes(clipName);
      return nullptr;
    }
    std::filesystem::path file = folder / (clipName + ".json");
    SceneError problem;
    std::optional<Json> json = readJsonFile(file, problem);
    if (!json) {
      error = "no clip " + inQuotes(clipName) + ": " + problem.text();
      return nullptr;
    }
    std::vector<SceneError> errors;
    // The requested name serves as the default, so a clip file may leave its name out.
    std::unique_ptr<AnimationClip> clip = parseClip(*json, file.string(), "", errors, clipName);
    // A name inside the file must match the one asked for: a walk.json that calls its clip \"run\"
    // is refused, since the caller would get a clip under another name.
    if (clip && clip->name() != clipName) {
      errors.push_back({file.string(), "name", "the clip file of " + inQuotes(clipName) + " names its clip " +
                                                   inQuotes(clip->name()) + "; a clip file holds the clip of its own name"});
    }
    // Tests the list and not the pointer, because a wrong name adds an error while the clip itself
    // was read.
    if (!errors.empty()) {
      error = joinedTexts(errors);
      return nullptr;
    }
    return clip;
  };
}

}  // namespace engine
