# SPDX-License-Identifier: MIT
# The Formula window mode's summary (scripts/bench.sh --formula-typing).
# Input: one line "open_map_us=M open_paint_us=P" from bench_probe, the
# times from Ctrl+M to the Formula window being mapped and painted; then
# one line "key_us=T cpu_us=C" per key typed into the Formula field, T the
# time from the key's press to the screen's last change and C the chart's
# CPU time over it (both -1 for a key that changed nothing on the screen).
# Prints the opening's two times, then p50, p99 and the maximum of T in
# milliseconds over the keys that changed the screen, with their number,
# and the chart's CPU time per key (its mean and maximum).

function sorted(list, a,   n, i, j, t) {
  n = split(list, a, " ")
  for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j > 0 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
  return n
}
/^open_map_us=/ {
  split($1, m, "="); split($2, p, "=")
  printf "\nFormula window opened by Ctrl+M, from the key press:\n"
  printf "  mapped %.1f ms   painted %.1f ms\n", m[2] / 1000, p[2] / 1000
  next
}
/^key_us=/ {
  split($1, t, "="); split($2, c, "=")
  keys++
  if (t[2] < 0) { unchanged++; next }
  times = times " " t[2] / 1000; cpus = cpus " " c[2] / 1000; cpu += c[2] / 1000
}
END {
  n = sorted(times, a)
  printf "\nkeys typed into the Formula field, %d keys: from the key's press to the screen's last change\n", keys
  if (n > 0) {
    printf "  %d keys   p50 %6.2f ms   p99 %6.2f ms   max %6.2f ms\n", n,
           a[int((n * 50 + 99) / 100)], a[int((n * 99 + 99) / 100)], a[n]
    sorted(cpus, b)
    printf "  the chart's CPU time per key: mean %.2f ms   max %.2f ms\n", cpu / n, b[n]
  }
  printf "  keys that changed nothing on the screen: %d\n", unchanged
}
