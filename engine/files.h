#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The packaged asset folder, read by asset name, and the folder the program may write to.
class Files {
 public:
  Files(std::filesystem::path asset_folder, std::filesystem::path writable_folder);

  const std::filesystem::path& asset_folder() const { return asset_folder_; }
  const std::filesystem::path& writable_folder() const { return writable_folder_; }
  void set_writable_folder(std::filesystem::path folder) { writable_folder_ = std::move(folder); }

  // The full path of an asset: a relative name under the asset folder, or an absolute path inside it.
  // Names that would leave the folder ("..", outside absolute paths) or are empty give "" and one error.
  std::string full_path(std::string_view name) const;
  // True when the asset is a regular file; no error line when it is not.
  bool exists(std::string_view name) const;
  // The bytes of an asset; nullopt and one error line naming it when it cannot be read.
  std::optional<std::vector<std::uint8_t>> read(std::string_view name) const;

  // Where the packaged assets are: the installed copy beside the running program (<prefix>/share/fernhollow
  // next to <prefix>/bin), else the build tree's asset folder.
  static std::filesystem::path default_asset_folder();
  // The same rule for a given program path.
  static std::filesystem::path asset_folder_for(const std::filesystem::path& program);

  // The per-user data folder: $XDG_DATA_HOME/fernhollow, else $HOME/.local/share/fernhollow.
  static std::filesystem::path default_writable_folder();
  // The same rule on given variable values (empty or relative ones are ignored, as XDG says).
  static std::filesystem::path writable_folder_for(std::string_view xdg_data_home, std::string_view home);

 private:
  std::filesystem::path resolve(std::string_view name) const;

  std::filesystem::path asset_folder_;
  std::filesystem::path writable_folder_;
};

}  // namespace engine
