/*
 * Holds the three reduction phases' tables, each viewed from the cache file's blocks or built, and
 * offers per-phase bounds and searches over them. The constructor loads phase 1, then phase 3,
 * then phase 2, whose goals read phase 3's finished tables, and maps the builds' progress onto one
 * scale up to 0.95; built_ records whether anything was built. Blocks lists the blocks under the
 * same ids and fingerprints the constructor looks them up by, and ReductionLayoutFingerprint
 * hashes what the tables' layout depends on, so blocks of a different layout do not match.
 */
#include "search/short_phases.h"

#include "search/reduction_search.h"
#include "search/short_pieces.h"

namespace vx::search {
namespace {

using reduction::Phase1;
using reduction::Phase2;
using reduction::Phase3;

// Block ids of the cache file: phase 1's table, phase 2's two, phase 3's two, then the near states
// of phases 3 and 2 (three blocks each).
constexpr std::uint32_t kPhase1Id = 1, kPhase2Id = 2, kPhase3Id = 4, kNear3Id = 10, kNear2Id = 13;

std::uint64_t NearFingerprint(std::uint64_t fp) {
    // With the depths here, 6 << 56 and 4 << 48 go into the top two bytes: changing either depth
    // changes the near blocks' fingerprint, so near blocks made for other depths do not match.
    return fp ^ (static_cast<std::uint64_t>(Phase3::kNearDepth) << 56 | static_cast<std::uint64_t>(Phase2::kNearDepth) << 48);
}

}  // namespace

ReductionTables::ReductionTables(const TableFileReader& file, const std::function<void(double)>& progress,
                                 const std::atomic<bool>* cancel) {
    const std::uint64_t fp = ReductionLayoutFingerprint(), nearFp = NearFingerprint(fp);
    // Progress only while something is built: phase 1 is quick, phase 3's pairing table the
    // longest (about 4 s on two cores), then phase 2's wing table (about 2 s).
    auto report = [&](double f) {
        // Stays silent until something has been built.
        if (built_ && progress) progress(f);
    };
    built_ = !phase1_.ViewOrBuild(file, kPhase1Id, fp, cancel);
    report(0.05);
    const auto pairingProgress = [&](double f) {
        if (progress) progress(0.05 + 0.55 * f);
    };
    // ViewOrBuild stands before || built_ so it always runs; the other order would skip loading
    // phase 3 whenever phase 1 had been built.
    built_ = !phase3_.ViewOrBuild(file, kPhase3Id, fp, kNear3Id, nearFp, cancel, pairingProgress) || built_;
    report(0.6);
    // With an earlier build the wing table's progress runs 0.6..0.95 (f = 0.5 gives 0.6 + 0.35 *
    // 0.5 = 0.775); when only it is built, 0..0.95.
    const double done = built_ ? 0.6 : 0.0;
    const auto wingProgress = [&](double f) {
        if (progress) progress(done + (0.95 - done) * f);
    };
    // phase3_ is passed because phase 2's goals need its tables, which is why phase 3 is loaded
    // first.
    built_ = !phase2_.ViewOrBuild(file, kPhase2Id, fp, kNear2Id, nearFp, phase3_, wingProgress, cancel) || built_;
    // Kept alongside the tables that View took from the file's blocks.
    mapping_ = file.Mapping();
}

ReductionTables::~ReductionTables() = default;

void ReductionTables::Blocks(std::vector<TableBlock>& out) const {
    const std::uint64_t fp = ReductionLayoutFingerprint(), nearFp = NearFingerprint(fp);
    phase1_.Blocks(out, kPhase1Id, fp);
    phase2_.Blocks(out, kPhase2Id, fp, kNear2Id, nearFp);
    phase3_.Blocks(out, kPhase3Id, fp, kNear3Id, nearFp);
}

int ReductionTables::Phase1Bound(const ReductionState& s) const { return phase1_.Bound(Phase1::ToState(s)); }

int ReductionTables::Phase2Bound(const ReductionState& s, const BoundWeights& w) const {
    const Phase2::State x = Phase2::ToState(s, w.phase2);
    // A state phase 1 has not yet left gets 0.
    if (!Phase2::Reached(x)) return 0;
    return reduction::StartDepth(phase2_, x);
}

int ReductionTables::Phase3Bound(const ReductionState& s, const BoundWeights& w) const {
    if (!Phase3::Reached(s)) return 0;
    // Start follows the pairing, so the bound includes the pairing distance.
    return reduction::StartDepth(phase3_, phase3_.Start(s, w.phase3));
}

std::vector<PhaseCandidate> ReductionTables::Phase1(const ReductionState& s, int last, int count, int slack, SearchLimits& lim) const {
    return reduction::SearchUpTo(phase1_, s, Phase1::ToState(s), last, count, slack, lim);
}

std::vector<PhaseCandidate> ReductionTables::Phase2At(const ReductionState& s, int last, int depth, int count,
                                                      std::uint64_t maxNodes, const BoundWeights& w, SearchLimits& lim) const {
    return reduction::SearchAt(phase2_, s, Phase2::ToState(s, w.phase2), last, depth, count, maxNodes, lim);
}

std::vector<PhaseCandidate> ReductionTables::Phase3At(const ReductionState& s, int last, int depth, int count,
                                                      std::uint64_t maxNodes, const BoundWeights& w, SearchLimits& lim) const {
    return reduction::SearchAt(phase3_, s, phase3_.Start(s, w.phase3), last, depth, count, maxNodes, lim);
}

// Done needs phase 3's tables to tell which U/D arrangements phase 3 can finish.
bool ReductionTables::Phase2Done(const ReductionState& s) const { return Phase2::Done(s, phase3_); }

std::size_t ReductionTables::Bytes() const { return phase1_.Bytes() + phase2_.Bytes() + phase3_.Bytes(); }

std::uint64_t ReductionLayoutFingerprint() {
    // 64-bit FNV-1a: each value is xored in, then multiplied by the prime.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    const PieceMaps& p = Pieces();
    for (const auto& row : p.centreTo)
        for (auto v : row) mix(v);
    for (const auto& row : p.wingTo)
        for (auto v : row) mix(v);
    for (auto v : p.wingHigh) mix(v);
    // The +100, +200 and +300 offsets make a move of one list, or a centre value, mix differently
    // from the same number elsewhere.
    for (int m : Phase2::kMoves) mix(static_cast<std::uint64_t>(m) + 100);
    for (int m : Phase3::kMoves) mix(static_cast<std::uint64_t>(m) + 200);
    for (auto n : {Phase1::kTableSize, Phase2::kCentreTableSize, Phase2::kWingTableSize, Phase3::kCentreTableSize,
                   reduction::PairingTable().Entries(), static_cast<std::size_t>(reduction::PairingTable::kDepth)})
        mix(n);
    for (const ReductionState& g : Phase3::Goals())
        for (auto v : g.centre) mix(static_cast<std::uint64_t>(v) + 300);
    mix(401);  // phase 2's goals also a quarter turn round the U/D axis away
    return h;
}

}  // namespace vx::search
