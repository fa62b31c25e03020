#pragma once

#include <QImage>

namespace Pictures {

/// Scaled to cover `size` and cropped about its centre.
QImage filling(const QImage &image, QSize size, Qt::TransformationMode mode = Qt::SmoothTransformation);
/// Close to a Gaussian blur with `radius` as its standard deviation; what lies beyond the edges counts as clear.
QImage blurred(const QImage &image, int radius);

} // namespace Pictures
