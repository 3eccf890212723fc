// SPDX-License-Identifier: MIT
// The check's hot loops for any processor.
#define MATRIZ_KERNEL portable_kernel
#include "coverage/kernel_loops.h"
