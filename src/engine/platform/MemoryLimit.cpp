#include "engine/platform/MemoryLimit.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <thread>

namespace {

constexpr std::uint64_t kMebibyte = std::uint64_t{1} << 20;
// The game's own part, and what each processor adds: the software renderer starts a thread for each, with its stack
// and the allocator's arena for that thread.
constexpr std::uint64_t kBaseAddressSpace = 1792 * kMebibyte;
constexpr std::uint64_t kAddressSpacePerProcessor = 80 * kMebibyte;

double Gibibytes(std::uint64_t bytes) { return static_cast<double>(bytes) / static_cast<double>(1024 * kMebibyte); }

} // namespace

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
