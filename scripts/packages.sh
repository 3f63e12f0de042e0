# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts that need Debian packages (setup.sh, bench.sh).
#
#   install_missing PKG...
#       installs those of PKG... that are not installed, with apt-get and
#       without recommended packages, through sudo unless run as root; names
#       them on standard error first. Does nothing, and asks apt nothing,
#       when all are installed. Returns apt-get's status.

install_missing() {
  local p missing=() sudo_cmd=()
  for p in "$@"; do
    if ! dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed; then
      missing+=("$p")
    fi
  done
  ((${#missing[@]})) || return 0

  echo "${0##*/}: installing ${missing[*]}" >&2
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  # Another apt run (a second checkout setting up) holds the lock: wait for it.
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout=600 update -q &&
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get -o DPkg::Lock::Timeout=600 install -y -q --no-install-recommends "${missing[@]}"
}
