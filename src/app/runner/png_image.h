// An RGB raster and its PNG file: stored (uncompressed) deflate blocks, so the runner's
// chart needs neither the desktop toolkit nor a compression library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vexa::runner {

struct Rgb
{
    std::uint8_t r = 255, g = 255, b = 255;
};

class RgbImage
{
  public:
    RgbImage(int width, int height)
        : width_(width), height_(height), pixels_(size_t(width) * size_t(height))
    {
    }
    int width() const { return width_; }
    int height() const { return height_; }
    // Outside the image nothing is drawn.
    void set(int x, int y, Rgb colour);
    // colour over the pixel with the given opacity (0 to 1).
    void blend(int x, int y, Rgb colour, double opacity);
    Rgb at(int x, int y) const { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }

  private:
    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

std::string pngBytes(const RgbImage& image);

} // namespace vexa::runner
