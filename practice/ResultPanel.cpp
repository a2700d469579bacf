// SPDX-License-Identifier: MIT
#include "practice/ResultPanel.h"
