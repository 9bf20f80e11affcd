#include "engine/platform/MemoryLimit.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <thread>

namespace {

constexpr std::uint64_t kMebibyte = std::uint64_t{1} << 20;
// Left to itself the allocator gives every thread that allocates an arena of its own, up to eight for each processor,
// and reserves 64 MiB of address space for each whether it is used or not; the software renderer's threads alone took
// 2.75 GiB of it on fifteen processors before the menu showed. Two arenas keep the game's own threads, the loader and
// the decoder, from waiting on the drawing, and bring a start on those fifteen down to 0.6 GiB.
constexpr int kMostArenas = 2;
// The game's own part, and what each processor adds: the renderer starts a thread for each, with its stack. Measured
// on fifteen processors, with the arenas bounded: 0.55 GiB fails to start a thread, 0.6 GiB reaches the menu; these
// leave a third more for the first screens.
constexpr std::uint64_t kBaseAddressSpace = 768 * kMebibyte;
constexpr std::uint64_t kAddressSpacePerProcessor = 16 * kMebibyte;
constexpr int kOwnMappingBytes = 256 << 10;

double Gibibytes(std::uint64_t bytes) { return static_cast<double>(bytes) / static_cast<double>(1024 * kMebibyte); }

} // namespace

void MemoryLimit::BoundReservations() { mallopt(M_ARENA_MAX, kMostArenas); }

void MemoryLimit::MapLargeBuffersApart() { mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes); }

std::uint64_t MemoryLimit::LeastAddressSpace() {
    const std::uint64_t processors = std::max(1U, std::thread::hardware_concurrency());
    return kBaseAddressSpace + kAddressSpacePerProcessor * processors;
}

std::optional<std::string> MemoryLimit::Shortfall() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    const std::uint64_t least = LeastAddressSpace();
    if (limit.rlim_cur >= least) return std::nullopt;
    return fmt::format(
        "内存不足，游戏无法启动：内存上限（ulimit -v）是 {0:.2f} GiB，游戏需要 {1:.2f} GiB。"
        "Out of memory: the limit on memory (ulimit -v) is {0:.2f} GiB, and the game needs {1:.2f} GiB",
        Gibibytes(limit.rlim_cur), Gibibytes(least));
}

std::string MemoryLimit::OutOfMemory() { return "内存不足，游戏无法继续运行。Out of memory"; }
