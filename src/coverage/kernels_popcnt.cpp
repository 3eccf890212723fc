// SPDX-License-Identifier: MIT
// The check's hot loops for processors with the POPCNT instruction: the build compiles this file
// with -mpopcnt on x86-64, and the check runs it only where the processor has the instruction.
#define MATRIZ_KERNEL popcnt_kernel
#include "coverage/kernel_loops.h"
