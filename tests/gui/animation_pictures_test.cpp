// Writes the pictures of a few turns as PNG files, and the strip of frames for the documentation,
// and checks that every turn moves: each of its pictures differs from the one before it. The
// pictures go to a temporary folder; to keep them for a person to look at, name a folder:
//   VX_ANIMATION_PICTURES=/tmp/pics ./vorlix_gui_tests --gtest_filter='AnimationPictures.*'
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "animation/animate.h"
#include "formula/executor.h"
#include "recording_host.h"

using namespace vx;

TEST(AnimationPictures, WriteFramesAndStrip) {
    const QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString kept = qEnvironmentVariable("VX_ANIMATION_PICTURES");
    const QString dir = kept.isEmpty() ? scratch.path() : kept;
    ASSERT_TRUE(QDir().mkpath(dir));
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
            // A picture equal to the one before it would be a frame that shows no motion.
            if (c > 0) {
                EXPECT_NE(shown[static_cast<std::size_t>(c)], shown[static_cast<std::size_t>(c) - 1]) << name.toStdString();
            }
            EXPECT_TRUE(shown[static_cast<std::size_t>(c)].save(name)) << name.toStdString();
            if (row < 7) painter.drawImage(c * crop.width(), static_cast<int>(row) * crop.height(), shown[static_cast<std::size_t>(c)], crop.x(), crop.y(), crop.width(), crop.height());
        }
    }
    painter.end();
    ASSERT_TRUE(strip.save(dir + "/animation-strip.png"));
    EXPECT_EQ(QImage(dir + "/animation-strip.png").size(), strip.size());
}
