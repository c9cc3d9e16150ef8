/*
 * Gives phase 1 its distance table over sets of U/D-coloured centre slots: a view of the file's
 * block when one of kTableSize bytes is found, else a breadth-first fill over all 27 moves from
 * the one goal set kUDSlots.
 */
#include "search/reduction_phase1.h"

namespace vx::search::reduction {

bool Phase1::ViewOrBuild(const TableFileReader& file, std::uint32_t id, std::uint64_t fingerprint,
                         const std::atomic<bool>* cancel) {
    if (const auto block = file.Find(id, fingerprint, kTableSize)) {
        table_.View(*block);
        return true;
    }
    // Breadth-first from the goal set; the queue holds the masks (the table is indexed by rank).
    const Combinatorics& cb = Comb();
    std::vector<std::uint8_t> table(kTableSize, 0xFF);
    std::vector<std::uint32_t> queue{kUDSlots};
    table[cb.Rank(kUDSlots)] = 0;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        CheckCancel(head, cancel);
        const std::uint32_t x = queue[head];
        // The queue holds masks, not ranks, so each state is ranked once to read its own distance
        // and once per move to claim a neighbour.
        const std::uint8_t d = table[cb.Rank(x)];
        for (int m : kMoves) {
            const std::uint32_t y = MM().Centre(m, x);
            auto& e = table[cb.Rank(y)];
            if (e == 0xFF) {
                e = static_cast<std::uint8_t>(d + 1);
                queue.push_back(y);
            }
        }
    }
    table_.Own(std::move(table));
    return false;
}

}  // namespace vx::search::reduction
