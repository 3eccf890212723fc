// SPDX-License-Identifier: MIT
#include "coverage/parts.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <thread>

namespace {

// A process pinned to fewer cores than the machine has (taskset, a container) runs as many
// threads as it may use, not as many as the machine has.
TEST(UsableCores, FollowsTheAffinity)
{
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(UsableCores(), static_cast<unsigned>(CPU_COUNT(&allowed)));

    unsigned pinned = 0;
    // Pinned on a thread of its own: the affinity set is the calling thread's.
    std::jthread([&] {
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int core = 0; core < CPU_SETSIZE; ++core)
            if (CPU_ISSET(core, &allowed)) {
                CPU_SET(core, &one);
                break;
            }
        if (sched_setaffinity(0, sizeof one, &one) == 0)
            pinned = UsableCores();
    }).join();
    EXPECT_EQ(pinned, 1u);
}

} // namespace
