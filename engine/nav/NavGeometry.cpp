/*
 * Turns the scene's navigation sources into one flat world-space triangle list for the bake.
 * gatherNavGeometry walks the objects and passes each usable source on to addBox or addMesh, which
 * share the helpers that append vertices and triangles. The arrays must grow together: indices
 * count whole vertices, and each triangle has one role entry. Bounds and hash are worked out from
 * the arrays at each call.
 */
#include "engine/nav/NavGeometry.h"

#include <array>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavHash.h"
#include "engine/nav/NavSource.h"

namespace engine {
namespace {

/// One face of a box: its outward axis and two tangents with cross(u, v) == normal, so that the
/// corners -u-v, +u-v, +u+v, -u+v give triangles whose (v1 - v0) x (v2 - v0) points outward,
/// the orientation Recast reads as the upper side of a floor.
struct BoxFace {
  glm::vec3 normal, u, v;
};
constexpr glm::vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};
const std::array<BoxFace, 6> kBoxFaces{{
    {kX, kY, kZ},
    {-kX, kZ, kY},
    {kY, kZ, kX},
    {-kY, kX, kZ},
    {kZ, kX, kY},
    {-kZ, kY, kX},
}};

void addVertex(NavGeometry& g, const glm::mat4& toWorld, glm::vec3 local) {
  const glm::vec4 world = toWorld * glm::vec4(local, 1.0f);
  g.vertices.insert(g.vertices.end(), {world.x, world.y, world.z});
}

void addTriangle(NavGeometry& g, int a, int b, int c, bool mirrored, bool isWalkable) {
  // A reflection reverses a triangle's winding; swapping two corners restores the side that faces
  // up.
  if (mirrored) std::swap(b, c);
  g.triangles.insert(g.triangles.end(), {a, b, c});
  g.walkable.push_back(isWalkable ? 1 : 0);
}

// The determinant's sign tells a reflection: scale (-1, 1, 1) gives -1, while two negative axes
// give +1, like a rotation, and need no flip.
bool mirrors(const glm::mat4& toWorld) { return glm::determinant(glm::mat3(toWorld)) < 0.0f; }

void addSource(NavGeometry& g, const NavSource& source) {
  const glm::mat4 toWorld = source.transform().localToWorld();
  if (source.shape == NavSource::kBox) {
    g.addBox(toWorld, source.center, source.size, source.walkable());
  } else {
    g.addMesh(toWorld, source.vertices, source.triangles, source.walkable());
  }
}

}  // namespace

void NavGeometry::addBox(const glm::mat4& toWorld, glm::vec3 center, glm::vec3 size,
                         bool isWalkable) {
  const glm::vec3 half = size * 0.5f;
  const bool mirrored = mirrors(toWorld);
  for (const BoxFace& f : kBoxFaces) {
    const int first = vertexCount();
    for (glm::vec2 s : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
      // Faces share no vertices, so a box adds 24. With size 2 and centre 0, the top face starts
      // at (0, 1, 0) - u - v = (-1, 1, -1).
      addVertex(*this, toWorld, center + half * (f.normal + s.x * f.u + s.y * f.v));
    }
    addTriangle(*this, first, first + 1, first + 2, mirrored, isWalkable);
    addTriangle(*this, first, first + 2, first + 3, mirrored, isWalkable);
  }
}

void NavGeometry::addMesh(const glm::mat4& toWorld, const std::vector<glm::vec3>& localVertices,
                          const std::vector<int>& localTriangles, bool isWalkable) {
  // Read before any vertex is added: with 8 vertices already present, local index 2 becomes 10.
  const int first = vertexCount();
  const bool mirrored = mirrors(toWorld);
  for (glm::vec3 v : localVertices) addVertex(*this, toWorld, v);
  // Leftover indices that do not fill a triangle are ignored: 7 indices give two triangles.
  for (std::size_t i = 0; i + 2 < localTriangles.size(); i += 3) {
    addTriangle(*this, first + localTriangles[i], first + localTriangles[i + 1],
                first + localTriangles[i + 2], mirrored, isWalkable);
  }
}

bool NavGeometry::hasWalkable() const {
  for (unsigned char w : walkable) {
    if (w) return true;
  }
  return false;
}

glm::vec3 NavGeometry::boundsMin() const {
  if (vertices.empty()) return glm::vec3(0.0f);
  glm::vec3 low(std::numeric_limits<float>::max());
  for (std::size_t i = 0; i < vertices.size(); i += 3) {
    low = glm::min(low, glm::vec3(vertices[i], vertices[i + 1], vertices[i + 2]));
  }
  return low;
}

glm::vec3 NavGeometry::boundsMax() const {
  if (vertices.empty()) return glm::vec3(0.0f);
  // lowest(), not min(), which is the smallest positive float and would give a wrong bound for a
  // world at negative coordinates.
  glm::vec3 high(std::numeric_limits<float>::lowest());
  for (std::size_t i = 0; i < vertices.size(); i += 3) {
    high = glm::max(high, glm::vec3(vertices[i], vertices[i + 1], vertices[i + 2]));
  }
  return high;
}

std::uint64_t NavGeometry::hash() const {
  // Order counts: the same sources gathered in another order give another hash.
  NavHash h;
  h.add(vertices);
  h.add(triangles);
  h.add(walkable);
  return h.value();
}

NavGeometry gatherNavGeometry(const Scene& scene) {
  NavGeometry geometry;
  for (const auto& object : scene.objects()) {
    if (object->destroyed() || !object->activeInHierarchy()) continue;
    for (const NavSource* source : object->getComponents<NavSource>()) {
      if (!source->enabled()) continue;
      const NavFieldProblems problems = source->problems();
      if (!problems.empty()) {
        logLine("navigation", "NavSource on \"" + object->name() +
                                  "\" is left out of the bake: " + describe(problems));
        // Only this source is dropped; others on the same object still go in.
        continue;
      }
      addSource(geometry, *source);
    }
  }
  return geometry;
}

}  // namespace engine
