// A picture that does not decode is reported, not shown as nothing: at
// start for the icons, when its panel is first shown for a photograph.
#include <gtest/gtest.h>

#include <QApplication>
#include <QResource>
#include <QString>
#include <QTimer>
#include <optional>

#include "mainwindow/startup.h"
#include "windowing/qt/pictures.h"
#include "windowing/qt/window.h"

// The program's pictures, registered once at start by their resource file.
static void unregister_pictures() { Q_CLEANUP_RESOURCE(pictures); }
static void register_pictures() { Q_INIT_RESOURCE(pictures); }

namespace {

// Puts the pictures of a resource file in front of the program's own for
// as long as it lives: Qt takes a file from the first resource that has it.
class PicturesInFront {
public:
    explicit PicturesInFront(const char* rcc) : rcc_(QString::fromUtf8(rcc)) {
        unregister_pictures();
        registered_ = QResource::registerResource(rcc_);
        register_pictures();
    }
    ~PicturesInFront() {
        if (registered_) QResource::unregisterResource(rcc_);
    }
    bool registered() const { return registered_; }

private:
    QString rcc_;
    bool registered_ = false;
};

}  // namespace

TEST(PictureFailure, AnIconThatDoesNotDecodeStopsTheStart) {
    const PicturesInFront broken(FENMO_BROKEN_ICON_RCC);
    ASSERT_TRUE(broken.registered());
    ASSERT_TRUE(windowing::decode_picture("icons/bird05.ico").isNull());

    windowing::MainWindow window(fenmo::startup());
    const std::optional<QString> problem = window.start_problem();
    ASSERT_TRUE(problem.has_value());
    // Named, with its cause; the decoder's own words follow in brackets.
    const std::string line = problem->toStdString();
    EXPECT_EQ(line.rfind("FENMO5: cannot decode the built-in picture icons/bird05.ico: the picture is damaged (", 0),
              0u)
        << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

TEST(PictureFailure, EveryPictureDecodesAsBuilt) {
    windowing::MainWindow window(fenmo::startup());
    EXPECT_EQ(window.start_problem(), std::nullopt);
}

TEST(PictureFailure, APhotographThatDoesNotDecodeEndsTheProgramWhenShown) {
    const PicturesInFront broken(FENMO_BROKEN_PHOTO_RCC);
    ASSERT_TRUE(broken.registered());

    windowing::MainWindow window(fenmo::startup());
    // Its header is a JPEG's, so the start finds nothing wrong.
    ASSERT_EQ(window.start_problem(), std::nullopt);
    window.show();
    testing::internal::CaptureStderr();
    QTimer::singleShot(0, [&] {
        window.set_visible("Picture29", true);
        window.set_visible("Picture28", true);
        window.set_visible("Picture30", true);
    });
    const int status = QApplication::exec();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(window.isVisible());
    // One line, for the first photograph that failed; Qt's decoder may
    // have said something of its own before it.
    const std::string ours = "FENMO5: cannot decode the built-in picture photos/photo28.jpg: the picture is damaged";
    const auto at = err.find(ours);
    ASSERT_NE(at, std::string::npos) << err;
    EXPECT_EQ(err.find("FENMO5:", at + 1), std::string::npos) << err;
    EXPECT_EQ(err.back(), '\n');
    EXPECT_EQ(err.find('\n', at), err.size() - 1) << err;
}
