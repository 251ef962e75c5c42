// The one place where description units and texts become Qt's.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <string_view>

#include "description/description.h"

namespace windowing {

inline QRect to_pixels(fenmo::TwipRect r) {
    return {r.left / fenmo::kTwipsPerPixel, r.top / fenmo::kTwipsPerPixel, r.width / fenmo::kTwipsPerPixel,
            r.height / fenmo::kTwipsPerPixel};
}

inline QPointF to_pixels(fenmo::TwipPoint p) {
    return {static_cast<double>(p.x) / fenmo::kTwipsPerPixel, static_cast<double>(p.y) / fenmo::kTwipsPerPixel};
}

inline QColor to_qcolor(fenmo::Colour c) { return QColor(c.red(), c.green(), c.blue()); }

// Texts are UTF-8 in the source and reach Qt unchanged: no trimming.
inline QString to_qstring(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Built-in pictures are named by their resource path.
inline QString resource_path(std::string_view picture) { return QStringLiteral(":/") + to_qstring(picture); }

// The picture's format, from its file name, so only its own decoder loads.
inline const char* picture_format(std::string_view picture) { return picture.ends_with(".ico") ? "ICO" : "JPEG"; }

}  // namespace windowing
