// What the list file costs per byte: reading list.txt from disk, rewriting it
// (a new file, synced, then renamed into place), and parsing bytes in memory,
// for seven entries of growing size so that linear growth shows as a flat
// bytes-per-second figure.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "schedule/ListFile.h"

namespace {

using Lines = std::vector<std::string>;

// A folder of its own under /tmp for one benchmark's list.txt, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/aubade-bench-XXXXXX";
    if (::mkdtemp(pattern) != nullptr) path_ = pattern;
  }
  ~TempFolder() {
    if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Counts the bytes one iteration handles, as a rate and as time per byte.
void CountBytes(benchmark::State& state, std::int64_t bytesPerIteration) {
  state.SetBytesProcessed(state.iterations() * bytesPerIteration);
  state.counters["time_per_byte"] = benchmark::Counter(
      static_cast<double>(bytesPerIteration),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Seven entries of `size` bytes each, as a list of paths.
Lines SevenEntries(std::size_t size) {
  Lines lines;
  for (int day = 0; day < listfile::kWeekdays; ++day) {
    std::string entry = "/music/" + std::to_string(day) + "/";
    entry.resize(size, 'x');
    lines.push_back(entry);
  }
  return lines;
}

void ListRead(benchmark::State& state) {
  TempFolder folder;
  const std::string path = folder.File("list.txt");
  const Lines lines = SevenEntries(static_cast<std::size_t>(state.range(0)));
  listfile::Rewrite(path, lines);
  const auto fileSize = static_cast<std::int64_t>(listfile::RewrittenListBytes(lines).size());
  for (auto _ : state) {
    Lines read = listfile::Read(path);
    benchmark::DoNotOptimize(read.data());
  }
  CountBytes(state, fileSize);
}

void ListRewrite(benchmark::State& state) {
  TempFolder folder;
  const std::string path = folder.File("list.txt");
  const Lines lines = SevenEntries(static_cast<std::size_t>(state.range(0)));
  const auto fileSize = static_cast<std::int64_t>(listfile::RewrittenListBytes(lines).size());
  for (auto _ : state) {
    listfile::Rewrite(path, lines);
    benchmark::ClobberMemory();
  }
  CountBytes(state, fileSize);
}

// The reader without the file: what the parse adds to a read.
void ListParse(benchmark::State& state) {
  const std::string bytes =
      listfile::RewrittenListBytes(SevenEntries(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) {
    Lines lines = listfile::ParseLines(bytes);
    benchmark::DoNotOptimize(lines.data());
  }
  CountBytes(state, static_cast<std::int64_t>(bytes.size()));
}

// Entry sizes 64 KB, 256 KB, 1 MB and 4 MB.
void EntrySizes(benchmark::internal::Benchmark* b) {
  b->RangeMultiplier(4)->Range(64 << 10, 4 << 20)->Unit(benchmark::kMicrosecond);
}

}  // namespace

// The file system's share (waiting for the disk on the sync) is wall-clock
// time, not CPU time, so the file benchmarks count real time.
BENCHMARK(ListRead)->Apply(EntrySizes)->UseRealTime();
BENCHMARK(ListRewrite)->Apply(EntrySizes)->UseRealTime();
BENCHMARK(ListParse)->Apply(EntrySizes);
