// SPDX-License-Identifier: MIT
#include "ProbeBasics.h"

#include <charconv>
#include <cstdlib>
#include <unistd.h>

namespace probe {

std::int64_t MicrosSince(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(to - from).count();
}

void Write(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::string Num(std::int64_t value)
{
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("?");
}

void Fail(std::string_view message)
{
    Write(2, "bench_probe: ");
    Write(2, message);
    Write(2, "\n");
    std::exit(2);
}

std::optional<std::int64_t> ParseInt(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace probe
