#!/usr/bin/env bash
# check_layering.sh passes on the sources as they are and fails on each planted fault:
# a back-include between families, a family included by a shared folder, a widget in
# the page data, Qt in the core, and a family order in the note that is not the rule's.
set -u
here=$(cd "$(dirname "$0")" && pwd)
source_root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

fresh_copy() {
  rm -rf "$work/root"
  mkdir -p "$work/root"
  cp -r "$source_root/src" "$source_root/docs" "$work/root/"
}

fresh_copy
if ! "$here/check_layering.sh" "$work/root" >"$work/out" 2>&1; then
  echo "the sources as they are fail the check:"; cat "$work/out"; status=1
fi

# file|line planted at its top|what the check must say
cases=(
  'src/ui/printing/print_jobs.cpp|#include "ui/results/result_presenter.h"|ui/printing comes after ui/results'
  'src/ui/slopeview/slope_profile_view.cpp|#include "ui/setup/run_starter.h"|ui/slopeview comes after ui/setup'
  'src/ui/report/pdf_report.cpp|#include "ui/results/graphs/graph_page.h"|ui/report comes after ui/results'
  'src/ui/shell/session.cpp|#include "ui/pages/page_texts.h"|ui/shell is shared by the families'
  'src/ui/pages/chart_painter.cpp|#include <QLabel>|ui/pages must not use widgets'
  'src/sim/run_simulation.cpp|#include <QString>|core code must not include Qt headers'
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file line expected <<<"$entry"
  fresh_copy
  sed -i "1i $line" "$work/root/$file"
  if "$here/check_layering.sh" "$work/root" >"$work/out" 2>&1; then
    echo "planted '$line' in $file: the check passed"; status=1
  elif ! grep -qF "$expected" "$work/out"; then
    echo "planted '$line' in $file: the check did not say '$expected':"; cat "$work/out"; status=1
  fi
done

fresh_copy
sed -i 's/^Family order: wizard → preview/Family order: preview → wizard/' "$work/root/docs/architecture.md"
if "$here/check_layering.sh" "$work/root" >/dev/null 2>&1; then
  echo "a family order in the note other than the rule's passed the check"; status=1
fi

[ $status -eq 0 ] && echo "layering check: catches every planted fault"
exit $status
