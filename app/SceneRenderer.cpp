/*
 * Renders one frame of the 3D scene with a single shader program. draw() loads the uniforms shared
 * by the whole frame, has gather() cull the scene into a list of DrawItems, orders that list, then
 * sets the per-object uniforms and draws each item. The lights take two steps: frameLights() picks
 * the frame's set once, and each lit item loads just those of them that reach its bounding sphere.
 * GL state is switched once between opaque and see-through items and put back at the end, except
 * that the depth test stays on.
 */
#include "app/SceneRenderer.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "app/MainCamera.h"
#include "app/MeshLibrary.h"
#include "app/SceneLights.h"
#include "app/TextureCache.h"
#include "app/ViewCulling.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"

namespace app {
namespace {

// The world position goes on to the fragment stage because light and fog are both worked out per
// pixel in world space.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec2 uUvOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv + uUvOffset;
  gl_Position = uViewProjection * world;
}
)";

// Follows a line "const int kMaxLights = N;" made from SceneRenderer::kMaxLights.
constexpr const char* kFragmentShaderBody = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform bool uTextured;
uniform bool uLit;
uniform vec3 uAmbient;
uniform vec3 uCamera;
uniform int uLightCount;
uniform vec3 uLightPosition[kMaxLights];
uniform vec3 uLightColor[kMaxLights];
uniform float uLightRange[kMaxLights];
uniform bool uFog;
uniform float uFogStart;
uniform float uFogEnd;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
  vec4 base = uColor;
  if (uTextured) base *= texture(uTexture, vUv);
  vec3 light = vec3(1.0);
  if (uLit) {
    vec3 n = normalize(vNormal);
    light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
      vec3 toLight = uLightPosition[i] - vWorld;
      float d = length(toLight);
      float fade = clamp(1.0 - d / uLightRange[i], 0.0, 1.0);
      light += uLightColor[i] * max(dot(n, toLight / max(d, 1e-4)), 0.0) * fade * fade;
    }
  }
  vec3 rgb = base.rgb * light;
  if (uFog) {
    float d = length(vWorld - uCamera);
    rgb = mix(uFogColor, rgb, clamp((uFogEnd - d) / max(uFogEnd - uFogStart, 1e-4), 0.0, 1.0));
  }
  fragColor = vec4(rgb, base.a);
}
)";

// GLSL wants #version ahead of everything else, so the body cannot carry it and the constant goes
// in between. With 8 scene lights and the lantern the array size becomes 9, the same bound the C++
// side keeps.
std::string fragmentShader() {
  return "#version 330 core\nconst int kMaxLights = " + std::to_string(SceneRenderer::kMaxLights) + ";" +
         kFragmentShaderBody;
}

// Lives for one draw() call: the pointers are borrowed from the scene and the mesh library, so
// neither may change while the list is in use.
struct DrawItem {
  const engine::Renderer* renderer;
  const GpuMesh* mesh;
  glm::mat4 model;
  BoundingSphere bounds;
  float distance;  // from the camera, metres
};

// What the camera may see: inside the view volume and not wholly under the fog.
struct Visibility {
  ViewFrustum frustum;
  glm::vec3 eye;
  float fogEnd;  // metres; infinite without fog

  bool sees(const BoundingSphere& s) const { return frustum.sees(s) && !beyondFog(s, eye, fogEnd); }
};

std::vector<DrawItem> gather(engine::Scene& scene, const MeshLibrary& meshes, const Visibility& visibility) {
  std::vector<DrawItem> items;
  for (const auto& object : scene.objects()) {
    if (!object->activeInHierarchy()) continue;
    for (const engine::Renderer* r : object->getComponents<engine::Renderer>()) {
      // A hidden renderer and one whose mesh name is not in the library both end up as null and
      // are skipped.
      const GpuMesh* mesh = r->visible() ? meshes.find(r->mesh) : nullptr;
      if (!mesh) continue;
      glm::mat4 model = object->transform().localToWorld();
      BoundingSphere bounds = worldSphere(mesh->radius, model);
      if (!visibility.sees(bounds)) continue;
      // Measured to the centre of the bounding sphere, not to the nearest surface, so the sort
      // order is approximate for large or overlapping objects.
      items.push_back({r, mesh, model, bounds, glm::distance(bounds.centre, visibility.eye)});
    }
  }
  return items;
}

// Only the material colour's alpha decides. A texture with clear pixels under a colour alpha of 1
// is still drawn as opaque, with blending off.
bool seeThrough(const DrawItem& item) { return item.renderer->drawnMaterial().color.w < 1.0f; }

}  // namespace

SceneRenderer::SceneRenderer(const MeshLibrary& meshes, TextureCache& textures)
    : meshes_(meshes), textures_(textures), program_("scene", kVertexShader, fragmentShader().c_str()) {
  const ShaderProgram& p = program_;
  // Filled by position, so the order must match the fields of Locations. They are all ints, and a
  // swapped pair would compile and feed the wrong uniform.
  at_ = {p.location("uModel"), p.location("uNormalMatrix"), p.location("uViewProjection"),
         p.location("uUvOffset"), p.location("uColor"), p.location("uTexture"), p.location("uTextured"),
         p.location("uLit"), p.location("uAmbient"), p.location("uCamera"), p.location("uLightCount"),
         p.location("uLightPosition"), p.location("uLightColor"), p.location("uLightRange"),
         p.location("uFog"), p.location("uFogStart"), p.location("uFogEnd"), p.location("uFogColor")};
}

glm::vec4 SceneRenderer::clearColor(engine::Engine& engine) {
  const auto* world = engine.system<engine::RenderWorld>();
  // Surfaces fade to this same colour at the fog's end, so they melt into the background instead
  // of standing out against it.
  if (world && world->fog.enabled) return world->fog.color;
  return {0.02f, 0.02f, 0.035f, 1.0f};
}

std::vector<SceneLight> SceneRenderer::frameLights(const engine::RenderWorld& world, glm::vec3 eye) const {
  // The lantern comes on top of the kMaxSceneLights limit, so the list holds 1 to 9 lights and
  // fits the shader's array.
  std::vector<SceneLight> lights{{eye, lighting.lanternColor, lighting.lanternRange}};
  for (const SceneLight& l : nearestLights(sceneLights(world), eye, kMaxSceneLights)) lights.push_back(l);
  return lights;
}

// Splits the lights into one tightly packed array per uniform, as the glUniform*v calls read them.
// The program must be in use, and `lights` may not hold more than kMaxLights entries.
void SceneRenderer::setLights(const std::vector<SceneLight>& lights) const {
  std::vector<glm::vec3> positions, colors;
  std::vector<float> ranges;
  for (const SceneLight& l : lights) {
    positions.push_back(l.position);
    colors.push_back(l.color);
    ranges.push_back(l.range);
  }
  const auto count = static_cast<int>(lights.size());
  glUniform1i(at_.lightCount, count);
  // front() on an empty vector is undefined. The count of 0 is already loaded, so the shader's
  // loop does not touch the old array values.
  if (count == 0) return;
  glUniform3fv(at_.lightPosition, count, glm::value_ptr(positions.front()));
  glUniform3fv(at_.lightColor, count, glm::value_ptr(colors.front()));
  glUniform1fv(at_.lightRange, count, ranges.data());
}

int SceneRenderer::draw(engine::Engine& engine, glm::ivec2 size) {
  const auto* world = engine.system<engine::RenderWorld>();
  engine::Camera* camera = world ? mainCamera(*world) : nullptr;
  // Leaves before any GL call, and keeps a zero height out of the aspect division below.
  if (!camera || size.x <= 0 || size.y <= 0) return 0;
  engine::CameraView view = camera->view();
  // The frame's shape replaces the camera's own aspect, so the picture is not stretched: 1280 by
  // 720 gives about 1.78.
  view.aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
  glm::mat4 viewProjection = engine::projectionMatrix(view) * engine::viewMatrix(view);

  program_.use();
  glUniformMatrix4fv(at_.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform3fv(at_.ambient, 1, glm::value_ptr(world->ambient));
  glUniform3fv(at_.camera, 1, glm::value_ptr(view.position));
  const std::vector<SceneLight> lights = frameLights(*world, view.position);
  glUniform1i(at_.fog, world->fog.enabled ? 1 : 0);
  // With a start of 10 and an end of 30, a surface 15 m away keeps (30 - 15) / 20 = 0.75 of its
  // own colour; from 30 m on it is all fog.
  glUniform1f(at_.fogStart, world->fog.startDistance);
  glUniform1f(at_.fogEnd, world->fog.endDistance);
  glUniform3fv(at_.fogColor, 1, glm::value_ptr(glm::vec3(world->fog.color)));
  glUniform1i(at_.texture, 0);
  glActiveTexture(GL_TEXTURE0);

  const float fogEnd = world->fog.enabled ? world->fog.endDistance : std::numeric_limits<float>::infinity();
  std::vector<DrawItem> items = gather(engine.scene(), meshes_, {ViewFrustum(viewProjection), view.position, fogEnd});
  // The sorts below reorder each half in place, so this iterator stays the border between them.
  // Opaque items at 5 and 2 m with see-through ones at 3 and 8 m are drawn as 2, 5, 8, 3.
  auto firstSeeThrough = std::stable_partition(items.begin(), items.end(), [](const DrawItem& i) { return !seeThrough(i); });
  // Opaque surfaces near to far, so the depth test spares the shading of what they hide.
  std::stable_sort(items.begin(), firstSeeThrough, [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
  // Blending mixes with what the frame already holds, so the farther surface has to be there
  // first.
  std::stable_sort(firstSeeThrough, items.end(), [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  for (auto it = items.begin(); it != items.end(); ++it) {
    // Met at most once; without see-through items it equals end() and the loop never gets here.
    if (it == firstSeeThrough) {
      // See-through surfaces blend over what is behind them and hide nothing.
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
    }
    const engine::Material& material = it->renderer->drawnMaterial();
    // The inverse transpose keeps normals at right angles to surfaces under uneven scale. It may
    // change their length, which the fragment shader normalizes away.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(it->model)));
    // A mirroring scale turns the winding round.
    glFrontFace(glm::determinant(glm::mat3(it->model)) < 0.0f ? GL_CCW : GL_CW);
    glUniformMatrix4fv(at_.model, 1, GL_FALSE, glm::value_ptr(it->model));
    glUniformMatrix3fv(at_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform2fv(at_.uvOffset, 1, glm::value_ptr(material.textureOffset));
    glUniform4fv(at_.color, 1, glm::value_ptr(material.color));
    const bool lit = material.shader != "unlit";
    glUniform1i(at_.lit, lit ? 1 : 0);
    // Uniforms keep their values between draws, so each lit item must load its own set. Unlit
    // items can skip this, as the shader ignores the lights for them.
    if (lit) setLights(lightsReaching(lights, it->bounds, lights.size()));
    unsigned texture = textures_.find(material.mainTexture);
    // Texture 0 means there is none to use, and the shader then draws with the colour alone.
    glUniform1i(at_.textured, texture ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    MeshLibrary::draw(*it->mesh);
  }
  // glClear obeys the depth mask, so leaving it off after see-through items would stop a later
  // depth clear from working.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  return static_cast<int>(items.size());
}

}  // namespace app
