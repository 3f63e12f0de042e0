# SPDX-License-Identifier: MIT
# The click latency's summary (scripts/bench.sh).
# Input: lines "click_us=T" from bench_probe, T = -1 for a click the
# Properties frame did not repaint after.
# Prints p50, p99 and the maximum in milliseconds, and the clicks without a
# repaint.
BEGIN { FS = "=" }
$2 < 0 { missed++; next }
{ ms[++n] = $2 / 1000 }
END {
  for (i = 2; i <= n; i++) { t = ms[i]; for (j = i - 1; j > 0 && ms[j] > t; j--) ms[j + 1] = ms[j]; ms[j + 1] = t }
  p50 = ms[int((n * 50 + 99) / 100)]; p99 = ms[int((n * 99 + 99) / 100)]
  printf "\nclick on an element button -> Properties frame repainted, %d clicks:\n", n + missed
  printf "  p50 %.2f ms   p99 %.2f ms   max %.2f ms   no repaint: %d\n", p50, p99, ms[n], missed
}
