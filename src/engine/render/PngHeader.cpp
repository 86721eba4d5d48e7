/*
 * Reads a picture's size from the first 24 bytes of a PNG file, and gives up if they are cut short
 * or do not match the format.
 */
#include "engine/render/PngHeader.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

constexpr std::array<unsigned char, 8> SIGNATURE{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t bigEndian(const unsigned char* p) {
    // The most significant byte comes first, so 0, 0, 1, 0 is 256. Widening before the shift keeps
    // a high first byte out of the sign bit of an int.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

std::optional<PngHeader::Size> PngHeader::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Signature, then the IHDR chunk: length, type, width, height.
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    if (std::memcmp(head.data(), SIGNATURE.data(), SIGNATURE.size()) != 0) return std::nullopt;
    if (std::memcmp(head.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    uint32_t w = bigEndian(head.data() + 16), h = bigEndian(head.data() + 20);
    // The limit of 65536 a side also keeps the casts to int in range.
    if (w == 0 || h == 0 || w > 1u << 16 || h > 1u << 16) return std::nullopt;
    return Size{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace engine
