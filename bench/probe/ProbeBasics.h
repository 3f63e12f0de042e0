// SPDX-License-Identifier: MIT
#pragma once

// What every part of bench_probe uses: its clock, its output, its failure
// and the reading of numbers.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace probe {

using Clock = std::chrono::steady_clock;

std::int64_t MicrosSince(Clock::time_point from, Clock::time_point to);

// Writes all of the text to the descriptor, as far as it takes it.
void Write(int fd, std::string_view text);

// The number in decimal, "?" when it does not fit.
std::string Num(std::int64_t value);

// "bench_probe: MESSAGE" on standard error, and exit status 2.
[[noreturn]] void Fail(std::string_view message);

// The whole text as a decimal number; nothing for any other text.
std::optional<std::int64_t> ParseInt(std::string_view text);

// A rectangle in pixels.
struct Box {
    int X = 0, Y = 0, W = 0, H = 0;
    bool Meets(const Box& other) const
    {
        return X < other.X + other.W && other.X < X + W && Y < other.Y + other.H && other.Y < Y + H;
    }
};

} // namespace probe
