/*
 * Draws the engine's triangles through WebGL in batches. create opens the context and builds the
 * one shader program, whose buffers and attributes stay bound for the renderer's life. Between
 * begin_frame and end_frame, draw gathers vertices and indices while the texture, its version and
 * the blend mode stay the same, and flush sends them as one draw call. A texture remembers its
 * device copy in its own upload slot, marked with this renderer's serial, and the renderer keeps
 * weak links to these copies so that it can free them before its context goes.
 */
#include "platform/web/webgl_renderer.h"

#include <GLES2/gl2.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/trace.h"

namespace web {
namespace {

// Gives each renderer its own number, so a texture uploaded by an earlier renderer is not mistaken
// for one in the present context.
std::uint64_t next_serial = 1;
// One draw call indexes at most this many vertices (16-bit indices).
constexpr std::size_t most_batch_vertices = 65000;

// Maps canvas points to WebGL's range of -1 to 1 with y upwards: on a 1024 x 768 canvas (512, 384)
// becomes (0, 0) and (1024, 768) becomes (1, 1).
constexpr const char* vertex_shader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
uniform vec2 canvas;
varying vec2 texel;
varying vec4 tint;
void main() {
  texel = uv;
  tint = color;
  gl_Position = vec4(position / canvas * 2.0 - 1.0, 0.0, 1.0);
})";

// The precision line is required: GLSL ES has no default float precision in fragment shaders.
constexpr const char* fragment_shader = R"(
precision mediump float;
uniform sampler2D picture;
varying vec2 texel;
varying vec4 tint;
void main() { gl_FragColor = texture2D(picture, texel) * tint; })";

// Gives 0 after logging the reason when compilation fails; build_program tests for that.
GLuint compile(GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    engine::error(std::string("WebGL: a shader does not compile: ") + log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// Clamped edges and a filter without mipmaps let WebGL 1 sample pictures whose sides are not
// powers of two. The default settings would not.
GLuint make_texture(int width, int height, const void* pixels) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  return texture;
}

}  // namespace

// Owns one device texture, shared with the engine texture's upload slot. A zero name means there
// is nothing left to delete.
struct WebglRenderer::Upload : engine::TextureUpload {
  GLuint texture = 0;
  ~Upload() override {
    if (texture) glDeleteTextures(1, &texture);
  }
};

std::unique_ptr<WebglRenderer> WebglRenderer::create(const char* canvas, bool even_slow) {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.alpha = false;
  // Triangles simply cover one another in the order drawn, so depth and stencil buffers would go
  // unused.
  attributes.depth = false;
  attributes.stencil = false;
  attributes.antialias = false;
  attributes.premultipliedAlpha = false;
  attributes.failIfMajorPerformanceCaveat = !even_slow;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(canvas, &attributes);
  if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) return nullptr;
  // The constructor is private, which rules out make_unique. If build_program fails, the
  // destructor also destroys the context.
  std::unique_ptr<WebglRenderer> renderer(new WebglRenderer(static_cast<int>(context)));
  if (!renderer->build_program()) return nullptr;
  return renderer;
}

WebglRenderer::WebglRenderer(int context) : context_(context), serial_(next_serial++) {
  vertices_.reserve(4096);
  indices_.reserve(6144);
}

// Textures may outlive the renderer and still hold their uploads. Deleting the device textures
// here and zeroing the names keeps the later Upload destructors from calling WebGL after this
// context is gone.
WebglRenderer::~WebglRenderer() {
  for (auto& weak : uploads_)
    if (auto upload = weak.lock()) {
      glDeleteTextures(1, &upload->texture);
      upload->texture = 0;
    }
  emscripten_webgl_destroy_context(context_);
}

bool WebglRenderer::build_program() {
  GLuint vertex = compile(GL_VERTEX_SHADER, vertex_shader), fragment = compile(GL_FRAGMENT_SHADER, fragment_shader);
  if (!vertex || !fragment) return false;
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  // Locations must be bound before linking to take effect; they match the attribute numbers 0, 1
  // and 2 set up below.
  glBindAttribLocation(program_, 0, "position");
  glBindAttribLocation(program_, 1, "uv");
  glBindAttribLocation(program_, 2, "color");
  glLinkProgram(program_);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    engine::error("WebGL: the drawing program does not link");
    return false;
  }
  // The program must be in use before its uniforms can be set.
  glUseProgram(program_);
  canvas_uniform_ = glGetUniformLocation(program_, "canvas");
  glUniform1i(glGetUniformLocation(program_, "picture"), 0);
  glGenBuffers(1, &vertex_buffer_);
  glGenBuffers(1, &index_buffer_);
  // glVertexAttribPointer records the buffer bound at that moment, so this binding comes before
  // the attribute layout. flush later fills both buffers through these same bindings.
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(offsetof(GpuVertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(offsetof(GpuVertex, u)));
  // GL_TRUE scales the colour bytes to 0 to 1, so 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex),
                        reinterpret_cast<void*>(offsetof(GpuVertex, r)));
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = make_texture(1, 1, white);
  glEnable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);
  return true;
}

void WebglRenderer::begin_frame(engine::Color4 clear) {
  vertices_.clear();
  indices_.clear();
  batch_texture_ = nullptr;
  batch_device_texture_ = 0;
  draw_calls_ = 0;
  emscripten_webgl_make_context_current(context_);
  // Read again each frame, so that a resized canvas gets the right viewport and clip scale.
  emscripten_webgl_get_drawing_buffer_size(context_, &width_, &height_);
  glViewport(0, 0, width_, height_);
  glUniform2f(canvas_uniform_, 1024.0f, 768.0f);
  // glClear obeys the scissor, so a clip left from the previous frame would leave part of the
  // canvas uncleared.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(clear.r / 255.0f, clear.g / 255.0f, clear.b / 255.0f, clear.a / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Reuses the device copy when this renderer made it from the texture's present version; otherwise
// uploads the whole picture anew. Replacing the slot releases its hold on the old copy.
unsigned WebglRenderer::upload(const engine::Texture& texture) {
  auto& slot = texture.upload;
  if (slot.owner == serial_ && slot.version == texture.version() && slot.data)
    return static_cast<Upload&>(*slot.data).texture;
  auto made = std::make_shared<Upload>();
  const engine::Image& image = texture.image();
  made->texture = make_texture(image.width, image.height, image.pixels.data());
  // Expired links are swept just before the vector would grow. With 64 entries at capacity 64, of
  // which 40 are expired, 24 remain and no reallocation follows.
  if (uploads_.size() >= 64 && uploads_.size() == uploads_.capacity())
    std::erase_if(uploads_, [](auto& weak) { return weak.expired(); });
  uploads_.push_back(made);
  slot = {made, serial_, texture.version()};
  return made->texture;
}

void WebglRenderer::draw(const engine::Texture* texture, engine::Blend blend, std::span<const engine::Vertex> vertices,
                         std::span<const std::uint16_t> indices) {
  if (vertices.empty() || indices.empty() || vertices.size() > most_batch_vertices) return;
  if (texture && (texture->width() <= 0 || texture->height() <= 0)) return;
  // A new batch also starts when the texture's content changed or the vertices would no longer
  // fit. The gathered triangles go out first, with the state they were given.
  if (texture != batch_texture_ || blend != batch_blend_ || (texture && texture->version() != batch_version_) ||
      vertices_.size() + vertices.size() > most_batch_vertices) {
    flush();
    batch_texture_ = texture;
    batch_blend_ = blend;
    batch_version_ = texture ? texture->version() : 0;
    batch_device_texture_ = texture ? upload(*texture) : white_;
  }
  // Indices count from the start of their own call, so they are shifted: after 4 gathered
  // vertices, 0, 1, 2 become 4, 5, 6. The batch limit keeps the sums within 16 bits.
  auto base = static_cast<std::uint16_t>(vertices_.size());
  for (const engine::Vertex& v : vertices)
    vertices_.push_back({v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.r, v.color.g, v.color.b, v.color.a});
  // An index beyond this call's own vertices is left out, since after the shift it could point at
  // another call's vertices.
  for (std::uint16_t i : indices)
    if (i < vertices.size()) indices_.push_back(static_cast<std::uint16_t>(base + i));
}

void WebglRenderer::flush() {
  if (!indices_.empty()) {
    // Additive blending leaves the destination at full strength. Normal blending treats alpha
    // separately, so that coverage builds up: 0.5 over 0.5 gives 0.75.
    if (batch_blend_ == engine::Blend::additive)
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, batch_device_texture_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GpuVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint16_t)),
                 indices_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, nullptr);
    ++draw_calls_;
  }
  vertices_.clear();
  indices_.clear();
}

void WebglRenderer::end_frame() {
  flush();
  batch_texture_ = nullptr;
  batch_device_texture_ = 0;
}

// Triangles gathered so far belong under the old clip, so they are flushed before it changes.
void WebglRenderer::set_clip(std::optional<engine::Rect> clip) {
  flush();
  if (!clip) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  // Scales the clip from canvas points to buffer pixels and rounds outwards, so no partly covered
  // pixel is lost. On a buffer 1536 wide, x from 101 to 201 becomes 151.5 to 301.5, hence 151 to
  // 302. Both systems count y from the bottom, so nothing is flipped.
  float sx = static_cast<float>(width_) / 1024.0f, sy = static_cast<float>(height_) / 768.0f;
  int x0 = static_cast<int>(std::floor(clip->min_x() * sx)), x1 = static_cast<int>(std::ceil(clip->max_x() * sx));
  int y0 = static_cast<int>(std::floor(clip->min_y() * sy)), y1 = static_cast<int>(std::ceil(clip->max_y() * sy));
  glEnable(GL_SCISSOR_TEST);
  // WebGL rejects a negative width or height, hence the floor at 0.
  glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

}  // namespace web
