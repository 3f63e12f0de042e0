// SPDX-License-Identifier: MIT
#include "ProcessFigures.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "ProbeBasics.h"

namespace probe {

std::string ReadFile(const std::string& path)
{
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return text;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return text;
}

std::int64_t Field(const std::string& text, std::string_view key)
{
    const auto at = text.find(std::string(key) + ":");
    if (at == std::string::npos)
        return -1;
    auto begin = text.find_first_not_of(' ', at + key.size() + 1);
    auto end = text.find_first_of(" \n", begin);
    return ParseInt(std::string_view(text).substr(begin, end - begin)).value_or(-1);
}

std::int64_t StatCpuMillis(pid_t pid)
{
    const std::string stat = ReadFile("/proc/" + Num(pid) + "/stat");
    const auto close = stat.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::vector<std::string_view> fields; // from field 3 (state) on
    std::string_view rest = std::string_view(stat).substr(close + 2);
    while (!rest.empty()) {
        const auto space = rest.find(' ');
        fields.push_back(rest.substr(0, space));
        if (space == std::string_view::npos)
            break;
        rest.remove_prefix(space + 1);
    }
    if (fields.size() < 13)
        return -1;
    const auto utime = ParseInt(fields[11]); // field 14
    const auto stime = ParseInt(fields[12]); // field 15
    if (!utime || !stime)
        return -1;
    return (*utime + *stime) * 1000 / sysconf(_SC_CLK_TCK);
}

std::int64_t ThreadsCpuMicros(pid_t pid)
{
    const std::string tasks = "/proc/" + Num(pid) + "/task";
    DIR* dir = ::opendir(tasks.c_str());
    if (!dir)
        return -1;
    std::int64_t total = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string text = ReadFile(tasks + "/" + entry->d_name + "/schedstat");
        total += ParseInt(std::string_view(text).substr(0, text.find(' '))).value_or(0);
    }
    ::closedir(dir);
    return total / 1000;
}

} // namespace probe
