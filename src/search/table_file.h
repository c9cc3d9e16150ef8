// The short solver's table cache: a file of named byte blocks, each with its size, the fingerprint
// of the layout it was built for and a checksum, mapped read-only. Only a regular file is opened
// (without blocking: a FIFO in its place is never waited on); a block whose size, fingerprint or
// checksum does not match is not used, and its owner builds it again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace vx::search {

// A table of T: either built (owned) or a view of a block of the mapped cache file. Immutable once
// set up; copying it is not allowed (the views would outlive nothing, but copies waste memory).
template <typename T>
class Table {
public:
    Table() = default;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    Table(Table&&) = default;
    Table& operator=(Table&&) = default;

    void Own(std::vector<T> v) {
        own_ = std::move(v);
        data_ = own_.data();
        size_ = own_.size();
    }
    // A view of `bytes`, which the mapping keeps alive (its size a multiple of T's, 8-aligned).
    void View(std::span<const std::uint8_t> bytes) {
        own_.clear();
        data_ = reinterpret_cast<const T*>(bytes.data());
        size_ = bytes.size() / sizeof(T);
    }
    const T& operator[](std::size_t i) const { return data_[i]; }
    const T* data() const { return data_; }
    std::size_t size() const { return size_; }
    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(data_), size_ * sizeof(T)};
    }

private:
    std::vector<T> own_;
    const T* data_ = nullptr;
    std::size_t size_ = 0;
};

// One block of the file: its id, the fingerprint of what it was built from, its bytes.
struct TableBlock {
    std::uint32_t id = 0;
    std::uint64_t fingerprint = 0;
    std::span<const std::uint8_t> bytes;
};

// A read-only mapping of a regular file (nothing for anything else, or on any error).
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& file);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }

private:
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

// The blocks of a mapped cache file. Find checks a block's size, fingerprint and checksum.
class TableFileReader {
public:
    // Empty (every Find fails) when the path is empty, not a regular file, or its header is damaged.
    explicit TableFileReader(const std::filesystem::path& file);
    std::optional<std::span<const std::uint8_t>> Find(std::uint32_t id, std::uint64_t fingerprint,
                                                      std::size_t size) const;
    // Keeps the mapping alive for tables that view it.
    std::shared_ptr<const MappedFile> Mapping() const { return map_; }

private:
    struct Entry {
        std::uint32_t id;
        std::uint64_t fingerprint, checksum;
        std::span<const std::uint8_t> bytes;
    };
    std::shared_ptr<const MappedFile> map_;
    std::vector<Entry> entries_;
};

// Writes the blocks to `file` through a temporary file beside it, renamed over it (a reader sees
// the old file or the new one, never half of one; a FIFO or anything else in its place is replaced).
// False when it could not be written (the cache is then simply not there next time).
bool WriteTableFile(const std::filesystem::path& file, const std::vector<TableBlock>& blocks);

// The checksum of a block: four 64-bit lanes, cheap enough to check every block on every start.
std::uint64_t BlockChecksum(std::span<const std::uint8_t> bytes);

}  // namespace vx::search
