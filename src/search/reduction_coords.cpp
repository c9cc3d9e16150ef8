/*
 * Gives a 4x4x4 reduction search its coordinates and tables: colex ranks of 24-bit slot masks
 * worked out byte by byte, images of those masks under each move, wing and corner parities, and a
 * hash table of positions with their distances. ReductionState keeps where each centre colour and
 * each wing sits, plus corner parity. ReadReduction builds one from stickers, and Move steps it
 * with the same centreTo/wingTo maps that MaskMoves uses for masks. A NearTable is filled by
 * StartBuild, Insert and Finish, or mapped from a table file by View. Blocks gives back the three
 * blocks that View reads, under the same ids.
 */
#include "search/reduction_coords.h"

#include "model/turns.h"
#include "solver/letter_tables.h"

namespace vx::search {
namespace reduction {

// Pascal's rule; when k = n the entry C(n-1, n) is never filled, so it counts as 0 through the
// conditional.
Combinatorics::Combinatorics() {
    for (int n = 0; n < 25; ++n) {
        binom[static_cast<std::size_t>(n)][0] = 1;
        for (int k = 1; k <= n; ++k)
            binom[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
                binom[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k - 1)] +
                (k <= n - 1 ? binom[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k)] : 0);
    }
    // rankPart[b][v][k] is byte b's share of the colex rank, sum of C(pos, j) where the bit at pos
    // is the j-th set bit overall and k bits are set in the lower bytes, so the three byte shares
    // add up to the rank of the whole 24-bit mask. Example: byte 0 holding bits 1 and 3 with k = 0
    // gives C(1,1) + C(3,2) = 4, the rank of {1,3} among 2-subsets.
    for (int b = 0; b < 3; ++b)
        for (int v = 0; v < 256; ++v)
            for (int k = 0; k < 25; ++k) {
                std::uint32_t r = 0;
                int j = k;
                for (int q = 0; q < 8; ++q)
                    if (v >> q & 1) {
                        ++j;
                        const int pos = 8 * b + q;
                        // C(pos, j) is 0 when j > pos, so such terms are skipped; j <= 24 keeps
                        // the index inside the table.
                        if (j <= 24 && j <= pos) r += binom[static_cast<std::size_t>(pos)][static_cast<std::size_t>(j)];
                    }
                rankPart[static_cast<std::size_t>(b)][static_cast<std::size_t>(v)][static_cast<std::size_t>(k)] = r;
            }
    for (int v = 0; v < 256; ++v) bits8[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>(__builtin_popcount(static_cast<unsigned>(v)));
    // The 70 masks with four of eight bits set are numbered 0..69 in increasing value and unrank70
    // gives them back; every other mask ranks as 255.
    rank70.fill(255);
    int n = 0;
    for (int v = 0; v < 256; ++v)
        if (__builtin_popcount(static_cast<unsigned>(v)) == 4) {
            rank70[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>(n);
            unrank70[static_cast<std::size_t>(n++)] = static_cast<std::uint8_t>(v);
        }
}

// Inversion count mod 2; the values need not form a permutation.
int Parity(const std::uint8_t* p, int n) {
    int par = 0;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) par ^= p[i] > p[j];
    return par;
}

// centre[m][b][v] and wing[m][b][v] are the 24-bit images under move m of the slots set in byte b
// of a mask, so ORing the three byte images maps a whole mask.
MaskMoves::MaskMoves() {
    const PieceMaps& p = Pieces();
    for (int m = 0; m < kMoves; ++m)
        for (int b = 0; b < 3; ++b)
            for (int v = 0; v < 256; ++v) {
                std::uint32_t c = 0, w = 0;
                for (int q = 0; q < 8; ++q)
                    if (v >> q & 1) {
                        c |= 1u << p.centreTo[static_cast<std::size_t>(m)][static_cast<std::size_t>(8 * b + q)];
                        w |= 1u << p.wingTo[static_cast<std::size_t>(m)][static_cast<std::size_t>(8 * b + q)];
                    }
                centre[static_cast<std::size_t>(m)][static_cast<std::size_t>(b)][static_cast<std::size_t>(v)] = c;
                wing[static_cast<std::size_t>(m)][static_cast<std::size_t>(b)][static_cast<std::size_t>(v)] = w;
            }
    // Each wing slot is filed under its edge as that edge's high or low slot; highMask collects
    // the high slots.
    for (int s = 0; s < 24; ++s) {
        const int e = p.wingEdge[static_cast<std::size_t>(s)];
        if (p.wingHigh[static_cast<std::size_t>(s)]) {
            highSlot[static_cast<std::size_t>(e)] = static_cast<std::uint8_t>(s);
            highMask |= 1u << s;
        } else {
            lowSlot[static_cast<std::size_t>(e)] = static_cast<std::uint8_t>(s);
        }
    }
    for (int m = 0; m < kMoves; ++m)
        for (int e = 0; e < 12; ++e) {
            // The edge that move m carries the high (or low) wing slot of edge e into.
            highEdge[static_cast<std::size_t>(m)][static_cast<std::size_t>(e)] =
                p.wingEdge[p.wingTo[static_cast<std::size_t>(m)][highSlot[static_cast<std::size_t>(e)]]];
            lowEdge[static_cast<std::size_t>(m)][static_cast<std::size_t>(e)] =
                p.wingEdge[p.wingTo[static_cast<std::size_t>(m)][lowSlot[static_cast<std::size_t>(e)]]];
        }
    for (int m = 0; m < kMoves; ++m) {
        wingFlip[static_cast<std::size_t>(m)] = Parity(p.wingTo[static_cast<std::size_t>(m)].data(), 24);
        // A quarter turn adds one to this bit, and the parity of the high-wing edge map under m is
        // then added as well.
        bitFlip[static_cast<std::size_t>(m)] = (IsQuarter(m) ? 1 : 0) ^ Parity(highEdge[static_cast<std::size_t>(m)].data(), 12);
    }
}

// Bit c is set where centre c shows the colour; for example, that colour at centres 0 and 5 gives
// 0x21.
std::uint32_t ColourMask(const ReductionState& s, int colour) {
    std::uint32_t m = 0;
    for (int c = 0; c < 24; ++c)
        if (s.centre[static_cast<std::size_t>(c)] == colour) m |= 1u << c;
    return m;
}

SlotTurn RotationSlots(std::string_view layer, std::string_view direction) {
    const PieceMaps& p = Pieces();
    const QuarterTurn* t = FindTurn(layer, direction);
    std::array<std::uint8_t, 96> dest{};
    // t->from tells where each sticker comes from; inverting it gives dest, where each sticker
    // goes.
    for (int i = 0; i < 96; ++i) dest[t->from[static_cast<std::size_t>(i)]] = static_cast<std::uint8_t>(i);
    SlotTurn out;
    for (std::size_t k = 0; k < 24; ++k) {
        const std::uint8_t to = dest[p.centreSticker[k]];
        for (std::size_t j = 0; j < 24; ++j)
            if (p.centreSticker[j] == to) out.centreTo[k] = static_cast<std::uint8_t>(j);
        // A wing slot is followed by its first sticker, and it matches whichever slot holds that
        // sticker at either of its two places.
        const std::uint8_t wingTo = dest[p.wingSticker[k][0]];
        for (std::size_t j = 0; j < 24; ++j)
            if (p.wingSticker[j][0] == wingTo || p.wingSticker[j][1] == wingTo) out.wingTo[k] = static_cast<std::uint8_t>(j);
    }
    out.wingParity = Parity(out.wingTo.data(), 24);
    return out;
}

// The image of a slot mask under a slot map; bits of to[k] are ORed, so a mask's bit count is kept
// only when the map is one-to-one.
std::uint32_t MapMask(const std::array<std::uint8_t, 24>& to, std::uint32_t mask) {
    std::uint32_t out = 0;
    for (std::size_t k = 0; k < 24; ++k)
        if (mask >> k & 1) out |= 1u << to[k];
    return out;
}

// The filter holds 64-bit words, so slots_ / 8 of them give 8 filter bits per slot.
void NearTable::StartBuild() {
    buildKeys_.assign(slots_, kEmpty);
    buildDist_.assign(slots_, 0);
    buildFilter_.assign(slots_ / 8, 0);
}

// Open addressing with linear probing from the hash, wrapping through mask_. A key already present
// returns false and keeps its first distance. Only the low 8 bits of d are stored. Each insert
// sets one filter bit taken from the upper half of the hash, so a clear bit means no inserted key
// had that hash bit.
bool NearTable::Insert(std::uint64_t key, int d) {
    const std::uint64_t h = Mix(key);
    for (std::uint64_t i = h & mask_;; i = (i + 1) & mask_) {
        if (buildKeys_[i] == key) return false;
        if (buildKeys_[i] == kEmpty) {
            const std::uint64_t bit = (h >> 32) & filterMask_;
            buildFilter_[bit >> 6] |= 1ull << (bit & 63);
            buildKeys_[i] = key;
            buildDist_[i] = static_cast<std::uint8_t>(d);
            return true;
        }
    }
}

// Closes a build: the build vectors are moved into the tables and left empty.
void NearTable::Finish() {
    keys_.Own(std::move(buildKeys_));
    dist_.Own(std::move(buildDist_));
    filter_.Own(std::move(buildFilter_));
}

// Needs all three blocks, with keys at 8 bytes a slot and distances and filter at slots_ bytes
// each. If any block is missing, it returns false and changes nothing.
bool NearTable::View(const TableFileReader& file, std::uint32_t id, std::uint64_t fingerprint) {
    const auto k = file.Find(id, fingerprint, slots_ * 8);
    const auto d = file.Find(id + 1, fingerprint, slots_);
    const auto f = file.Find(id + 2, fingerprint, slots_);
    if (!k || !d || !f) return false;
    keys_.View(*k);
    dist_.View(*d);
    filter_.View(*f);
    return true;
}

void NearTable::Blocks(std::vector<TableBlock>& out, std::uint32_t id, std::uint64_t fingerprint) const {
    out.push_back({id, fingerprint, keys_.Bytes()});
    out.push_back({id + 1, fingerprint, dist_.Bytes()});
    out.push_back({id + 2, fingerprint, filter_.Bytes()});
}

}  // namespace reduction

ReductionState Move(const ReductionState& s, int m) {
    const PieceMaps& p = Pieces();
    ReductionState t;
    // Each centre colour and each wing identity moves from slot c to centreTo[m][c], in the same
    // direction MaskMoves uses for masks.
    for (int c = 0; c < 24; ++c) t.centre[p.centreTo[static_cast<std::size_t>(m)][static_cast<std::size_t>(c)]] = s.centre[static_cast<std::size_t>(c)];
    for (int w = 0; w < 24; ++w) t.wing[p.wingTo[static_cast<std::size_t>(m)][static_cast<std::size_t>(w)]] = s.wing[static_cast<std::size_t>(w)];
    // Quarter turns flip the corner permutation parity; half turns keep it.
    t.cornerParity = s.cornerParity ^ (IsQuarter(m) ? 1 : 0);
    return t;
}

ReductionState ReadReduction(const Cube& cube) {
    const PieceMaps& p = Pieces();
    ReductionState s;
    for (int c = 0; c < 24; ++c) s.centre[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(ColourIndexOf(cube.s[p.centreSticker[static_cast<std::size_t>(c)]]));
    for (int w = 0; w < 24; ++w) {
        const int a = ColourIndexOf(cube.s[p.wingSticker[static_cast<std::size_t>(w)][0]]);
        const int b = ColourIndexOf(cube.s[p.wingSticker[static_cast<std::size_t>(w)][1]]);
        // A wing is known by its ordered colour pair, matched against the faces (sticker / 16) of
        // each home slot; a pair that matches no slot leaves that entry as it was.
        for (int h = 0; h < 24; ++h)
            if (p.wingSticker[static_cast<std::size_t>(h)][0] / 16 == a && p.wingSticker[static_cast<std::size_t>(h)][1] / 16 == b)
                s.wing[static_cast<std::size_t>(w)] = static_cast<std::uint8_t>(h);
    }
    // Corner permutation parity: a corner is known by its colour set.
    std::array<std::uint8_t, 8> perm{};
    std::array<unsigned, 8> home{};
    for (int k = 0; k < 8; ++k)
        for (int j = 0; j < 3; ++j) home[static_cast<std::size_t>(k)] |= 1u << (p.cornerSticker[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)] / 16);
    for (int k = 0; k < 8; ++k) {
        unsigned m = 0;
        // The corner's colours as a set over the six faces, compared with each home corner's face
        // set to find which piece it is.
        for (int j = 0; j < 3; ++j) m |= 1u << ColourIndexOf(cube.s[p.cornerSticker[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)]]);
        for (int h = 0; h < 8; ++h)
            if (home[static_cast<std::size_t>(h)] == m) perm[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(h);
    }
    s.cornerParity = reduction::Parity(perm.data(), 8);
    return s;
}

}  // namespace vx::search
