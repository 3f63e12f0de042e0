#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_package.sh DEB EXPECTED_FILES APP_ID: the built package as Debian and
# the desktop see it: lintian, the desktop file and metainfo validators, the
# exact file list, the control fields, a stripped binary and the names that
# must agree with the application id.
set -uo pipefail
deb=$1
expected=$2
id=$3
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/harness.sh"
# Each check stands alone and none waits: all of them run.
harness_begin --keep-going

lintian_clean() {
  # Errors and warnings fail; info notes are shown.
  lintian --info --display-info --fail-on error,warning "$deb" 2>&1 |
    grep -v 'running with root privileges'
  return "${PIPESTATUS[0]}"
}

file_list() {
  dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $1, $6}' | sort >"$work/files"
  diff -u <(sort "$expected") "$work/files"
}

dpkg-deb -x "$deb" "$work/root"
desktop="$work/root/usr/share/applications/$id.desktop"
metainfo="$work/root/usr/share/metainfo/$id.metainfo.xml"
field() { dpkg-deb -f "$deb" "$1"; }
entry() { sed -n "s/^$1=//p" "$desktop"; }

check "lintian reports no error and no warning" lintian_clean
check "the file list is the expected one" file_list
check "desktop-file-validate accepts the desktop file" desktop-file-validate "$desktop"
check "appstreamcli accepts the metainfo" \
  appstreamcli validate --pedantic --no-net --explain "$metainfo"

check "the section is science" test "$(field Section)" = science
depends=$(field Depends)
check "Depends come from the binary's libraries" grep -q 'libqt6widgets6' <<<"$depends"
check "Depends come from the output module's libraries too" \
  grep -qE 'libqt6printsupport6.*libqt6svg6|libqt6svg6.*libqt6printsupport6' <<<"$depends"
check "Depends hold the icon theme the icon is looked up in" \
  grep -q 'hicolor-icon-theme' <<<"$depends"
check "no font package is needed: the font is built in" \
  bash -c '! grep -q fonts- <<<"$1"' _ "$depends"
check "qt6-wayland is recommended" grep -qx 'qt6-wayland' <<<"$(field Recommends)"
module="$work/root/usr/lib/x86_64-linux-gnu/karvelo/libkarvelo-page-output.so"
check "the binary and the output module are stripped" \
  bash -c '! readelf -S "$1" "$2" | grep -qE "\.symtab|\.debug_info"' _ "$work/root/usr/bin/karvelo" "$module"
check "the program needs neither print support nor SVG to start" \
  bash -c '! readelf -d "$1" | grep -qE "NEEDED.*(PrintSupport|Svg)"' _ "$work/root/usr/bin/karvelo"

check "the desktop file names the icon by the id" test "$(entry Icon)" = "$id"
check "the desktop file starts the installed binary" test "$(entry Exec)" = karvelo
check "the desktop file groups the windows of class Karvelo" test "$(entry StartupWMClass)" = Karvelo
check "the metainfo's id and launchable are the id" \
  grep -q "<id>$id</id>.*<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  <(tr -d '\n' <"$metainfo")
check "the metainfo gives the package's version as a release" \
  grep -q "<release version=\"$(field Version)\"" "$metainfo"
check "the copyright file carries the font's licence" \
  grep -q '^License: OFL-1.1' "$work/root/usr/share/doc/karvelo/copyright"

harness_end
