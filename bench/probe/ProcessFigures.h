// SPDX-License-Identifier: MIT
#pragma once

// A process's CPU time and memory, read from /proc.

#include <cstdint>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace probe {

// The file's contents; the empty text when it cannot be read.
std::string ReadFile(const std::string& path);

// The number after "Key:" in a /proc file of "Key: value kB" lines.
std::int64_t Field(const std::string& text, std::string_view key);

// utime + stime of the whole process (all threads, dead ones too), in ms.
std::int64_t StatCpuMillis(pid_t pid);

// Run time of the live threads in microseconds (from schedstat, in
// nanoseconds), far finer than the clock ticks of /proc/PID/stat.
std::int64_t ThreadsCpuMicros(pid_t pid);

} // namespace probe
