// SPDX-License-Identifier: MIT
#pragma once
// Placeholder: the canvas and colours are being written.
#include <cstdint>
enum TColor : std::uint32_t { clRed = 0x0000FF, clGreen = 0x008000, clBtnFace = 0x8000000F };
class TCanvas;
