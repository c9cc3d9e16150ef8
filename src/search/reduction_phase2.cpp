/*
 * Views or builds phase 2's three tables: centre distances indexed by CentreIndex over the F/B
 * centre slots, a four-of-eight arrangement of the U and D slots and the wing parity; wing
 * distances over high-wing slot sets and parity; and the NearTable of states a few moves from a
 * goal. Goals are the arrangements phase 3 can finish, plus those same goals mapped by the
 * whole-cube X rotation in each direction. Both the centre fill and BuildNear start from Goals,
 * and ViewOrBuild returns true only when all three tables came from the file.
 */
#include "search/reduction_phase2.h"

namespace vx::search::reduction {

Phase2::Phase2() : mm_(MM()), near_(std::make_unique<NearTable>(kNearSlots)) {}
Phase2::~Phase2() = default;

std::vector<Phase2::State> Phase2::Goals(const Phase3& phase3) {
    std::vector<State> out;
    for (std::uint32_t a = 0; a < 70; ++a)
        if (phase3.Finishable(a)) out.push_back(State{kFBSlots, Scatter(Comb().unrank70[a], 0, 5), MM().highMask, 0, 100});
    // The same goals a quarter turn round the U/D axis away: the states that a rotation about it
    // takes to a goal.
    const std::size_t standard = out.size();
    for (const char* direction : {"+", "-"}) {
        const SlotTurn r = RotationSlots("X", direction);
        for (std::size_t i = 0; i < standard; ++i) {
            const State& g = out[i];
            const State q{MapMask(r.centreTo, g.fb), MapMask(r.centreTo, g.u), MapMask(r.wingTo, g.hi), g.par ^ r.wingParity, g.sumPercent};
            // A turned goal equal to one already listed, all fields but the last compared, is left
            // out, so no goal enters the fill or the near table twice.
            const bool seen = std::any_of(out.begin(), out.end(), [&](const State& o) {
                return o.fb == q.fb && o.u == q.u && o.hi == q.hi && o.par == q.par;
            });
            if (!seen) out.push_back(q);
        }
    }
    return out;
}

bool Phase2::Done(const ReductionState& s, const Phase3& phase3) {
    const State x = ToState(s);
    // Only the untouched goal conditions are tested here, not the turned variants that Goals adds.
    return x.fb == kFBSlots && x.hi == MM().highMask && x.par == 0 && phase3.Finishable(Comb().rank70[Gather(x.u, 0, 5)]);
}

bool Phase2::ViewOrBuild(const TableFileReader& file, std::uint32_t id, std::uint64_t fingerprint, std::uint32_t nearId,
                         std::uint64_t nearFingerprint, const Phase3& phase3,
                         const std::function<void(double)>& progress, const std::atomic<bool>* cancel) {
    const Combinatorics& cb = Comb();
    bool all = true;
    if (const auto block = file.Find(id, fingerprint, kCentreTableSize)) {
        centres_.View(*block);
    } else {
        all = false;
        std::vector<std::uint8_t> table(kCentreTableSize, 0xFF);
        // Maps the rank of each 16-bit mask with eight bits set (C(16,8) = 12,870) to that mask
        // shifted up four bits, over faces 1 to 4; the fill decodes F/B ranks with it.
        std::vector<std::uint32_t> fbMasks(12870);
        for (std::uint32_t m = 0; m < (1u << 16); ++m)
            if (__builtin_popcount(m) == 8) fbMasks[cb.Rank(m)] = m << 4;
        std::vector<std::uint32_t> goals;
        for (const State& g : Goals(phase3)) goals.push_back(CentreIndex(g.fb, g.u, g.par));
        Fill(table, goals, cancel, [&](std::uint32_t idx, auto&& visit) {
            // An index is (r * 70 + a) * 2 + par: with r = 3, a = 5 and par = 1 it is 431, and
            // this decode gives back par 1, a = 215 % 70 = 5, r = 215 / 70 = 3.
            const int par = static_cast<int>(idx & 1);
            const std::uint32_t a = (idx >> 1) % 70, r = (idx >> 1) / 70;
            const std::uint32_t fb = fbMasks[r], u = Scatter(cb.unrank70[a], 0, 5);
            for (int m : kMoves) visit(CentreIndex(mm_.Centre(m, fb), mm_.Centre(m, u), par ^ mm_.wingFlip[static_cast<std::size_t>(m)]));
        });
        centres_.Own(std::move(table));
    }
    if (const auto block = file.Find(id + 1, fingerprint, kWingTableSize)) {
        wings_.View(*block);
    } else {
        // Which slots hold high wings, and the wing permutation's parity (bit 24 of a queue entry).
        all = false;
        std::vector<std::uint8_t> table(kWingTableSize, 0xFF);
        std::vector<std::uint32_t> q{mm_.highMask};
        // A wing entry sits at rank * 2 + parity; slot masks use bits 0 to 23, so the parity rides
        // in bit 24 of the queue entry.
        table[cb.Rank(mm_.highMask) * 2] = 0;
        for (std::size_t head = 0; head < q.size(); ++head) {
            CheckCancel(head, cancel);
            // Progress is the share of queue entries handled out of the table's size, so it
            // reaches 1 only if every entry is reached.
            if ((head & 0xFFFF) == 0 && progress) progress(static_cast<double>(head) / static_cast<double>(table.size()));
            const std::uint32_t x = q[head] & 0xFFFFFF, par = q[head] >> 24;
            const std::uint8_t d = table[cb.Rank(x) * 2 + par];
            for (int m : kMoves) {
                const std::uint32_t y = mm_.Wing(m, x), ypar = par ^ static_cast<std::uint32_t>(mm_.wingFlip[static_cast<std::size_t>(m)]);
                auto& e = table[cb.Rank(y) * 2 + ypar];
                if (e == 0xFF) {
                    e = static_cast<std::uint8_t>(d + 1);
                    q.push_back(y | ypar << 24);
                }
            }
        }
        wings_.Own(std::move(table));
    }
    // A missing near-table block means a rebuild from the goals, with no cancel checks or progress
    // calls.
    if (!near_->View(file, nearId, nearFingerprint)) {
        all = false;
        BuildNear(phase3);
    }
    return all;
}

void Phase2::Blocks(std::vector<TableBlock>& out, std::uint32_t id, std::uint64_t fingerprint, std::uint32_t nearId,
                    std::uint64_t nearFingerprint) const {
    out.push_back({id, fingerprint, centres_.Bytes()});
    out.push_back({id + 1, fingerprint, wings_.Bytes()});
    near_->Blocks(out, nearId, nearFingerprint);
}

// Breadth-first from the goals over phase 2's moves, as far as kNearDepth.
void Phase2::BuildNear(const Phase3& phase3) {
    NearTable& t = *near_;
    t.StartBuild();
    std::vector<State> layer;
    for (const State& goal : Goals(phase3))
        if (t.Insert(NearKey(goal), 0)) layer.push_back(goal);
    for (int d = 1; d <= kNearDepth; ++d) {
        std::vector<State> next;
        for (const State& x : layer)
            for (int m : kMoves) {
                const State y = Apply(x, m);
                // Only a state whose Insert returns true is queued for the next layer.
                if (t.Insert(NearKey(y), d) && d < kNearDepth) next.push_back(y);  // the last layer is not expanded
            }
        layer = std::move(next);
    }
    t.Finish();
}

}  // namespace vx::search::reduction
