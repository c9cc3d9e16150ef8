// A fresh directory for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace vx::testing {

class TempDir {
public:
    TempDir() {
        std::random_device rd;
        // The name joins two random_device draws under the system temp directory, so tests running
        // at the same time do not share a directory.
        path_ = std::filesystem::temp_directory_path() / ("vx_files_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The owner gets full rights back first so remove_all can enter and delete the tree. Both
        // calls use the error_code overloads, so the destructor does not throw when this fails.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    // Every name in the directory.
    std::size_t Count() const {
        std::size_t n = 0;
        // Counts only the top level, so files and subdirectories count one each.
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(path_)) ++n;
        return n;
    }

private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::filesystem::path& p, std::string_view bytes) {
    // The unnamed stream is closed at the end of the statement, so the bytes are on disk before
    // the next line runs.
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    // Reads the whole file as bytes; a file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace vx::testing
