/*
 * Stores tables as aligned blocks in one binary file and reads them back through a read-only
 * memory map. WriteTableFile lays out a header, one entry per block (id, fingerprint, checksum,
 * offset, size), then each block at a 64-byte boundary, writing a uniquely named temporary file
 * that is then renamed over the target. TableFileReader maps the file, checks the header and keeps
 * the entries whose ranges lie inside the map. Find hands out a span into that map only when id,
 * fingerprint, size and checksum all match, so the span is usable only while the reader's map
 * lives.
 */
#include "search/table_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

namespace vx::search {
namespace {

constexpr char kMagic[8] = {'V', 'X', '4', 'T', 'A', 'B', 'L', '\n'};
constexpr std::uint32_t kFormat = 1;
constexpr std::size_t kAlign = 64;

struct FileHeader {
    char magic[8];
    std::uint32_t format;
    std::uint32_t count;
};
struct FileEntry {
    std::uint32_t id;
    std::uint32_t reserved;
    std::uint64_t fingerprint, checksum, offset, size;
};

// Rounds up to a multiple of 64: 100 gives 128, and 128 stays 128.
std::size_t Aligned(std::size_t n) { return (n + kAlign - 1) / kAlign * kAlign; }

}  // namespace

// Full 32-byte chunks feed four 64-bit lanes, the tail bytes are folded one at a time into a value
// seeded with the length, and the lanes are mixed in last. With 70 bytes, two chunks go to the
// lanes and 6 bytes to the tail.
std::uint64_t BlockChecksum(std::span<const std::uint8_t> bytes) {
    std::array<std::uint64_t, 4> lane{0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull, 0xD6E8FEB86659FD93ull};
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    for (; i + 32 <= n; i += 32)
        for (std::size_t k = 0; k < 4; ++k) {
            std::uint64_t v;
            // memcpy avoids unaligned reads, and the result follows the host's byte order.
            std::memcpy(&v, bytes.data() + i + 8 * k, 8);
            lane[k] = (lane[k] ^ v) * 0x100000001B3ull;
            lane[k] ^= lane[k] >> 29;
        }
    std::uint64_t h = n;
    for (; i < n; ++i) h = (h ^ bytes[i]) * 0x100000001B3ull;
    for (std::uint64_t l : lane) {
        h = (h ^ l) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 31;
    }
    return h;
}

MappedFile::MappedFile(const std::filesystem::path& file) {
    if (file.empty()) return;
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    // Only a regular, non-empty file is mapped, since mmap of length 0 fails. Otherwise the map
    // stays empty.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        void* p = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        // The mapping stays valid after the descriptor is closed below.
        if (p != MAP_FAILED) {
            data_ = static_cast<const std::uint8_t*>(p);
            size_ = static_cast<std::size_t>(st.st_size);
        }
    }
    ::close(fd);
}

MappedFile::~MappedFile() {
    if (data_) ::munmap(const_cast<std::uint8_t*>(data_), size_);
}

TableFileReader::TableFileReader(const std::filesystem::path& file) {
    auto map = std::make_shared<MappedFile>(file);
    FileHeader h{};
    if (map->size() < sizeof h) return;
    std::memcpy(&h, map->data(), sizeof h);
    // Capping count bounds the entry table that the next check and the loop read.
    if (std::memcmp(h.magic, kMagic, 8) != 0 || h.format != kFormat || h.count > 1000) return;
    if (map->size() < sizeof h + h.count * sizeof(FileEntry)) return;
    for (std::uint32_t k = 0; k < h.count; ++k) {
        FileEntry e{};
        std::memcpy(&e, map->data() + sizeof h + k * sizeof e, sizeof e);
        // A misaligned or out-of-range entry is skipped rather than rejecting the file. Comparing
        // size against size minus offset avoids overflowing offset plus size.
        if (e.offset % kAlign != 0 || e.offset > map->size() || e.size > map->size() - e.offset) continue;
        entries_.push_back(Entry{e.id, e.fingerprint, e.checksum, {map->data() + e.offset, static_cast<std::size_t>(e.size)}});
    }
    map_ = std::move(map);
}

std::optional<std::span<const std::uint8_t>> TableFileReader::Find(std::uint32_t id, std::uint64_t fingerprint,
                                                                   std::size_t size) const {
    for (const Entry& e : entries_)
        if (e.id == id) {
            // The first entry with this id decides: a mismatch returns nothing even if a later
            // entry has the same id. The checksum is recomputed on every call.
            if (e.fingerprint != fingerprint || e.bytes.size() != size || BlockChecksum(e.bytes) != e.checksum)
                return std::nullopt;
            return e.bytes;
        }
    return std::nullopt;
}

bool WriteTableFile(const std::filesystem::path& file, const std::vector<TableBlock>& blocks) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::random_device rd;
    const auto temp = file.parent_path() / (file.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
                                            std::to_string(rd()));
    // "x" fails if the name already exists, so two writers never share a temporary file.
    std::FILE* out = std::fopen(temp.c_str(), "wbx");
    if (!out) return false;
    FileHeader h{};
    std::memcpy(h.magic, kMagic, 8);
    h.format = kFormat;
    h.count = static_cast<std::uint32_t>(blocks.size());
    std::vector<FileEntry> entries;
    // Blocks start after the header (16 bytes) and 40-byte entries: with three blocks, 136 rounds
    // to 192, and a 100-byte first block puts the next one at 320.
    std::size_t at = Aligned(sizeof h + blocks.size() * sizeof(FileEntry));
    for (const TableBlock& b : blocks) {
        entries.push_back(FileEntry{b.id, 0, b.fingerprint, BlockChecksum(b.bytes), at, b.bytes.size()});
        at = Aligned(at + b.bytes.size());
    }
    bool ok = std::fwrite(&h, sizeof h, 1, out) == 1 &&
              std::fwrite(entries.data(), sizeof(FileEntry), entries.size(), out) == entries.size();
    std::size_t written = sizeof h + entries.size() * sizeof(FileEntry);
    static constexpr std::array<std::uint8_t, kAlign> kZeros{};
    for (std::size_t k = 0; ok && k < blocks.size(); ++k) {
        // The zero padding is at most 63 bytes, which fits in kZeros.
        const std::size_t pad = static_cast<std::size_t>(entries[k].offset) - written;
        ok = std::fwrite(kZeros.data(), 1, pad, out) == pad &&
             std::fwrite(blocks[k].bytes.data(), 1, blocks[k].bytes.size(), out) == blocks[k].bytes.size();
        written += pad + blocks[k].bytes.size();
    }
    // fclose runs even after a failed write, so the file is always closed before it is removed.
    ok = std::fclose(out) == 0 && ok;
    if (ok) std::filesystem::rename(temp, file, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace vx::search
