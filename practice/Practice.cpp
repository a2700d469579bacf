// SPDX-License-Identifier: MIT
#include "practice/Practice.h"
