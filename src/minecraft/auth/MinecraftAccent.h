#pragma once

#include <QColor>

inline const QColor minecraftAccent = QColor::fromRgbF(0.36F, 0.69F, 0.27F);
