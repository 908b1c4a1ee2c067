// Cost of the game operations on the model, journal included.
//   build/core_bench    (the journal goes to a temporary folder)

#include "game/board_view.h"
#include "game/clock.h"
#include "game/game.h"
#include "game/uniform_random.h"
#include "journal/last_move_journal.h"
#include "model/board_model.h"

#include "fakes.h"
#include "null_view.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace kelvor;
using kelvor::test::FixedTime;
using kelvor::test::NullView;

struct Session {
    QTemporaryDir dir;
    BoardModel model;
    LastMoveJournal journal{ProgramFolder(dir.path().toStdString())};
    FixedTime time{"12:00:00"};
    UniformRandom random;
    Game game{model, journal, time, random};
    NullView view;

    Session() {
        game.beginNewGame();
        game.setUpNewGame(view);
    }
};

// Reports the median and the 99th percentile of per-operation times, in microseconds.
void reportPercentiles(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) {
        return;
    }
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    // With 2000 samples this reads index 1980 of the sorted times, and the median above reads
    // index 1000.
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

// Only the operation lies between the two clock reads, so growing the vector is not counted.
// Callers must register with UseManualTime, or the library ignores SetIterationTime.
template <typename Operation> void timeEach(benchmark::State& state, Operation operation) {
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        operation();
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        micros.push_back(seconds * 1e6);
    }
    reportPercentiles(state, micros);
}

void RejectedDrop(benchmark::State& state) {
    Session s;
    for (auto _ : state) {
        s.game.dropPiece(s.view, {9, 18}); // an empty square of the same colour
        benchmark::DoNotOptimize(s.model.moveTo());
    }
}
BENCHMARK(RejectedDrop);

void ExecutedStepWithJournal(benchmark::State& state) {
    Session s;
    bool forward = true;
    timeEach(state, [&] {
        // Alternating 9 to 17 with 17 to 9 puts the piece back every second pass, so each drop
        // starts from an occupied square.
        s.game.dropPiece(s.view, {forward ? 9 : 17, forward ? 17 : 9});
        forward = !forward;
    });
}
BENCHMARK(ExecutedStepWithJournal)->UseManualTime()->Iterations(2000);

void CancelLastMove(benchmark::State& state) {
    Session s;
    // Done before timeEach, so this move's cost stays out of the samples.
    s.game.dropPiece(s.view, {9, 17});
    timeEach(state, [&] { s.game.cancelLastMove(s.view); });
}
BENCHMARK(CancelLastMove)->UseManualTime()->Iterations(2000);

} // namespace

BENCHMARK_MAIN();
