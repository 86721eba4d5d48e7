/*
 * Works out a sound's length from a few header fields, trying Ogg Vorbis first and then WAV. Each
 * parser checks its format's signature and answers nullopt on a mismatch, which is what lets
 * seconds try them in turn. The Ogg path reads only the head and the tail of the file; the WAV
 * path hops from chunk to chunk.
 */
#include "engine/audio/SoundFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {

namespace {

// Starts at the highest byte and shifts down: 44 AC 00 00 gives 0xAC44, 44100. The result holds at
// most 8 bytes.
uint64_t littleEndian(const unsigned char* p, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Returns fewer bytes than the limit for a short file, and none for one that does not open, so
// callers must check the size.
std::vector<unsigned char> readAll(const std::filesystem::path& file, size_t limit) {
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> buf(limit);
    in.read(reinterpret_cast<char*>(buf.data()), static_cast<std::streamsize>(limit));
    buf.resize(static_cast<size_t>(in.gcount()));
    return buf;
}

std::vector<unsigned char> readTail(const std::filesystem::path& file, size_t bytes) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {};
    auto size = static_cast<size_t>(in.tellg());
    // A 100000-byte file with a 65536-byte tail is read from 34464; a smaller file is read whole.
    size_t from = size > bytes ? size - bytes : 0;
    in.seekg(static_cast<std::streamoff>(from));
    std::vector<unsigned char> buf(size - from);
    in.read(reinterpret_cast<char*>(buf.data()), static_cast<std::streamsize>(buf.size()));
    buf.resize(static_cast<size_t>(in.gcount()));
    return buf;
}

// An Ogg page header starts "OggS", version 0; the granule position sits at 6, the stream
// serial at 14.
bool isPage(const std::vector<unsigned char>& b, size_t at) {
    // 27 bytes is the fixed part of a page header, so a match also makes the fields up to the
    // segment count at 26 readable.
    return at + 27 <= b.size() && std::memcmp(&b[at], "OggS", 4) == 0 && b[at + 4] == 0;
}

}  // namespace

std::optional<double> SoundFile::seconds(const std::filesystem::path& file) {
    if (auto s = oggSeconds(file)) return s;
    return wavSeconds(file);
}

std::optional<double> SoundFile::wavSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12)) return std::nullopt;
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    uint64_t byteRate = 0;
    unsigned char head[8];
    while (in.read(reinterpret_cast<char*>(head), 8)) {
        uint64_t size = littleEndian(head + 4, 4);
        if (std::memcmp(head, "fmt ", 4) == 0 && size >= 16) {
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
            byteRate = littleEndian(fmt + 8, 4);
            size -= 16;
        } else if (std::memcmp(head, "data", 4) == 0) {
            // The fmt chunk must come before data, as the byte rate is the divisor: 352800 bytes
            // at 176400 per second is 2 s.
            if (byteRate == 0) return std::nullopt;
            return static_cast<double>(size) / static_cast<double>(byteRate);
        }
        // Skips what is left of the chunk plus the pad byte after an odd size. An 18-byte fmt
        // chunk has 2 bytes left here.
        in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
    }
    return std::nullopt;
}

std::optional<double> SoundFile::oggSeconds(const std::filesystem::path& file) {
    std::vector<unsigned char> head = readAll(file, 4096);
    if (!isPage(head, 0)) return std::nullopt;
    size_t segments = head[26];
    // The segment table, one byte per segment, lies between the fixed header and the packet.
    size_t packet = 27 + segments;
    // The Vorbis identification packet: type 1, "vorbis", version, channels, rate.
    if (packet + 16 > head.size() || head[packet] != 1 ||
        std::memcmp(&head[packet + 1], "vorbis", 6) != 0) {
        return std::nullopt;
    }
    uint64_t rate = littleEndian(&head[packet + 12], 4);
    uint64_t serial = littleEndian(&head[14], 4);
    if (rate == 0) return std::nullopt;
    // An Ogg page is at most 65307 bytes, so this window can hold the whole last page.
    std::vector<unsigned char> tail = readTail(file, 65536);
    // Scans backwards so the last page of this stream wins: granule 441000 at rate 44100 is 10 s.
    // The exit test sits at the bottom because the unsigned i would wrap below 0.
    for (size_t i = tail.size() >= 27 ? tail.size() - 27 : 0;; --i) {
        if (isPage(tail, i) && littleEndian(&tail[i + 14], 4) == serial) {
            uint64_t granule = littleEndian(&tail[i + 6], 8);
            // -1: no packet ends on this page; the one before knows.
            if (granule != ~uint64_t{0}) return static_cast<double>(granule) / rate;
        }
        if (i == 0) break;
    }
    return std::nullopt;
}

}  // namespace engine
