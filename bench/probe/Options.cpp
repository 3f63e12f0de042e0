// SPDX-License-Identifier: MIT
#include "Options.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace probe {

namespace {

// "A,B,…" with exactly `count` integers.
std::vector<int> ParseList(std::string_view text, std::size_t count)
{
    std::vector<int> values;
    while (true) {
        const auto comma = text.find(',');
        const auto value = ParseInt(text.substr(0, comma));
        if (!value)
            Fail("not a list of integers: " + std::string(text));
        values.push_back(static_cast<int>(*value));
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    if (values.size() != count)
        Fail("wrong number of values in a coordinate list");
    return values;
}

// The options that take a whole number.
struct NumberOption {
    std::string_view Name;
    int Options::*Value;
};
constexpr NumberOption NumberOptions[] = {
    {"--quiet", &Options::QuietMs},  {"--clicks", &Options::Clicks},
    {"--drag", &Options::DragSteps}, {"--window-clicks", &Options::WindowClicks},
    {"--type", &Options::TypedKeys}, {"--idle", &Options::IdleMs},
};

// "A,B,…" as its names.
std::vector<std::string> ParseNames(std::string_view names)
{
    std::vector<std::string> parsed;
    while (!names.empty()) {
        const auto comma = names.find(',');
        parsed.emplace_back(names.substr(0, comma));
        names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
    }
    return parsed;
}

// Fails on options that contradict each other or lack a companion.
void Check(const Options& options)
{
    if (options.QuietMs <= 0 || options.Clicks < 0 || options.IdleMs < 0 || options.DragSteps < 0 ||
        options.WindowClicks < 0 || options.TypedKeys < 0)
        Fail("bad --quiet, --clicks, --idle, --drag, --window-clicks or --type");
    if (options.Clicks > 0 && (!options.Area || options.Targets.empty()))
        Fail("--clicks needs --area and at least one --at");
    if (options.DragSteps > 0 && (!options.Area || !options.DragFrom || !options.DragTo))
        Fail("--drag needs --area, --from and --to");
    if (options.DragSteps > 0 && options.DragFrom == options.DragTo)
        Fail("--drag needs --from and --to at different points");
    if (options.WindowClicks > 0 && (options.OpenKey.empty() || options.Targets.empty()))
        Fail("--window-clicks needs --open and at least one --at");
    if (options.TypedKeys > 0 && (options.OpenKey.empty() || options.Keys.empty()))
        Fail("--type needs --open and --keys");
    const int actions = (options.Clicks > 0 ? 1 : 0) + (options.DragSteps > 0 ? 1 : 0) +
                        (options.WindowClicks > 0 ? 1 : 0) + (options.TypedKeys > 0 ? 1 : 0);
    if (actions > 1)
        Fail("only one of --clicks, --drag, --window-clicks and --type at a time");
}

} // namespace

Options ParseOptions(int argc, char* argv[])
{
    Options options;
    int i = 1;
    auto value = [&](std::string_view name) -> std::string_view {
        if (i + 1 >= argc)
            Fail("missing value after " + std::string(name));
        return argv[++i];
    };
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        const auto* number = std::find_if(std::begin(NumberOptions), std::end(NumberOptions),
                                          [arg](const NumberOption& option) { return option.Name == arg; });
        if (number != std::end(NumberOptions))
            options.*(number->Value) = static_cast<int>(ParseInt(value(arg)).value_or(-1));
        else if (arg == "--area") {
            const auto v = ParseList(value(arg), 4);
            options.Area = Box{v[0], v[1], v[2], v[3]};
        } else if (arg == "--at") {
            const auto v = ParseList(value(arg), 2);
            options.Targets.emplace_back(v[0], v[1]);
        } else if (arg == "--keys")
            options.Keys = ParseNames(value(arg));
        else if (arg == "--from" || arg == "--to") {
            const auto v = ParseList(value(arg), 2);
            (arg == "--from" ? options.DragFrom : options.DragTo) = std::pair{v[0], v[1]};
        } else if (arg == "--open")
            options.OpenKey = std::string(value(arg));
        else if (arg == "--log")
            options.Log = std::string(value(arg));
        else if (arg == "--verbose")
            options.Verbose = true;
        else
            Fail("unknown option " + std::string(arg));
    }
    for (; i < argc; ++i) options.Command.push_back(argv[i]);
    options.Command.push_back(nullptr);
    if (options.Command.size() < 2)
        Fail("no program given after --");
    Check(options);
    return options;
}

} // namespace probe
