#!/usr/bin/env bash
# Installs a VEXA .deb with dpkg into a throwaway copy of this Debian system (an
# overlay over / in a private mount namespace, gone when the script ends) and runs
# what it installed: vexa-run on an installed example, vexa on the offscreen platform,
# and the desktop entry's program and icon names. Exits with 77 (skipped) when not run
# as root or where this system allows no private mounts.
#   packaging/check_deb.sh path/to/vexa_VERSION_amd64.deb
set -euo pipefail
deb=$(realpath "${1:?usage: check_deb.sh VEXA.deb}")
[ "$(id -u)" -eq 0 ] || { echo "check_deb.sh: skipped, it needs root" >&2; exit 77; }

if [ "${VEXA_CHECK_DEB_INSIDE:-}" != 1 ]; then
  if ! unshare --mount --propagation private true 2>/dev/null; then
    echo "check_deb.sh: skipped, no private mounts here" >&2
    exit 77
  fi
  exec env VEXA_CHECK_DEB_INSIDE=1 unshare --mount --propagation private "$0" "$deb"
fi

scratch=$(mktemp -d /tmp/vexa-deb-XXXXXX)
# --one-file-system: should an unmount fail, the bound /dev, /proc and /sys are never
# walked into.
trap 'umount -R "$scratch/root" 2>/dev/null || true; rm -rf --one-file-system "$scratch"' EXIT
mkdir -p "$scratch"/{upper,work,root}
if ! mount -t overlay overlay -o "lowerdir=/,upperdir=$scratch/upper,workdir=$scratch/work" \
  "$scratch/root"; then
  echo "check_deb.sh: skipped, no overlay mounts here" >&2
  exit 77
fi
for m in proc sys dev; do mount --rbind "/$m" "$scratch/root/$m"; done
mount -t tmpfs tmpfs "$scratch/root/tmp"
cp "$deb" "$scratch/root/tmp/vexa.deb"

chroot "$scratch/root" /bin/bash -euo pipefail -c '
  if dpkg-query -W vexa >/dev/null 2>&1; then dpkg -r vexa >/dev/null; fi
  dpkg -i /tmp/vexa.deb
  dpkg -L vexa
  cd /tmp
  vexa-run /usr/share/doc/vexa/examples/road_cut_catch_ditch.dat --diameter 1 --rocks 20 \
    --results /tmp/road.vxa --report /tmp/road.doc --pdf /tmp/road.pdf
  head -1 /tmp/road.vxa
  test -s /tmp/road.doc
  test "$(head -c 5 /tmp/road.pdf)" = "%PDF-"
  grep -qx "Exec=vexa" /usr/share/applications/vexa.desktop
  test -f /usr/share/icons/hicolor/scalable/apps/vexa.svg
  test -f /usr/share/vexa/vexa.hlp
  if [ -d /usr/lib/python3/dist-packages/vexa ]; then
    /usr/bin/python3 -c "import vexa; r = vexa.run(\"/usr/share/doc/vexa/examples/road_cut_catch_ditch.dat\", rocks=20, diameter=1); assert len(r.statistics) == 1"
  fi
  # The desktop program starts and keeps running until it is stopped.
  status=0
  QT_QPA_PLATFORM=offscreen timeout 5 vexa >/tmp/vexa.log 2>&1 || status=$?
  if [ "$status" -ne 124 ]; then cat /tmp/vexa.log; echo "vexa ended early: $status"; exit 1; fi
  dpkg -r vexa >/dev/null
  echo "The package installs, runs and removes cleanly."
'
