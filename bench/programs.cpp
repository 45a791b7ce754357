// The real programs, from their start to their result, as the user waits for them.

#include <benchmark/benchmark.h>

#include "made_up_site.h"
#include "support/specimens.h"
#include "support/suite.h"

namespace korvane {
namespace {

void Run(benchmark::State& state, std::string_view program, int operation,
         void (*keys)(test::Suite&)) {
  test::Suite suite;
  suite.folder.Write("PAFA.SAV", test::Example("PAFA.SAV"));
  suite.folder.Write("SITE.RAN", test::AmsBytes(MadeUpSite(state.range(0))));
  std::size_t peak = 0;
  while (state.KeepRunning()) {
    keys(suite.StartOn(program, "SITE.RAN", operation));
    peak = std::max(peak, suite.PeakMemory());
    // The export ends with a pause and a hand-over, after which the count starts anew.
    for (const test::Paused& pause : suite.TakePauses()) peak = std::max(peak, pause.peak_memory);
  }
  state.counters["peak_MB"] = static_cast<double>(peak) / (1 << 20);
}

void Statistics(benchmark::State& state, int method) {
  Run(state, "telvo3", method,
      [](test::Suite& suite) { suite.Press(Key::Enter, Key::Insert, Key::Enter); });
}

void Listing(benchmark::State& state) {
  Run(state, "nebrik3", 3, [](test::Suite&) {});
}

void Export(benchmark::State& state) {
  Run(state, "lustro3", 3, [](test::Suite& suite) { suite.Answer("BA", "CX", "A"); });
}

/// From the main menu to the manual, with the choice saved on the way, and back.
void TwoHandOvers(benchmark::State& state) {
  test::Suite suite;
  suite.Start();
  while (state.KeepRunning()) suite.Press(Key::Enter, Key::End, Key::Enter);
}

void OnLargeFiles(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(3276)->Arg(32765)->UseRealTime()->Iterations(10)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Statistics, Dravost, 1)->Apply(OnLargeFiles);
BENCHMARK_CAPTURE(Statistics, EllwoodWhitney, 2)->Apply(OnLargeFiles);
BENCHMARK(Listing)->Apply(OnLargeFiles);
BENCHMARK(Export)->Apply(OnLargeFiles);
BENCHMARK(TwoHandOvers)->UseRealTime()->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
