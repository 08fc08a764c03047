/*
 * Reads SQLite's write-ahead log as raw bytes and counts the frames that end a commit, without
 * opening the database.
 */
#include "tests/support/store_commits.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace testing_support {

namespace {

// The caller makes sure that four bytes exist from `at`. The bytes 0, 0, 16, 0 give 4096.
std::uint32_t BigEndian(const std::vector<unsigned char>& bytes, size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | static_cast<std::uint32_t>(bytes[at + 3]);
}

}  // namespace

int StoreCommits(const std::string& dataDir) {
    std::ifstream in(dataDir + "/prefs.db-wal", std::ios::binary);
    std::vector<unsigned char> wal((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    constexpr size_t kHeader = 32, kFrameHeader = 24;
    // A log that is absent reads as empty and counts as no commits.
    if (wal.size() < kHeader) return 0;
    const std::uint32_t pageSize = BigEndian(wal, 8);
    const std::uint32_t salt1 = BigEndian(wal, 16), salt2 = BigEndian(wal, 20);
    if (pageSize == 0) return 0;
    int commits = 0;
    // With 4096-byte pages, frames start at 32, 4152, 8272; a frame cut short at the end is not
    // counted.
    for (size_t at = kHeader; at + kFrameHeader + pageSize <= wal.size(); at += kFrameHeader + pageSize) {
        // Frames of an earlier generation (left behind a reset log) carry other salts.
        if (BigEndian(wal, at + 8) != salt1 || BigEndian(wal, at + 12) != salt2) break;
        if (BigEndian(wal, at + 4) != 0) ++commits;  // the database size after a commit frame
    }
    return commits;
}

}  // namespace testing_support
