#pragma once

#include <QFont>

#include "language/text_store.h"

namespace pdc {

// The layout's font, "MS Sans Serif" 8.25, stood in for by Liberation Sans, which the set-up
// installs. Also the application's default, so that start-up resolves one font family only.
inline QFont layoutFont(bool bold = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(8.25);
    f.setBold(bold);
    return f;
}

// The font with the language file's face and size (a size of 0 keeps the font's own).
inline QFont withLanguageFont(QFont font, const TextStore& texts) {
    font.setFamily(QString::fromStdString(texts.uiFontName));
    if (texts.uiFontSize > 0) font.setPointSize(texts.uiFontSize);
    return font;
}

}  // namespace pdc
