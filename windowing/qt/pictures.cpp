/*
 * Loads built-in pictures through their own format's decoder and explains failures. decode_picture
 * signals failure by a null image; picture_problem then works out the cause for a line that report
 * can write.
 */
#include "windowing/qt/pictures.h"

#include <QFile>
#include <QImageReader>
#include <cstdio>

#include "windowing/qt/convert.h"

namespace windowing {

QImage decode_picture(std::string_view file) { return QImage(resource_path(file), picture_format(file)); }

// The format name is lowered before the lookup because Qt lists its formats in lower case: "JPEG"
// is looked up as "jpeg".
bool decoder_available(std::string_view file) {
    // Qt lists a format only once its plugin has loaded.
    return QImageReader::supportedImageFormats().contains(QByteArray(picture_format(file)).toLower());
}

QString picture_problem(std::string_view file) {
    const QString name = to_qstring(file);
    const QByteArray format = picture_format(file);
    QString cause;
    if (!QFile::exists(resource_path(file))) {
        cause = QStringLiteral("it is missing from the program's built-in pictures");
    } else if (!decoder_available(file)) {
        // The usual cause: the program was copied without Qt's plugins.
        cause = QStringLiteral(
                    "Qt's image format plugin for %1 is not installed or not found "
                    "(it belongs in the imageformats folder of Qt's plugin path)")
                    .arg(QString::fromLatin1(format));
    } else {
        // Decoding again is the way to get the reader's error text, since a null QImage carries
        // none.
        QImageReader reader(resource_path(file), format);
        reader.read();
        cause = QStringLiteral("the picture is damaged (%1)").arg(reader.errorString());
    }
    // Passing both texts to one arg call keeps a percent sign in the name from being taken as a
    // placeholder.
    return QStringLiteral("FENMO5: cannot decode the built-in picture %1: %2").arg(name, cause);
}

void report(const QString& line) {
    const QByteArray text = line.toUtf8() + '\n';
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
    std::fflush(stderr);
}

}  // namespace windowing
