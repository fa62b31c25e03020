/*
 * Crops and scales images to fill a size, and blurs them by repeated box blurs over rows and then
 * columns.
 */
#include "views/theme/Pictures.h"

#include <array>
#include <vector>

namespace {

/// Replaces each of `count` pixels, `step` bytes apart, by the mean of those within `radius` of it.
void boxBlur(uchar *pixels, int count, qsizetype step, int radius)
{
    // sums[i] totals the first i pixels, so a window costs one subtraction per channel, and pixels
    // can be overwritten because their old values are already counted.
    std::vector<std::array<int, 4>> sums(count + 1);
    for (int i = 0; i < count; ++i) {
        for (int channel = 0; channel < 4; ++channel)
            sums[i + 1][channel] = sums[i][channel] + pixels[i * step + channel];
    }
    for (int i = 0; i < count; ++i) {
        const int *before = sums[std::max(0, i - radius)].data();
        const int *through = sums[std::min(count, i + radius + 1)].data();
        // Dividing by the full window even where the edge cuts it makes the missing part count as
        // clear. Adding radius rounds to nearest: a sum of 5 at radius 1 gives (5 + 1) / 3 = 2.
        for (int channel = 0; channel < 4; ++channel)
            pixels[i * step + channel] = uchar((through[channel] - before[channel] + radius) / (2 * radius + 1));
    }
}

} // namespace

QImage Pictures::filling(const QImage &image, QSize size, Qt::TransformationMode mode)
{
    // The largest part of the image with the shape of `size`: for 100 by 100 out of 400 by 300 it
    // is 300 by 300, cut at x = 50.
    const QSize part = size.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
    const QPoint corner((image.width() - part.width()) / 2, (image.height() - part.height()) / 2);
    return image.copy({corner, part}).scaled(size, Qt::IgnoreAspectRatio, mode);
}

QImage Pictures::blurred(const QImage &image, int radius)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < result.height(); ++y)
            boxBlur(result.scanLine(y), result.width(), 4, radius);
        for (qsizetype x = 0; x < result.width(); ++x)
            boxBlur(result.bits() + 4 * x, result.height(), result.bytesPerLine(), radius);
    }
    return result;
}
