/*
 * Draws UI elements as coloured, pictured or glyph-shaped quads with one shader and one vertex
 * buffer. Between beginPass() and endPass(), each element is put into vertices_ by addQuad() and
 * sent by flush(), which draws the batch with a single colour, mode and texture and empties it. An
 * element must therefore be flushed before the next one changes any of these. Labels take the same
 * path, with quads laid out by the font atlas. The depth test is off, so the order of the flushes
 * alone decides what covers what.
 */
#include "app/UiRenderer.h"

#include <algorithm>
#include <cstddef>

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "app/TextureCache.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiDropdown.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"

namespace app {
namespace {

// Turns pixels counted from the bottom-left corner into clip space: on a screen 800 wide, x = 200
// gives 200 / 800 * 2 - 1 = -0.5.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// uMode takes the values of Fill: 0 keeps the plain colour, 1 multiplies it by the picture, 2
// scales only the alpha by the red channel, where the atlas keeps its glyph coverage.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uMode;
out vec4 fragColor;
void main() {
  vec4 c = uColor;
  if (uMode == 1) c *= texture(uTexture, vUv);
  else if (uMode == 2) c.a *= texture(uTexture, vUv).r;
  fragColor = c;
}
)";

// Drop-down and slider colours: light panels with dark labels, as the platform's own controls.
constexpr glm::vec4 kPanel{0.92f, 0.92f, 0.92f, 1.0f};
constexpr glm::vec4 kChosen{0.72f, 0.8f, 0.95f, 1.0f};
constexpr glm::vec4 kLabel{0.1f, 0.1f, 0.1f, 1.0f};
constexpr glm::vec4 kTrack{0.15f, 0.15f, 0.15f, 0.8f};
constexpr glm::vec4 kThumb{0.9f, 0.9f, 0.9f, 1.0f};

unsigned uploadCoverage(const TextAtlas& atlas) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // The bitmap has one byte a pixel and no padding between rows.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, TextAtlas::kWidth, TextAtlas::kHeight, 0, GL_RED, GL_UNSIGNED_BYTE,
               atlas.pixels().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

// Where `part` lies inside `whole`, as texture coordinates of a picture stretched over `whole`.
glm::vec2 uvAt(const engine::UiRect& whole, glm::vec2 point) {
  // For a whole 200 wide at x = 100, a point at x = 150 gives 50 / 200 = 0.25. A side of no length
  // gives 0 instead of a division by zero.
  return {whole.width > 0.0f ? (point.x - whole.x) / whole.width : 0.0f,
          whole.height > 0.0f ? (point.y - whole.y) / whole.height : 0.0f};
}

}  // namespace

// The font must not be null, as its atlas is uploaded here. Needs the GL context current from the
// member initialisers on, since program_ compiles its shaders there.
UiRenderer::UiRenderer(TextureCache& textures, std::unique_ptr<TextAtlas> font)
    : textures_(textures), font_(std::move(font)), program_("ui", kVertexShader, kFragmentShader) {
  screenAt_ = program_.location("uScreen");
  colorAt_ = program_.location("uColor");
  modeAt_ = program_.location("uMode");
  textureAt_ = program_.location("uTexture");
  fontTexture_ = uploadCoverage(*font_);
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glEnableVertexAttribArray(0);
  // The vertex array records the buffer bound at this moment, so vertexBuffer_ has to be bound
  // before the attribute pointers are set.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteTextures(1, &fontTexture_);
}

void UiRenderer::beginPass(glm::ivec2 size) {
  program_.use();
  glUniform2f(screenAt_, static_cast<float>(size.x), static_cast<float>(size.y));
  glUniform1i(textureAt_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vertexArray_);
  // A vertex array does not keep the GL_ARRAY_BUFFER binding, and flush() uploads to whatever is
  // bound there.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Resets blending and the vertex array only; the depth test stays off for whatever is drawn next.
void UiRenderer::endPass() {
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

void UiRenderer::drawOverlay(const Overlay& overlay, glm::ivec2 size) {
  // An empty frame is left out before beginPass(), as the vertex shader divides by the size.
  if (overlay.empty() || size.x <= 0 || size.y <= 0) return;
  beginPass(size);
  for (const OverlayPanel& panel : overlay) {
    addQuad(panel.box, {0, 0}, {1, 1});
    flush(Fill::Colour, panel.background, 0);
    for (const OverlayLine& line : panel.lines) drawLabel(line.text, line.fontSize, line.alignment, line.box, line.color);
  }
  endPass();
}

int UiRenderer::draw(engine::Engine& engine, glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0) return 0;
  beginPass(size);
  int drawn = 0;
  for (const auto& object : engine.scene().objects()) {
    if (!object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      if (!component->isActiveAndEnabled()) continue;
      // The draw methods return whether they drew, so a true adds 1 to the count and a skipped
      // element adds 0.
      if (const auto* image = dynamic_cast<const engine::UiImage*>(component.get())) drawn += drawImage(*image);
      else if (const auto* text = dynamic_cast<const engine::UiText*>(component.get())) drawn += drawText(*text);
      else if (const auto* list = dynamic_cast<const engine::UiDropdown*>(component.get())) drawn += drawDropdown(*list);
    }
  }
  if (const auto* ui = engine.system<engine::UiSystem>()) {
    for (const engine::UiSystem::SliderDrawing& s : ui->sliders()) {
      float thumb = std::clamp(s.thumbWidth, 0.0f, s.rect.width);
      addQuad(s.rect, {0, 0}, {1, 1});
      flush(Fill::Colour, kTrack, 0);
      // The thumb travels over the track less its own width, so it stays inside for fractions 0 to
      // 1: a track of 200 with a thumb of 20 puts fraction 0.5 at 90.
      addQuad({s.rect.x + s.fraction * (s.rect.width - thumb), s.rect.y, thumb, s.rect.height}, {0, 0}, {1, 1});
      flush(Fill::Colour, kThumb, 0);
      ++drawn;
    }
  }
  endPass();
  return drawn;
}

bool UiRenderer::drawImage(const engine::UiImage& image) {
  if (image.color.w <= 0.0f) return false;
  engine::UiRect whole = image.screenRect();
  engine::UiRect part = image.filledRect();
  if (part.width <= 0.0f || part.height <= 0.0f) return false;
  unsigned texture = textures_.find(image.graphic());
  // A part-filled bar shows its part of the picture, not the whole picture squeezed.
  addQuad(part, uvAt(whole, part.min()), uvAt(whole, part.max()));
  // With no texture the image still shows, as a plain rectangle in its colour.
  flush(texture ? Fill::Picture : Fill::Colour, image.color, texture);
  return true;
}

bool UiRenderer::drawText(const engine::UiText& text) {
  if (text.text.empty() || text.color.w <= 0.0f) return false;
  drawLabel(text.text, text.fontSize, text.alignment, text.screenRect(), text.color);
  return true;
}

bool UiRenderer::drawDropdown(const engine::UiDropdown& dropdown) {
  engine::UiRect box = dropdown.screenRect();
  addQuad(box, {0, 0}, {1, 1});
  flush(Fill::Colour, kPanel, 0);
  // Text and padding follow the box height: a box 40 high gets a font size of 22 and 10 pixels of
  // padding on each side. The minimum of 1 matters because layOut() returns nothing for size 0.
  const int fontSize = std::max(1, static_cast<int>(box.height * 0.55f));
  const float padding = box.height * 0.25f;
  auto inset = [padding](engine::UiRect r) { return engine::UiRect{r.x + padding, r.y, r.width - 2 * padding, r.height}; };
  const auto& options = dropdown.options;
  // Without a caption text of its own the box shows the chosen label itself.
  if (!dropdown.captionText && !options.empty()) {
    // value() is used as an index unchecked, so it must lie within the options.
    drawLabel(options[static_cast<std::size_t>(dropdown.value())], fontSize, engine::TextAlignment::MiddleLeft, inset(box), kLabel);
  }
  if (!dropdown.isOpen()) return true;
  for (std::size_t i = 0; i < options.size(); ++i) {
    engine::UiRect item = dropdown.itemRect(static_cast<int>(i));
    addQuad(item, {0, 0}, {1, 1});
    // The colour is a uniform, so each row's panel needs a flush of its own before its label.
    flush(Fill::Colour, static_cast<int>(i) == dropdown.value() ? kChosen : kPanel, 0);
    drawLabel(options[i], fontSize, engine::TextAlignment::MiddleLeft, inset(item), kLabel);
  }
  return true;
}

void UiRenderer::drawLabel(std::string_view text, int fontSize, engine::TextAlignment alignment,
                           const engine::UiRect& box, glm::vec4 color) {
  for (const GlyphQuad& g : font_->layOut(text, fontSize, alignment, box)) {
    // The atlas's rows run top-down: the glyph's top edge takes uvMin.y.
    addQuad(g.screen, {g.uvMin.x, g.uvMax.y}, {g.uvMax.x, g.uvMin.y});
  }
  flush(Fill::Coverage, color, fontTexture_);
}

// Two triangles, a-b-c and a-c-d, share the diagonal from bottom left to top right. uvMin belongs
// to the bottom-left corner, which is why drawLabel() swaps the v values.
void UiRenderer::addQuad(const engine::UiRect& r, glm::vec2 uvMin, glm::vec2 uvMax) {
  Vertex a{{r.x, r.y}, uvMin}, b{{r.x + r.width, r.y}, {uvMax.x, uvMin.y}};
  Vertex c{{r.x + r.width, r.y + r.height}, uvMax}, d{{r.x, r.y + r.height}, {uvMin.x, uvMax.y}};
  vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void UiRenderer::flush(Fill fill, glm::vec4 color, unsigned texture) {
  // A text of spaces alone leaves no quads, and then nothing is drawn.
  if (vertices_.empty()) return;
  glUniform4fv(colorAt_, 1, glm::value_ptr(color));
  glUniform1i(modeAt_, static_cast<int>(fill));
  glBindTexture(GL_TEXTURE_2D, texture);
  // Replaces the buffer's whole content, so each batch starts at vertex 0.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  vertices_.clear();
}

}  // namespace app
