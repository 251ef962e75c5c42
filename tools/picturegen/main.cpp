// picturegen: writes the bird icons, the photographs and the resource list into an
// assets folder. Every run gives the same bytes.
#include "birds.h"
#include "icons.h"
#include "photos.h"
#include "sheet.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSet>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace {
// Background of each icon, by icon number: g green, o olive, c cyan (the landscape under it).
constexpr const char *kBackgrounds = "gggggggggoogogggogoooooogoogoogggooocgggoooooooogggooggggocccccccoocoocccggoo";
// Passed with kMaxJpeg to jpegNear for each photograph, next to the photograph's own targetBytes.
constexpr int kMinJpeg = 6461;
constexpr int kMaxJpeg = 30655;

// Icon numbers start at 1, so icon 1 reads character 0, a 'g', and gets pal::Green. There is no
// range check: kBackgrounds must hold a letter for every number the loop in main uses.
int backgroundIndex(int icon)
{
    switch (kBackgrounds[icon - 1]) {
    case 'g':
        return pal::Green;
    case 'o':
        return pal::Olive;
    // Takes 'c', and with it any letter other than 'g' and 'o'.
    default:
        return pal::Aqua;
    }
}

// Pads to two digits, so 7 becomes "07" and bird07 sorts before bird10 in the resource list.
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

void writeFile(const QString &path, const QByteArray &data)
{
    // Missing parent folders are made here, so an empty target works. The result is not tested,
    // because a folder that could not be made shows up as a failed open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A short write counts as a failure too, since write returns the number of bytes it took.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray pngBytes(const QImage &img)
{
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    if (!img.save(&buf, "png"))
        throw std::runtime_error("png encoding failed");
    return out;
}

// Colour of most of the outermost ring of pixels.
int ringColour(const std::vector<int> &idx)
{
    // One counter for each of the 16 palette entries; idx must hold 32 x 32 values from 0 to 15.
    int count[16] = {};
    for (int i = 0; i < 32; ++i) {
        ++count[idx[size_t(i)]];
        ++count[idx[size_t(31 * 32 + i)]];
        // The side columns skip the corners, which the top and bottom rows have counted already.
        // That makes 32 + 32 + 30 + 30 = 124 pixels.
        if (i > 0 && i < 31) {
            ++count[idx[size_t(i * 32)]];
            ++count[idx[size_t(i * 32 + 31)]];
        }
    }
    int best = 0;
    for (int i = 1; i < 16; ++i)
        if (count[i] > count[best])
            best = i;
    // Asks for more than half: 63 of 124 passes, 62 gives -1, which equals no background index and
    // so makes the caller throw.
    return count[best] * 2 > 124 ? best : -1;
}
} // namespace

int main(int argc, char **argv)
{
    // Must be set before QGuiApplication is built, which picks its platform then. Offscreen needs
    // no display; a value set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--preview")) {
        // one bird, large and shaded, for checking a description
        const Bird &b = birdFor(args[2].toInt());
        QImage img(480, 480, QImage::Format_RGB32);
        img.fill(QColor(150, 160, 150));
        const QRectF r = birdBounds(b);
        // The longer side fills 440 of the 480 pixels, which leaves 20 at each end. A bird 4 units
        // long gets 110 pixels per unit.
        const double s = 440 / std::max(r.width(), r.height());
        QTransform t;
        // QTransform applies the later call first, so a point is scaled and then moved. The centre
        // of the bounds therefore lands on (240, 240).
        t.translate(240 - r.center().x() * s, 240 - r.center().y() * s);
        t.scale(s, s);
        paintBird(img, b, t, RenderStyle{});
        return img.save(args[3]) ? 0 : 1;
    }
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: picturegen ASSETS_DIR [CONTACT_SHEET.png]\n");
        return 2;
    }
    const QString assets = QDir(args[1]).absolutePath();
    const QString sheetPath =
        args.size() == 3 ? args[2] : QDir(assets).absoluteFilePath(QStringLiteral("../tools/picturegen/contact-sheet.png"));
    QElapsedTimer timer;
    timer.start();

    try {
        std::vector<Labelled> iconSheet, photoSheet;
        std::map<QByteArray, QString> seen; // every picture must differ from the others
        // Icons and photographs share one map. emplace leaves an existing entry alone, so on a
        // repeat the iterator gives the name of the earlier picture.
        auto unique = [&](const QByteArray &data, const QString &name) {
            const auto [it, fresh] = seen.emplace(data, name);
            if (!fresh)
                throw std::runtime_error((name + " equals " + it->second).toStdString());
        };
        QStringList files;

        QByteArray bird64, bird65;
        QImage windowImage;
        for (int n = 1; n <= 77; ++n) {
            const Bird &b = birdFor(n);
            const int bg = backgroundIndex(n);
            const QImage img = renderIcon(b, bg);
            // The bird must leave most of the edge in the background colour, or the run stops
            // before this icon is written.
            if (ringColour(paletteIndices(img)) != bg)
                throw std::runtime_error("icon " + std::to_string(n) + " lost its background on the edge");
            const QByteArray ico = icoBytes(img);
            const QString name = QStringLiteral("icons/bird%1.ico").arg(two(n));
            unique(ico, name);
            writeFile(assets + "/" + name, ico);
            files << name;
            iconSheet.push_back({two(n), img});
            if (n == 64) {
                bird64 = ico;
                windowImage = img;
            }
            if (n == 65)
                bird65 = ico;
        }
        const QImage camera = renderCamera();
        const QByteArray cameraIco = icoBytes(camera);
        unique(cameraIco, QStringLiteral("icons/camera.ico"));
        writeFile(assets + "/icons/camera.ico", cameraIco);
        // These two are copies of birds 64 and 65 on purpose and so bypass unique, which would
        // throw on them.
        writeFile(assets + "/icons/window.ico", bird64);
        writeFile(assets + "/icons/panel21.ico", bird65);
        files << QStringLiteral("icons/camera.ico") << QStringLiteral("icons/panel21.ico") << QStringLiteral("icons/window.ico");
        iconSheet.push_back({QStringLiteral("camera"), camera});
        iconSheet.push_back({QStringLiteral("panel21"), renderIcon(birdFor(65), backgroundIndex(65))});
        iconSheet.push_back({QStringLiteral("window"), windowImage});

        for (const PhotoSpec &s : photoSpecs()) {
            const QImage img = renderPhoto(s);
            int q = 0;
            const QByteArray jpg = jpegNear(img, s.targetBytes, kMinJpeg, kMaxJpeg, &q);
            const QString name = QStringLiteral("photos/photo%1.jpg").arg(two(s.panel));
            unique(jpg, name);
            writeFile(assets + "/" + name, jpg);
            files << name;
            QImage shown;
            // The sheet shows the decoded JPEG, not the rendered image, so compression losses are
            // visible there.
            shown.loadFromData(jpg, "jpg");
            photoSheet.push_back({QStringLiteral("photo%1 (%2) %3 bytes").arg(two(s.panel), birdFor(s.icon).english).arg(jpg.size()), shown});
            std::printf("photo%02d  %3dx%-3d  q=%2d  %5lld bytes (aim %d)\n", s.panel, s.width, s.height, q,
                        static_cast<long long>(jpg.size()), s.targetBytes);
        }

        files.sort();
        QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
        for (const QString &f : files)
            qrc += "    <file>" + f.toUtf8() + "</file>\n";
        qrc += "</qresource>\n</RCC>\n";
        writeFile(assets + "/pictures.qrc", qrc);
        // Bird 64 once more, as PNG. It is not added to files, so pictures.qrc does not list it.
        writeFile(assets + "/fenmo5.png", pngBytes(windowImage));
        writeFile(sheetPath, pngBytes(contactSheet(iconSheet, photoSheet)));
        std::printf("%lld files written in %.1f s\n", static_cast<long long>(files.size() + 2), timer.elapsed() / 1000.0);
    } catch (const std::exception &e) {
        // Files written before the error stay on disk. The exit code is 1 here and 2 for wrong
        // arguments.
        std::fprintf(stderr, "picturegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
