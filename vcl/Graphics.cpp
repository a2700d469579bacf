// SPDX-License-Identifier: MIT
#include "vcl/Graphics.h"
