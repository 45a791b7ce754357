/*
 * Times the eigenvalue solver on one tensor at a time and the bootstrap on a whole set, both fed
 * with tensors loaded from made-up specimen records.
 */
#include <benchmark/benchmark.h>

#include "anisotropy/eigen.h"
#include "made_up_site.h"
#include "telvo3/bootstrap.h"

namespace korvane {
namespace {

std::vector<Matrix3> Tensors(std::int64_t count) {
  std::vector<Matrix3> tensors;
  for (const AmsSpecimenRecord& record : MadeUpSite(count)) {
    tensors.push_back(LoadTensorFromRecord(record));
  }
  return tensors;
}

void EigenSolver(benchmark::State& state) {
  const std::vector<Matrix3> tensors = Tensors(1000);
  // Cycles through the 1000 tensors, so that the time is an average over different matrices; pass
  // 1000 starts again at tensor 0.
  for (std::size_t i = 0; state.KeepRunning(); ++i) {
    benchmark::DoNotOptimize(JacobiEigen(tensors[i % tensors.size()]));
  }
}

void Bootstrap(benchmark::State& state) {
  const std::vector<Matrix3> tensors = Tensors(state.range(0));
  telvo3::GaussRandom random;
  while (state.KeepRunning()) {
    benchmark::DoNotOptimize(telvo3::ComputeBootstrapStatistics(tensors, random));
  }
}

BENCHMARK(EigenSolver);
BENCHMARK(Bootstrap)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvane
