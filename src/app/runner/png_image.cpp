// PNG: signature, IHDR, one IDAT of stored deflate blocks in a zlib stream, IEND.
#include "app/runner/png_image.h"

#include <algorithm>

namespace vexa::runner {

namespace {

std::uint32_t crc32(const std::string& bytes, size_t begin)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = begin; i < bytes.size(); ++i) {
        crc ^= static_cast<std::uint8_t>(bytes[i]);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

void putChunk(std::string& out, const char* type, const std::string& data)
{
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const size_t typeAt = out.size();
    out += type;
    out += data;
    putBigEndian(out, crc32(out, typeAt));
}

std::string storedZlib(const std::string& raw)
{
    std::string z = "\x78\x01";
    constexpr size_t kBlock = 65535;
    size_t at = 0;
    do {
        const size_t n = std::min(kBlock, raw.size() - at);
        z += static_cast<char>(at + n == raw.size() ? 1 : 0); // BFINAL, stored
        z += static_cast<char>(n & 0xFF);
        z += static_cast<char>(n >> 8);
        z += static_cast<char>(~n & 0xFF);
        z += static_cast<char>((~n >> 8) & 0xFF);
        z.append(raw, at, n);
        at += n;
    } while (at < raw.size());
    std::uint32_t a = 1, b = 0;
    for (const char c : raw) {
        a = (a + static_cast<std::uint8_t>(c)) % 65521;
        b = (b + a) % 65521;
    }
    putBigEndian(z, (b << 16) | a);
    return z;
}

} // namespace

void RgbImage::set(int x, int y, Rgb colour)
{
    if (x >= 0 && y >= 0 && x < width_ && y < height_)
        pixels_[size_t(y) * size_t(width_) + size_t(x)] = colour;
}

void RgbImage::blend(int x, int y, Rgb colour, double opacity)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    Rgb& p = pixels_[size_t(y) * size_t(width_) + size_t(x)];
    const auto mix = [opacity](std::uint8_t under, std::uint8_t over) {
        return static_cast<std::uint8_t>(under + (over - under) * opacity + 0.5);
    };
    p = {mix(p.r, colour.r), mix(p.g, colour.g), mix(p.b, colour.b)};
}

std::string pngBytes(const RgbImage& image)
{
    std::string header;
    putBigEndian(header, static_cast<std::uint32_t>(image.width()));
    putBigEndian(header, static_cast<std::uint32_t>(image.height()));
    header += std::string("\x08\x02\x00\x00\x00", 5); // 8-bit RGB, no interlace
    std::string raw;
    raw.reserve(size_t(image.height()) * (1 + 3 * size_t(image.width())));
    for (int y = 0; y < image.height(); ++y) {
        raw += '\0'; // no filter
        for (int x = 0; x < image.width(); ++x) {
            const Rgb p = image.at(x, y);
            raw += static_cast<char>(p.r);
            raw += static_cast<char>(p.g);
            raw += static_cast<char>(p.b);
        }
    }
    std::string png = "\x89PNG\r\n\x1a\n";
    putChunk(png, "IHDR", header);
    putChunk(png, "IDAT", storedZlib(raw));
    putChunk(png, "IEND", "");
    return png;
}

} // namespace vexa::runner
