#include "app/PrimitiveMesh.h"

#include <cmath>
#include <numbers>

namespace app {
namespace {

constexpr int kSegments = 32;  // around the y axis
constexpr int kRings = 16;     // pole to pole on a sphere

// Adds a triangle, turned if needed so that its face normal points along `outward`.
void addTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, glm::vec3 outward) {
  glm::vec3 pa = mesh.vertices[a].position, pb = mesh.vertices[b].position, pc = mesh.vertices[c].position;
  if (glm::dot(glm::cross(pb - pa, pc - pa), outward) < 0.0f) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// A quad of four vertices in order around its edge, all with `normal`.
void addQuad(MeshData& mesh, const glm::vec3 (&corners)[4], glm::vec3 normal) {
  auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (int i = 0; i < 4; ++i) mesh.vertices.push_back({corners[i], normal, uvs[i]});
  addTriangle(mesh, first, first + 1, first + 2, normal);
  addTriangle(mesh, first, first + 2, first + 3, normal);
}

MeshData box() {
  MeshData mesh;
  for (int axis = 0; axis < 3; ++axis) {
    for (float side : {-1.0f, 1.0f}) {
      glm::vec3 n(0.0f);
      n[axis] = side;
      // Pictures stand upright on the sides and read left to right seen from outside.
      glm::vec3 v = axis == 1 ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
      glm::vec3 u = glm::cross(n, v);
      glm::vec3 c = n * 0.5f;
      glm::vec3 corners[4] = {c - (u + v) * 0.5f, c + (u - v) * 0.5f, c + (u + v) * 0.5f, c + (v - u) * 0.5f};
      addQuad(mesh, corners, n);
    }
  }
  return mesh;
}

MeshData plane() {
  MeshData mesh;
  glm::vec3 corners[4] = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}};
  addQuad(mesh, corners, {0, 1, 0});
  return mesh;
}

// A surface of revolution about y: `profile(t)` gives (radius, height) and the outward normal's
// (radial, vertical) parts for t from 0 (bottom) to 1 (top), sampled at `rows` + 1 points.
template <typename Profile>
void addRevolution(MeshData& mesh, int rows, Profile profile) {
  auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (int r = 0; r <= rows; ++r) {
    float t = static_cast<float>(r) / static_cast<float>(rows);
    auto [radius, height, radial, vertical] = profile(t);
    for (int s = 0; s <= kSegments; ++s) {
      float u = static_cast<float>(s) / kSegments;
      float angle = u * 2.0f * std::numbers::pi_v<float>;
      glm::vec3 around(std::sin(angle), 0.0f, std::cos(angle));
      glm::vec3 normal = glm::normalize(around * radial + glm::vec3(0, vertical, 0));
      mesh.vertices.push_back({around * radius + glm::vec3(0, height, 0), normal, {u, t}});
    }
  }
  const std::uint32_t stride = kSegments + 1;
  for (int r = 0; r < rows; ++r) {
    for (int s = 0; s < kSegments; ++s) {
      std::uint32_t a = first + r * stride + s, b = a + 1, c = a + stride, d = c + 1;
      glm::vec3 outward = mesh.vertices[a].normal + mesh.vertices[d].normal;
      // Rows that collapse to a pole leave one real triangle per quad.
      if (mesh.vertices[a].position != mesh.vertices[b].position) addTriangle(mesh, a, b, d, outward);
      if (mesh.vertices[c].position != mesh.vertices[d].position) addTriangle(mesh, a, d, c, outward);
    }
  }
}

// A flat disc at `height` facing `up` (+1 or -1), radius 0.5.
void addCap(MeshData& mesh, float height, float up) {
  auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
  glm::vec3 normal(0, up, 0);
  mesh.vertices.push_back({{0, height, 0}, normal, {0.5f, 0.5f}});
  for (int s = 0; s <= kSegments; ++s) {
    float angle = static_cast<float>(s) / kSegments * 2.0f * std::numbers::pi_v<float>;
    glm::vec2 p(std::sin(angle), std::cos(angle));
    mesh.vertices.push_back({{p.x * 0.5f, height, p.y * 0.5f}, normal, p * 0.5f + 0.5f});
  }
  for (int s = 0; s < kSegments; ++s) addTriangle(mesh, centre, centre + 1 + s, centre + 2 + s, normal);
}

struct ProfilePoint {
  float radius, height, radial, vertical;
};

// A point on a sphere of radius 0.5 at latitude t (0 south pole, 1 north pole), raised by `lift`.
ProfilePoint spherePoint(float t, float lift) {
  float latitude = (t - 0.5f) * std::numbers::pi_v<float>;
  // Exactly on the axis at the poles, so their rows collapse to one point.
  float radial = (t <= 0.0f || t >= 1.0f) ? 0.0f : std::cos(latitude);
  return {0.5f * radial, 0.5f * std::sin(latitude) + lift, radial, std::sin(latitude)};
}

MeshData sphere() {
  MeshData mesh;
  addRevolution(mesh, kRings, [](float t) { return spherePoint(t, 0.0f); });
  return mesh;
}

MeshData cylinder() {
  MeshData mesh;
  addRevolution(mesh, 1, [](float t) { return ProfilePoint{0.5f, t * 2.0f - 1.0f, 1.0f, 0.0f}; });
  addCap(mesh, 1.0f, 1.0f);
  addCap(mesh, -1.0f, -1.0f);
  return mesh;
}

MeshData capsule() {
  MeshData mesh;
  // Two half spheres of radius 0.5 with their centres 0.5 m above and below the origin,
  // joined by an open tube.
  addRevolution(mesh, kRings / 2, [](float t) { return spherePoint(t * 0.5f, -0.5f); });
  addRevolution(mesh, 1, [](float t) { return ProfilePoint{0.5f, t - 0.5f, 1.0f, 0.0f}; });
  addRevolution(mesh, kRings / 2, [](float t) { return spherePoint(0.5f + t * 0.5f, 0.5f); });
  return mesh;
}

}  // namespace

MeshData makePrimitiveMesh(std::string_view name) {
  if (name == "box") return box();
  if (name == "plane") return plane();
  if (name == "sphere") return sphere();
  if (name == "cylinder") return cylinder();
  if (name == "capsule") return capsule();
  return {};
}

}  // namespace app
