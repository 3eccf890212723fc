// SPDX-License-Identifier: MIT
#include "coverage/parts.h"

#include <algorithm>

#ifdef __linux__
#include <sched.h>
#endif

unsigned UsableCores()
{
#ifdef __linux__
    // Past 1,024 processors the set does not fit and the call fails: the machine's count serves.
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) == 0)
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&cores)));
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}
