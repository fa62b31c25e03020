/*
 * Renders the logo to PNG files on request from the command line. The mark option is looked for
 * first and then the icon option; the first usable one decides the exit status. With neither, the
 * caller gets no value and can carry on.
 */
#include "views/shell/IconRenderer.h"

#include "views/shell/OrynMark.h"
#include "views/theme/Pictures.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>

namespace {

constexpr int side = 1024;

QImage icon()
{
    const QImage front = OrynMark::image(OrynMark::Style::Color, side, 100);
    // Copying from y = -6 puts six clear rows on top, so the shadow falls six pixels below the
    // mark.
    QImage image = Pictures::blurred(front.copy(0, -6, side, side), 18);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    // SourceIn keeps the blur's alpha but replaces its colour, which leaves a soft shadow in 55%
    // black.
    painter.fillRect(image.rect(), QColor::fromRgbF(0, 0, 0, 0.55F));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(0, 0, front);
    return image;
}

int write(const QImage &image, const QString &path)
{
    QBuffer png;
    if (path.isEmpty() || !image.save(&png, "PNG"))
        return 1;
    // The image is encoded in memory before the file is opened, so a failed encoding leaves an
    // existing file untouched.
    QFile file(path);
    return file.open(QFile::WriteOnly) && file.write(png.data()) == png.size() && file.flush() ? 0 : 1;
}

/// The `count` arguments after the first `option`, or none when there are fewer.
QStringList valuesOf(const QString &option, const QStringList &arguments, qsizetype count)
{
    const qsizetype index = arguments.indexOf(option);
    // With the option at index 1 and two values wanted, index 3 must exist, so at least four
    // arguments.
    return index >= 0 && index + count < arguments.size() ? arguments.mid(index + 1, count) : QStringList();
}

} // namespace

std::optional<int> IconRenderer::runIfRequested(const QStringList &arguments)
{
    const QStringList markValues = valuesOf("--render-mark", arguments, 2);
    // `value(0)` on an empty list yields a null string, which names no style, so `markValues[1]`
    // is reached only when both values are there.
    if (const auto style = OrynMark::styleNamed(markValues.value(0)))
        return write(OrynMark::image(*style, side, 64), markValues[1]);
    if (const QStringList iconValues = valuesOf("--render-icon", arguments, 1); !iconValues.isEmpty())
        return write(icon(), iconValues[0]);
    return std::nullopt;
}
