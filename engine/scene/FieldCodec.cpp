/*
 * Formats scene errors and converts between JSON arrays and the floats of vector fields.
 */
#include "engine/scene/FieldCodec.h"

#include <cmath>

namespace engine {

std::string SceneError::text() const {
  std::string out = file;
  if (!path.empty()) out += ": " + path;
  return out + ": " + message;
}

namespace detail {

bool readNumberArray(const Json& value, float* out, int count) {
  if (!value.is_array() || value.size() != static_cast<std::size_t>(count)) return false;
  for (int i = 0; i < count; ++i) {
    if (!value[i].is_number()) return false;
    // Elements before a bad one stay written, so VectorCodec reads into a temporary.
    out[i] = value[i].get<float>();
    // 1e300 is a number in JSON but infinite as a float, so it fails here.
    if (!std::isfinite(out[i])) return false;
  }
  return true;
}

Json numberArray(const float* values, int count) {
  Json array = Json::array();
  for (int i = 0; i < count; ++i) array.push_back(values[i]);
  return array;
}

}  // namespace detail
}  // namespace engine
