// Renders posed skeletons over scene pictures to PNG, for reviewing the rigs by eye.
// rig_shots SHOTS.json ASSET_DIR OUT_DIR writes OUT_DIR/NAME.svg and, through rsvg-convert, NAME.png for
// every shot. A shot lists layers back to front: pictures placed like sprites (anchor, scale) and
// skeletons posed by the engine's runtime at a time of an animation, with slot alphas set as a game
// would. Each quad becomes the atlas page clipped to its region and mapped onto the quad.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/renderer.h"
#include "engine/skeleton/skeleton_cache.h"
#include "engine/skeleton/skeleton_node.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::string base64(const std::string& bytes) {
  static constexpr char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    uint32_t v = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
    for (int s = 18; s >= 0; s -= 6) out += digits[(v >> s) & 63];
  }
  if (size_t rest = bytes.size() - i; rest > 0) {
    uint32_t v = uint8_t(bytes[i]) << 16 | (rest == 2 ? uint8_t(bytes[i + 1]) << 8 : 0);
    out += digits[(v >> 18) & 63];
    out += digits[(v >> 12) & 63];
    out += rest == 2 ? digits[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// PNG width and height from the IHDR chunk.
std::array<int, 2> png_size(const std::string& bytes) {
  auto word = [&](size_t at) {
    return (uint8_t(bytes[at]) << 24) | (uint8_t(bytes[at + 1]) << 16) | (uint8_t(bytes[at + 2]) << 8) |
           uint8_t(bytes[at + 3]);
  };
  if (bytes.size() < 24) throw std::runtime_error("not a PNG");
  return {static_cast<int>(word(16)), static_cast<int>(word(20))};
}

// The images of one shot, each embedded once and drawn through <use>.
class Images {
 public:
  // The id of the image of `path` and its pixel size.
  std::pair<std::string, std::array<int, 2>> get(const fs::path& path) {
    auto it = ids_.find(path.string());
    if (it != ids_.end()) return it->second;
    std::string bytes = read_bytes(path);
    auto size = png_size(bytes);
    std::string id = "image" + std::to_string(ids_.size());
    defs_ << "<image id=\"" << id << "\" width=\"" << size[0] << "\" height=\"" << size[1]
          << "\" href=\"data:image/png;base64," << base64(bytes) << "\"/>";
    return ids_[path.string()] = {id, size};
  }
  std::string defs() const { return defs_.str(); }

 private:
  std::map<std::string, std::pair<std::string, std::array<int, 2>>> ids_;
  std::ostringstream defs_;
};

struct Canvas {
  float width, height;
  // Canvas coordinates (y up) to SVG coordinates (y down).
  engine::Affine flip() const { return {1, 0, 0, -1, 0, height}; }
};

void matrix(std::ostream& out, const engine::Affine& m) {
  out << "matrix(" << m.a << ' ' << m.b << ' ' << m.c << ' ' << m.d << ' ' << m.tx << ' ' << m.ty << ')';
}

void picture(const json& layer, const fs::path& assets, const Canvas& canvas, Images& images, std::ostream& out) {
  auto [id, size] = images.get(assets / layer.at("picture").get<std::string>());
  float sx = layer.value("sx", 1.0f), sy = layer.value("sy", 1.0f);
  float ax = layer.value("ax", 0.5f), ay = layer.value("ay", 0.5f);
  float x = layer.at("x"), y = layer.at("y");
  // The picture's top-left corner, y down, scaled about its anchor.
  out << "<g transform=\"translate(" << x << ' ' << canvas.height - y << ") scale(" << sx << ' ' << sy
      << ")\"><use href=\"#" << id << "\" x=\"" << -ax * size[0] << "\" y=\"" << -(1 - ay) * size[1] << "\"/></g>";
}

std::shared_ptr<engine::Skeleton> posed(const json& layer, const fs::path& assets) {
  std::string name = layer.at("skeleton");
  auto data = engine::load_skeleton((assets / (name + ".json")).string(), (assets / (name + ".atlas")).string());
  if (!data) throw std::runtime_error("skeleton " + name + " does not load");
  auto node = engine::Skeleton::create(data);
  node->set_position(layer.at("x"), layer.at("y"));
  node->set_scale(layer.value("sx", 1.0f), layer.value("sy", 1.0f));
  node->set_rotation(layer.value("rotation", 0.0f));
  if (layer.contains("animation")) node->set_animation(0, layer["animation"].get<std::string>(), true);
  node->update(layer.value("time", 0.0f));
  json alphas = layer.value("alpha", json::object());
  for (auto& [slot, alpha] : alphas.items()) node->set_slot_alpha(slot, alpha);
  return node;
}

// The corner of a quad next to its first corner that is not its second: the quads are parallelograms,
// whatever order the corners come in.
int third_corner(const engine::Vertex* q) {
  engine::Vec2 a = q[0].position + q[3].position, b = q[1].position + q[2].position;
  return a.distance(b) < 0.01f ? 2 : 3;
}

// The transform from a page's pixels (y down) to SVG coordinates that puts quad `q` where it belongs.
engine::Affine quad_transform(const engine::Vertex* q, std::array<int, 2> page, const Canvas& canvas) {
  int k = third_corner(q);
  auto pixel = [&](int i) { return engine::Vec2{q[i].uv.x * page[0], q[i].uv.y * page[1]}; };
  engine::Affine flip = canvas.flip();
  engine::Vec2 p0 = flip.apply(q[0].position), p1 = flip.apply(q[1].position), pk = flip.apply(q[k].position);
  engine::Vec2 s0 = pixel(0), s1 = pixel(1), sk = pixel(k);
  engine::Affine from_page{s1.x - s0.x, s1.y - s0.y, sk.x - s0.x, sk.y - s0.y, s0.x, s0.y};
  engine::Affine to_svg{p1.x - p0.x, p1.y - p0.y, pk.x - p0.x, pk.y - p0.y, p0.x, p0.y};
  return to_svg * from_page.inverse();
}

// A filter that multiplies the picture's colours by the slot's, as the engine does; none for white.
std::string tint(engine::Color4 c, std::ostream& out, const std::string& id) {
  if (c.r == 255 && c.g == 255 && c.b == 255) return {};
  out << "<filter id=\"tint_" << id << "\"><feColorMatrix type=\"matrix\" values=\"" << c.r / 255.0f << " 0 0 0 0 0 "
      << c.g / 255.0f << " 0 0 0 0 0 " << c.b / 255.0f << " 0 0 0 0 0 1 0\"/></filter>";
  return " filter=\"url(#tint_" + id + ")\"";
}

void skeleton(const json& layer, const fs::path& assets, const Canvas& canvas, Images& images, std::ostream& out,
              int& clips) {
  auto node = posed(layer, assets);
  engine::SkeletonMesh mesh;
  node->pose()->build(node->node_to_parent(), {1, 1, 1, 1}, mesh);
  const auto& pages = node->data()->pages;
  for (const engine::QuadBatch& batch : mesh.batches) {
    auto [id, size] = images.get(pages[static_cast<size_t>(batch.page)].file);
    for (size_t q = batch.first_quad; q < batch.first_quad + batch.quads; ++q) {
      const engine::Vertex* v = &mesh.vertices[q * 4];
      int far = 5 - third_corner(v);  // the corner opposite the first
      float x0 = std::min(v[0].uv.x, v[far].uv.x) * size[0], x1 = std::max(v[0].uv.x, v[far].uv.x) * size[0];
      float y0 = std::min(v[0].uv.y, v[far].uv.y) * size[1], y1 = std::max(v[0].uv.y, v[far].uv.y) * size[1];
      std::string clip = "quad" + std::to_string(clips++);
      std::string filter = tint(v[0].color, out, clip);
      out << "<g transform=\"";
      matrix(out, quad_transform(v, size, canvas));
      out << "\" opacity=\"" << v[0].color.a / 255.0f << "\"" << filter << ">";
      out << "<clipPath id=\"" << clip << "\"><rect x=\"" << x0 << "\" y=\"" << y0 << "\" width=\"" << x1 - x0
          << "\" height=\"" << y1 - y0 << "\"/></clipPath><use href=\"#" << id << "\" clip-path=\"url(#" << clip
          << ")\"/></g>";
    }
  }
}

void render(const json& shot, const fs::path& assets, const fs::path& out_dir) {
  Canvas canvas{shot.value("width", 1024.0f), shot.value("height", 768.0f)};
  Images images;
  std::ostringstream body;
  int clips = 0;
  for (const json& layer : shot.at("layers")) {
    if (layer.contains("picture"))
      picture(layer, assets, canvas, images, body);
    else
      skeleton(layer, assets, canvas, images, body, clips);
  }
  std::string name = shot.at("name");
  fs::path svg = out_dir / (name + ".svg");
  std::ofstream(svg) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << canvas.width << "\" height=\""
                     << canvas.height << "\"><defs>" << images.defs()
                     << "</defs><rect width=\"100%\" height=\"100%\" fill=\""
                     << shot.value("background", std::string("#ffffff")) << "\"/>" << body.str() << "</svg>";
  std::string command = "rsvg-convert -o '" + (out_dir / (name + ".png")).string() + "' '" + svg.string() + "'";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("rsvg-convert failed on " + svg.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: rig_shots SHOTS.json ASSET_DIR OUT_DIR\n";
    return 2;
  }
  try {
    json shots = json::parse(read_bytes(argv[1]));
    fs::create_directories(argv[3]);
    for (const json& shot : shots) render(shot, argv[2], argv[3]);
  } catch (const std::exception& e) {
    std::cerr << "rig_shots: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
