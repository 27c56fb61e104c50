#!/usr/bin/env bash
# Fails when a core folder includes a Qt header, or when code outside ui/platform
# opens a message box or a file or print dialog of its own.
set -u
root=${1:-.}
status=0
if grep -rnE '#include *<Q' "$root"/src/{model,sim,analysis,io,import} "$root"/src/app/runner 2>/dev/null; then
  echo "core code must not include Qt headers"; status=1
fi
if grep -rnE '\b(QMessageBox|QFileDialog|QPrintDialog)\b' "$root/src/ui" "$root/src/app" 2>/dev/null \
    | grep -v "^$root/src/ui/platform/"; then
  echo "only src/ui/platform may use QMessageBox, QFileDialog or QPrintDialog"; status=1
fi
[ $status -eq 0 ] && echo "layering: ok"
exit $status
