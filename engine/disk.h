#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

// Reads a whole file; on failure gives nullopt and the reason (no_such_file_or_directory when missing).
std::optional<std::string> read_file(const std::filesystem::path& path, std::error_code& error);
// The same, as bytes.
std::optional<std::vector<std::uint8_t>> read_file_bytes(const std::filesystem::path& path, std::error_code& error);

// Replaces the file so that it holds its old or its new contents whenever the process dies: writes a
// temporary file of a fresh name beside it (NAME.tmp-XXXXXX), syncs it to disk, renames it over the old
// file and syncs the folder. Creates missing folders. Gives the reason of a failure, or an empty error
// code; a failed write leaves no temporary file.
std::error_code write_file_durably(const std::filesystem::path& path, std::string_view contents);

// Whether a file name is one of the temporary files write_file_durably makes for `path`.
bool is_temporary_of(const std::filesystem::path& path, const std::filesystem::path& candidate);
// Removes the temporary files that killed writes of `path` left behind; gives how many.
int remove_temporaries(const std::filesystem::path& path);

// Keeps the file at `path` under the name `copy` too (replacing an older copy): a hard link where the
// file system has them, else a durable copy of `bytes` when given. Gives the reason of a failure.
std::error_code keep_copy(const std::filesystem::path& path, const std::filesystem::path& copy,
                          const std::optional<std::string>& bytes);

}  // namespace engine
