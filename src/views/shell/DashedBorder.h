#pragma once

#include "views/theme/Drawing.h"

/// The outline of a card that isn't there yet.
class DashedBorder : public Drawing {
    Q_OBJECT
    QML_ELEMENT

public:
    using Drawing::Drawing;

    void paint(QPainter *painter) override;
};
