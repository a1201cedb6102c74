#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Reads a whole file; on failure gives nullopt and the reason (no_such_file_or_directory when missing).
std::optional<std::string> read_file(const std::filesystem::path& path, std::error_code& error);

// The temporary file that write_file_durably fills before renaming it over path.
std::filesystem::path temporary_path(const std::filesystem::path& path);

// Replaces the file so that it holds its old or its new contents whenever the process dies: writes a
// temporary file beside it, syncs it to disk, renames it over the old file and syncs the folder.
// Creates missing folders. Gives the reason of a failure, or an empty error code.
std::error_code write_file_durably(const std::filesystem::path& path, std::string_view contents);

}  // namespace engine
