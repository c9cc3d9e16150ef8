/*
 * Loads or builds phase 3's tables and turns a reduction state into phase-3 coordinates. ToState
 * reads, through EdgeSlots, where each edge's high and low wings lie, giving the partner array and
 * the parity bit; Start then adds the pairing table's index and distance for a search. ViewOrBuild
 * loads or fills the centre table from the goals' centre indices over kMoves, then the pairing
 * table, then the near states, which BuildNear fills by expanding the goals layer by layer.
 * Finishable reads the finished centre table, so ViewOrBuild must run first.
 */
#include "search/reduction_phase3.h"

#include "search/short_solver.h"

namespace vx::search::reduction {
namespace {

// Each edge's high and low wing by edge slot, and the phase-3 bit.
int EdgeSlots(const ReductionState& s, std::array<std::uint8_t, 12>& hp, std::array<std::uint8_t, 12>& lp) {
    const PieceMaps& p = Pieces();
    for (int w = 0; w < 24; ++w) {
        const int id = s.wing[static_cast<std::size_t>(w)];
        // Indexed by the edge the wing belongs to (e), the arrays hold the edge of slot w, where
        // that wing now lies: hp for high wings, lp for low ones.
        const int e = p.wingEdge[static_cast<std::size_t>(id)];
        (p.wingHigh[static_cast<std::size_t>(id)] ? hp : lp)[static_cast<std::size_t>(e)] = p.wingEdge[static_cast<std::size_t>(w)];
    }
    // As hp maps each high wing's edge to the edge it sits on, its parity is that of the high
    // wings' edge permutation.
    return s.cornerParity ^ Parity(hp.data(), 12);
}

}  // namespace

Phase3::Phase3() : mm_(MM()), near_(std::make_unique<NearTable>(kNearSlots)) {}
Phase3::~Phase3() = default;

std::vector<ReductionState> Phase3::Goals() {
    std::vector<ReductionState> out;
    for (const char* turn : {"", "X2", "Y2", "Z2"}) {
        Cube c = SolvedCube();
        if (*turn != 0) ApplyTokens(c, {turn});
        const ReductionState s = ReadReduction(c);
        if (Parity(s.wing.data(), 24) == 0) out.push_back(s);
    }
    return out;
}

bool Phase3::Reached(const ReductionState& s) {
    const std::uint32_t u = ColourMask(s, 0), f = ColourMask(s, 1), r = ColourMask(s, 2);
    // Only the U, F and R colours are checked, each against its own axis's slots.
    if ((u & ~kUDSlots) != 0 || (f & ~kFBSlots) != 0 || (r & ~kRLSlots) != 0) return false;
    const PieceMaps& p = Pieces();
    for (int w = 0; w < 24; ++w)
        if (p.wingHigh[static_cast<std::size_t>(w)] != p.wingHigh[s.wing[static_cast<std::size_t>(w)]]) return false;
    return true;
}

Phase3::State Phase3::ToState(const ReductionState& s) {
    std::array<std::uint8_t, 12> hp{}, lp{};
    State x{ColourMask(s, 0), ColourMask(s, 1), ColourMask(s, 2), EdgeSlots(s, hp, lp), 0, {}, kNoPairing, 0};
    // lp[e] and hp[e] are the slots of edge e's low and high wings, so the low one's slot maps to
    // its partner's; when solved both are e, giving the identity.
    for (std::size_t e = 0; e < 12; ++e) x.partner[lp[e]] = hp[e];
    return x;
}

Phase3::State Phase3::Start(const ReductionState& s, int sumPercent) const {
    State x = ToState(s);
    x.sumPercent = sumPercent;
    // Following starts here: Apply carries pairingFrom forward, so PairingTable::Step recovers
    // each next state's distance from its entry.
    x.pairing = pairing_.Index(x.partner);
    x.pairingFrom = pairing_.Distance(x.partner);  // a start's own distance
    return x;
}

bool Phase3::Finishable(std::uint32_t a) const {
    // Arrangement a is the leading digit of Phase3CentreIndex, so its entries are the 70 * 70 * 2
    // = 9,800 in a row from a * 9,800 (a = 2: 19,600..29,399). Any entry other than 0xFF, which
    // the build's initial fill leaves where nothing was written, means some F/R arrangement and
    // bit with these U/D centres reaches a goal.
    for (std::uint32_t i = a * 4900 * 2; i < (a + 1) * 4900 * 2; ++i)
        if (centres_[i] != 0xFF) return true;
    return false;
}

bool Phase3::ViewOrBuild(const TableFileReader& file, std::uint32_t id, std::uint64_t fingerprint, std::uint32_t nearId,
                         std::uint64_t nearFingerprint, const std::atomic<bool>* cancel,
                         const std::function<void(double)>& progress) {
    // Cleared by any table that has to be built, so true means all three came from the file.
    bool all = true;
    if (const auto block = file.Find(id, fingerprint, kCentreTableSize)) {
        centres_.View(*block);
    } else {
        // Where the U, F and R colours lie within their axes, and the parity bit, from the goals.
        all = false;
        const Combinatorics& cb = Comb();
        std::vector<std::uint8_t> table(kCentreTableSize, 0xFF);
        std::vector<std::uint32_t> goals;
        for (const ReductionState& g : Goals()) {
            const State x = ToState(g);
            const std::uint32_t i = Phase3CentreIndex(x.u, x.f, x.r, x.bit);
            // Goals that share a centre index seed the fill once.
            if (std::find(goals.begin(), goals.end(), i) == goals.end()) goals.push_back(i);
        }
        Fill(table, goals, cancel, [&](std::uint32_t idx, auto&& visit) {
            // The index decoded, bit lowest, then the R, F and U ranks in base 70: idx = 9,801
            // gives bit 1, rest 4,900, r rank 0, f rank 0, u rank 1; Scatter puts each back on its
            // axis's slots.
            const int bit = static_cast<int>(idx & 1);
            std::uint32_t rest = idx >> 1;
            const std::uint32_t r = Scatter(cb.unrank70[rest % 70], 2, 4);
            rest /= 70;
            const std::uint32_t f = Scatter(cb.unrank70[rest % 70], 1, 3);
            const std::uint32_t u = Scatter(cb.unrank70[rest / 70], 0, 5);
            for (int m : kMoves)
                visit(Phase3CentreIndex(mm_.Centre(m, u), mm_.Centre(m, f), mm_.Centre(m, r), bit ^ mm_.bitFlip[static_cast<std::size_t>(m)]));
        });
        centres_.Own(std::move(table));
    }
    // The pairing's block follows the centres' at id + 1 under the same fingerprint; progress
    // reaches only this build.
    if (!pairing_.ViewOrBuild(file, id + 1, fingerprint, cancel, BuildThreads(), progress)) all = false;
    if (!near_->View(file, nearId, nearFingerprint)) {
        all = false;
        BuildNear();
    }
    return all;
}

void Phase3::Blocks(std::vector<TableBlock>& out, std::uint32_t id, std::uint64_t fingerprint, std::uint32_t nearId,
                    std::uint64_t nearFingerprint) const {
    out.push_back({id, fingerprint, centres_.Bytes()});
    pairing_.Blocks(out, id + 1, fingerprint);
    near_->Blocks(out, nearId, nearFingerprint);
}

// Breadth-first from the goals over phase 3's moves, as far as kNearDepth.
void Phase3::BuildNear() {
    NearTable& t = *near_;
    t.StartBuild();
    std::vector<State> layer;
    for (const ReductionState& g : Goals()) {
        const State goal = ToState(g);
        // A goal is queued only when Insert accepts its key, so goals sharing a key are expanded
        // once.
        if (t.Insert(Phase3NearKey(goal.partner, Phase3CentreIndex(goal.u, goal.f, goal.r, goal.bit)), 0)) layer.push_back(goal);
    }
    for (int d = 1; d <= kNearDepth; ++d) {
        std::vector<State> next;
        for (const State& x : layer)
            for (int m : kMoves) {
                // ApplyNear leaves the pairing index out, which the near key does not use.
                const State y = ApplyNear(x, m);
                // The last layer is not expanded: not kept either (most of the states are in it).
                if (t.Insert(Phase3NearKey(y.partner, Phase3CentreIndex(y.u, y.f, y.r, y.bit)), d) && d < kNearDepth)
                    next.push_back(y);
            }
        layer = std::move(next);
    }
    t.Finish();
}

}  // namespace vx::search::reduction
