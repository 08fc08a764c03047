#include "engine/core/wal_check.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {
namespace {

constexpr size_t kHeaderBytes = 32;
constexpr size_t kFrameHeaderBytes = 24;
constexpr uint32_t kMagicLittleEndian = 0x377f0682;
constexpr uint32_t kMagicBigEndian = 0x377f0683;

uint32_t ReadBigEndian(const unsigned char* bytes) {
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | uint32_t{bytes[3]};
}

uint32_t ReadWord(const unsigned char* bytes, bool bigEndian) {
    if (bigEndian) return ReadBigEndian(bytes);
    return (uint32_t{bytes[3]} << 24) | (uint32_t{bytes[2]} << 16) | (uint32_t{bytes[1]} << 8) | uint32_t{bytes[0]};
}

// SQLite's running checksum over 8-byte steps; `sum` carries on from the previous frame.
void AddChecksum(const unsigned char* bytes, size_t size, bool bigEndian, uint32_t sum[2]) {
    for (size_t i = 0; i + 8 <= size; i += 8) {
        sum[0] += ReadWord(bytes + i, bigEndian) + sum[1];
        sum[1] += ReadWord(bytes + i + 4, bigEndian) + sum[0];
    }
}

bool ValidPageSize(uint32_t size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

}  // namespace

WalCheck CheckWriteAheadLog(const std::string& walPath) {
    WalCheck result;
    std::ifstream in(walPath, std::ios::binary);
    if (!in) return result;
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < kHeaderBytes) return result;

    const unsigned char* header = bytes.data();
    const uint32_t magic = ReadBigEndian(header);
    if (magic != kMagicLittleEndian && magic != kMagicBigEndian) return result;
    const bool bigEndian = magic == kMagicBigEndian;
    const uint32_t pageSize = ReadBigEndian(header + 8);
    if (!ValidPageSize(pageSize)) return result;
    uint32_t sum[2] = {0, 0};
    AddChecksum(header, 24, bigEndian, sum);
    const bool headerGood = sum[0] == ReadBigEndian(header + 24) && sum[1] == ReadBigEndian(header + 28);
    const uint32_t salt1 = ReadBigEndian(header + 16), salt2 = ReadBigEndian(header + 20);

    const size_t frameBytes = kFrameHeaderBytes + pageSize;
    bool failed = !headerGood;
    bool lostCommit = false;
    for (size_t at = kHeaderBytes; at + frameBytes <= bytes.size(); at += frameBytes) {
        const unsigned char* frame = bytes.data() + at;
        // Frames of an earlier generation, left past the end of a log that was restarted.
        if (ReadBigEndian(frame + 8) != salt1 || ReadBigEndian(frame + 12) != salt2) break;
        if (!failed) {
            AddChecksum(frame, 8, bigEndian, sum);
            AddChecksum(frame + kFrameHeaderBytes, pageSize, bigEndian, sum);
            failed = sum[0] != ReadBigEndian(frame + 16) || sum[1] != ReadBigEndian(frame + 20);
        }
        if (failed) {
            ++result.lostFrames;
            // A commit frame names the database's size after the commit; other frames hold 0.
            lostCommit = lostCommit || ReadBigEndian(frame + 4) != 0;
        } else {
            ++result.goodFrames;
        }
    }
    // One bad last frame of a transaction that never committed is what a cut write leaves; a lost
    // commit, or any frame past the bad one, is a commit the player had and SQLite would drop.
    result.damaged = failed && (headerGood ? result.lostFrames > 1 || lostCommit : result.lostFrames > 0);
    return result;
}

}  // namespace engine
