// A design file on the desktop: File > Open reads it, opens its slope's input data file
// and fills the set-up screens, the run takes its barriers, and Final Options saves the
// design as the screens hold it.
#pragma once

#include "io/design_file.h"
#include "io/run_checks.h"
#include "model/title_block.h"

#include <QString>

#include <optional>

namespace vexa {

class Session;

// The vocabulary the desktop reads and writes a design with: the runner's, so that a
// design either program saves the other reads.
DesignVocabulary desktopDesignVocabulary();

// Reads the design at path, opens the input data file it names as File > Open opens one,
// and keeps the design in the session. False, after a message naming the line and the
// key, when the design or its slope could not be opened.
bool openDesignFile(Session& session, const QString& path);

// The design's [run] values in the set-up screens' texts; the rest stay as they are.
void applyDesignRunTexts(const DesignFile& design, RunSettingTexts& texts);
// Only the ending cell, which the rock screen's Continue sets again.
void applyDesignEndingCell(const DesignFile& design, RunSettingTexts& texts);

// The design's [title-block] values; none when it gives none.
std::optional<TitleBlock> designTitleBlock(const DesignFile& design);

// The title block the PDF report was given becomes the design's.
void setDesignTitleBlock(DesignFile& design, const TitleBlock& block);

// Final Options' "Save Design File": the save-as dialog, then the design as the screens
// hold it written: the slope's input data file, the set-up screens' settings and the
// barriers, with the design's other entries (title block, outputs, seed) kept.
void saveDesignFile(Session& session);

} // namespace vexa
