// Writes the pictures of a few turns as PNG files for a person to look at, and the strip of
// frames for the documentation. Runs only when VX_ANIMATION_PICTURES names a directory:
//   VX_ANIMATION_PICTURES=/tmp/pics ./vorlix_gui_tests --gtest_filter='AnimationPictures.*'
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

#include "animation/animate.h"
#include "formula/executor.h"
#include "recording_host.h"

using namespace vx;

TEST(AnimationPictures, WriteFramesAndStrip) {
    const QString dir = qEnvironmentVariable("VX_ANIMATION_PICTURES");
    if (dir.isEmpty()) GTEST_SKIP() << "set VX_ANIMATION_PICTURES to a directory to write the pictures";
    QDir().mkpath(dir);
    const std::vector<std::string> turns{"R+", "l-", "r+", "U+", "uw+", "Y+", "Z-", "Rw+", "d+", "L-"};
    // The box that each picture wipes, with a margin, in pixels.
    const QRect crop(QPoint(236, 129), QPoint(483, 370));
    const int cols = 5;
    QImage strip(crop.width() * cols, crop.height() * 7, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    for (std::size_t row = 0; row < turns.size(); ++row) {
        RecordingHost h;
        h.st.AnimationSpeed = 300;
        h.SetUp("F+R+U-");  // a few turned stickers show where each one goes
        const QImage before = h.view.surface.Image().copy();
        Shikiset(h.st, h, turns[row]);
        ASSERT_EQ(h.pictures.size(), 4u) << turns[row];
        const std::vector<QImage> shown{before, h.pictures[0], h.pictures[1], h.pictures[2], h.pictures[3]};
        for (int c = 0; c < cols; ++c) {
            const QString name = QString("%1/%2-%3.png").arg(dir, QString::fromStdString(turns[row])).arg(c);
            shown[static_cast<std::size_t>(c)].save(name);
            if (row < 7) painter.drawImage(c * crop.width(), static_cast<int>(row) * crop.height(), shown[static_cast<std::size_t>(c)], crop.x(), crop.y(), crop.width(), crop.height());
        }
    }
    painter.end();
    strip.save(dir + "/animation-strip.png");
}
