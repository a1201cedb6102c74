#include "platform/software/rasteriser.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "platform/software/row_blend.h"
#include "platform/software/row_blend_kernel.h"

namespace software {
namespace {

// Pixels are read and written whole as 32-bit words with red in the lowest byte.
static_assert(std::endian::native == std::endian::little);

// Vertices snap to 1/256 of a pixel; edge tests are then exact in 64-bit integers.
constexpr int sub = 256;
// Farther out than this (in pixels) a corner could overflow the edge tests; such triangles are skipped.
constexpr float reach = 4'000'000;

struct Point {
  std::int64_t x, y;
};

// Twice the signed area of (a, b, q): positive when q is on the inner side of the edge a -> b.
std::int64_t edge(Point a, Point b, Point q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); }

// Of two triangles sharing an edge, exactly one owns the pixels on it: the one that runs it this way.
bool owns_edge(Point a, Point b) { return b.y > a.y || (b.y == a.y && b.x < a.x); }

// floor(x) as an integer without a call into the maths library (x well within the 64-bit range).
inline std::int64_t floor_int(double x) {
  const auto t = static_cast<std::int64_t>(x);
  return t - (static_cast<double>(t) > x);
}

inline std::uint8_t mul(int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

}  // namespace

Rasteriser::Rasteriser(int width, int height) { resize(width, height); }

void Rasteriser::resize(int width, int height) {
  if (width == frame_.width && height == frame_.height) return;
  frame_ = engine::Image(std::max(width, 1), std::max(height, 1));
  reset_clip();
}

void Rasteriser::reset_clip() {
  const engine::Image& t = picture_ ? *picture_ : frame_;
  clip_ = {0, 0, t.width, t.height};
  visible_ = {{0, 0}, target_canvas()};
}

void Rasteriser::begin_frame(engine::Color4 clear) {
  picture_.reset();
  clear_ = clear;
  clip_rect_.reset();
  reset_clip();
  draw_calls_ = 0;
  touched_pixels_ = 0;
  batch_open_ = false;
}

void Rasteriser::clear_now() {
  if (!clear_) return;
  fill_pixels(frame_.pixels.data(), *clear_, frame_.pixels.size() / 4);
  clear_.reset();
}

void Rasteriser::set_clip(std::optional<engine::Rect> clip) {
  clip_rect_ = clip;
  reset_clip();
  if (!clip) return;
  const engine::Image& t = picture_ ? *picture_ : frame_;
  engine::Size canvas = target_canvas();
  float sx = t.width / canvas.width, sy = t.height / canvas.height;
  clip_.x0 = std::clamp(static_cast<int>(std::floor(clip->min_x() * sx)), 0, t.width);
  clip_.x1 = std::clamp(static_cast<int>(std::ceil(clip->max_x() * sx)), 0, t.width);
  clip_.y0 = std::clamp(static_cast<int>(std::floor(t.height - clip->max_y() * sy)), 0, t.height);
  clip_.y1 = std::clamp(static_cast<int>(std::ceil(t.height - clip->min_y() * sy)), 0, t.height);
}

void Rasteriser::draw(const engine::Texture* texture, engine::Blend blend, std::span<const engine::Vertex> vertices,
                      std::span<const std::uint16_t> indices) {
  if (texture && (texture->width() <= 0 || texture->height() <= 0)) return;
  if (clear_ && !covers_frame(texture, blend, vertices, indices)) clear_now();
  clear_.reset();
  if (!batch_open_ || texture != last_texture_ || blend != last_blend_) {
    ++draw_calls_;
    batch_open_ = true;
    last_texture_ = texture;
    last_blend_ = blend;
  }
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size())
      continue;
    const engine::Vertex* corners[3] = {&vertices[indices[i]], &vertices[indices[i + 1]], &vertices[indices[i + 2]]};
    triangle(texture, blend, corners);
  }
}

namespace {

// A triangle ready to fill: corners in 1/256 pixels ordered to a positive area, its three edges (edge i
// is opposite corner i, and its value over the area is that corner's weight) and its vertices.
struct Setup {
  Point from[3], to[3];
  std::int64_t step_x[3];  // change of each edge value from one pixel to the next in a row
  std::int64_t step_y[3];  // and from one row to the next
  std::int64_t bias[3];    // pixels need value + bias >= 0
  double inv_step[3];      // 1 / |step_x|, for a guess at where each edge crosses a row
  double inv_area;
  std::int64_t du = 0, dv = 0;  // texel steps along a row, 32.32 fixed point
  double inv_du = 0;            // 1 / |du|
  const struct Opaque* opaque = nullptr;
  const engine::Vertex* corner[3];
};

std::optional<Setup> prepare(const engine::Vertex* v[3], const float fx[3], const float fy[3]) {
  Point p[3];
  for (int i = 0; i < 3; ++i) p[i] = {std::llround(fx[i] * sub), std::llround(fy[i] * sub)};
  std::int64_t area = edge(p[0], p[1], p[2]);
  if (area == 0) return std::nullopt;
  Setup s{};
  s.corner[0] = v[0], s.corner[1] = v[1], s.corner[2] = v[2];
  if (area < 0) {
    std::swap(p[1], p[2]);
    std::swap(s.corner[1], s.corner[2]);
    area = -area;
  }
  const Point from[3] = {p[1], p[2], p[0]}, to[3] = {p[2], p[0], p[1]};
  for (int e = 0; e < 3; ++e) {
    s.from[e] = from[e];
    s.to[e] = to[e];
    s.step_x[e] = -(to[e].y - from[e].y) * sub;
    s.step_y[e] = (to[e].x - from[e].x) * sub;
    s.bias[e] = owns_edge(from[e], to[e]) ? 0 : -1;
    s.inv_step[e] = s.step_x[e] == 0 ? 0.0 : 1.0 / static_cast<double>(s.step_x[e] < 0 ? -s.step_x[e] : s.step_x[e]);
  }
  s.inv_area = 1.0 / static_cast<double>(area);
  return s;
}

// The smallest k in [0, limit] with need + k * step >= 0 for a rising edge (step > 0), else limit. The
// quotient is guessed in floating point and settled exactly in integers: no division per row.
inline std::int64_t first_inside(std::int64_t need, std::int64_t step, double inv_step, std::int64_t limit) {
  if (need >= 0) return 0;
  double guess = static_cast<double>(-need) * inv_step;
  if (guess > static_cast<double>(limit) + 2) return limit;
  std::int64_t k = static_cast<std::int64_t>(guess);
  while (need + k * step < 0) ++k;
  while (k > 0 && need + (k - 1) * step >= 0) --k;
  return std::min(k, limit);
}

// The largest k in [-1, limit] with need + k * step >= 0 for a falling edge (step < 0).
inline std::int64_t last_inside(std::int64_t need, std::int64_t step, double inv_step, std::int64_t limit) {
  if (need < 0) return -1;
  double guess = static_cast<double>(need) * inv_step;
  if (guess > static_cast<double>(limit) + 2) return limit;
  std::int64_t k = static_cast<std::int64_t>(guess);
  while (k >= 0 && need + k * step < 0) --k;
  while (need + (k + 1) * step >= 0) ++k;
  return std::min(k, limit);
}

// The edge values at the centre of pixel (x, y).
void edge_values(const Setup& s, int x, int y, std::int64_t w[3]) {
  const Point centre{static_cast<std::int64_t>(x) * sub + sub / 2, static_cast<std::int64_t>(y) * sub + sub / 2};
  for (int e = 0; e < 3; ++e) w[e] = edge(s.from[e], s.to[e], centre);
}

// The pixels [first, last] of a row within [x_lo, x_hi) that the triangle covers, given the edge values
// `w` at x_lo; false when it covers none.
bool span(const Setup& s, int x_lo, int x_hi, const std::int64_t w[3], std::int64_t& first, std::int64_t& last) {
  first = x_lo;
  last = x_hi - 1;
  for (int e = 0; e < 3; ++e) {
    std::int64_t need = w[e] + s.bias[e], step = s.step_x[e];  // need + k * step >= 0 for pixel x_lo + k
    if (step == 0) {
      if (need < 0) return false;
    } else if (step > 0) {
      first = std::max(first, x_lo + first_inside(need, step, s.inv_step[e], x_hi - x_lo));
    } else {
      last = std::min(last, x_lo + last_inside(need, step, s.inv_step[e], x_hi - x_lo));
    }
  }
  return first <= last;
}

constexpr double fixed_one = 4294967296.0;
constexpr std::int64_t one_texel = std::int64_t{1} << 32;

// A texel coordinate in 32.32 fixed point, to the nearest step: a pixel centre on a texel's edge (a
// picture placed half a pixel off the grid) takes the texel after it, whatever rounding the weights carry.
inline std::int64_t fixed_texel(double texels) { return floor_int(texels * fixed_one + 0.5); }

// Colours pixels [first, last] of a row: vertex colours and texture coordinates by the corner weights.
// The general path, for triangles whose corners differ in colour.
void shade_blended_colours(const Setup& s, std::uint8_t* row, std::int64_t first, std::int64_t last, double weight[3],
                           const engine::Image* picture, engine::Blend mode) {
  const engine::Vertex &a = *s.corner[0], &b = *s.corner[1], &c = *s.corner[2];
  double d[3] = {s.step_x[0] * s.inv_area, s.step_x[1] * s.inv_area, s.step_x[2] * s.inv_area};
  int tw = picture ? picture->width : 0, th = picture ? picture->height : 0;
  for (std::int64_t x = first; x <= last; ++x, weight[0] += d[0], weight[1] += d[1], weight[2] += d[2]) {
    auto mix = [&](std::uint8_t ca, std::uint8_t cb, std::uint8_t cc) {
      return static_cast<int>(std::clamp(weight[0] * ca + weight[1] * cb + weight[2] * cc, 0.0, 255.0) + 0.5);
    };
    int r = mix(a.color.r, b.color.r, c.color.r), g = mix(a.color.g, b.color.g, c.color.g);
    int bl = mix(a.color.b, b.color.b, c.color.b), al = mix(a.color.a, b.color.a, c.color.a);
    if (picture) {
      double u = weight[0] * a.uv.x + weight[1] * b.uv.x + weight[2] * c.uv.x;
      double t = weight[0] * a.uv.y + weight[1] * b.uv.y + weight[2] * c.uv.y;
      int tx = static_cast<int>(std::clamp<std::int64_t>(fixed_texel(u * tw) >> 32, 0, tw - 1));
      int ty = static_cast<int>(std::clamp<std::int64_t>(fixed_texel(t * th) >> 32, 0, th - 1));
      const std::uint8_t* texel = picture->row(ty) + tx * 4;
      r = mul(texel[0], r), g = mul(texel[1], g), bl = mul(texel[2], bl), al = mul(texel[3], al);
    }
    const std::uint8_t source[4] = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                    static_cast<std::uint8_t>(bl), static_cast<std::uint8_t>(al)};
    blend_pixel(row + x * 4, source, engine::Color4{255, 255, 255, 255}, mode);
  }
}

// Texel coordinates in 32.32 fixed point, stepped along a row: affine in x, so no per-pixel multiply.
struct TexelStep {
  std::int64_t u, v, du, dv;
};

// The texel steps along a row, the same for every row of the triangle.
void set_texel_steps(Setup& s, const engine::Image& picture) {
  const engine::Vertex &a = *s.corner[0], &b = *s.corner[1], &c = *s.corner[2];
  double du = (s.step_x[0] * a.uv.x + s.step_x[1] * b.uv.x + s.step_x[2] * c.uv.x) * s.inv_area * picture.width;
  double dv = (s.step_x[0] * a.uv.y + s.step_x[1] * b.uv.y + s.step_x[2] * c.uv.y) * s.inv_area * picture.height;
  // Rounded up, so that steps of a third of a texel reach the next texel in three, as the row's exact
  // coordinates do; a whole step within rounding noise stays whole (a picture at its own size).
  auto step = [](double texels) { return static_cast<std::int64_t>(std::ceil(texels * fixed_one - 1e-3)); };
  s.du = step(du);
  s.dv = step(dv);
  s.inv_du = s.du == 0 ? 0.0 : 1.0 / static_cast<double>(s.du < 0 ? -s.du : s.du);
}

// Of each texel row, the first and the last texel that is not wholly transparent (first > last: none),
// and whether every texel is wholly opaque; and the colour of a picture whose texels are all the same (a
// dimming sheet), which is then drawn as that colour without reading it. It depends on the pixels alone,
// so every software rasteriser shares it, in the texture's upload slot under an owner number no renderer
// has.
struct Opaque final : engine::TextureUpload {
  struct Row {
    std::int32_t first, last;
    bool solid;
  };
  std::vector<Row> rows;
  bool solid = false;  // every texel wholly opaque
  std::optional<engine::Color4> one_colour;
};
constexpr std::uint64_t software_owner = ~std::uint64_t{0};

// A texel row's entry: four texels a test where whole blocks are clear (at the ends), sixteen where they
// are opaque.
Opaque::Row row_reach(const std::uint8_t* texels, int width) {
  using Four = Block<16>::Words;
  auto four = [&](int x) {
    Four w;
    std::memcpy(&w, texels + x * 4, 16);
    return w;
  };
  auto clear = [&](int x) { return texels[x * 4 + 3] == 0; };
  int first = 0;
  while (first + 4 <= width && all_clear<16>(four(first))) first += 4;
  while (first < width && clear(first)) ++first;
  if (first == width) return {width, width - 1, false};
  int last = width - 1;
  while (last - 3 > first && all_clear<16>(four(last - 3))) last -= 4;
  while (last > first && clear(last)) --last;
  bool solid = first == 0 && last == width - 1;
  int x = 0;
  for (; solid && x + 16 <= width; x += 16) solid = all_opaque<16>(four(x) & four(x + 4) & four(x + 8) & four(x + 12));
  for (; solid && x + 4 <= width; x += 4) solid = all_opaque<16>(four(x));
  for (; solid && x < width; ++x) solid = texels[x * 4 + 3] == 255;
  return {first, last, solid};
}

const Opaque& opaque_rows(const engine::Texture& texture) {
  engine::Texture::Upload& slot = texture.upload;
  if (slot.owner == software_owner && slot.version == texture.version() && slot.data)
    return static_cast<const Opaque&>(*slot.data);
  // A replaced picture keeps its table, refilled (no allocation when the size stays).
  std::shared_ptr<engine::TextureUpload> kept = slot.owner == software_owner && slot.data ? slot.data : nullptr;
  std::shared_ptr<Opaque> opaque = kept ? std::static_pointer_cast<Opaque>(kept) : std::make_shared<Opaque>();
  const engine::Image& image = texture.image();
  opaque->rows.resize(static_cast<std::size_t>(image.height));
  opaque->solid = true;
  for (int y = 0; y < image.height; ++y) {
    opaque->rows[static_cast<std::size_t>(y)] = row_reach(image.row(y), image.width);
    opaque->solid = opaque->solid && opaque->rows[static_cast<std::size_t>(y)].solid;
  }
  opaque->one_colour = engine::one_colour(image);
  slot = {opaque, software_owner, texture.version()};
  return *opaque;
}

TexelStep texel_step(const Setup& s, const double weight[3], const engine::Image& picture) {
  const engine::Vertex &a = *s.corner[0], &b = *s.corner[1], &c = *s.corner[2];
  double u = (weight[0] * a.uv.x + weight[1] * b.uv.x + weight[2] * c.uv.x) * picture.width;
  double v = (weight[0] * a.uv.y + weight[1] * b.uv.y + weight[2] * c.uv.y) * picture.height;
  return {fixed_texel(u), fixed_texel(v), s.du, s.dv};
}

// The texels a row reads, one per pixel, gathered into `out`; or, for an upright row at one texel per
// pixel, a pointer straight into the picture, where they already lie side by side. Rows of upright quads
// read a single texel row; rows reaching past the picture's edge take its edge texels.
template <bool clamped, bool upright>
const std::uint8_t* fetch_row(std::int64_t count, TexelStep t, const engine::Image& picture, std::uint8_t* out) {
  const std::int64_t tw = picture.width, th = picture.height;
  const std::uint8_t* pixels = picture.pixels.data();
  const std::int64_t stride = tw * 4;
  const std::uint8_t* texel_row = pixels;
  if constexpr (upright) texel_row += (clamped ? std::clamp<std::int64_t>(t.v >> 32, 0, th - 1) : t.v >> 32) * stride;
  if constexpr (!clamped) {
    if constexpr (upright) {
      if (t.du == one_texel) return texel_row + (t.u >> 32) * 4;
      gather_row(out, texel_row, t.u, t.du, static_cast<int>(count), picture.width);
    } else {
      gather_turned_row(out, pixels, picture.width, t.u, t.v, t.du, t.dv, static_cast<int>(count));
    }
    return out;
  }
  for (std::uint8_t *d = out, *end = out + count * 4; d != end; d += 4, t.u += t.du) {
    const std::int64_t tx = std::clamp<std::int64_t>(t.u >> 32, 0, tw - 1);
    const std::uint8_t* texel;
    if constexpr (upright) {
      texel = texel_row + tx * 4;
    } else {
      texel = pixels + std::clamp<std::int64_t>(t.v >> 32, 0, th - 1) * stride + tx * 4;
      t.v += t.dv;
    }
    std::memcpy(d, texel, 4);
  }
  return out;
}

// True when every texel the row reads lies inside the picture, so the row needs no clamping. The texel
// coordinates are affine along the row, so its two ends bound them.
bool inside(const TexelStep& t, std::int64_t count, const engine::Image& picture) {
  std::int64_t u_end = t.u + (count - 1) * t.du, v_end = t.v + (count - 1) * t.dv;
  auto within = [](std::int64_t a, std::int64_t b, int size) {
    return std::min(a, b) >= 0 && (std::max(a, b) >> 32) < size;
  };
  return within(t.u, u_end, picture.width) && within(t.v, v_end, picture.height);
}

// The pixels k in [0, limit] of an upright row whose texel (t.u + k * du) >> 32 lies in [lo, hi]: [from, to],
// from > to when none. The bounds are guessed in floating point and settled in integers, as for edges.
[[gnu::always_inline]] inline void texels_within(const TexelStep& t, double inv_du, std::int64_t lo, std::int64_t hi,
                                                 std::int64_t limit, std::int64_t& from, std::int64_t& to) {
  const std::int64_t after_first = t.u - (lo << 32);
  const std::int64_t before_last = ((hi + 1) << 32) - 1 - t.u;
  from = 0, to = limit;
  if (t.du > 0) {
    from = first_inside(after_first, t.du, inv_du, limit + 1);
    to = last_inside(before_last, -t.du, inv_du, limit);
  } else if (t.du < 0) {
    from = first_inside(before_last, -t.du, inv_du, limit + 1);
    to = last_inside(after_first, t.du, inv_du, limit);
  } else if (after_first < 0 || before_last < 0) {
    from = 1, to = 0;
  }
}

// Narrows an upright row [first, last] to the pixels whose texels are not wholly transparent (the others
// would change nothing, in either blend mode, whatever the tint), moving t to the new first pixel; false
// when none is left.
bool trim_to_opaque(const Setup& s, TexelStep& t, std::int64_t& first, std::int64_t& last) {
  const Opaque::Row& reach = s.opaque->rows[static_cast<std::size_t>(t.v >> 32)];
  if (reach.first > reach.last) return false;
  std::int64_t from, to;
  texels_within(t, s.inv_du, reach.first, reach.last, last - first, from, to);
  if (from > to) return false;
  t.u += from * t.du;
  last = first + to;
  first += from;
  return true;
}

// Blends pixels [first, last] of a row from the texels t, tinted with the triangle's colour; `clamp`: some
// of them lie past the picture's edge, which then gives its edge texels.
[[gnu::always_inline]] inline void shade_texels(const Setup& s, std::uint8_t* row, std::int64_t first,
                                                std::int64_t last, TexelStep t, bool clamp,
                                                const engine::Image& picture, engine::Blend mode,
                                                std::uint8_t* scratch) {
  const engine::Color4 tint = s.corner[0]->color;
  const bool upright = t.dv == 0;
  if (!clamp && upright && s.opaque && !trim_to_opaque(s, t, first, last)) return;
  const std::int64_t kept = last - first + 1;
  if (!clamp && upright && s.opaque && mode == engine::Blend::normal && tint == engine::Color4{255, 255, 255, 255} &&
      s.opaque->rows[static_cast<std::size_t>(t.v >> 32)].solid) {
    // Wholly opaque texels under source over replace what is there: gathered straight into the row.
    std::uint8_t* target = row + first * 4;
    const std::uint8_t* source = fetch_row<false, true>(kept, t, picture, target);
    if (source != target) copy_pixels(target, source, static_cast<std::size_t>(kept));
    return;
  }
  using Fetch = const std::uint8_t* (*)(std::int64_t, TexelStep, const engine::Image&, std::uint8_t*);
  // By clamping and uprightness.
  static constexpr Fetch fetches[2][2] = {{fetch_row<false, false>, fetch_row<false, true>},
                                          {fetch_row<true, false>, fetch_row<true, true>}};
  const std::uint8_t* source = fetches[clamp][upright](kept, t, picture, scratch);
  blend_row(row + first * 4, source, static_cast<int>(kept), tint, mode);
}

// The few pixels at a row's end that read past the picture's side, out of line.
[[gnu::noinline]] void shade_clamped(const Setup& s, std::uint8_t* row, std::int64_t first, std::int64_t last,
                                     TexelStep t, const engine::Image& picture, engine::Blend mode,
                                     std::uint8_t* scratch) {
  shade_texels(s, row, first, last, t, true, picture, mode, scratch);
}

// One colour for the whole triangle (the usual sprite): the row's texels, or the colour alone, blended
// with the colour as tint a whole row at a time. `scratch` holds a row of pixels.
void shade_flat(const Setup& s, std::uint8_t* row, std::int64_t first, std::int64_t last, const double weight[3],
                const engine::Image* picture, engine::Blend mode, std::uint8_t* scratch) {
  const std::int64_t count = last - first + 1;
  if (!picture || s.opaque->one_colour) {
    // The colour alone, or the picture's one colour tinted as each texel would be.
    engine::Color4 c = s.corner[0]->color;
    if (picture) {
      const engine::Color4 texel = *s.opaque->one_colour;
      c = {mul(texel.r, c.r), mul(texel.g, c.g), mul(texel.b, c.b), mul(texel.a, c.a)};
    }
    blend_colour_row(row + first * 4, static_cast<int>(count), c, mode);
    return;
  }
  TexelStep t = texel_step(s, weight, *picture);
  bool clamp = !inside(t, count, *picture);
  if (clamp && t.dv == 0 && t.v >= 0 && (t.v >> 32) < picture->height) {
    // An upright row reads past the picture's sides at its ends only: those pixels clamped, the rest not.
    std::int64_t from, to;
    texels_within(t, s.inv_du, 0, picture->width - 1, count - 1, from, to);
    if (from <= to) {
      if (from > 0) shade_clamped(s, row, first, first + from - 1, t, *picture, mode, scratch);
      TexelStep tail = t;
      tail.u += (to + 1) * t.du;
      if (to < count - 1) shade_clamped(s, row, first + to + 1, last, tail, *picture, mode, scratch);
      t.u += from * t.du;
      last = first + to;
      first += from;
      clamp = false;
    }
  }
  shade_texels(s, row, first, last, t, clamp, *picture, mode, scratch);
}

void shade(const Setup& s, std::uint8_t* row, std::int64_t first, std::int64_t last, double weight[3],
           const engine::Image* picture, engine::Blend mode, std::uint8_t* scratch) {
  const engine::Vertex &a = *s.corner[0], &b = *s.corner[1], &c = *s.corner[2];
  if (a.color == b.color && b.color == c.color)
    shade_flat(s, row, first, last, weight, picture, mode, scratch);
  else
    shade_blended_colours(s, row, first, last, weight, picture, mode);
}

}  // namespace

void Rasteriser::triangle(const engine::Texture* texture, engine::Blend mode, const engine::Vertex* v[3]) {
  // Wholly transparent corners (a node faded out) change no pixel in either blend mode.
  if (v[0]->color.a == 0 && v[1]->color.a == 0 && v[2]->color.a == 0) return;
  engine::Image& out = target();
  engine::Size canvas = target_canvas();
  float sx = out.width / canvas.width, sy = out.height / canvas.height;
  float fx[3], fy[3];
  for (int i = 0; i < 3; ++i) {
    fx[i] = v[i]->position.x * sx;
    fy[i] = out.height - v[i]->position.y * sy;
  }
  float min_x = std::min({fx[0], fx[1], fx[2]}), max_x = std::max({fx[0], fx[1], fx[2]});
  float min_y = std::min({fy[0], fy[1], fy[2]}), max_y = std::max({fy[0], fy[1], fy[2]});
  if (!(max_x > clip_.x0 && min_x < clip_.x1 && max_y > clip_.y0 && min_y < clip_.y1)) return;
  if (min_x < -reach || max_x > reach || min_y < -reach || max_y > reach) return;
  std::optional<Setup> setup = prepare(v, fx, fy);
  if (!setup) return;
  const engine::Image* picture = texture ? &texture->image() : nullptr;
  if (picture) {
    set_texel_steps(*setup, *picture);
    setup->opaque = &opaque_rows(*texture);
  }
  if (scratch_.size() < static_cast<std::size_t>(out.width) * 4)
    scratch_.resize(static_cast<std::size_t>(out.width) * 4);
  int x_lo = std::max(clip_.x0, static_cast<int>(std::floor(min_x)));
  int x_hi = std::min(clip_.x1, static_cast<int>(std::ceil(max_x)));
  int y_lo = std::max(clip_.y0, static_cast<int>(std::floor(min_y)));
  int y_hi = std::min(clip_.y1, static_cast<int>(std::ceil(max_y)));
  std::int64_t w[3];
  edge_values(*setup, x_lo, y_lo, w);
  for (int y = y_lo; y < y_hi; ++y, w[0] += setup->step_y[0], w[1] += setup->step_y[1], w[2] += setup->step_y[2]) {
    std::int64_t first, last;
    if (!span(*setup, x_lo, x_hi, w, first, last)) continue;
    touched_pixels_ += static_cast<std::size_t>(last - first + 1);
    std::int64_t k = first - x_lo;
    double weight[3];
    for (int e = 0; e < 3; ++e) weight[e] = static_cast<double>(w[e] + k * setup->step_x[e]) * setup->inv_area;
    shade(*setup, out.row(y), first, last, weight, picture, mode, scratch_.data());
  }
}

// Whether the first two triangles of a draw make an upright quad reaching past the frame's four sides, of a
// picture whose texels are all opaque (or a colour) drawn over with an opaque tint: then every pixel's new
// value is the quad's own, whatever was there. The two triangles must split the quad along a diagonal.
bool Rasteriser::covers_frame(const engine::Texture* texture, engine::Blend blend,
                              std::span<const engine::Vertex> vertices, std::span<const std::uint16_t> indices) {
  if (picture_ || blend != engine::Blend::normal || indices.size() < 6 || clip_.x0 > 0 || clip_.y0 > 0 ||
      clip_.x1 < frame_.width || clip_.y1 < frame_.height)
    return false;
  const float sx = frame_.width / canvas_.width, sy = frame_.height / canvas_.height;
  const std::int64_t right = std::int64_t{frame_.width} * sub, bottom = std::int64_t{frame_.height} * sub;
  int corner_of[6];  // 0 to 3: which frame corner (left or right, top or bottom) each index lies beyond
  std::int64_t side_x[2] = {0, 0}, side_y[2] = {0, 0};
  bool seen_x[2] = {false, false}, seen_y[2] = {false, false};
  for (int k = 0; k < 6; ++k) {
    if (indices[k] >= vertices.size()) return false;
    const engine::Vertex& v = vertices[indices[k]];
    if (v.color.a != 255 || !(v.color == vertices[indices[0]].color)) return false;
    const float fx = v.position.x * sx, fy = frame_.height - v.position.y * sy;
    if (!(std::fabs(fx) < reach && std::fabs(fy) < reach)) return false;
    const std::int64_t x = std::llround(fx * sub), y = std::llround(fy * sub);
    const bool left = x <= 0, top = y <= 0;
    if (left == (x >= right) || top == (y >= bottom)) return false;
    corner_of[k] = (left ? 0 : 1) + (top ? 0 : 2);
    // Upright: the corners on each side share that side's coordinate.
    const int h = left ? 0 : 1, v_side = top ? 0 : 1;
    if ((seen_x[h] && side_x[h] != x) || (seen_y[v_side] && side_y[v_side] != y)) return false;
    side_x[h] = x, side_y[v_side] = y, seen_x[h] = seen_y[v_side] = true;
  }
  // Each triangle takes three different corners; those they share are opposite corners (sum 3).
  auto corners = [&](int t) { return 1 << corner_of[t] | 1 << corner_of[t + 1] | 1 << corner_of[t + 2]; };
  const int first = corners(0), second = corners(3), shared = first & second;
  if (std::popcount(static_cast<unsigned>(first)) != 3 || std::popcount(static_cast<unsigned>(second)) != 3 ||
      (shared != 0b1001 && shared != 0b0110))
    return false;
  return !texture || opaque_rows(*texture).solid;
}

bool Rasteriser::begin_picture(int width, int height, engine::Color4 clear) {
  if (picture_ || width <= 0 || height <= 0) return false;
  clear_now();
  picture_.emplace(width, height, clear);
  reset_clip();
  batch_open_ = false;
  return true;
}

engine::Image Rasteriser::end_picture() {
  if (!picture_) return {};
  engine::Image done = std::move(*picture_);
  picture_.reset();
  set_clip(clip_rect_);
  batch_open_ = false;
  return done;
}

}  // namespace software
