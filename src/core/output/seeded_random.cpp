#include "core/output/seeded_random.h"

#include <chrono>

namespace kuv {

int SeededRandom::uniform(int a, int b) {
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
    // Rejecting the top partial block of the engine's range keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw = m_engine();
    while (draw >= limit) draw = m_engine();
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(draw % span));
}

std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace kuv
