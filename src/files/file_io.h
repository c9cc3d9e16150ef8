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
    NotRegular,   // something that is no regular file (a FIFO, a device) stands under the name
    Damaged,      // the file was read but its contents are no valid file of its kind
    WriteFailed,  // the new contents could not be written; the old file is untouched
};

// The outcome of a file operation; `message` is the Japanese text the window shows when
// the status is not Ok (empty otherwise).
struct FileResult {
    FileStatus status = FileStatus::Ok;
    std::string message;
    std::string english;  // the same for the command-line tool (set where it reads files)
    bool ok() const { return status == FileStatus::Ok; }
};

// Reads at most `maxBytes` bytes from the start of the file into `out`. Only a regular file is
// read: a FIFO or a device is NotRegular at once, never waited on.
FileStatus ReadFileHead(const std::filesystem::path& path, std::size_t maxBytes, std::string& out);

// Replaces the file with `content`: writes a temporary file in the same directory, flushes
// it to the disk, then renames it over the target. If any step fails the temporary file is
// removed, the target keeps its previous contents (or stays absent), and false is returned.
// Something that is no regular file under the name (a directory, a FIFO, a device) is left
// alone: false.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

}  // namespace vx
