// Whole-file reads and writes that never lose the previous file and report every failure.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace vx {

enum class FileStatus {
    Ok,
    NotFound,     // there is no such file
    ReadFailed,   // the file exists but could not be read
    WriteFailed,  // the new contents could not be written; the old file is untouched
};

// The outcome of a file operation; `message` is the Japanese text the window shows when
// the status is not Ok (empty otherwise).
struct FileResult {
    FileStatus status = FileStatus::Ok;
    std::string message;
    bool ok() const { return status == FileStatus::Ok; }
};

// Reads at most `maxBytes` bytes from the start of the file into `out`.
FileStatus ReadFileHead(const std::filesystem::path& path, std::size_t maxBytes, std::string& out);

// Replaces the file with `content`: writes a temporary file in the same directory, flushes
// it to the disk, then renames it over the target. If any step fails the temporary file is
// removed, the target keeps its previous contents (or stays absent), and false is returned.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

}  // namespace vx
