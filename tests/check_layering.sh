#!/usr/bin/env bash
# Fails when a core folder includes a Qt header, when code outside ui/platform opens a
# message box or a file or print dialog of its own, when a family of screens includes
# one before it in the family order, or when docs/architecture.md gives another order.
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

# The families of src/ui, each including only the ones after it; a step back against
# the order is a signal that the wiring in src/ui/*.cpp connects. The shared folders
# (shell, forms, platform, and design: the design file on the desktop) include no family.
families=(wizard preview setup results report slopeview printing pages)
shared=(shell forms platform design)
for ((i = 0; i < ${#families[@]}; i++)); do
  for ((j = 0; j < i; j++)); do
    if grep -rnE "#include *\"ui/${families[j]}/" "$root/src/ui/${families[i]}" 2>/dev/null; then
      echo "ui/${families[i]} comes after ui/${families[j]} in the family order and must not include it"
      status=1
    fi
  done
done
for folder in "${shared[@]}"; do
  for family in "${families[@]}"; do
    if grep -rnE "#include *\"ui/$family/" "$root/src/ui/$folder" 2>/dev/null; then
      echo "ui/$folder is shared by the families and must not include ui/$family"; status=1
    fi
  done
done
# The page data hold texts and drawings, never a screen.
if grep -rnE '#include *<(QWidget|QLabel|QLineEdit|QPlainTextEdit|QPushButton|QChartView|QDialog)>' \
    "$root/src/ui/pages" 2>/dev/null; then
  echo "ui/pages must not use widgets"; status=1
fi
order="Family order: $(printf '%s → ' "${families[@]}" | sed 's/ → $//')"
if ! grep -qxF "$order" "$root/docs/architecture.md" 2>/dev/null; then
  echo "docs/architecture.md must give the family order as the line: $order"; status=1
fi

[ $status -eq 0 ] && echo "layering: ok"
exit $status
