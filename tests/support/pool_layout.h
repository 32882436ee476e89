// Tests of the pools' exact block layout and statistics: in the sanitizer
// build the pools leave a red zone behind every block, which changes every
// size; such a test turns it off while it runs.
#pragma once
#include "shared/base/pools.h"

namespace tvrtest {

struct exact_pool_layout {
#if defined(TVR_SANITIZE)
    uint32_t saved = mem_red_zone;
    exact_pool_layout() { mem_red_zone = 0; }
    ~exact_pool_layout() { mem_red_zone = saved; }
#else
    exact_pool_layout() {}
    ~exact_pool_layout() {}
#endif
};

} // namespace tvrtest
