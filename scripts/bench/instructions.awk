# SPDX-License-Identifier: MIT
# The instruction mode's summary (scripts/bench.sh --instructions).
# Input: lines "NAME RUN COUNT", one per run of a program under callgrind.
# Variables: names, the programs in the order to print them, separated by
# blanks; pairs, "A B," for each ratio A / B to print.
# Prints each program's counts in millions with the spread between its
# runs, then the ratios of the programs' mean counts.
{
  n[$1]++; sum[$1] += $3; list[$1] = list[$1] sprintf("%10.2f M", $3 / 1e6)
  lo[$1] = (n[$1] == 1 || $3 < lo[$1]) ? $3 : lo[$1]; hi[$1] = $3 > hi[$1] ? $3 : hi[$1]
}
END {
  printf "\ninstructions from exec until mapped and idle for 6 s (callgrind, no window manager)\n"
  split(names, program, " ")
  for (p = 1; p in program; p++) {
    name = program[p]
    printf "  %-14s %s   spread %.3f%%\n", name, list[name], 100 * (hi[name] - lo[name]) / lo[name]
  }
  printf "\nratios of the means\n"
  split(pairs, pair, ",")
  for (i = 1; pair[i] != ""; i++) {
    split(pair[i], ab, " ")
    printf "  %-26s %6.3f\n", ab[1] " / " ab[2], (sum[ab[1]] / n[ab[1]]) / (sum[ab[2]] / n[ab[2]])
  }
}
