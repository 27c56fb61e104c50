// Runs on the 64-bit generator: the same results, observer calls, rock records and own
// values on any number of threads; each key its own results; each rock on its own; the
// stop speed on every thread; barriers on every thread.
#include "io/open_dispatch.h"
#include "io/results_file.h"
#include "model/rock_record.h"
#include "sim/project_cells.h"
#include "sim/run_on_streams.h"
#include "sim_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace vexa::sim {
namespace {

using testing::makeProject;
using testing::RecordingObserver;
using testing::sameCollected;
using testing::sphere;

SlopeProject roadCut()
{
    SlopeProject p;
    openChosenFile(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat", p);
    makeCellsFromTexts(p);
    return p;
}

struct StreamOutcome
{
    RunSummary summary;
    RunResults results;
    RecordingObserver observer;
};

void runOnStreams(const SlopeProject& p, const RunSettings& s, StreamRun streams,
                  StreamOutcome& out)
{
    out.summary = runSimulationOnStreams(p, s, out.observer, streams, out.results);
}

// Keeps every rock's record as the run hands it over.
struct RecordKeeper final : RunObserver
{
    std::vector<RockRecord> records;
    bool recordsRocks() const override { return true; }
    void rockRecorded(const RockRecord& record) override { records.push_back(record); }
};

// Every field of a record, each number to its last bit.
std::string recordText(const RockRecord& r)
{
    std::string text;
    const auto add = [&](double x) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%a ", x);
        text += buffer;
    };
    text += std::to_string(r.rock) + (r.stopped ? " stopped " : " left ") +
            (r.impacted ? "impacted " : "flew ");
    for (double x : {r.releaseX, r.releaseY, r.stopX, r.firstImpactX, r.maxBounce, r.maxEnergy})
        add(x);
    for (int k = 1; k <= kAnalysisPointCount; ++k) {
        const RockPointRecord& point = r.point[static_cast<size_t>(k)];
        text += point.passed ? "| passed " : "| not ";
        for (double x : {point.velocity, point.bounce, point.energy})
            add(x);
    }
    return text;
}

struct KeptRun
{
    RunSummary summary;
    RunResults results;
    RecordKeeper keeper;
    std::vector<std::string> records;
};

void runKeepingRecords(const SlopeProject& p, const RunSettings& s, StreamRun streams, KeptRun& out)
{
    out.summary = runSimulationOnStreams(p, s, out.keeper, streams, out.results);
    for (const RockRecord& r : out.keeper.records)
        out.records.push_back(recordText(r));
}

TEST(Streams, SameResultsPathAndCallsOnAnyNumberOfThreads)
{
    const SlopeProject p = roadCut();
    const RunSettings s = sphere(3000, 1, 1, -1, 165, p.cellCount());
    const StreamKey key{20270102, 3, 1};
    StreamOutcome one;
    one.observer.draw = true;
    runOnStreams(p, s, {key, 1}, one);
    ASSERT_EQ(one.summary.outcome, RunOutcome::Completed) << one.summary.failureDetail;
    ASSERT_GT(one.results.tally[1].count, 0);
    ASSERT_FALSE(one.observer.points.empty());
    const std::string file = resultsFileBytes(one.results, p.currentPath, p.specifications.remarks);
    for (const int threads : {2, 7, 15}) {
        StreamOutcome many;
        many.observer.draw = true;
        runOnStreams(p, s, {key, threads}, many);
        ASSERT_EQ(many.summary.outcome, RunOutcome::Completed) << threads;
        EXPECT_TRUE(sameCollected(one.results, many.results)) << threads;
        EXPECT_EQ(resultsFileBytes(many.results, p.currentPath, p.specifications.remarks), file)
            << threads;
        EXPECT_EQ(many.summary.evaluations, one.summary.evaluations) << threads;
        EXPECT_EQ(many.summary.impacts, one.summary.impacts) << threads;
        EXPECT_EQ(many.observer.log, one.observer.log) << threads;
        ASSERT_EQ(many.observer.points.size(), one.observer.points.size()) << threads;
        for (size_t i = 0; i < one.observer.points.size(); ++i) {
            ASSERT_EQ(many.observer.points[i].x, one.observer.points[i].x) << threads << " " << i;
            ASSERT_EQ(many.observer.points[i].y, one.observer.points[i].y) << threads << " " << i;
        }
    }
}

// The rocks' own values are added with their tallies in rock order, and each rock's record
// comes from the thread that ran it: the lists equal the records read in rock order.
TEST(Streams, OwnValuesAndRockRecordsComeInRockOrderOnAnyNumberOfThreads)
{
    const SlopeProject p = roadCut();
    RunSettings s = sphere(1500, 1, 1, -1, 165, p.cellCount());
    s.stopSpeed = 2;
    const StreamKey key{77, 2, 5};
    KeptRun one;
    runKeepingRecords(p, s, {key, 1}, one);
    ASSERT_EQ(one.summary.outcome, RunOutcome::Completed) << one.summary.failureDetail;
    ASSERT_EQ(one.keeper.records.size(), 1500u);
    ASSERT_TRUE(one.results.samples.kept);

    PointSamples fromRecords;
    std::vector<double> stopX;
    for (size_t i = 0; i < one.keeper.records.size(); ++i) {
        const RockRecord& r = one.keeper.records[i];
        ASSERT_EQ(r.rock, static_cast<int>(i) + 1);
        if (r.point[1].passed) {
            fromRecords.velocity.push_back(r.point[1].velocity);
            fromRecords.bounce.push_back(r.point[1].bounce);
            fromRecords.energy.push_back(r.point[1].energy);
        }
        if (r.stopped)
            stopX.push_back(r.stopX);
    }
    const PointSamples& own = one.results.samples.point[1];
    ASSERT_GT(own.velocity.size(), 100u);
    EXPECT_EQ(own.velocity, fromRecords.velocity);
    EXPECT_EQ(own.bounce, fromRecords.bounce);
    EXPECT_EQ(own.energy, fromRecords.energy);
    EXPECT_EQ(one.results.samples.stopX, stopX);
    EXPECT_EQ(static_cast<int>(own.velocity.size()), one.results.tally[1].count);

    for (const int threads : {2, 7, 15}) {
        KeptRun many;
        runKeepingRecords(p, s, {key, threads}, many);
        ASSERT_EQ(many.summary.outcome, RunOutcome::Completed) << threads;
        EXPECT_TRUE(sameCollected(one.results, many.results)) << threads;
        EXPECT_EQ(many.records, one.records) << threads;
        for (int k = 1; k <= kAnalysisPointCount; ++k) {
            const PointSamples& a = one.results.samples.point[static_cast<size_t>(k)];
            const PointSamples& b = many.results.samples.point[static_cast<size_t>(k)];
            EXPECT_EQ(b.velocity, a.velocity) << threads << " AP " << k;
            EXPECT_EQ(b.bounce, a.bounce) << threads << " AP " << k;
            EXPECT_EQ(b.energy, a.energy) << threads << " AP " << k;
        }
        EXPECT_EQ(many.results.samples.stopX, one.results.samples.stopX) << threads;
    }
}

// Barriers and sampling lines on the streams: each barrier's counts, its impacts rock by
// rock (every value to its last bit) and its arrival heights, and which barrier held each
// rock, the same on 1, 2, 7 and 15 threads; the fence's count of rocks stopped is that of
// the records it holds.
TEST(Streams, BarriersSeeTheSameRocksInRockOrderOnAnyNumberOfThreads)
{
    const SlopeProject p = roadCut();
    RunSettings s = sphere(2000, 1, 1, -1, 165, p.cellCount());
    Barrier fence{Barrier::Kind::Fence, "fence", 148, 4, 0, 3000, 0, 0};
    Barrier wall{Barrier::Kind::Wall, "wall", 152, 2, 10, 0, 0.3, 0.8};
    Barrier line{Barrier::Kind::Line, "line", 140};
    s.barriers = {fence, wall, line};
    const auto impactsText = [](const BarrierTally& t) {
        std::string text;
        char buffer[80];
        for (const BarrierImpact& i : t.impacts) {
            std::snprintf(buffer, sizeof buffer, "%d %a %a %a|", i.rock, i.height, i.velocity,
                          i.energy);
            text += buffer;
        }
        for (double h : t.arrivalHeights) {
            std::snprintf(buffer, sizeof buffer, "%a ", h);
            text += buffer;
        }
        return text + " " + std::to_string(t.reached) + " " + std::to_string(t.stopped) + " " +
               std::to_string(t.passedThrough) + " " + std::to_string(t.overtopped) + " " +
               std::to_string(t.rebounded) + " " + std::to_string(t.aboveCapacity);
    };
    const auto heldBy = [](const KeptRun& run) {
        std::vector<int> held;
        for (const RockRecord& r : run.keeper.records)
            held.push_back(r.heldByBarrier);
        return held;
    };
    KeptRun one;
    runKeepingRecords(p, s, {{11, 4, 2}, 1}, one);
    ASSERT_EQ(one.summary.outcome, RunOutcome::Completed) << one.summary.failureDetail;
    ASSERT_EQ(one.results.barrierTally.size(), 3u);
    const BarrierTally& f = one.results.barrierTally[0];
    EXPECT_GT(f.stopped, 0);
    EXPECT_GT(f.passedThrough + f.overtopped, 0);
    EXPECT_GT(one.results.barrierTally[2].reached, f.reached / 2);
    const std::vector<int> held = heldBy(one);
    EXPECT_EQ(std::count(held.begin(), held.end(), 1), f.stopped);
    for (size_t i = 1; i < f.impacts.size(); ++i)
        ASSERT_LT(f.impacts[i - 1].rock, f.impacts[i].rock);

    for (const int threads : {2, 7, 15}) {
        KeptRun many;
        runKeepingRecords(p, s, {{11, 4, 2}, threads}, many);
        ASSERT_EQ(many.summary.outcome, RunOutcome::Completed) << threads;
        EXPECT_TRUE(sameCollected(one.results, many.results)) << threads;
        EXPECT_EQ(many.records, one.records) << threads;
        EXPECT_EQ(heldBy(many), held) << threads;
        ASSERT_EQ(many.results.barrierTally.size(), 3u) << threads;
        for (size_t b = 0; b < 3; ++b)
            EXPECT_EQ(impactsText(many.results.barrierTally[b]),
                      impactsText(one.results.barrierTally[b]))
                << threads << " barrier " << b + 1;
    }
}

// The stop speed reaches the workers' motion: so high that every impact is too slow, each
// rock stops where it first lands, on one thread or many.
TEST(Streams, TheStopSpeedStopsRocksOnEveryThread)
{
    const SlopeProject p = roadCut();
    RunSettings s = sphere(300, 1, 1, -1, 165, p.cellCount());
    s.stopSpeed = 1e9;
    for (const int threads : {1, 7}) {
        KeptRun run;
        runKeepingRecords(p, s, {{3, 0, 0}, threads}, run);
        ASSERT_EQ(run.summary.outcome, RunOutcome::Completed) << threads;
        EXPECT_EQ(run.results.stopSpeed, 1e9);
        EXPECT_EQ(run.summary.impacts, 300u) << threads;
        for (const RockRecord& r : run.keeper.records) {
            ASSERT_TRUE(r.stopped && r.impacted) << threads << " rock " << r.rock;
            EXPECT_EQ(r.stopX, r.firstImpactX) << threads << " rock " << r.rock;
        }
    }
}

TEST(Streams, EverySeedVariantAndReplicateGivesItsOwnRun)
{
    const SlopeProject p = roadCut();
    const RunSettings s = sphere(500, 1, 1, -1, 165, p.cellCount());
    const StreamKey keys[] = {{1, 0, 0}, {2, 0, 0}, {1, 1, 0}, {1, 0, 1}, {1, 1, 1}};
    std::vector<StreamOutcome> runs(std::size(keys));
    for (size_t i = 0; i < std::size(keys); ++i) {
        runOnStreams(p, s, {keys[i], 3}, runs[i]);
        ASSERT_EQ(runs[i].summary.outcome, RunOutcome::Completed);
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        for (size_t j = i + 1; j < runs.size(); ++j)
            EXPECT_FALSE(sameCollected(runs[i].results, runs[j].results)) << i << " " << j;
    }
    // The same key again gives the same run.
    StreamOutcome again;
    runOnStreams(p, s, {keys[2], 1}, again);
    EXPECT_TRUE(sameCollected(again.results, runs[2].results));
}

// Rock 2 (height 95) lies on no steep cell and starts at X = 0, in no cell. On the
// program's generator it keeps rock 1's cell; on streams no rock inherits another's
// state, so it has no cell and the run fails, on any number of threads, with nothing kept.
TEST(Streams, EachRockStartsFromTheRunsInitialState)
{
    const SlopeProject p =
        makeProject("U.S.", {{5, 100, 45, 90}, {45, 90, 95, 40}}, "95", "25", "70");
    for (const int threads : {1, 4}) {
        StreamOutcome out;
        runOnStreams(p, sphere(2, 1, 1, -1, 165, 2), {{7, 0, 0}, threads}, out);
        EXPECT_EQ(out.summary.outcome, RunOutcome::Failed) << threads;
        EXPECT_EQ(out.summary.failureDetail, "cell gradient: endX equals beginX") << threads;
        EXPECT_TRUE(out.results.cellEnd.empty()) << threads;
        EXPECT_EQ(out.observer.log.back(), "rock 2/2") << threads;
    }
}

TEST(Streams, EndAndCloseAreAnsweredInRockOrderOnAnyNumberOfThreads)
{
    const SlopeProject p = roadCut();
    const RunSettings s = sphere(400, 1, 1, -1, 165, p.cellCount());
    for (const int threads : {1, 6}) {
        StreamOutcome ended;
        ended.observer.escAtRock = 3;
        ended.observer.answerYes = true;
        runOnStreams(p, s, {{5, 0, 0}, threads}, ended);
        EXPECT_EQ(ended.summary.outcome, RunOutcome::EndedByUser) << threads;
        const std::vector<std::string> expected = {
            "start",    "rock 1/400", "finished", "rock 2/400", "finished", "rock 3/400",
            "finished", "rock 4/400", "finished", "events",     "confirm"};
        EXPECT_EQ(ended.observer.log, expected) << threads;
        EXPECT_TRUE(ended.results.cellEnd.empty()) << threads;

        StreamOutcome closed;
        closed.observer.closeAtRock = 7;
        runOnStreams(p, s, {{5, 0, 0}, threads}, closed);
        EXPECT_EQ(closed.summary.outcome, RunOutcome::FileClosed) << threads;
        EXPECT_EQ(std::count(closed.observer.log.begin(), closed.observer.log.end(), "finished"), 9)
            << threads;
    }
}

} // namespace
} // namespace vexa::sim
