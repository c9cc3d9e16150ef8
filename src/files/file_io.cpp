#include "files/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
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
    if (st.type() != fs::file_type::regular) return FileStatus::NotRegular;
#ifdef VX_HAVE_FSYNC
    // Opened without waiting (a FIFO put there after the look above would block an ordinary
    // open until some writer came), then checked again on the open file itself.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? FileStatus::NotFound : FileStatus::ReadFailed;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return FileStatus::NotRegular;
    }
    std::FILE* f = ::fdopen(fd, "rb");
    if (f == nullptr) {
        ::close(fd);
        return FileStatus::ReadFailed;
    }
#else
    std::FILE* f = std::fopen(path.string().c_str(), "rb");
    if (f == nullptr) return errno == ENOENT ? FileStatus::NotFound : FileStatus::ReadFailed;
#endif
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
    // Renaming over a directory would fail anyway, and a FIFO or a device is not ours to
    // replace; refuse before creating anything.
    const fs::file_status existing = fs::symlink_status(path, ec);
    if (!ec && existing.type() != fs::file_type::not_found && existing.type() != fs::file_type::regular &&
        existing.type() != fs::file_type::symlink)
        return false;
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
