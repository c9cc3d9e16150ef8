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

void BM_ExportPng(benchmark::State& state) {
    const Cube cube = Scrambled();
    const PictureOptions options = Options(state);
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        PictureImage(cube, options).save(&buffer, "PNG");
        benchmark::DoNotOptimize(bytes.size());
    }
}
BENCHMARK(BM_ExportPng)->ArgsProduct({{0, 1}, {480, 870, 1600}})->Unit(benchmark::kMillisecond);

void BM_ExportSvg(benchmark::State& state) {
    const Cube cube = Scrambled();
    const PictureOptions options = Options(state);
    for (auto _ : state) benchmark::DoNotOptimize(PictureSvg(cube, options).size());
}
BENCHMARK(BM_ExportSvg)->ArgsProduct({{0, 1}, {480, 870, 1600}})->Unit(benchmark::kMillisecond);

}  // namespace
