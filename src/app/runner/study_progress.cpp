// Drawing the study's progress bar.
#include "app/runner/study_progress.h"

#include <cstdio>
#include <ostream>
#include <string>

namespace vexa::runner {

namespace {
// Draws a one-line text bar and redraws it in place, since each line starts with a carriage return
// and has no newline. The constructor takes the start time and draws the empty bar, show() derives
// the bar and the time left from the count it is given, and finish() blanks the line.
constexpr int kBarWidth = 30;
constexpr int kLineWidth = 78;
} // namespace

StudyProgress::StudyProgress(std::ostream* out, int variants)
    : out_(out), variants_(variants), start_(std::chrono::steady_clock::now())
{
    show(0);
}

void StudyProgress::show(int done)
{
    if (!out_ || variants_ <= 0)
        return;
    // Integer division rounds down: 7 of 20 variants give 210 / 20 = 10 marks and 20 dots.
    const int filled = done * kBarWidth / variants_;
    const std::string bar = std::string(static_cast<size_t>(filled), '#') +
                            std::string(static_cast<size_t>(kBarWidth - filled), '.');
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    char line[128];
    if (done > 0 && done < variants_) {
        // Average time per finished variant times those remaining: 60 s for 3 of 12 gives 20 * 9 =
        // 180 s.
        const double left = elapsed / done * (variants_ - done);
        std::snprintf(line, sizeof line, "\rVariants [%s] %d of %d, about %.0f s left   ",
                      bar.c_str(), done, variants_, left);
    } else {
        std::snprintf(line, sizeof line, "\rVariants [%s] %d of %d   ", bar.c_str(), done,
                      variants_);
    }
    *out_ << line << std::flush;
    shown_ = true;
}

void StudyProgress::finish()
{
    if (out_ && shown_)
        *out_ << "\r" << std::string(kLineWidth, ' ') << "\r" << std::flush;
    shown_ = false;
}

} // namespace vexa::runner
