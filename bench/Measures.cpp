/*
 * Reads the clocks and the memory figures of a Linux process for the benchmarks, in milliseconds
 * and in megabytes of 2^20 bytes.
 */
#include "Measures.h"

#include <malloc.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

#include "Engine/Core/SceneHeap.h"

namespace Ravelin {
namespace {

constexpr double kMegabyte = 1 << 20;

double MillisecondsOn(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

Cost CostOf(const std::function<void()>& work) {
  const double start = MillisecondsOn(CLOCK_MONOTONIC);
  const double workedBefore = MillisecondsOn(CLOCK_THREAD_CPUTIME_ID);
  work();
  return {.elapsed = MillisecondsOn(CLOCK_MONOTONIC) - start,
          .working = MillisecondsOn(CLOCK_THREAD_CPUTIME_ID) - workedBefore};
}

double ResidentMegabytes() {
  double mappedPages = 0;
  double residentPages = 0;
  // The first two numbers are counts of pages, and the first is read only to get to the second.
  // With pages of 4,096 bytes, 25,600 resident pages give 100. If the file cannot be read, the
  // result is 0.
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * getpagesize() / kMegabyte;
}

double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  // malloc counts the large blocks that it maps directly in hblkhd, apart from uordblks, so both
  // are needed.
  return static_cast<double>(heap.uordblks + heap.hblkhd + Engine::SceneHeap::BytesInUse()) /
         kMegabyte;
}

}  // namespace Ravelin
