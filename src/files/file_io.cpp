#include "files/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#define VX_HAVE_FSYNC 1
#endif

namespace vx {

namespace fs = std::filesystem;

FileStatus ReadFileHead(const fs::path& path, std::size_t maxBytes, std::string& out) {
    out.clear();
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (st.type() == fs::file_type::not_found) return FileStatus::NotFound;
    if (ec || st.type() == fs::file_type::directory) return FileStatus::ReadFailed;
    std::FILE* f = std::fopen(path.string().c_str(), "rb");
    if (f == nullptr) return errno == ENOENT ? FileStatus::NotFound : FileStatus::ReadFailed;
    char chunk[8192];
    while (out.size() < maxBytes) {
        const std::size_t want = std::min(sizeof chunk, maxBytes - out.size());
        const std::size_t got = std::fread(chunk, 1, want, f);
        out.append(chunk, got);
        if (got < want) break;
    }
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        out.clear();
        return FileStatus::ReadFailed;
    }
    return FileStatus::Ok;
}

namespace {

// Creates a new file beside `path` that no other writer uses ("x": never an existing one).
std::FILE* CreateTemporaryBeside(const fs::path& path, fs::path& tmp) {
    std::random_device rd;
    for (int attempt = 0; attempt < 8; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%08x.tmp", static_cast<unsigned>(rd()));
        tmp = path;
        tmp += suffix;
        std::FILE* f = std::fopen(tmp.string().c_str(), "wbx");
        if (f != nullptr) return f;
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view content) {
    std::error_code ec;
    // Renaming over a directory would fail anyway; refuse before creating anything.
    if (fs::is_directory(path, ec)) return false;
    fs::path tmp;
    std::FILE* f = CreateTemporaryBeside(path, tmp);
    if (f == nullptr) return false;
    bool good = std::fwrite(content.data(), 1, content.size(), f) == content.size();
    good = std::fflush(f) == 0 && good;
#ifdef VX_HAVE_FSYNC
    good = ::fsync(::fileno(f)) == 0 && good;
#endif
    good = std::fclose(f) == 0 && good;
    if (good) {
        fs::rename(tmp, path, ec);
        good = !ec;
    }
    if (!good) fs::remove(tmp, ec);
    return good;
}

}  // namespace vx
