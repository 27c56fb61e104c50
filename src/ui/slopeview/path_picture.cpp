// The picture of the rock paths.
#include "ui/slopeview/path_picture.h"

namespace vexa {

void PathPicture::reset(const QSize& size, const PlotScale& scale)
{
    scale_ = scale;
    mapping_ = PixelMapping::of(size, scale);
    // Nothing can be plotted without a usable scale.
    if (size.isEmpty() || !scale.usable()) {
        image_ = QImage();
        bits_ = nullptr;
        bytesPerLine_ = 0;
        mapping_ = PixelMapping{};
        return;
    }
    image_ = QImage(size, QImage::Format_MonoLSB);
    image_.setColorTable({qRgba(0, 0, 0, 0), qRgba(0, 0, 0, 255)});
    image_.fill(0);
    bits_ = image_.bits();
    bytesPerLine_ = image_.bytesPerLine();
}

} // namespace vexa
