#include "search/short_solver.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>

#include "formula/executor.h"
#include "model/turns.h"
#include "search/cube333.h"
#include "search/short_phases.h"
#include "search/short_pieces.h"
#include "search/two_phase.h"
#include "solver/letter_tables.h"
#include "solver/solvable_check.h"
#include "solver/solver_driver.h"
#include "solver/solver_host.h"

namespace vx::search {
namespace {

using Clock = std::chrono::steady_clock;

// ---------------------------------------------------------------- tokens

std::pair<std::string, std::string> SplitToken(const std::string& t) {
    return {t.substr(0, t.size() - 1), t.substr(t.size() - 1)};
}

bool IsRotationToken(const std::string& t) { return !t.empty() && (t[0] == 'X' || t[0] == 'Y' || t[0] == 'Z'); }

// ---------------------------------------------------------------- orientations

// The 24 orientations: which face comes up (Y, Z), then a turn about the vertical (X turns like U).
const std::array<std::vector<std::string>, 24>& Orientations() {
    static const std::array<std::vector<std::string>, 24> all = [] {
        std::array<std::vector<std::string>, 24> a;
        const std::array<std::vector<std::string>, 6> up{{{}, {"Y+"}, {"Y2"}, {"Y-"}, {"Z+"}, {"Z-"}}};
        const std::array<std::vector<std::string>, 4> spin{{{}, {"X+"}, {"X2"}, {"X-"}}};
        std::size_t n = 0;
        for (const auto& u : up)
            for (const auto& s : spin) {
                a[n] = u;
                a[n].insert(a[n].end(), s.begin(), s.end());
                ++n;
            }
        return a;
    }();
    return all;
}

// ---------------------------------------------------------------- 3x3x3 read-out

// The 3x3x3 left once centres are solved and edges paired, in the standard frame.
std::optional<Cube333> ReadCube333(const Cube& c) {
    const PieceMaps& p = Pieces();
    auto face333 = [&](int sticker) {
        const int colour = ColourIndexOf(c.s[static_cast<std::size_t>(sticker)]);
        for (int i = 0; i < 6; ++i)
            if (static_cast<int>(p.face333[static_cast<std::size_t>(i)]) == colour) return i;
        return -1;
    };
    auto homeFace = [&](int sticker) {
        for (int i = 0; i < 6; ++i)
            if (static_cast<int>(p.face333[static_cast<std::size_t>(i)]) == sticker / 16) return i;
        return -1;
    };
    Cube333 out{};
    for (std::size_t k = 0; k < 8; ++k) {
        std::array<int, 3> col{};
        int ori = -1;
        for (std::size_t j = 0; j < 3; ++j) {
            col[j] = face333(p.cornerSticker[k][j]);
            if (col[j] == 0 || col[j] == 3) ori = static_cast<int>(j);
        }
        if (ori < 0) return std::nullopt;
        int piece = -1;
        for (std::size_t h = 0; h < 8; ++h) {
            bool same = true;
            for (std::size_t j = 0; j < 3; ++j)
                if (homeFace(p.cornerSticker[h][j]) != col[(j + static_cast<std::size_t>(ori)) % 3]) same = false;
            if (same) piece = static_cast<int>(h);
        }
        if (piece < 0) return std::nullopt;
        out.cp[k] = static_cast<std::uint8_t>(piece);
        out.co[k] = static_cast<std::uint8_t>(ori);
    }
    // Edges UR UF UL UB DR DF DL DB FR FL BL BR by their facelets (U/D, else F/B, first).
    constexpr std::array<std::array<int, 2>, 12> kEdgeFaces{{{0, 1}, {0, 2}, {0, 4}, {0, 5}, {3, 1}, {3, 2},
                                                            {3, 4}, {3, 5}, {2, 1}, {2, 4}, {5, 4}, {5, 1}}};
    for (std::size_t e = 0; e < 12; ++e) {
        // Both wings of the edge must show the same colours on the same faces.
        std::array<std::array<int, 2>, 2> seen{};
        for (std::size_t k = 0; k < 2; ++k) {
            const auto& st = p.wingSticker[2 * e + k];
            const bool inOrder = homeFace(st[0]) == kEdgeFaces[e][0];
            seen[k][inOrder ? 0 : 1] = face333(st[0]);
            seen[k][inOrder ? 1 : 0] = face333(st[1]);
        }
        if (seen[0] != seen[1]) return std::nullopt;
        int piece = -1, flip = 0;
        for (std::size_t h = 0; h < 12; ++h) {
            if (kEdgeFaces[h][0] == seen[0][0] && kEdgeFaces[h][1] == seen[0][1]) piece = static_cast<int>(h), flip = 0;
            if (kEdgeFaces[h][1] == seen[0][0] && kEdgeFaces[h][0] == seen[0][1]) piece = static_cast<int>(h), flip = 1;
        }
        if (piece < 0) return std::nullopt;
        out.ep[e] = static_cast<std::uint8_t>(piece);
        out.eo[e] = static_cast<std::uint8_t>(flip);
    }
    return out;
}

// ---------------------------------------------------------------- the tables

std::mutex gCacheMutex;
std::optional<std::filesystem::path> gCacheFolder;  // unset: the user's cache directory
std::once_flag gTablesOnce;
std::unique_ptr<ReductionTables> gTables;
std::atomic<bool> gReady{false};
int gSource = 0;
double gSeconds = 0;

constexpr char kMagic[8] = {'V', 'X', '4', 'S', 'H', 'R', 'T', '\n'};
constexpr std::uint32_t kVersion = 3;

std::uint64_t Checksum(const std::vector<std::uint8_t>& data, std::uint64_t h) {
    const std::size_t n = data.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t v;
        std::memcpy(&v, data.data() + i, 8);
        h = (h ^ v) * 0x100000001b3ull;
        h ^= h >> 29;
    }
    for (; i < n; ++i) h = (h ^ data[i]) * 0x100000001b3ull;
    return h;
}

struct Header {
    char magic[8];
    std::uint32_t version;
    std::uint32_t parts;
    std::uint64_t fingerprint;
    std::uint64_t sizes[5];
    std::uint64_t checksum;
};

std::unique_ptr<ReductionTables> LoadCache(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return nullptr;
    const auto sizes = ReductionTables::PartSizes();
    if (std::memcmp(h.magic, kMagic, 8) != 0 || h.version != kVersion || h.parts != 5 ||
        h.fingerprint != ReductionLayoutFingerprint())
        return nullptr;
    auto t = std::make_unique<ReductionTables>(nullptr);
    auto parts = t->Parts();
    std::uint64_t sum = 0xcbf29ce484222325ull;
    for (std::size_t i = 0; i < 5; ++i) {
        if (h.sizes[i] != sizes[i]) return nullptr;
        parts[i]->resize(sizes[i]);
        if (!in.read(reinterpret_cast<char*>(parts[i]->data()), static_cast<std::streamsize>(sizes[i]))) return nullptr;
        sum = Checksum(*parts[i], sum);
    }
    if (in.peek() != std::char_traits<char>::eof()) return nullptr;
    if (sum != h.checksum) return nullptr;
    return t;
}

void WriteCache(const std::filesystem::path& file, ReductionTables& t) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    Header h{};
    std::memcpy(h.magic, kMagic, 8);
    h.version = kVersion;
    h.parts = 5;
    h.fingerprint = ReductionLayoutFingerprint();
    std::uint64_t sum = 0xcbf29ce484222325ull;
    auto parts = t.Parts();
    for (std::size_t i = 0; i < 5; ++i) {
        h.sizes[i] = parts[i]->size();
        sum = Checksum(*parts[i], sum);
    }
    h.checksum = sum;
    // Written beside the file and renamed over it, so a reader never sees half a file.
    const auto temp = file.parent_path() / (file.filename().string() + ".tmp" + std::to_string(reinterpret_cast<std::uintptr_t>(&h)));
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return;
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        for (auto* p : parts) out.write(reinterpret_cast<const char*>(p->data()), static_cast<std::streamsize>(p->size()));
        if (!out) {
            out.close();
            std::filesystem::remove(temp, ec);
            return;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) std::filesystem::remove(temp, ec);
}

const ReductionTables& Tables(const std::function<void(double)>& progress = {}) {
    std::call_once(gTablesOnce, [&] {
        const auto start = Clock::now();
        const std::filesystem::path file = ShortTableCacheFile();
        if (!file.empty()) gTables = LoadCache(file);
        if (gTables) {
            gSource = 2;
        } else {
            gTables = std::make_unique<ReductionTables>(progress);
            gSource = 1;
            if (!file.empty()) WriteCache(file, *gTables);
        }
        gTables->PrepareNearStates();
        TwoPhaseSolver::Shared();
        gSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        gReady = true;
    });
    if (progress) progress(1.0);
    return *gTables;
}

// ---------------------------------------------------------------- the search

struct Found {
    std::vector<std::string> rotation;
    std::array<std::vector<int>, 3> reduction;
    std::vector<int> finish;  // Cube333 moves
    int length = 1000;
};

std::string Token333(int m) {
    std::string t(1, "URFDLB"[m / 3]);
    t += "+2-"[m % 3];
    return t;
}

// A phase-2 end reached in one orientation, with its promise: moves so far and the phase-3 bound.
struct Reduced {
    std::size_t orientation;
    std::vector<int> moves1, moves2;
    ReductionState after;
    int score;
    bool finished = false;
};

// Phases 1 and 2 in one orientation: the best `keep1` phase-1 solutions (by length and phase-2
// bound), and up to `want2` phase-2 solutions of each.
void GatherPhase2(const ReductionTables& t, const Cube& oriented, std::size_t orientation, int keep1, int want2,
                  SearchLimits& lim, std::vector<Reduced>& pool) {
    const ReductionState s0 = ReadReduction(oriented);
    auto c1 = t.Phase1(s0, -1, 40, 1, lim);
    std::stable_sort(c1.begin(), c1.end(), [&](const PhaseCandidate& a, const PhaseCandidate& b) {
        return a.moves.size() + static_cast<std::size_t>(t.Phase2Bound(a.after)) <
               b.moves.size() + static_cast<std::size_t>(t.Phase2Bound(b.after));
    });
    if (c1.size() > static_cast<std::size_t>(keep1)) c1.resize(static_cast<std::size_t>(keep1));
    for (const auto& a : c1) {
        if (lim.expired) return;
        for (auto& b : t.Phase2(a.after, a.moves.empty() ? -1 : a.moves.back(), want2, 0, lim)) {
            const int score = static_cast<int>(a.moves.size() + b.moves.size()) + t.Phase3Bound(b.after);
            pool.push_back({orientation, a.moves, std::move(b.moves), b.after, score});
        }
    }
}

// Phase 3 and the 3x3x3 from one phase-2 end, improving `best` (shorter only). Phase 3 is one
// search within `slice3`; in steps (`steps`) when that runs out.
void FinishFrom(const ReductionTables& t, const Reduced& r, const Cube& oriented, const std::vector<std::string>& rotation,
                Found& best, SearchLimits& lim, std::chrono::milliseconds slice3, bool steps) {
    const int l2 = static_cast<int>(r.moves1.size() + r.moves2.size());
    const int last2 = !r.moves2.empty() ? r.moves2.back() : r.moves1.empty() ? -1 : r.moves1.back();
    SearchLimits part{std::min(lim.deadline, Clock::now() + slice3)};
    auto c3 = t.Phase3(r.after, last2, 2, 0, part);
    if (c3.empty() && steps && Clock::now() < lim.deadline) c3 = t.Phase3InSteps(r.after, last2, lim);
    if (Clock::now() > lim.deadline) lim.expired = true;
    for (const auto& c : c3) {
        if (lim.expired) return;
        const int l3 = l2 + static_cast<int>(c.moves.size());
        if (l3 >= best.length) continue;
        Cube reduced = oriented;
        for (const auto* ph : {&r.moves1, &r.moves2, &c.moves})
            for (int m : *ph) ApplySearchMove(reduced, m);
        const auto c333 = ReadCube333(reduced);
        if (!c333) continue;  // cannot happen when the phases are right; the check below guards it
        int last = !c.moves.empty() ? c.moves.back() : last2;
        if (last >= 18) last = -1;
        const int room = std::min(best.length - l3 - 1, 24);
        if (room < 0) continue;
        auto finish = TwoPhaseSolver::Shared().Solve(*c333, room, lim.deadline, last);
        if (!finish) continue;
        // The two-phase search returns its first solution; ask again for shorter ones
        // while a short slice of the time allows.
        const auto slice = std::min(lim.deadline, Clock::now() + std::chrono::milliseconds(10));
        while (!finish->empty() && Clock::now() < slice) {
            auto shorter = TwoPhaseSolver::Shared().Solve(*c333, static_cast<int>(finish->size()) - 1, slice, last);
            if (!shorter) break;
            finish = std::move(shorter);
        }
        const int total = l3 + static_cast<int>(finish->size());
        if (total < best.length) best = Found{rotation, {r.moves1, r.moves2, c.moves}, *finish, total};
    }
}

// The stage solver's formulas, run on a copy of the position.
std::vector<std::string> StageSolverTokens(const Cube& position) {
    class Capture : public HeadlessHooks {
    public:
        using HeadlessHooks::HeadlessHooks;
        void Listin(std::string_view echo) override {
            for (char ch : echo)
                if (ch != ' ') text.push_back(ch);
        }
        std::string text;
    };
    MainState st = HeadlessState(position);
    Capture hooks(st);
    HeadlessSolverHost host;
    SolveCube(st, hooks, host);
    // Back-to-back tokens: a layer (a letter, perhaps "w") and a direction.
    std::vector<std::string> raw;
    const std::string& s = hooks.text;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t j = i + 1;
        if (j < s.size() && s[j] == 'w') ++j;
        if (j < s.size()) ++j;
        raw.push_back(s.substr(i, j - i));
        i = j;
    }
    // Inner slices become a wide turn and the outer turn back: r+ = Rw+ R-, uw+ = Uw+ U- Dw- D+.
    std::vector<std::string> out;
    auto inv = [](char d) { return d == '+' ? '-' : d == '-' ? '+' : '2'; };
    for (const auto& t : raw) {
        const char d = t.back();
        const std::string layer = t.substr(0, t.size() - 1);
        if (layer.size() == 1 && std::string_view("ufrldb").find(layer[0]) != std::string_view::npos) {
            const char up = static_cast<char>(layer[0] - 'a' + 'A');
            out.push_back(std::string{up, 'w', d});
            out.push_back(std::string{up, inv(d)});
        } else if (layer == "uw" || layer == "rw" || layer == "fw") {
            const char up = static_cast<char>(layer[0] - 'a' + 'A');
            const char opp = up == 'U' ? 'D' : up == 'R' ? 'L' : 'B';
            out.push_back(std::string{up, 'w', d});
            out.push_back(std::string{up, inv(d)});
            out.push_back(std::string{opp, 'w', inv(d)});
            out.push_back(std::string{opp, d});
        } else {
            out.push_back(t);
        }
    }
    return out;
}

int CountTurns(const std::vector<ShortPhase>& phases) {
    int n = 0;
    for (const auto& p : phases)
        for (const auto& t : p.tokens)
            if (!IsRotationToken(t)) ++n;
    return n;
}

}  // namespace

std::string ShortPhase::Formula() const {
    std::string f;
    for (const auto& t : tokens) f += t;
    return f;
}

std::string ShortSolution::Formula() const {
    std::string f;
    for (const auto& p : phases)
        for (const auto& t : p.tokens) f += t;
    return f;
}

void ApplyTokens(Cube& cube, const std::vector<std::string>& tokens) {
    thread_local LetterTables scratch = ResetLetterTables();
    for (const auto& t : tokens) {
        if (t.size() < 2) continue;
        const auto [layer, dir] = SplitToken(t);
        const QuarterTurn* q = FindTurn(layer, dir == "2" ? "+" : dir);
        if (!q) continue;
        for (int k = 0; k < (dir == "2" ? 2 : 1); ++k) {
            const Cube before = cube;
            ApplyTurn(*q, before, cube, scratch);
        }
    }
}

void SetShortTableCacheFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(gCacheMutex);
    gCacheFolder = folder;
}

std::filesystem::path ShortTableCacheFile() {
    std::lock_guard lock(gCacheMutex);
    std::filesystem::path folder;
    if (gCacheFolder) {
        folder = *gCacheFolder;
    } else if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x) {
        folder = std::filesystem::path(x) / "vorlix444";
    } else if (const char* h = std::getenv("HOME"); h && *h) {
        folder = std::filesystem::path(h) / ".cache" / "vorlix444";
    }
    if (folder.empty()) return {};
    return folder / "short-tables.bin";
}

bool ShortTablesReady() { return gReady; }
void PrepareShortTables(const std::function<void(double)>& progress) { Tables(progress); }
int ShortTablesSource() { return gReady ? gSource : 0; }
double ShortTablesSeconds() { return gReady ? gSeconds : 0.0; }
std::size_t ShortTablesBytes() { return gReady ? gTables->Bytes() + TwoPhaseSolver::Shared().TableBytes() : 0; }

ShortSolution SolveShort(const vx::Cube& position, const ShortOptions& options) {
    ShortSolution out;
    if (const PositionVerdict verdict = CheckPosition(position); !verdict.ok()) {
        out.refusal = UnsolvableMessage(verdict);
        return out;
    }
    if (IsSolved(position)) {
        out.solved = true;
        return out;
    }
    const ReductionTables& t = Tables();  // the time limit counts from here: tables are not search
    SearchLimits lim{Clock::now() + options.timeLimit};
    // Orientations by how close they stand to the goals of phases 1 and 2, then by stickers right.
    struct Choice {
        int bound1, bound2, right;
        std::size_t index;
        Cube cube;
    };
    std::vector<Choice> choices;
    for (std::size_t i = 0; i < 24; ++i) {
        Cube c = position;
        ApplyTokens(c, Orientations()[i]);
        int right = 0;
        for (int s = 0; s < 96; ++s) right += c.s[static_cast<std::size_t>(s)] == FaceColor[static_cast<std::size_t>(s / 16)];
        const ReductionState r = ReadReduction(c);
        choices.push_back({t.Phase1Bound(r), t.Phase2Bound(r), right, i, c});
    }
    std::stable_sort(choices.begin(), choices.end(), [](const Choice& a, const Choice& b) {
        if (a.bound1 != b.bound1) return a.bound1 < b.bound1;
        if (a.bound2 != b.bound2) return a.bound2 < b.bound2;
        return a.right > b.right;
    });
    Found best;
    // Phases 1 and 2 are cheap: their ends are gathered over the most promising orientations and
    // finished best first (moves so far plus the phase-3 bound), so the time goes where the short
    // solutions are. A second, wider gathering follows while time is left.
    struct Round {
        int keep1, want2;
        std::chrono::milliseconds slice3;
    };
    constexpr std::array<Round, 2> kRounds{{{2, 4, std::chrono::milliseconds(40)}, {6, 12, std::chrono::milliseconds(160)}}};
    constexpr std::size_t kOrientations = 4;
    for (const Round& round : kRounds) {
        std::vector<Reduced> pool;
        for (std::size_t k = 0; k < kOrientations && Clock::now() < lim.deadline; ++k) {
            SearchLimits share{lim.deadline};
            GatherPhase2(t, choices[k].cube, k, round.keep1, round.want2, share, pool);
            if (k == 0 && best.length >= 1000 && !pool.empty()) {
                // A first whole solution soon, from the best end of the first orientation.
                auto first = std::min_element(pool.begin(), pool.end(), [](const Reduced& x, const Reduced& y) { return x.score < y.score; });
                SearchLimits quick{lim.deadline};
                const Choice& c = choices[first->orientation];
                FinishFrom(t, *first, c.cube, Orientations()[c.index], best, quick, round.slice3, false);
                first->finished = true;
            }
        }
        std::stable_sort(pool.begin(), pool.end(), [](const Reduced& x, const Reduced& y) { return x.score < y.score; });
        for (const Reduced& r : pool) {
            if (Clock::now() >= lim.deadline) break;
            if (r.finished || r.score >= best.length) continue;
            SearchLimits share{lim.deadline};
            const Choice& c = choices[r.orientation];
            FinishFrom(t, r, c.cube, Orientations()[c.index], best, share, round.slice3, false);
        }
        // None of the first round's one-search phases finished in time: the best end in steps.
        if (best.length >= 1000 && !pool.empty() && Clock::now() < lim.deadline) {
            SearchLimits share{lim.deadline};
            const Choice& c = choices[pool[0].orientation];
            FinishFrom(t, pool[0], c.cube, Orientations()[c.index], best, share, std::chrono::milliseconds(0), true);
        }
    }
    // Nothing whole within the limit: one quick pass past it (a candidate a phase, phase 3 in
    // steps), bounded, before the stage solver's far longer solution stands in.
    if (best.length >= 1000 && options.latePass.count() > 0) {
        SearchLimits late{Clock::now() + options.latePass};
        std::vector<Reduced> pool;
        GatherPhase2(t, choices[0].cube, 0, 1, 1, late, pool);
        if (!pool.empty())
            FinishFrom(t, pool[0], choices[0].cube, Orientations()[choices[0].index], best, late, std::chrono::milliseconds(0), true);
    }
    std::vector<ShortPhase> phases;
    if (best.length < 1000) {
        static const std::array<const char*, 3> kNames{"センター（一軸）", "センター（三軸）・エッジの組分け", "センター完成・エッジのペア"};
        if (!best.rotation.empty()) phases.push_back({"持ち替え", best.rotation});
        for (std::size_t i = 0; i < 3; ++i) {
            ShortPhase p{kNames[i], {}};
            for (int m : best.reduction[i]) p.tokens.push_back(MoveToken(m));
            phases.push_back(std::move(p));
        }
        ShortPhase p{"3×3×3", {}};
        for (int m : best.finish) p.tokens.push_back(Token333(m));
        phases.push_back(std::move(p));
        Cube check = position;
        for (const auto& ph : phases) ApplyTokens(check, ph.tokens);
        if (!IsSolved(check)) phases.clear();  // never shown as a solution
    }
    if (phases.empty()) {
        phases.push_back({"段階解法", StageSolverTokens(position)});
        out.fromStageSolver = true;
        Cube check = position;
        ApplyTokens(check, phases.back().tokens);
        if (!IsSolved(check)) {
            out.phases = std::move(phases);
            out.obtm = CountTurns(out.phases);
            return out;  // solved stays false
        }
    }
    out.phases = std::move(phases);
    out.obtm = CountTurns(out.phases);
    out.solved = true;
    return out;
}

}  // namespace vx::search
