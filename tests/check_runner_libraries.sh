#!/usr/bin/env bash
# vexa-run links no part of Qt and loads none for a run without --pdf; with --pdf it
# loads its PDF library, and Qt with it, and writes the report.
# Usage: check_runner_libraries.sh VEXA_RUN EXAMPLE.dat
set -u
run=$1
example=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
if ldd "$run" | grep -i 'libQt'; then
  echo "vexa-run links Qt"; status=1
fi
# The loader names every library it maps, the ones loaded later with dlopen included.
loaded() { LD_DEBUG=files "$run" "$example" --rocks 1 --diameter 2 --quiet "$@" 2>&1 >/dev/null |
  grep -oE 'file=[^ ]+' | sort -u; }
if loaded | grep -i -e 'libQt' -e 'vexa-run-pdf'; then
  echo "a run without --pdf loads Qt or the PDF library"; status=1
fi
with_pdf=$(loaded --pdf "$work/report.pdf")
if ! grep -q 'vexa-run-pdf' <<<"$with_pdf" || ! grep -q 'libQt6Gui' <<<"$with_pdf"; then
  echo "a run with --pdf does not load the PDF library and Qt:"; echo "$with_pdf"; status=1
fi
if [ ! -s "$work/report.pdf" ]; then
  echo "a run with --pdf wrote no report"; status=1
fi
[ $status -eq 0 ] && echo "runner libraries: ok"
exit $status
