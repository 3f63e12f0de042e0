#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# make-icons.sh SVG XPM OUTDIR SIZE...: writes the hicolor PNGs of the program
# icon, OUTDIR/NxN/apps/NAME.png for each size N, NAME being the SVG's name.
# Each is rendered from the SVG, except at the XPM picture's own size, where
# the PNG is that picture itself, pixel for pixel.
set -euo pipefail
if [ $# -lt 4 ]; then
  echo "usage: $0 SVG XPM OUTDIR SIZE..." >&2
  exit 2
fi
svg=$1 xpm=$2 out=$3
shift 3
name=$(basename "$svg" .svg)
picture=$(identify -format '%wx%h' "$xpm")

for size in "$@"; do
  dir="$out/${size}x${size}/apps"
  mkdir -p "$dir"
  if [ "${size}x${size}" = "$picture" ]; then
    # No date chunks, so that the same picture gives the same file.
    convert "$xpm" -strip -define png:exclude-chunks=date,time PNG24:"$dir/$name.png"
  else
    rsvg-convert --width="$size" --height="$size" --format=png \
      --output="$dir/$name.png" "$svg"
  fi
done
