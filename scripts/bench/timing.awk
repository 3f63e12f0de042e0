# SPDX-License-Identifier: MIT
# The timing mode's summary (scripts/bench.sh).
# Input: lines "round=R program=NAME map_us=… paint_us=… cpu_us=…
# cpu_stat_ms=… pss_kb=… private_dirty_kb=…", one per start of a program.
# Variables: names, the programs in the order to print them, separated by
# blanks; pairs, "A B," for each ratio A / B to print.
# Prints each program's medians over the rounds, then for each pair the
# ratios round by round and their medians.

# The median of the numbers in a blank-separated list.
function median(list,   n, a, i, j, t) {
  n = split(list, a, " ")
  for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j > 0 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
  return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
{
  for (i = 3; i <= NF; i++) { split($i, kv, "="); v[$1, $2, kv[1]] = kv[2] }
  r = substr($1, 7) + 0; if (r > last) last = r
}
END {
  n = split(names, program, " ")
  split("map_us paint_us cpu_us cpu_stat_ms pss_kb private_dirty_kb", key, " ")
  split("1000 1000 1000 1 1 1", scale, " ")
  printf "\nmedians over %d rounds   map ms  paint ms  cpu ms  cpu(stat) ms  PSS kB  Private_Dirty kB\n", last
  for (p = 1; p <= n; p++) {
    printf "  %-22s", program[p]
    for (k = 1; k <= 6; k++) {
      list = ""
      for (r = 1; r <= last; r++) list = list " " v["round=" r, "program=" program[p], key[k]] / scale[k]
      printf(k <= 3 ? "%8.1f" : k == 4 ? "%14.0f" : k == 5 ? "%8.0f" : "%18.0f", median(list))
      if (k == 3) printf "  "
    }
    printf "\n"
  }
  split("map_us paint_us cpu_us pss_kb private_dirty_kb", rkey, " ")
  split(pairs, pair, ",")
  for (i = 1; pair[i] != ""; i++) {
    split(pair[i], ab, " ")
    printf "\n%s / %s per round\n  round    map  paint    cpu    PSS  Private_Dirty\n", ab[1], ab[2]
    delete lists
    for (r = 1; r <= last; r++) {
      printf "  %5d", r
      for (k = 1; k <= 5; k++) {
        ratio = v["round=" r, "program=" ab[1], rkey[k]] / v["round=" r, "program=" ab[2], rkey[k]]
        lists[k] = lists[k] " " ratio
        printf(k == 5 ? "%15.3f" : "%7.3f", ratio)
      }
      printf "\n"
    }
    printf "  median"
    for (k = 1; k <= 5; k++) printf(k == 5 ? "%14.3f" : k == 1 ? "%6.3f" : "%7.3f", median(lists[k]))
    printf "\n"
  }
}
