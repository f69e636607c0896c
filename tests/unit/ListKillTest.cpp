// Never lose the list: a writer killed at any moment of rewriting list.txt
// leaves the old list or the new one, whole; the half-written file it may
// leave beside it is cleared by the next rewrite.
#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "FileCalls.h"
#include "schedule/ListFile.h"
#include "support/TestFolder.h"

namespace {

using Clock = std::chrono::steady_clock;
using Lines = std::vector<std::string>;

// Seven long entries, so that one rewrite takes long enough to be cut short.
Lines LongList(char fill, std::size_t entrySize) {
  Lines lines;
  for (int day = 0; day < listfile::kWeekdays; ++day) {
    lines.push_back("/music/" + std::to_string(day) + "/" + std::string(entrySize, fill));
  }
  return lines;
}

std::optional<std::string> BytesOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream out;
  out << file.rdbuf();
  return out.str();
}

// The names in a folder other than "." and "..".
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
  if (!dir) return names;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  return names;
}

// Writes both lists in turn, forever, starting with the one not on disk, so
// every kill interrupts a change in one direction or the other.
[[noreturn]] void RewriteForever(const std::string& path, const Lines& first, const Lines& second) {
  for (;;) {
    listfile::Rewrite(path, first);
    listfile::Rewrite(path, second);
  }
}

class ListKillTest : public ::testing::TestWithParam<bool> {
 protected:
  void TearDown() override { filecalls::refuse_unnamed_files = false; }

  // Kills a fresh writer after `delay`; returns what list.txt holds afterwards.
  std::optional<std::string> KillWriterAfter(std::chrono::microseconds delay, const Lines& first,
                                             const Lines& second) {
    const pid_t child = fork();
    if (child == 0) RewriteForever(path_, first, second);
    EXPECT_GT(child, 0);
    if (child <= 0) return std::nullopt;
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    return BytesOf(path_);
  }

  // Counts the temporary files a killed writer left beside the list.
  int Leftovers() {
    int count = 0;
    for (const std::string& name : Entries(folder_)) {
      if (name == "list.txt") continue;
      EXPECT_EQ(name.rfind(".list.txt.", 0), 0u) << "unexpected file " << name;
      ++count;
    }
    return count;
  }

  TestFolder scratch_{"aubade-kill"};
  std::string folder_ = scratch_.Path().string();
  std::string path_ = folder_ + "/list.txt";
};

// Kills writers at random moments, from before a writer starts to well
// after its first rewrite would end, and checks what each kill left.
TEST_P(ListKillTest, KilledRewriteLeavesTheOldOrTheNewListWhole) {
  const bool unnamed = GetParam();
  filecalls::refuse_unnamed_files = !unnamed;
  constexpr int kRounds = 300;
  constexpr auto kTimeBudget = std::chrono::seconds(15);
  // Two lists of different lengths, so a file cut short or mixed never passes.
  const Lines listA = LongList('a', 200 * 1024);
  const Lines listB = LongList('b', 180 * 1024);
  const std::string bytesA = listfile::RewrittenListBytes(listA);
  const std::string bytesB = listfile::RewrittenListBytes(listB);

  // How long one rewrite takes here sets the range of kill moments. On a
  // loaded machine a rewrite (and a writer's start) takes longer than it
  // measured: while no kill has yet come after a whole rewrite, the range
  // keeps growing.
  listfile::Rewrite(path_, listB);
  const auto started = Clock::now();
  listfile::Rewrite(path_, listA);
  const auto oneRewrite =
      std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
  auto longest = std::max(3 * oneRewrite, std::chrono::microseconds(1000));
  constexpr int kRoundsBeforeWidening = 20;
  std::mt19937 random(20240601);

  int rounds = 0;
  int kept = 0;
  int replaced = 0;
  int interrupted = 0;
  const auto deadline = Clock::now() + kTimeBudget;
  while (rounds < kRounds && Clock::now() < deadline) {
    if (replaced == 0 && rounds > 0 && rounds % kRoundsBeforeWidening == 0) longest *= 2;
    // Even rounds change A into B, odd rounds B into A.
    const bool fromA = rounds % 2 == 0;
    const std::string& fromBytes = fromA ? bytesA : bytesB;
    if (BytesOf(path_) != fromBytes) listfile::Rewrite(path_, fromA ? listA : listB);
    std::uniform_int_distribution<long> delay(0, longest.count());
    const auto bytes = KillWriterAfter(std::chrono::microseconds(delay(random)),
                                       fromA ? listB : listA, fromA ? listA : listB);
    ++rounds;
    ASSERT_TRUE(bytes.has_value()) << "list.txt missing after kill " << rounds;
    ASSERT_TRUE(*bytes == bytesA || *bytes == bytesB)
        << "list.txt is neither list after kill " << rounds << " (" << bytes->size() << " bytes)";
    ++(*bytes == fromBytes ? kept : replaced);
    // The next writer clears what the killed one left, so they never pile up.
    const int leftovers = Leftovers();
    ASSERT_LE(leftovers, 1) << "temporary files of killed writers pile up";
    interrupted += leftovers;
  }
  listfile::Rewrite(path_, listA);
  EXPECT_EQ(Leftovers(), 0);
  std::cout << "[   info   ] " << (unnamed ? "unnamed" : "named") << " new files: " << rounds
            << " kills within 0.." << longest.count() << " us (one rewrite " << oneRewrite.count()
            << " us): " << kept << " kept the old list, " << replaced << " held the new one, "
            << interrupted << " left a half-written file\n";
  // The kills must land both before and after rewrites for the test to prove
  // anything. A writer cut short leaves a file behind only where its new file
  // has a name from the start.
  EXPECT_GT(kept, 0);
  EXPECT_GT(replaced, 0);
  if (!unnamed) {
    EXPECT_GT(interrupted, 0);
  }
}

// Both ways of making the new file: unnamed until complete, and (where the
// file system has no unnamed files) under a temporary name from the start.
INSTANTIATE_TEST_SUITE_P(NewFiles, ListKillTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Unnamed" : "Named";
                         });

}  // namespace
