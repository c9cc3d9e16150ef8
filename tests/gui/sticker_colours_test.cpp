// 配色: chosen sticker colours and marks are painted while the model and the saved cube keep
// the standard colours.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <fstream>
#include <set>
#include <sstream>

#include "files/saved_state.h"
#include "ui/colour_scheme.h"
#include "ui/settings_store.h"
#include "view/cube_view.h"
#include "window_fixture.h"

using namespace vx;

namespace {

void Draw(CubeView& v, MainState& st) {
    v.surface.Clear();
    v.DrawGrid();
    v.ComputeAnchors();
    v.PaintStickers(st);
}

int CountColour(const QImage& img, StickerColor c) {
    const QRgb want = RgbOfColor(c) & 0xFFFFFFu;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFFu) == want;
    return n;
}

}  // namespace

TEST(StickerPalette, MapsOnlyTheStandardColours) {
    StickerPalette p;
    EXPECT_TRUE(p.IsStandard());
    p.Choose(Face::F, 0x336699);
    EXPECT_EQ(p.Shown(FaceColor[1]), 0x336699);
    EXPECT_EQ(p.Shown(FaceColor[0]), FaceColor[0]);
    for (StickerColor other : {kBlack, kBackgroundColor, StickerColor{0x404040}, StickerColor{0x123456}})
        EXPECT_EQ(p.Shown(other), other);
    p.Reset();
    EXPECT_TRUE(p.IsStandard());
}

TEST(StickerPalette, KeepsChosenColoursApartFromTheDrawingsOwnAndFromEachOther) {
    StickerPalette p;
    // Black lines, the background, the gaps and another face's colour are each moved a step.
    const std::vector<StickerColor> asked{0x000000, 0xFFFFC0, 0x404040, FaceColor[2], 0x010101, 0xFEFEFE};
    for (std::size_t i = 0; i < asked.size(); ++i) p.Choose(kAllFaces[i], asked[i]);
    std::set<StickerColor> seen;
    for (Face f : kAllFaces) {
        const StickerColor c = p.Chosen(f);
        EXPECT_TRUE(seen.insert(c).second) << FaceLetter(f);
        for (StickerColor reserved : {0x000000, 0x010101, 0xFEFEFE, 0xFFFFC0, 0x404040}) EXPECT_NE(c, reserved);
        // A step of at most a few levels in one channel: the eye sees the colour asked for.
        const StickerColor a = asked[static_cast<std::size_t>(f)];
        for (int ch = 0; ch < 24; ch += 8) EXPECT_LE(std::abs(((c >> ch) & 0xFF) - ((a >> ch) & 0xFF)), 2) << FaceLetter(f);
    }
}

TEST(StickerColours, DrawingShowsTheChosenColoursAndTheModelKeepsTheStandard) {
    for (double scale : {0.75, 1.0, 2.0}) {
        CubeView v(1.0, scale);
        for (Face f : kAllFaces) v.palette.Choose(f, 0x102030 + 0x111111 * static_cast<int>(f));
        MainState st;
        HeadlessHooks h(st);
        Shikiset(st, h, "R+u-F2");
        const Cube model = st.CubeState;
        Draw(v, st);
        EXPECT_EQ(st.CubeState, model);
        for (Face f : kAllFaces)
            for (int i = 1; i <= 16; ++i)
                EXPECT_EQ(v.surface.PixelColorAtTwips(v.AX(f, i), v.AY(f, i)), v.palette.Shown(st.CubeState(f, i)))
                    << FaceLetter(f) << i << " at " << scale;
        for (StickerColor c : FaceColor) EXPECT_EQ(CountColour(v.surface.Image(), c), 0) << scale;
    }
}

TEST(StickerColours, MarksKeepTheLinesAndGoWhenTheStickerIsPaintedAgain) {
    for (StickerMark mark : {StickerMark::Letter, StickerMark::Symbol})
        for (double scale : {0.75, 1.0, 2.0}) {
            CubeView v(1.0, scale);
            v.palette.mark = mark;
            MainState st;
            Draw(v, st);
            const QImage marked = v.surface.Image().copy();
            // Round each anchor: the sticker's colour and its mark in the dark or light mark colour.
            for (Face f : kAllFaces) {
                const StickerColor c = FaceColor[static_cast<std::size_t>(f)];
                // In the image's own pixels.
                auto dev = [&](int tw) { return static_cast<int>(std::lround(TwipsToPixels(tw) * v.surface.DeviceScale())); };
                const int x = dev(v.AX(f, 6)), y = dev(v.AY(f, 6)), r = dev(120);
                const QImage near = marked.copy(x - r, y - r, 2 * r + 1, 2 * r + 1);
                EXPECT_GT(CountColour(near, c), 0) << FaceLetter(f) << " at " << scale;
                EXPECT_GT(CountColour(near, StickerPalette::MarkColour(c)), 0) << FaceLetter(f) << " at " << scale;
            }
            // The lines are whole: the same black pixels as without marks.
            CubeView plain(1.0, scale);
            Draw(plain, st);
            EXPECT_EQ(CountColour(marked, kBlack), CountColour(plain.surface.Image(), kBlack)) << scale;
            // Turned and painted again over the old picture (as opening a saved cube does), U in
            // another colour: nothing of the old colour is left, and the marks are those of a
            // fresh drawing.
            HeadlessHooks h(st);
            Shikiset(st, h, "R+");
            v.palette.Choose(Face::U, 0x2080C0);
            v.DrawGrid();
            v.PaintStickers(st);
            CubeView fresh(1.0, scale);
            fresh.palette = v.palette;
            Draw(fresh, st);
            EXPECT_EQ(CountColour(v.surface.Image(), FaceColor[0]), 0) << scale;
            EXPECT_EQ(v.surface.Image(), fresh.surface.Image()) << scale;
        }
}

namespace {
using ColourWindow = vx::testing::WindowTest;

ColourSchemeDialog* OpenDialog(MainWindow& w) {
    Ui(w).mnuHaishoku->trigger();
    auto* d = w.findChild<ColourSchemeDialog*>("HAISHOKU");
    EXPECT_NE(d, nullptr);
    return d;
}
}  // namespace

TEST_F(ColourWindow, DialogChangesRemembersAndResetsTheColours) {
    vx::testing::MessageAnswers answers;
    ColourSchemeDialog* d = OpenDialog(*w);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->cmdStandard->isEnabled());
    QString askedTitle;
    d->pickColour = [&](const QColor& initial, QWidget*, const QString& title) {
        EXPECT_EQ(initial, QColor(255, 255, 255));
        askedTitle = title;
        return QColor(0x80, 0x40, 0xC0);
    };
    QTest::mouseClick(d->cmdColour[0], Qt::LeftButton);
    EXPECT_EQ(askedTitle, "上面 (U) の色");
    EXPECT_EQ(ShownAt(Face::U, 6), 0xC04080);  // 0x00BBGGRR
    EXPECT_TRUE(d->cmdStandard->isEnabled());
    EXPECT_EQ(OpenSettingsStore()->value("colours/U").toString(), "#8040c0");
    // A cancelled colour dialog changes nothing.
    d->pickColour = [](const QColor&, QWidget*, const QString&) { return QColor(); };
    QTest::mouseClick(d->cmdColour[1], Qt::LeftButton);
    EXPECT_EQ(ShownAt(Face::F, 1), FaceColor[1]);
    // Turned and saved: the saved cube holds the standard numbers, the model the standard colours.
    w->Shikiset("R+");
    EXPECT_EQ(w->st.CubeState, Headless("R+"));
    const Cube shown = Shown();
    for (Face f : kAllFaces)
        for (int i = 1; i <= 16; ++i)
            EXPECT_EQ(shown(f, i), w->View().palette.Shown(w->st.CubeState(f, i))) << FaceLetter(f) << i;
    Ui(*w).mnuHOZON->trigger();
    std::ifstream in("C44Jotai.tmp", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str().substr(0, 11), " 16777215\r\n");
    EXPECT_EQ(bytes.str().find("12599424"), std::string::npos);  // 0xC04080 nowhere
    // Marks, remembered with the colours for the next start.
    QTest::mouseClick(d->optMark[1], Qt::LeftButton);
    EXPECT_EQ(w->View().palette.mark, StickerMark::Letter);
    w->close();
    w.reset();
    Open();
    EXPECT_EQ(w->View().palette.Chosen(Face::U), 0xC04080);
    EXPECT_EQ(w->View().palette.mark, StickerMark::Letter);
    d = OpenDialog(*w);
    EXPECT_TRUE(d->optMark[1]->isChecked());
    QTest::mouseClick(d->optMark[0], Qt::LeftButton);
    QTest::mouseClick(d->cmdStandard, Qt::LeftButton);
    EXPECT_TRUE(w->View().palette.IsStandard());
    EXPECT_EQ(ShownAt(Face::U, 6), FaceColor[0]);
    EXPECT_FALSE(OpenSettingsStore()->contains("colours/U"));
}
