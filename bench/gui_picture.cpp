// Exporting a picture of a position: PNG (painted into an image and encoded) and SVG, the oblique
// view and the net, at the default width, at the window's width at 100 % and at a large one. The
// budget is 50 ms an export.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>

#include "formula/executor.h"
#include "view/picture.h"

using namespace vx;

namespace {

Cube Scrambled() {
    MainState st = HeadlessState();
    HeadlessHooks hooks(st);
    Shikiset(st, hooks, "R+u-F2b+Lw-d2X+r+U-B+");
    return st.CubeState;
}

PictureOptions Options(const benchmark::State& state) {
    PictureOptions o;
    o.kind = state.range(0) == 0 ? PictureKind::Oblique : PictureKind::Net;
    o.width = static_cast<int>(state.range(1));
    return o;
}

// The export as the program writes it (PicturePng: painted, then encoded at zlib's fastest level).
void BM_ExportPng(benchmark::State& state) {
    const Cube cube = Scrambled();
    const PictureOptions options = Options(state);
    std::int64_t size = 0;
    for (auto _ : state) {
        const QByteArray bytes = PicturePng(cube, options);
        size = bytes.size();
        benchmark::DoNotOptimize(size);
    }
    state.counters["KB"] = static_cast<double>(size) / 1e3;
}
BENCHMARK(BM_ExportPng)->ArgsProduct({{0, 1}, {480, 870, 1600}})->Unit(benchmark::kMillisecond);

// Where the time goes: the painting alone, and the encoding at Qt's default level (zlib's 6).
void BM_PaintPicture(benchmark::State& state) {
    const Cube cube = Scrambled();
    const PictureOptions options = Options(state);
    for (auto _ : state) benchmark::DoNotOptimize(PictureImage(cube, options).constBits());
}
BENCHMARK(BM_PaintPicture)->ArgsProduct({{0, 1}, {870}})->Unit(benchmark::kMillisecond);

void BM_EncodePngDefaultLevel(benchmark::State& state) {
    const QImage image = PictureImage(Scrambled(), Options(state));
    std::int64_t size = 0;
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        size = bytes.size();
        benchmark::DoNotOptimize(size);
    }
    state.counters["KB"] = static_cast<double>(size) / 1e3;
}
BENCHMARK(BM_EncodePngDefaultLevel)->ArgsProduct({{0, 1}, {870}})->Unit(benchmark::kMillisecond);

// The encodings tried for PicturePng: libpng's adaptive choice among all filters or one filter,
// at zlib's default level 6 or its fastest, or run-length only.
void BM_EncodePngChoices(benchmark::State& state) {
    PictureOptions o;
    o.kind = state.range(0) == 0 ? PictureKind::Oblique : PictureKind::Net;
    o.width = 870;
    const QImage image = PictureImage(Scrambled(), o);
    static const PngEncoding kChoices[] = {
        {0xF8, 6, 0},  // every filter, level 6 (libpng's and Qt's default)
        {0xF8, 1, 0},  // every filter, level 1
        {0x10, 6, 0},  // Sub, level 6
        {0x10, 1, 0},  // Sub, level 1 (the pictures' own)
        {0x20, 1, 0},  // Up, level 1
        {0x08, 1, 0},  // None, level 1
        {0x10, 1, 3},  // Sub, run-length (Z_RLE)
    };
    const PngEncoding& how = kChoices[state.range(1)];
    std::int64_t size = 0;
    for (auto _ : state) {
        size = EncodePng(image, how).size();
        benchmark::DoNotOptimize(size);
    }
    state.counters["KB"] = static_cast<double>(size) / 1e3;
}
BENCHMARK(BM_EncodePngChoices)->ArgsProduct({{0, 1}, {0, 1, 2, 3, 4, 5, 6}})->Unit(benchmark::kMillisecond);

void BM_ExportSvg(benchmark::State& state) {
    const Cube cube = Scrambled();
    const PictureOptions options = Options(state);
    for (auto _ : state) benchmark::DoNotOptimize(PictureSvg(cube, options).size());
}
BENCHMARK(BM_ExportSvg)->ArgsProduct({{0, 1}, {480, 870, 1600}})->Unit(benchmark::kMillisecond);

}  // namespace
