/*
 * Compares the speed of the software rasteriser with pixman on real frames. A recorder acts as the
 * renderer while a screen settles, passing calls on to the rasteriser and keeping the last frame's
 * vertices, indices, textures and clips. That recording is then replayed in turn through a second
 * rasteriser and a pixman painter of the same size, each timed in thread CPU time, and their final
 * pictures are compared pixel by pixel. The recording holds textures by bare pointer, so the
 * screen must stay open until the replays are done.
 */
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "core/globals.h"
#include "engine/director.h"
#include "engine/texture.h"
#include "platform/software/rasteriser.h"
#include "tests/bench/screens.h"
#include "tests/bench/stage.h"

namespace {

using bench::Screen;

// A frame's drawing as a renderer received it (off-screen pictures left out), to be drawn again.
struct Recording {
  // Holds offsets, not pointers, because the shared vectors grow during recording. Indices count
  // from the call's own first vertex: after a call with 4 vertices and 6 indices, the next has
  // first_vertex 4 and first_index 6, and its index 0 means vertices[4].
  struct Call {
    const engine::Texture* texture;
    engine::Blend blend;
    std::optional<engine::Rect> clip;
    std::size_t first_vertex, first_index, index_count;
  };
  engine::Color4 clear;
  std::vector<engine::Vertex> vertices;
  std::vector<std::uint16_t> indices;
  std::vector<Call> calls;
};

// Draws through the software rasteriser and records what the frame asked for.
class Recorder final : public engine::Renderer {
 public:
  // The rasteriser must outlive the recorder, which keeps a reference. visible_ is inherited, and
  // is copied again after each call that can change it so that it matches the rasteriser's.
  explicit Recorder(software::Rasteriser& out) : out_(out) { visible_ = out.visible_area(); }
  Recording recording;

  void begin_frame(engine::Color4 clear) override {
    recording = {clear, {}, {}, {}};
    clip_.reset();
    out_.begin_frame(clear);
    visible_ = out_.visible_area();
  }
  void draw(const engine::Texture* texture, engine::Blend blend, std::span<const engine::Vertex> vertices,
            std::span<const std::uint16_t> indices) override {
    if (!in_picture_) {
      recording.calls.push_back(
          {texture, blend, clip_, recording.vertices.size(), recording.indices.size(), indices.size()});
      recording.vertices.insert(recording.vertices.end(), vertices.begin(), vertices.end());
      recording.indices.insert(recording.indices.end(), indices.begin(), indices.end());
    }
    out_.draw(texture, blend, vertices, indices);
  }
  void end_frame() override { out_.end_frame(); }
  void set_clip(std::optional<engine::Rect> clip) override {
    // A clip set inside an off-screen picture must not reach clip_, or it would be recorded with
    // the frame's later calls.
    if (!in_picture_) clip_ = clip;
    out_.set_clip(clip);
    visible_ = out_.visible_area();
  }
  engine::Image read_pixels() override { return out_.read_pixels(); }
  bool begin_picture(int width, int height, engine::Color4 clear) override {
    in_picture_ = out_.begin_picture(width, height, clear);
    visible_ = out_.visible_area();
    return in_picture_;
  }
  engine::Image end_picture() override {
    in_picture_ = false;
    engine::Image picture = out_.end_picture();
    visible_ = out_.visible_area();
    return picture;
  }

 private:
  software::Rasteriser& out_;
  std::optional<engine::Rect> clip_;
  bool in_picture_ = false;
};

// No vertex count is recorded, so the vertex span runs on to the end of the recording, while the
// indices stop at the call's own. The clip is set before each draw, even to none, so it cannot
// carry over from the call before.
void replay_ours(const Recording& r, software::Rasteriser& out) {
  out.begin_frame(r.clear);
  for (const Recording::Call& c : r.calls) {
    out.set_clip(c.clip);
    out.draw(c.texture, c.blend, std::span(r.vertices).subspan(c.first_vertex),
             std::span(r.indices).subspan(c.first_index, c.index_count));
  }
  out.end_frame();
}

// The same frame through pixman, as a renderer built on it would draw it: textures premultiplied once,
// nearest sampling through an affine transform, an upright quad as one composite of its rectangle, any
// other quad over its bounding box from a picture clipped to its texels, other triangles through
// pixman's triangle mask; tints as a solid mask, wholly transparent ones skipped. Vertex colours that
// differ take the first corner's.
class PixmanFrame {
 public:
  // target_ draws straight into the memory of pixels_, which must therefore be declared first and
  // never resized.
  PixmanFrame(int width, int height, engine::Size canvas)
      : width_(width),
        height_(height),
        sx_(width / canvas.width),
        sy_(height / canvas.height),
        pixels_(static_cast<std::size_t>(width) * height),
        target_(pixman_image_create_bits(PIXMAN_a8b8g8r8, width, height, pixels_.data(), width * 4)) {}
  ~PixmanFrame() {
    pixman_image_unref(target_);
    for (auto& [texture, picture] : pictures_) pixman_image_unref(picture.image);
  }
  PixmanFrame(const PixmanFrame&) = delete;
  PixmanFrame& operator=(const PixmanFrame&) = delete;

  // Premultiplies the recording's textures (not part of a frame).
  void prepare(const Recording& r) {
    // draw looks textures up with at(), which throws for one not prepared here. A texture used by
    // several calls is converted once.
    for (const Recording::Call& c : r.calls)
      if (c.texture && !pictures_.count(c.texture)) pictures_.emplace(c.texture, premultiplied(c.texture->image()));
  }

  void draw(const Recording& r) {
    const std::uint8_t* c = &r.clear.r;
    // pixman_fill counts its stride in 32-bit words, hence width_ here but width * 4 bytes when
    // the image is created.
    pixman_fill(pixels_.data(), width_, 32, 0, 0, width_, height_,
                static_cast<std::uint32_t>(c[0] | c[1] << 8 | c[2] << 16 | static_cast<std::uint32_t>(c[3]) << 24));
    for (const Recording::Call& call : r.calls) {
      set_clip(call.clip);
      const engine::Vertex* v = r.vertices.data() + call.first_vertex;
      const std::uint16_t* ix = r.indices.data() + call.first_index;
      // Tries six indices as a quad, else takes three as a triangle. Nine indices that begin with
      // a quad move i through 0, 6 and 9; one or two left over are ignored.
      for (std::size_t i = 0; i + 2 < call.index_count;) {
        if (i + 5 < call.index_count && quad(call, v, ix + i)) {
          i += 6;
        } else {
          triangle(call, v, ix + i);
          i += 3;
        }
      }
    }
    pixman_image_set_clip_region32(target_, nullptr);
  }

  const std::uint8_t* pixels() const { return reinterpret_cast<const std::uint8_t*>(pixels_.data()); }

 private:
  // image reads its texels from bits. Moving a Picture keeps the vector's buffer in place, so it
  // can go into the map, but a copy's image would still read the first one's buffer.
  struct Picture {
    pixman_image_t* image;
    std::vector<std::uint32_t> bits;
    int width, height;
  };
  struct Point {
    double x, y;
  };

  static Picture premultiplied(const engine::Image& image) {
    Picture p{nullptr, std::vector<std::uint32_t>(static_cast<std::size_t>(image.width) * image.height), image.width,
              image.height};
    for (std::size_t i = 0; i < p.bits.size(); ++i) {
      const std::uint8_t* s = image.pixels.data() + i * 4;
      // Adding 127 rounds to the nearest level: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
      auto pre = [&](int c) { return static_cast<std::uint32_t>((c * s[3] + 127) / 255); };
      p.bits[i] = pre(s[0]) | pre(s[1]) << 8 | pre(s[2]) << 16 | static_cast<std::uint32_t>(s[3]) << 24;
    }
    p.image = pixman_image_create_bits(PIXMAN_a8b8g8r8, image.width, image.height, p.bits.data(), image.width * 4);
    pixman_image_set_filter(p.image, PIXMAN_FILTER_NEAREST, nullptr, 0);
    return p;
  }

  // Canvas y runs up, pixel y down. With a 1024 x 768 canvas at 1920 x 1080, (512, 192) becomes
  // (960, 810).
  Point pixel(const engine::Vertex& v) const { return {v.position.x * sx_, height_ - v.position.y * sy_}; }

  void set_clip(const std::optional<engine::Rect>& clip) {
    if (!clip) {
      pixman_image_set_clip_region32(target_, nullptr);
      return;
    }
    // Rounded outwards, so partly covered pixels stay in: at 1.875 pixels a unit, 10 to 20 becomes
    // 18 to 38. The flip makes max_y the smaller row.
    int x0 = std::clamp(static_cast<int>(std::floor(clip->min_x() * sx_)), 0, width_);
    int x1 = std::clamp(static_cast<int>(std::ceil(clip->max_x() * sx_)), 0, width_);
    int y0 = std::clamp(static_cast<int>(std::floor(height_ - clip->max_y() * sy_)), 0, height_);
    int y1 = std::clamp(static_cast<int>(std::ceil(height_ - clip->min_y() * sy_)), 0, height_);
    pixman_region32_t region;
    // A clip wholly beside the target clamps to an empty region, in which nothing is drawn. pixman
    // copies the region, so it can be freed at once.
    pixman_region32_init_rect(&region, x0, y0, static_cast<unsigned>(std::max(0, x1 - x0)),
                              static_cast<unsigned>(std::max(0, y1 - y0)));
    pixman_image_set_clip_region32(target_, &region);
    pixman_region32_fini(&region);
  }

  // The transform from target pixels to texels that the triangle a, b, c makes; false when it is flat.
  bool texel_transform(const engine::Vertex* corner[3], const Picture& picture, pixman_transform_t& out) const {
    Point p[3] = {pixel(*corner[0]), pixel(*corner[1]), pixel(*corner[2])};
    double dx1 = p[1].x - p[0].x, dy1 = p[1].y - p[0].y, dx2 = p[2].x - p[0].x, dy2 = p[2].y - p[0].y;
    double det = dx1 * dy2 - dx2 * dy1;
    if (std::abs(det) < 1e-9) return false;
    // Solves for m so that m[0] * x + m[1] * y + m[2] gives the texel coordinate at all three
    // corners. For 32 texels over 64 pixels, with corners (0, 0), (64, 0) and (0, 64), det is
    // 4096, m[0] = 32 * 64 / 4096 = 0.5 and m[1] = 0.
    auto row = [&](float t0, float t1, float t2, int size, double m[3]) {
      double d1 = (t1 - t0) * size, d2 = (t2 - t0) * size;
      m[0] = (d1 * dy2 - d2 * dy1) / det;
      m[1] = (d2 * dx1 - d1 * dx2) / det;
      m[2] = t0 * size - m[0] * p[0].x - m[1] * p[0].y;
    };
    pixman_f_transform f{};
    row(corner[0]->uv.x, corner[1]->uv.x, corner[2]->uv.x, picture.width, f.m[0]);
    row(corner[0]->uv.y, corner[1]->uv.y, corner[2]->uv.y, picture.height, f.m[1]);
    f.m[2][2] = 1;
    return pixman_transform_from_pixman_f_transform(&out, &f);
  }

  // The source and mask for a call's colour; the caller unrefs what is not null.
  void paint(const Recording::Call& call, engine::Color4 tint, pixman_image_t*& source, pixman_image_t*& mask) {
    mask = nullptr;
    if (!call.texture) {
      // Times 257 widens 8 bits to pixman's 16, so 255 becomes 65535; white at alpha 128 gives
      // 32896 in each channel, already premultiplied.
      auto pre = [&](int c) { return static_cast<std::uint16_t>(c * tint.a * 257 / 255); };
      pixman_color_t colour{pre(tint.r), pre(tint.g), pre(tint.b), static_cast<std::uint16_t>(tint.a * 257)};
      source = pixman_image_create_solid_fill(&colour);
      return;
    }
    // The extra reference lets callers unref the source and leave the cached picture alive. It is
    // one shared image, so an earlier draw's transform stays on it until the caller sets a new
    // one.
    source = pixman_image_ref(pictures_.at(call.texture).image);
    if (tint == engine::Color4{255, 255, 255, 255}) return;
    auto times_alpha = [&](int c) { return static_cast<std::uint16_t>(c * tint.a * 257 / 255); };
    pixman_color_t colour{times_alpha(tint.r), times_alpha(tint.g), times_alpha(tint.b),
                          static_cast<std::uint16_t>(tint.a * 257)};
    mask = pixman_image_create_solid_fill(&colour);
    // A white tint only fades, for which the mask's alpha is enough; a coloured one scales each
    // channel by its own amount, which needs component alpha.
    if (!(tint.r == 255 && tint.g == 255 && tint.b == 255)) pixman_image_set_component_alpha(mask, 1);
  }

  static pixman_op_t op(const Recording::Call& call) {
    return call.blend == engine::Blend::additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
  }

  // Two triangles over four corners of one colour, drawn as one quad; false when they are not that.
  bool quad(const Recording::Call& call, const engine::Vertex* v, const std::uint16_t* ix) {
    // Collects the distinct corners in order of appearance: 0 1 2 1 3 2 gives 0 1 2 3. More or
    // fewer than four is no quad. True means dealt with, even if nothing was drawn, so that draw
    // moves past all six indices.
    int corners[4], n = 0;
    for (int k = 0; k < 6; ++k) {
      int c = ix[k];
      if (std::find(corners, corners + n, c) == corners + n) {
        if (n == 4) return false;
        corners[n++] = c;
      }
    }
    if (n != 4) return false;
    const engine::Color4 tint = v[corners[0]].color;
    for (int c : corners)
      if (!(v[c].color == tint)) return false;
    if (tint.a == 0) return true;  // a faded-out node: nothing to draw, as ours skips it
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    for (int c : corners) {
      Point p = pixel(v[c]);
      x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    x0 = std::max(x0, 0.0), y0 = std::max(y0, 0.0), x1 = std::min(x1, double(width_)),
    y1 = std::min(y1, double(height_));
    if (x1 <= x0 || y1 <= y0) return true;
    const engine::Vertex* first[3] = {&v[ix[0]], &v[ix[1]], &v[ix[2]]};
    pixman_image_t *source, *mask;
    paint(call, tint, source, mask);
    pixman_image_t* clipped = nullptr;
    if (call.texture) {
      const Picture& picture = pictures_.at(call.texture);
      pixman_transform_t t;
      if (!texel_transform(first, picture, t)) {
        pixman_image_unref(source);
        if (mask) pixman_image_unref(mask);
        return true;
      }
      // Without cross terms the bounding box is the quad itself, so the whole picture can be the
      // source. A quarter turn has cross terms and takes the other path.
      const bool upright = t.matrix[0][1] == 0 && t.matrix[1][0] == 0;
      if (!upright) {
        // Texels outside the quad's own must not show in its bounding box: a picture of just those.
        float u0 = 1, v0 = 1, u1 = 0, v1 = 0;
        for (int c : corners)
          u0 = std::min(u0, v[c].uv.x), u1 = std::max(u1, v[c].uv.x), v0 = std::min(v0, v[c].uv.y),
          v1 = std::max(v1, v[c].uv.y);
        // The block of texels the quad uses: u from 0.25 to 0.5 in a picture 128 wide gives tx 32
        // and tw 32. The clamps keep at least one texel and stay inside the picture.
        int tx = std::clamp(static_cast<int>(std::lround(u0 * picture.width)), 0, picture.width - 1);
        int ty = std::clamp(static_cast<int>(std::lround(v0 * picture.height)), 0, picture.height - 1);
        int tw = std::clamp(static_cast<int>(std::lround(u1 * picture.width)) - tx, 1, picture.width - tx);
        int th = std::clamp(static_cast<int>(std::lround(v1 * picture.height)) - ty, 1, picture.height - ty);
        // Shares the picture's memory from (tx, ty) on, with the full picture's stride, so no
        // texels are copied. Samples outside it are transparent, as pixman does without a repeat
        // mode, which trims the box to the turned quad.
        clipped = pixman_image_create_bits(PIXMAN_a8b8g8r8, tw, th,
                                           const_cast<std::uint32_t*>(picture.bits.data()) + ty * picture.width + tx,
                                           picture.width * 4);
        pixman_image_set_filter(clipped, PIXMAN_FILTER_NEAREST, nullptr, 0);
        t.matrix[0][2] -= pixman_int_to_fixed(tx);
        t.matrix[1][2] -= pixman_int_to_fixed(ty);
      }
      pixman_image_set_transform(clipped ? clipped : source, &t);
    }
    // Takes the pixels whose centres lie inside: 10.4 to 20.6 becomes 10 to 21, eleven columns.
    int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
    int ix1 = static_cast<int>(std::lround(x1)), iy1 = static_cast<int>(std::lround(y1));
    // The source offset repeats the target position because the transform starts from target
    // pixels, not from the box's corner.
    pixman_image_composite32(op(call), clipped ? clipped : source, mask, target_, ix0, iy0, 0, 0, ix0, iy0, ix1 - ix0,
                             iy1 - iy0);
    if (clipped) pixman_image_unref(clipped);
    pixman_image_unref(source);
    if (mask) pixman_image_unref(mask);
    return true;
  }

  void triangle(const Recording::Call& call, const engine::Vertex* v, const std::uint16_t* ix) {
    const engine::Vertex* corner[3] = {&v[ix[0]], &v[ix[1]], &v[ix[2]]};
    if (corner[0]->color.a == 0 && corner[1]->color.a == 0 && corner[2]->color.a == 0) return;
    pixman_image_t *source, *mask;
    paint(call, corner[0]->color, source, mask);
    if (mask) pixman_image_unref(mask);  // pixman's triangles take no mask: a tint is left out
    pixman_transform_t t;
    if (call.texture && !texel_transform(corner, pictures_.at(call.texture), t)) {
      pixman_image_unref(source);
      return;
    }
    if (call.texture) pixman_image_set_transform(source, &t);
    pixman_triangle_t shape;
    pixman_point_fixed_t* points[3] = {&shape.p1, &shape.p2, &shape.p3};
    for (int k = 0; k < 3; ++k) {
      // Clamped because pixman's 16.16 coordinates end near 32768, and a corner farther out would
      // not fit.
      Point p = pixel(*corner[k]);
      *points[k] = {pixman_double_to_fixed(std::clamp(p.x, -30000.0, 30000.0)),
                    pixman_double_to_fixed(std::clamp(p.y, -30000.0, 30000.0))};
    }
    pixman_composite_triangles(op(call), source, target_, PIXMAN_a8, 0, 0, 0, 0, 1, &shape);
    pixman_image_unref(source);
  }

  int width_, height_;
  double sx_, sy_;
  std::vector<std::uint32_t> pixels_;
  pixman_image_t* target_;
  std::unordered_map<const engine::Texture*, Picture> pictures_;
};

// Leaves out the time the thread spends waiting, and also any work done on other threads.
double thread_seconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A settled frame of every screen recorded, then drawn again through our rasteriser and through pixman
// in turn in the same run: the time each takes a frame (thread CPU time) and their ratio, at 1024 x 768
// or 1920 x 1080 (range(1)). `apart` is the share of pixels where the two differ by more than 8 levels in
// a channel, to show the replays draw the same picture.
void RasterAgainstPixman(benchmark::State& state) {
  auto screen = static_cast<Screen>(state.range(0));
  const int width = state.range(1) ? 1920 : 1024, height = state.range(1) ? 1080 : 768;
  bench::Stage stage;
  auto& raster = static_cast<software::Rasteriser&>(stage.screen->renderer());
  Recorder recorder(raster);
  engine::graphics().set_renderer(&recorder);
  if (!bench::open(screen)) {
    state.SkipWithError("the screen did not open (a game not built in)");
    // graphics() must not keep the address of the recorder, a local, past the return.
    engine::graphics().set_renderer(&raster);
    return;
  }
  for (int i = 0; i < bench::settle(screen); ++i) {
    engine::director().step(1.0 / 60);
    engine::director().draw(recorder);
  }
  const Recording recording = recorder.recording;
  engine::graphics().set_renderer(&raster);
  const engine::Size canvas = engine::director().window_size();
  software::Rasteriser ours(width, height);
  ours.set_canvas(canvas);
  PixmanFrame theirs(width, height, canvas);
  theirs.prepare(recording);
  double our_time = 0, their_time = 0;
  for (auto _ : state) {
    double start = thread_seconds();
    replay_ours(recording, ours);
    double middle = thread_seconds();
    theirs.draw(recording);
    their_time += thread_seconds() - middle;
    our_time += middle - start;
  }
  std::size_t apart = 0, pixels = static_cast<std::size_t>(width) * height;
  // Alpha is left out. The first channel more than 8 apart counts the pixel once and moves i to
  // its alpha byte: from i = 4 to 7, after which ++i starts the next pixel at 8.
  for (std::size_t i = 0; i < pixels * 4; ++i)
    if (i % 4 != 3 && std::abs(ours.frame().pixels[i] - theirs.pixels()[i]) > 8) ++apart, i += 3 - i % 4;
  const double frames = static_cast<double>(state.iterations());
  state.counters["ours_ms"] = our_time * 1e3 / frames;
  state.counters["pixman_ms"] = their_time * 1e3 / frames;
  state.counters["ratio"] = our_time / their_time;
  state.counters["apart"] = static_cast<double>(apart) / static_cast<double>(pixels);
  state.counters["touched_pixels"] = static_cast<double>(ours.touched_pixels());
  // Comes after the replays, which still use the textures of the open screen.
  engine::director().reset();
  core::reset_globals();
}
BENCHMARK(RasterAgainstPixman)
    ->ArgNames({"screen", "full_hd"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, bench::screens - 1, 1), {0, 1}})
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

}  // namespace
