/*
 * Turns asset names into paths under one folder and picks the default folders for assets and user
 * data. Asset lookups go through resolve, which gives an empty path for a refused name; full_path
 * and read report that as an error, while exists stays silent. The constructor makes the asset
 * folder absolute and normal, because resolve compares paths part by part without asking the file
 * system.
 */
#include "engine/files.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "engine/disk.h"
#include "engine/trace.h"

namespace engine {
namespace {

std::filesystem::path absolute_normal(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path normal = std::filesystem::absolute(path, error).lexically_normal();
  if (error) normal = path.lexically_normal();
  // A path such as /data/assets/ ends in an empty part, which parent_path drops; with it, inside
  // would fail for the files in that folder.
  return normal.has_filename() ? normal : normal.parent_path();
}

// Both paths absolute and normal, the folder without a trailing separator.
bool inside(const std::filesystem::path& path, const std::filesystem::path& folder) {
  // Compares whole parts, not characters: /data/assets2/a.png is outside /data/assets. The folder
  // itself counts as inside, since all its parts match.
  return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

std::string_view variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string home_from_password_file() {
  const passwd* entry = ::getpwuid(::getuid());
  return entry && entry->pw_dir ? entry->pw_dir : "";
}

}  // namespace

Files::Files(std::filesystem::path asset_folder, std::filesystem::path writable_folder)
    : asset_folder_(absolute_normal(asset_folder)), writable_folder_(std::move(writable_folder)) {}

std::filesystem::path Files::resolve(std::string_view name) const {
  if (name.empty()) return {};
  std::filesystem::path given(name);
  std::filesystem::path full = (given.is_absolute() ? given : asset_folder_ / given).lexically_normal();
  // A relative name with a .. part is refused even if it would end up inside, as in a/../b.png; an
  // absolute path is judged only by where it lands after normalising.
  bool climbs =
      given.is_relative() && std::any_of(given.begin(), given.end(), [](const auto& part) { return part == ".."; });
  if (climbs || !inside(full, asset_folder_)) return {};
  return full;
}

std::string Files::full_path(std::string_view name) const {
  std::filesystem::path full = resolve(name);
  if (full.empty()) engine::error("asset name \"" + std::string(name) + "\" is not inside the asset folder");
  return full.string();
}

bool Files::exists(std::string_view name) const {
  std::filesystem::path full = resolve(name);
  std::error_code error;
  return !full.empty() && std::filesystem::is_regular_file(full, error);
}

std::optional<std::vector<std::uint8_t>> Files::read(std::string_view name) const {
  std::string full = full_path(name);
  // full_path has already reported the refused name, so a second error line is avoided here.
  if (full.empty()) return std::nullopt;
  std::error_code error;
  std::optional<std::vector<std::uint8_t>> bytes = read_file_bytes(full, error);
  if (!bytes) engine::error("cannot read asset " + full + ": " + error.message());
  return bytes;
}

std::filesystem::path Files::asset_folder_for(const std::filesystem::path& program) {
  std::error_code ignored;
  std::filesystem::path installed = (program.parent_path() / FERNHOLLOW_INSTALLED_ASSETS).lexically_normal();
  // The manifest is written last by the asset build and installed with the assets: its presence marks a
  // complete folder, not a stray directory of the same name.
  if (std::filesystem::is_regular_file(installed / "manifest.txt", ignored)) return installed;
  return FERNHOLLOW_ASSET_DIR;
}

std::filesystem::path Files::default_asset_folder() {
  std::error_code failed;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
  return asset_folder_for(failed ? std::filesystem::path() : program);
}

std::filesystem::path Files::default_writable_folder() {
  std::string home(variable("HOME"));
  if (home.empty()) home = home_from_password_file();
  return writable_folder_for(variable("XDG_DATA_HOME"), home);
}

std::filesystem::path Files::writable_folder_for(std::string_view xdg_data_home, std::string_view home) {
  std::filesystem::path xdg(xdg_data_home), base(home);
  // is_absolute is false for an empty path too, so unset, empty and relative values all fall
  // through; with neither value usable, the result is .fernhollow, relative to the current
  // directory.
  if (xdg.is_absolute()) return xdg / "fernhollow";
  if (base.is_absolute()) return base / ".local" / "share" / "fernhollow";
  return std::filesystem::path(".fernhollow");
}

}  // namespace engine
