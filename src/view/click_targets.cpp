#include "view/click_targets.h"

namespace vx {

// Positions inside the frame; the caption stands above each picture.
constexpr std::array<ClickTarget, 9> kImage1{{
    {0, 120, 480, 600, 720, "X+", "左へ"},
    {1, 840, 480, 600, 720, "X-", "右へ"},
    {6, 1560, 480, 600, 720, "X2", "180°"},
    {2, 120, 1500, 600, 720, "Y+", "右下へ"},
    {3, 840, 1500, 600, 720, "Y-", "左上へ"},
    {7, 1560, 1500, 600, 720, "Y2", "180°"},
    {4, 120, 2520, 600, 720, "Z+", "右上へ"},
    {5, 840, 2520, 600, 720, "Z-", "左下へ"},
    {8, 1560, 2520, 600, 720, "Z2", "180°"},
}};

constexpr std::array<ClickTarget, 30> kImage2{{
    {0, 8160, 4080, 555, 705, "R+", ""},  {1, 7440, 4080, 555, 705, "R-", ""},
    {2, 7320, 5160, 555, 705, "r+", ""},  {3, 6720, 5160, 555, 705, "r-", ""},
    {4, 8640, 5160, 555, 705, "rw+", ""}, {5, 8040, 5160, 555, 705, "rw-", ""},
    {6, 4560, 1440, 555, 705, "U+", ""},  {7, 5760, 1440, 555, 705, "U-", ""},
    {8, 5880, 600, 555, 705, "u+", ""},   {9, 6480, 600, 555, 705, "u-", ""},
    {10, 3840, 600, 555, 705, "uw+", ""}, {11, 4440, 600, 555, 705, "uw-", ""},
    {12, 2880, 4080, 555, 705, "F+", ""}, {13, 2160, 4080, 555, 705, "F-", ""},
    {14, 3720, 5160, 555, 705, "f+", ""}, {15, 3120, 5160, 555, 705, "f-", ""},
    {16, 2400, 5160, 555, 705, "fw+", ""}, {17, 1800, 5160, 555, 705, "fw-", ""},
    {18, 9120, 2160, 555, 705, "B+", ""}, {19, 9720, 2160, 555, 705, "B-", ""},
    {20, 9120, 1080, 555, 705, "b+", ""}, {21, 9720, 1080, 555, 705, "b-", ""},
    {22, 480, 2160, 555, 705, "L+", ""},  {23, 1080, 2160, 555, 705, "L-", ""},
    {24, 480, 1080, 555, 705, "l+", ""},  {25, 1080, 1080, 555, 705, "l-", ""},
    {26, 6480, 7800, 555, 705, "D+", ""}, {27, 5760, 7800, 555, 705, "D-", ""},
    {28, 4680, 7800, 555, 705, "d+", ""}, {29, 3960, 7800, 555, 705, "d-", ""},
}};

constexpr std::array<ClickTarget, 15> kLabel1{{
    {0, 5160, 1560, 495, 255, "U2", "上面"},
    {1, 840, 1920, 495, 255, "L2", "左面"},
    {2, 2520, 3795, 495, 255, "F2", "前面"},
    {3, 9360, 1920, 495, 255, "B2", "後面"},
    {4, 7800, 3795, 495, 255, "R2", "右面"},
    {5, 6000, 7560, 495, 255, "D2", "下面"},
    {6, 6960, 4920, 630, 195, "r2", "右次面"},
    {7, 8280, 4920, 630, 195, "rw2", "右中面"},
    {8, 2040, 4920, 630, 195, "fw2", "前中面"},
    {9, 3240, 4920, 630, 195, "f2", "前次面"},
    {10, 9360, 840, 630, 195, "b2", "後次面"},
    {11, 600, 840, 630, 195, "l2", "左次面"},
    {12, 4200, 7560, 630, 195, "d2", "下次面"},
    {13, 6000, 360, 630, 195, "u2", "上次面"},
    {14, 4080, 360, 630, 195, "uw2", "上中面"},
}};

// U seen from above: rows from the back B, b, f, F; columns from the left L, l, r, R.
constexpr std::array<ClickTarget, 20> kLabel2{{
    {0, 5400, 3480, 255, 180, "F+", ""},   // R end of the front row
    {1, 5100, 3480, 255, 180, "R-", ""},   // front end of the right column
    {2, 4800, 3320, 255, 160, "r-", ""},   // front end of column 3
    {3, 4440, 3120, 255, 160, "l+", ""},   // front end of column 2
    {4, 4080, 3000, 255, 165, "L+", ""},   // front end of the left column
    {5, 4200, 2800, 255, 165, "F-", ""},   // L end of the front row
    {6, 4460, 2680, 255, 165, "f-", ""},   // L end of row 3
    {7, 4840, 2520, 255, 165, "b+", ""},   // L end of row 2
    {8, 5160, 2280, 255, 165, "B+", ""},   // L end of the back row
    {9, 5400, 2280, 255, 165, "L-", ""},   // back end of the left column
    {10, 5660, 2500, 255, 165, "l-", ""},  // back end of column 2
    {11, 6120, 2740, 255, 165, "r+", ""},  // back end of column 3
    {12, 6480, 2850, 255, 165, "R+", ""},  // back end of the right column
    {13, 6480, 3000, 255, 165, "B-", ""},  // R end of the back row
    {14, 6120, 3120, 255, 165, "b-", ""},  // R end of row 2
    {15, 5680, 3360, 255, 165, "f+", ""},  // R end of row 3
    {16, 4840, 3120, 255, 165, "rw-", ""}, // front part, between columns 2 and 3
    {17, 4920, 2720, 255, 165, "fw-", ""}, // L part, between rows 2 and 3
    {18, 5640, 2720, 255, 165, "rw+", ""}, // back part, between columns 2 and 3
    {19, 5720, 3100, 255, 165, "fw+", ""}, // R part, between rows 2 and 3
}};

// F seen from the front: rows from the top U, u, d, D; columns from the left L, l, r, R.
constexpr std::array<ClickTarget, 20> kLabn{{
    {0, 5260, 3880, 140, 255, "U-", ""},   // right end of the top row
    {1, 5040, 3720, 150, 180, "R+", ""},   // top end of the right column
    {2, 4680, 3600, 255, 165, "r+", ""},   // top end of column 3
    {3, 4400, 3400, 255, 165, "l-", ""},   // top end of column 2
    {4, 4080, 3240, 255, 165, "L-", ""},   // top end of the left column
    {5, 3900, 3260, 140, 255, "U+", ""},   // left end of the top row
    {6, 3900, 3560, 240, 180, "u+", ""},   // left end of row 2
    {7, 3900, 3980, 200, 200, "d-", ""},   // left end of row 3
    {8, 3900, 4340, 200, 180, "D-", ""},   // left end of the bottom row
    {9, 4060, 4540, 195, 180, "L+", ""},   // bottom end of the left column
    {10, 4360, 4680, 255, 165, "l+", ""},  // bottom end of column 2
    {11, 4680, 4880, 255, 165, "r-", ""},  // bottom end of column 3
    {12, 5060, 5060, 180, 165, "R-", ""},  // bottom end of the right column
    {13, 5260, 4960, 140, 250, "D+", ""},  // right end of the bottom row
    {14, 5160, 4600, 200, 220, "d+", ""},  // right end of row 3
    {15, 5160, 4200, 200, 220, "u-", ""},  // right end of row 2
    {16, 4200, 3900, 195, 225, "uw+", ""}, // left part, between rows 2 and 3
    {17, 4560, 3800, 195, 200, "rw+", ""}, // upper part, between columns 2 and 3
    {18, 4560, 4480, 195, 200, "rw-", ""}, // lower part, between columns 2 and 3
    {19, 4900, 4280, 195, 225, "uw-", ""}, // right part, between rows 2 and 3
}};

// R seen from the right: rows from the top U, u, d, D; columns from the left F, f, b, B.
constexpr std::array<ClickTarget, 20> kLabp{{
    {0, 5400, 3880, 140, 230, "U+", ""},   // left end of the top row
    {1, 5640, 3720, 150, 180, "F-", ""},   // top end of the left column
    {2, 5880, 3600, 255, 165, "f-", ""},   // top end of column 2
    {3, 6200, 3400, 255, 165, "b+", ""},   // top end of column 3
    {4, 6480, 3260, 240, 165, "B+", ""},   // top end of the right column
    {5, 6740, 3200, 135, 255, "U-", ""},   // right end of the top row
    {6, 6640, 3600, 240, 180, "u-", ""},   // right end of row 2
    {7, 6640, 3980, 240, 200, "d+", ""},   // right end of row 3
    {8, 6720, 4320, 180, 160, "D+", ""},   // right end of the bottom row
    {9, 6600, 4520, 240, 160, "B-", ""},   // bottom end of the right column
    {10, 6220, 4680, 240, 180, "b-", ""},  // bottom end of column 3
    {11, 5880, 4880, 240, 180, "f+", ""},  // bottom end of column 2
    {12, 5580, 5060, 180, 180, "F+", ""},  // bottom end of the left column
    {13, 5400, 4960, 180, 200, "D-", ""},  // left end of the bottom row
    {14, 5400, 4600, 240, 240, "d-", ""},  // left end of row 3
    {15, 5400, 4220, 240, 240, "u+", ""},  // left end of row 2
    {16, 6060, 3800, 200, 165, "fw-", ""}, // upper part, between columns 2 and 3
    {17, 6400, 3920, 180, 165, "uw-", ""}, // right part, between rows 2 and 3
    {18, 6040, 4480, 200, 165, "fw+", ""}, // lower part, between columns 2 and 3
    {19, 5720, 4300, 180, 165, "uw+", ""}, // left part, between rows 2 and 3
}};

constexpr std::array<ClickArray, 6> kClickArrays{{
    {"Image2", kImage2},
    {"Label1", kLabel1},
    {"Label2", kLabel2},
    {"Labn", kLabn},
    {"Labp", kLabp},
    {"Image1", kImage1},
}};

std::string_view FormulaOf(std::span<const ClickTarget> targets, int index) {
    for (const auto& t : targets)
        if (t.index == index) return t.formula;
    return {};
}

}  // namespace vx
