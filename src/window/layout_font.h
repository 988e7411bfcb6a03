#pragma once

#include <QFont>

namespace pdc {

// The layout's font, "MS Sans Serif" 8.25, stood in for by Liberation Sans, which the set-up
// installs. Also the application's default, so that start-up resolves one font family only.
inline QFont layoutFont(bool bold = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(8.25);
    f.setBold(bold);
    return f;
}

}  // namespace pdc
