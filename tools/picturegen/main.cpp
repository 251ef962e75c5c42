// picturegen: writes the bird icons, the photographs and the resource list into an
// assets folder. Every run gives the same bytes. Which file each icon and panel
// uses, which pictures repeat another and the list of files come from the
// program's window description.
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
#include <set>
#include <stdexcept>

#include "description/description.h"

namespace {
// Size limits in bytes, handed to jpegNear with the target size of each photograph.
constexpr int kMinJpeg = 6461;
constexpr int kMaxJpeg = 30655;

// The length is passed along because a string_view need not end in a zero byte.
QString text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The control must exist, since the pointer is used without a test. Callers pass numbers from 1 to
// kIconCount.
const fenmo::ImageControl& iconRow(int icon) { return fenmo::icon_of(*fenmo::find_control(fenmo::icon_name(icon))); }

// The icon's background: the landscape colour under it, as a palette index.
int backgroundIndex(int icon) {
    const fenmo::Colour c = iconRow(icon).background;
    if (c == fenmo::kGreen) return pal::Green;
    if (c == fenmo::kOlive) return pal::Olive;
    if (c == fenmo::kCyan) return pal::Aqua;
    throw std::runtime_error("icon " + std::to_string(icon) + " has a background outside the palette");
}

// The bird icon whose picture a repeated picture holds, by icon number.
int repeatedIcon(const fenmo::RepeatedPicture& r) {
    for (int n = 1; n <= fenmo::kIconCount; ++n)
        if (fenmo::icon_name(n) == r.control) return n;
    throw std::runtime_error("a repeated picture names no bird icon");
}

// Pads to at least two digits: 7 gives "07", 123 stays "123".
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

void writeFile(const QString& path, const QByteArray& data) {
    // Creates missing parent folders first, as opening a file for writing does not.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray pngBytes(const QImage& img) {
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    if (!img.save(&buf, "png")) throw std::runtime_error("png encoding failed");
    return out;
}

// Colour of most of the outermost ring of pixels.
int ringColour(const std::vector<int>& idx) {
    // The ring has 4 * 32 - 4 = 124 pixels. The top and bottom rows include the corners, so the
    // side columns skip the first and last i to avoid counting them twice.
    int count[16] = {};
    for (int i = 0; i < 32; ++i) {
        ++count[idx[size_t(i)]];
        ++count[idx[size_t(31 * 32 + i)]];
        if (i > 0 && i < 31) {
            ++count[idx[size_t(i * 32)]];
            ++count[idx[size_t(i * 32 + 31)]];
        }
    }
    int best = 0;
    for (int i = 1; i < 16; ++i)
        if (count[i] > count[best]) best = i;
    // Demands a strict majority: 63 pixels pass, 62 (exactly half) give -1, which matches no
    // palette index.
    return count[best] * 2 > 124 ? best : -1;
}
}  // namespace

int main(int argc, char** argv) {
    // Has to happen before QGuiApplication is built, because Qt chooses its platform plugin there.
    // A value already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--preview")) {
        // one bird, large and shaded, for checking a description
        const Bird& b = birdFor(args[2].toInt());
        QImage img(480, 480, QImage::Format_RGB32);
        img.fill(QColor(150, 160, 150));
        const QRectF r = birdBounds(b);
        // The longer side gets 440 of the 480 pixels, leaving 20 on each side: bounds of 4 x 2
        // give a scale of 110.
        const double s = 440 / std::max(r.width(), r.height());
        QTransform t;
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
        args.size() == 3 ? args[2]
                         : QDir(assets).absoluteFilePath(QStringLiteral("../tools/picturegen/contact-sheet.png"));
    QElapsedTimer timer;
    timer.start();

    // A failure anywhere below ends with a message and exit code 1. Files written before it stay
    // on disk.
    try {
        std::vector<Labelled> iconSheet, photoSheet;
        std::map<QByteArray, QString> seen;  // every picture must differ from the others
        // emplace leaves an existing entry alone, so on a clash the message can name both
        // pictures.
        auto unique = [&](const QByteArray& data, const QString& name) {
            const auto [it, fresh] = seen.emplace(data, name);
            if (!fresh) throw std::runtime_error((name + " equals " + it->second).toStdString());
        };
        // Names are added by write() and taken out again when the resource list is built; the set
        // must be empty by then.
        std::set<QString> files;  // written so far
        auto write = [&](const QString& name, const QByteArray& data) {
            if (!files.insert(name).second) throw std::runtime_error((name + " written twice").toStdString());
            writeFile(assets + "/" + name, data);
        };

        std::map<int, QByteArray> icos;
        std::map<int, QImage> icons;
        for (int n = 1; n <= fenmo::kIconCount; ++n) {
            const Bird& b = birdFor(n);
            const int bg = backgroundIndex(n);
            const QImage img = renderIcon(b, bg);
            // Props such as a trunk or a reed may touch the border, so it is enough that the
            // background holds most of it.
            if (ringColour(paletteIndices(img)) != bg)
                throw std::runtime_error("icon " + std::to_string(n) + " lost its background on the edge");
            const QByteArray ico = icoBytes(img);
            const QString name = text(iconRow(n).picture);
            unique(ico, name);
            write(name, ico);
            iconSheet.push_back({two(n), img});
            icos[n] = ico;
            icons[n] = img;
        }
        const QImage camera = renderCamera();
        const QByteArray cameraIco = icoBytes(camera);
        const QString cameraName = text(fenmo::window().second_icon);
        unique(cameraIco, cameraName);
        write(cameraName, cameraIco);
        iconSheet.push_back({QStringLiteral("camera"), camera});
        // The sheet shows the repeats by file name, "panel21" before "window".
        std::map<QString, QImage> repeats;
        for (const fenmo::RepeatedPicture& r : fenmo::repeated_pictures()) {
            const int n = repeatedIcon(r);
            // Repeats go through write() but not unique(), since they are meant to equal an icon.
            // The bytes made in the loop above are reused, so that loop must come first.
            write(text(r.picture), icos.at(n));
            repeats[QFileInfo(text(r.picture)).baseName()] = icons.at(n);
        }
        for (const auto& [label, img] : repeats) iconSheet.push_back({label, img});
        // The first repeated picture also supplies fenmo5.png, so the description must list at
        // least one.
        const QImage windowImage = icons.at(repeatedIcon(fenmo::repeated_pictures()[0]));

        for (const PhotoSpec& s : photoSpecs()) {
            const QImage img = renderPhoto(s);
            int q = 0;
            // q receives the quality that was chosen, for the progress line below.
            const QByteArray jpg = jpegNear(img, s.targetBytes, kMinJpeg, kMaxJpeg, &q);
            // Panels are found by control name: panel 7 is "Picture7".
            const fenmo::Control* panel = fenmo::find_control(("Picture" + std::to_string(s.panel)).c_str());
            if (panel == nullptr || panel->kind != fenmo::Kind::Picture)
                throw std::runtime_error("photograph of a panel " + std::to_string(s.panel) + " that does not exist");
            const QString name = text(fenmo::panel_of(*panel).picture);
            unique(jpg, name);
            write(name, jpg);
            QImage shown;
            // The sheet shows the decoded JPEG and not the rendered image, so the losses of
            // compression are visible on it.
            shown.loadFromData(jpg, "jpg");
            photoSheet.push_back(
                {QStringLiteral("photo%1 (%2) %3 bytes").arg(two(s.panel), birdFor(s.icon).english).arg(jpg.size()),
                 shown});
            std::printf("photo%02d  %3dx%-3d  q=%2d  %5lld bytes (aim %d)\n", s.panel, s.width, s.height, q,
                        static_cast<long long>(jpg.size()), s.targetBytes);
        }

        // Every picture of the description, and nothing else, has been written.
        QByteArray qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
        for (std::string_view f : fenmo::picture_files()) {
            // erase returns 0 for a name that was never written, and also for one listed a second
            // time. What is left after the loop was written without being listed.
            if (files.erase(text(f)) == 0) throw std::runtime_error("no picture made for " + std::string(f));
            qrc += "    <file>" + QByteArray(f.data(), qsizetype(f.size())) + "</file>\n";
        }
        if (!files.empty())
            throw std::runtime_error((*files.begin() + " is no picture of the description").toStdString());
        qrc += "</qresource>\n</RCC>\n";
        // These three files are not pictures of the description, so they bypass write() and its
        // bookkeeping. They are the 3 added to the count printed at the end.
        writeFile(assets + "/pictures.qrc", qrc);
        writeFile(assets + "/fenmo5.png", pngBytes(windowImage));
        writeFile(sheetPath, pngBytes(contactSheet(iconSheet, photoSheet)));
        std::printf("%lld files written in %.1f s\n", static_cast<long long>(fenmo::picture_files().size() + 3),
                    timer.elapsed() / 1000.0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "picturegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
