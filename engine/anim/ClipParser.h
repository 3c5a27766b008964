#pragma once
// Clips written as JSON, in a scene file's "clips" list or in a clip file of their own:
//
//   {"name": "doorOpen", "length": 1.5, "wrap": "once", "speed": 1,
//    "tracks": [{"path": "Hinge", "property": "rotation", "keys": [[0, 0, 0, 0], [1.5, 0, 90, 0]]}],
//    "events": [{"time": 0.2, "operation": "creak"}]}
//
// wrap is "once" (default), "loop" or "hold"; speed defaults to 1; path "" (or none) is the
// player's own object. Position and scale keys are [time, x, y, z]; rotation keys are
// [time, x, y, z] in Euler degrees or [time, x, y, z, w] as a quaternion, and turn the short
// way between keys (split a turn of more than 180 degrees with a key between). Every problem is
// reported with the file and the JSON path; a clip with any problem is not made.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneIO.h"

namespace engine {

/// Reads one clip description found at `path` in `file`; nullptr with every problem added to
/// `errors`. A description without "name" takes `defaultName` when one is given.
std::unique_ptr<AnimationClip> parseClip(const Json& value, const std::string& file,
                                         const std::string& path, std::vector<SceneError>& errors,
                                         const std::string& defaultName = "");

/// Reads a list of clip descriptions (a scene's "clips") and adds them to `assets`. On any
/// problem none is added and false is returned with the problems in `errors`.
bool addClips(const Json& list, const std::string& file, const std::string& path,
              AssetLibrary& assets, std::vector<SceneError>& errors);

/// A loader for the "clip" kind: the clip "<name>" comes from "<folder>/<name>.json".
AssetLibrary::Loader clipFileLoader(std::filesystem::path folder);

}  // namespace engine
