#pragma once

#include <QString>

namespace RobloxPictures {

/// A made-up picture, always the same for the same arguments. `kind` is "head", "body", "asset", "icon" or
/// "screenshot"; `variant` changes a figure's clothes and a landscape's view.
QByteArray png(const QString &kind, qint64 id, int variant);

} // namespace RobloxPictures
