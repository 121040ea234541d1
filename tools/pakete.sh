#!/usr/bin/env bash
# Installs those of the named Debian packages that are missing; the package
# lists are fetched only when something has to be installed.
#   tools/pakete.sh g++-aarch64-linux-gnu qemu-user
set -euo pipefail
fehlen=()
for paket in "$@"; do
    # A removed package whose configuration files stay is known to dpkg too.
    if ! dpkg -s "$paket" 2>/dev/null | grep -q '^Status: install ok installed$'; then
        fehlen+=("$paket")
    fi
done
if [ ${#fehlen[@]} -eq 0 ]; then
    exit 0
fi
echo "pakete.sh: installing ${fehlen[*]}"
if [ "$(id -u)" -ne 0 ]; then
    sudo=sudo
else
    sudo=
fi
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${fehlen[@]}"
