// Figures of the question lookup on large and hostile files: how long one search for an id
// that is not there holds the frame (the worst case: the whole file is read), for files of
// 1, 2 and 4 MiB of several shapes. A frame lasts 16.7 ms at 60 Hz. Files over 1 MiB are
// refused before they are read; a second table shows what searching them would cost, to
// show why the bound is where it is. The figures are CPU time of the thread, which other
// programs on a busy machine do not inflate; the wall-clock median follows in brackets.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/common/text_file.h"
#include "quiz/question_lookup.h"
#include "support/temp_work_dir.h"

namespace {

constexpr const char* kFile = "DATA/DATABASE/VornData6.csv";
constexpr const char* kPattern = "%d,%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%[^,],%d";
constexpr int kRuns = 9;

struct Shape {
  const char* name;
  std::string (*make)(std::size_t size);
};

std::string Repeat(const std::string& unit, std::size_t size) {
  std::string bytes = "id,name,p1,p2,p3,p4,p5,p6,answer\n";
  while (bytes.size() + unit.size() <= size) bytes += unit;
  return bytes;
}

const Shape kShapes[] = {
    // Well-formed rows of other ids: every row is read in full.
    {"rows of other ids",
     [](std::size_t size) {
       return Repeat(
           "61,名所の名前,DATA/CG/Q/a.png,DATA/CG/Q/b.png,DATA/CG/Q/c.png,"
           "DATA/CG/Q/d.png,DATA/CG/Q/e.png,DATA/CG/Q/f.png,3\n",
           size);
     }},
    // Random bytes: short malformed lines of every kind.
    {"random bytes",
     [](std::size_t size) {
       std::mt19937 random(7);
       std::string bytes(size, '\0');
       for (char& c : bytes) c = static_cast<char>(random());
       return bytes;
     }},
    // The most rows a file of this size can hold: each a number and a line end.
    {"two-byte lines", [](std::size_t size) { return Repeat("1\n", size); }},
    // No line end at all: the header skip reads everything.
    {"one line", [](std::size_t size) { return std::string(size, 'x'); }},
    // One text field that runs to the end of the file.
    {"one long field",
     [](std::size_t size) {
       std::string bytes = "h\n61,";
       bytes.resize(size, 'x');
       return bytes;
     }},
};

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

double MedianMs(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

// Median CPU and wall milliseconds of runs of lookup().
template <typename Lookup>
void PrintMedians(const Lookup& lookup) {
  std::vector<double> cpu;
  std::vector<double> wall;
  for (int run = 0; run < kRuns; ++run) {
    const double cpuStart = ThreadCpuMs();
    const auto wallStart = std::chrono::steady_clock::now();
    if (lookup() == QuestionLookup::Found) std::printf(" (found?)");
    const std::chrono::duration<double, std::milli> took =
        std::chrono::steady_clock::now() - wallStart;
    cpu.push_back(ThreadCpuMs() - cpuStart);
    wall.push_back(took.count());
  }
  std::printf(" %7.2f (%6.2f)", MedianMs(cpu), MedianMs(wall));
}

void PrintTable(const char* title, bool fromDisk) {
  std::printf("%s, median of %d runs, CPU ms (wall ms):\n", title, kRuns);
  std::printf("%-18s %16s %16s %16s\n", "file", "1 MiB", "2 MiB", "4 MiB");
  for (const Shape& shape : kShapes) {
    std::printf("%-18s", shape.name);
    for (std::size_t mib : {1, 2, 4}) {
      const std::string bytes = shape.make(mib << 20);
      if (fromDisk) {
        WriteFile(kFile, bytes);
        PrintMedians([] {
          QuestionRow row;
          return FindQuestionRow(kFile, kPattern, 6, 80, row);
        });
      } else {
        PrintMedians([&bytes] {
          std::string copy = bytes;  // the copy stands for the read from disk
          auto reader = QuestionFileReader::Adopt(kit_internal::OpenTextBytes(std::move(copy)));
          QuestionRow row;
          return FindQuestionRow(reader, kPattern, 6, 80, row);
        });
      }
    }
    std::printf("\n");
  }
}

}  // namespace

int main() {
  TempWorkDir dir;
  PrintTable("question lookup of a missing id", true);
  PrintTable("the same search in memory, were there no size bound", false);
  return 0;
}
