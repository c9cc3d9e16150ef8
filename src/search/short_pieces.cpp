/*
 * Derives the solver's piece maps from the model's own sticker turns instead of hard-coding them.
 * Build groups the 96 stickers into pieces by which of the twelve single layers move them. It then
 * numbers the centre, wing and corner slots, fixes a consistent sticker order for every wing slot,
 * and splits the wings into high and low classes. Finally it tabulates where each of the 27 search
 * moves sends every centre and wing slot. Pieces builds this once and caches it; ApplySearchMove
 * replays a search move on a sticker cube with the same turns.
 */
#include "search/short_pieces.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "model/turns.h"

namespace vx::search {
namespace {

constexpr std::array<std::string_view, 12> kSingleLayers{"U", "u", "d", "D", "F", "f", "b", "B", "R", "r", "l", "L"};
// Indexed by MoveKind, so its order must match the move numbering in short_pieces.h (kind 6 is
// "Uw", and so on).
constexpr std::array<std::string_view, kMoveKinds> kKindToken{"U", "R", "F", "D", "L", "B", "Uw", "Rw", "Fw"};

// Where each sticker goes under one "+" quarter turn of a token.
std::array<std::uint8_t, 96> StickerDest(std::string_view token) {
    const QuarterTurn* t = FindTurn(token, "+");
    if (!t) throw std::logic_error("missing turn");
    std::array<std::uint8_t, 96> dest{};
    // FindTurn gives, for each target sticker i, the sticker it came from; writing i at that
    // source inverts this into a destination map.
    for (int i = 0; i < 96; ++i) dest[t->from[static_cast<std::size_t>(i)]] = static_cast<std::uint8_t>(i);
    return dest;
}

// Sixteen stickers per face, so face = sticker / 16, in the model's face order.
int FaceOfSticker(int s) { return s / 16; }

PieceMaps Build() {
    PieceMaps p;
    p.face333 = {Face::U, Face::R, Face::F, Face::D, Face::L, Face::B};
    std::array<std::array<std::uint8_t, 96>, 12> layerDest{};
    for (std::size_t l = 0; l < 12; ++l) layerDest[l] = StickerDest(kSingleLayers[l]);
    // A piece lies in one layer of each axis; its stickers are moved by exactly those layers.
    std::map<int, std::vector<int>> bySignature;
    // A sticker's signature is the bitmask of layers that move it; the std::map keeps the
    // signatures in ascending order, which fixes the order wings are found in below.
    for (int s = 0; s < 96; ++s) {
        int sig = 0;
        for (std::size_t l = 0; l < 12; ++l)
            if (layerDest[l][static_cast<std::size_t>(s)] != s) sig |= 1 << l;
        bySignature[sig].push_back(s);
    }
    auto faceIndex333 = [&](int modelFace) {
        for (int i = 0; i < 6; ++i)
            if (static_cast<int>(p.face333[static_cast<std::size_t>(i)]) == modelFace) return i;
        return -1;
    };
    // Cube333 orders, by faces (U R F D L B = 0..5).
    constexpr std::array<std::array<int, 3>, 8> kCornerFaces{{{0, 1, 2}, {0, 2, 4}, {0, 4, 5}, {0, 5, 1},
                                                             {3, 2, 1}, {3, 4, 2}, {3, 5, 4}, {3, 1, 5}}};
    constexpr std::array<std::array<int, 2>, 12> kEdgeFaces{{{0, 1}, {0, 2}, {0, 4}, {0, 5}, {3, 1}, {3, 2},
                                                            {3, 4}, {3, 5}, {2, 1}, {2, 4}, {5, 4}, {5, 1}}};
    int wings = 0, corners = 0;
    std::array<int, 24> wingA{}, wingB{};
    for (const auto& [sig, st] : bySignature) {
        if (st.size() == 1) {
            // The 1-based cell in the 4x4 grid. Only 6, 7, 10 and 11 are centre cells; for example
            // sticker 21 is face 1, cell 6, so k is 0 and its slot is 4.
            const int cell = st[0] % 16 + 1;
            const int k = cell == 6 ? 0 : cell == 7 ? 1 : cell == 10 ? 2 : 3;
            p.centreSticker[static_cast<std::size_t>(FaceOfSticker(st[0]) * 4 + k)] = static_cast<std::uint8_t>(st[0]);
        } else if (st.size() == 2) {
            wingA[static_cast<std::size_t>(wings)] = st[0];
            wingB[static_cast<std::size_t>(wings)] = st[1];
            ++wings;
        } else if (st.size() == 3) {
            std::array<int, 3> f{};
            for (int k = 0; k < 3; ++k) f[static_cast<std::size_t>(k)] = faceIndex333(FaceOfSticker(st[static_cast<std::size_t>(k)]));
            for (std::size_t c = 0; c < 8; ++c) {
                // The corner's faces are compared as sets to pick its slot. The loop below then
                // stores each sticker at the position its face holds in kCornerFaces[c], so U/D
                // comes first.
                auto want = kCornerFaces[c];
                auto have = f;
                std::sort(want.begin(), want.end());
                std::sort(have.begin(), have.end());
                if (want != have) continue;
                for (std::size_t k = 0; k < 3; ++k)
                    for (std::size_t j = 0; j < 3; ++j)
                        if (f[j] == kCornerFaces[c][k]) p.cornerSticker[c][k] = static_cast<std::uint8_t>(st[j]);
                ++corners;
            }
        }
    }
    // Any other count means the turns did not split the stickers as a 4x4x4 would, and every map
    // below would be meaningless.
    if (wings != 24 || corners != 8) throw std::logic_error("piece count");
    // Order the wing slots by edge; the first wing of each edge keeps its stickers in the edge's
    // facelet order, and every other wing gets the order the turns carry that one to.
    std::array<int, 24> slotOf{};  // wing index (as found) -> slot
    std::vector<std::array<int, 2>> order(24, {-1, -1});
    std::array<int, 24> edgeOf{};
    for (int w = 0; w < 24; ++w) {
        const int fa = faceIndex333(FaceOfSticker(wingA[static_cast<std::size_t>(w)]));
        const int fb = faceIndex333(FaceOfSticker(wingB[static_cast<std::size_t>(w)]));
        for (int e = 0; e < 12; ++e) {
            const auto& ef = kEdgeFaces[static_cast<std::size_t>(e)];
            if ((ef[0] == fa && ef[1] == fb) || (ef[0] == fb && ef[1] == fa)) edgeOf[static_cast<std::size_t>(w)] = e;
        }
    }
    {
        std::array<int, 12> used{};
        for (int w = 0; w < 24; ++w) {
            const int e = edgeOf[static_cast<std::size_t>(w)];
            // The first wing found on edge e takes slot 2e and the second takes 2e+1, so slots 2e
            // and 2e+1 always share edge e.
            slotOf[static_cast<std::size_t>(w)] = 2 * e + used[static_cast<std::size_t>(e)]++;
        }
    }
    std::array<int, 96> wingOfSticker{};
    wingOfSticker.fill(-1);
    for (int w = 0; w < 24; ++w) {
        const int s = slotOf[static_cast<std::size_t>(w)];
        wingOfSticker[static_cast<std::size_t>(wingA[static_cast<std::size_t>(w)])] = s;
        wingOfSticker[static_cast<std::size_t>(wingB[static_cast<std::size_t>(w)])] = s;
        p.wingEdge[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(edgeOf[static_cast<std::size_t>(w)]);
    }
    auto firstFacelet = [&](int sticker, int e) {
        return faceIndex333(FaceOfSticker(sticker)) == kEdgeFaces[static_cast<std::size_t>(e)][0];
    };
    // Only slot 0 is seeded by hand, with its sticker on the edge's first face first; every other
    // slot's order comes from the breadth-first pass below.
    for (int w = 0; w < 24; ++w) {
        const int s = slotOf[static_cast<std::size_t>(w)];
        if (s != 0) continue;
        int a = wingA[static_cast<std::size_t>(w)], b = wingB[static_cast<std::size_t>(w)];
        if (!firstFacelet(a, 0)) std::swap(a, b);
        order[0] = {a, b};
    }
    std::vector<int> queue{0};
    // Each quarter turn of every layer carries slot s's ordered pair to a neighbour slot, which
    // inherits that order. Reaching a slot a second time with a different first sticker throws,
    // because a turn-invariant order would then not exist.
    for (std::size_t qi = 0; qi < queue.size(); ++qi) {
        const int s = queue[qi];
        for (const auto& dest : layerDest) {
            const int a = dest[static_cast<std::size_t>(order[static_cast<std::size_t>(s)][0])];
            const int b = dest[static_cast<std::size_t>(order[static_cast<std::size_t>(s)][1])];
            const int t = wingOfSticker[static_cast<std::size_t>(a)];
            if (order[static_cast<std::size_t>(t)][0] < 0) {
                order[static_cast<std::size_t>(t)] = {a, b};
                queue.push_back(t);
            } else if (order[static_cast<std::size_t>(t)][0] != a) {
                throw std::logic_error("wing order");
            }
        }
    }
    for (int s = 0; s < 24; ++s)
        p.wingSticker[static_cast<std::size_t>(s)] = {static_cast<std::uint8_t>(order[static_cast<std::size_t>(s)][0]),
                                                      static_cast<std::uint8_t>(order[static_cast<std::size_t>(s)][1])};
    // High slots: the orbit of slot 0 under R, L, F, B and U2, D2 (a wing's class is like the
    // orientation of a 3x3x3 edge that only U and D quarter turns change).
    {
        std::vector<int> q{0};
        p.wingHigh[0] = true;
        for (std::size_t qi = 0; qi < q.size(); ++qi)
            for (std::size_t l : {0u, 3u, 4u, 7u, 8u, 11u}) {
                int st = layerDest[l][p.wingSticker[static_cast<std::size_t>(q[qi])][0]];
                if (l == 0 || l == 3) st = layerDest[l][static_cast<std::size_t>(st)];
                const int t = wingOfSticker[static_cast<std::size_t>(st)];
                if (!p.wingHigh[static_cast<std::size_t>(t)]) {
                    p.wingHigh[static_cast<std::size_t>(t)] = true;
                    q.push_back(t);
                }
            }
    }
    std::array<int, 96> centreOfSticker{};
    centreOfSticker.fill(-1);
    for (int c = 0; c < 24; ++c) centreOfSticker[p.centreSticker[static_cast<std::size_t>(c)]] = c;
    for (int m = 0; m < kMoves; ++m) {
        const auto d = StickerDest(kKindToken[static_cast<std::size_t>(MoveKind(m))]);
        // Power 0, 1 or 2 becomes 1, 2 or 3 quarter "+" turns; three "+" quarters equal the "-"
        // quarter.
        const int times = MovePower(m) + 1;
        auto go = [&](int s) {
            for (int k = 0; k < times; ++k) s = d[static_cast<std::size_t>(s)];
            return s;
        };
        for (int c = 0; c < 24; ++c)
            p.centreTo[static_cast<std::size_t>(m)][static_cast<std::size_t>(c)] =
                static_cast<std::uint8_t>(centreOfSticker[static_cast<std::size_t>(go(p.centreSticker[static_cast<std::size_t>(c)]))]);
        for (int w = 0; w < 24; ++w)
            p.wingTo[static_cast<std::size_t>(m)][static_cast<std::size_t>(w)] =
                static_cast<std::uint8_t>(wingOfSticker[static_cast<std::size_t>(go(p.wingSticker[static_cast<std::size_t>(w)][0]))]);
    }
    return p;
}

}  // namespace

std::string MoveToken(int m) {
    std::string t(kKindToken[static_cast<std::size_t>(MoveKind(m))]);
    // Indexed by power; for example, m = 22 is kind 7 with power 1, giving "Rw2".
    t += "+2-"[MovePower(m)];
    return t;
}

const PieceMaps& Pieces() {
    // A function-local static, so the maps are built on the first call (thread-safely, per C++
    // rules) and shared afterwards.
    static const PieceMaps maps = Build();
    return maps;
}

void ApplySearchMove(Cube& c, int m) {
    thread_local LetterTables scratch = ResetLetterTables();
    const QuarterTurn* t = FindTurn(kKindToken[static_cast<std::size_t>(MoveKind(m))], MovePower(m) == 2 ? "-" : "+");
    // A half turn is the "+" turn applied twice, and power 2 uses the "-" turn once. ApplyTurn
    // reads from a copy, so source and target never alias.
    for (int k = 0; k < (MovePower(m) == 1 ? 2 : 1); ++k) {
        const Cube before = c;
        ApplyTurn(*t, before, c, scratch);
    }
}

}  // namespace vx::search
