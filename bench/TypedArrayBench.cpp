// Typed arrays of integers: sorted insertion, rank access and the sort and
// search of a large array, against the standard library on the same data.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "containers/ArrayOfInteger.h"

namespace {

std::vector<Integer> Donnees(Integer n, unsigned graine = 42) {
  std::mt19937 alea(graine);
  std::vector<Integer> v(n);
  for (Integer& x : v) x = Integer(alea());
  return v;
}

// Ajouter into an always-sorted array, one value at a time.
void BM_AjouterTrie(benchmark::State& state) {
  Integer n = Integer(state.range(0));
  std::vector<Integer> v = Donnees(n);
  for (auto _ : state) {
    TArrayOfInteger a(32, true, false, false);
    a.SetToujoursTrie(true);
    for (Integer x : v) a.Ajouter(x);
    benchmark::DoNotOptimize(a.NombreElements());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AjouterTrie)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same with std::vector and upper_bound, for scale.
void BM_AjouterTrie_Reference(benchmark::State& state) {
  Integer n = Integer(state.range(0));
  std::vector<Integer> v = Donnees(n);
  for (auto _ : state) {
    std::vector<Integer> t;
    for (Integer x : v) t.insert(std::upper_bound(t.begin(), t.end(), x), x);
    benchmark::DoNotOptimize(t.data());
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AjouterTrie_Reference)->Arg(100000)->Unit(benchmark::kMillisecond);

// Reading every element by rank, in a packed array and in one with a hole in
// every other slot.
void BM_LireParRang(benchmark::State& state) {
  Integer n = Integer(state.range(0));
  bool troue = state.range(1) != 0;
  TArrayOfInteger a(32, false, false, false);
  for (Integer i = 0; i < n; ++i) a.SetElement(i, troue ? 2 * i : i);
  std::vector<Integer> rangs = Donnees(n, 7);
  for (Integer& r : rangs) r = Integer(Cardinal(r) % Cardinal(n));
  for (auto _ : state) {
    std::int64_t somme = 0;
    for (Integer r : rangs) somme += a.GetElementDuNieme(r);
    benchmark::DoNotOptimize(somme);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LireParRang)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);

// Sorting a filled array (SetToujoursTrie) then searching every value.
void BM_TrierEtChercher(benchmark::State& state) {
  Integer n = Integer(state.range(0));
  std::vector<Integer> v = Donnees(n);
  for (auto _ : state) {
    state.PauseTiming();
    TArrayOfInteger a(32, false, false, false);
    a.SetNombreTotalElements(n);
    for (Integer i = 0; i < n; ++i) a.SetElement(v[i], i);
    state.ResumeTiming();
    a.SetToujoursTrie(true);
    Integer trouves = 0, rang;
    for (Integer x : v) trouves += a.Chercher(x, rang);
    benchmark::DoNotOptimize(trouves);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TrierEtChercher)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_TrierEtChercher_Reference(benchmark::State& state) {
  Integer n = Integer(state.range(0));
  std::vector<Integer> v = Donnees(n);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<Integer> t = v;
    state.ResumeTiming();
    std::sort(t.begin(), t.end());
    Integer trouves = 0;
    for (Integer x : v) {
      auto it = std::lower_bound(t.begin(), t.end(), x);
      trouves += it != t.end() && *it == x;
    }
    benchmark::DoNotOptimize(trouves);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TrierEtChercher_Reference)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
