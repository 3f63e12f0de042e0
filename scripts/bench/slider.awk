# SPDX-License-Identifier: MIT
# The slider mode's summary (scripts/bench.sh --slider).
# Input: lines "step_us=S area_us=A" from bench_probe, one per move of the
# drag: S the time to the screen's last change after the move, A to the last
# change of the chart's elements and key (-1 for none); then one line
# "drag_cpu_us=C", the chart's CPU time over all the moves.
# Prints p50, p99 and the maximum in milliseconds of S over the moves that
# changed the screen, and of A over the moves that recoloured the chart, with
# the number of moves of each, and the chart's CPU time per move.

function summary(what, list, n,   a, i, j, t) {
  split(list, a, " ")
  for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j > 0 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
  if (n == 0) { printf "  %-34s %4d moves\n", what, 0; return }
  printf "  %-34s %4d moves   p50 %6.2f ms   p99 %6.2f ms   max %6.2f ms\n", what, n,
         a[int((n * 50 + 99) / 100)], a[int((n * 99 + 99) / 100)], a[n]
}
/^drag_cpu_us=/ { split($1, c, "="); cpu = c[2]; next }
{
  split($1, s, "="); split($2, a, "=")
  moves++
  if (s[2] < 0) { unchanged++; next }
  screen = screen " " s[2] / 1000; ns++
  if (a[2] >= 0) { chart = chart " " a[2] / 1000; na++ }
}
END {
  printf "\ntemperature slider dragged, %d moves: from each move to the last repaint\n", moves
  summary("View window and chart (all)", screen, ns)
  summary("chart recoloured (to its repaint)", chart, na)
  printf "  moves that changed nothing on the screen: %d\n", unchanged
  if (moves) printf "  the chart's CPU time per move: %.2f ms\n", cpu / 1000 / moves
}
