// The progress bar of a study on a terminal: variants done and the time left.
#pragma once

#include <chrono>
#include <iosfwd>

namespace vexa::runner {

class StudyProgress
{
  public:
    // out: the terminal, or nullptr for no bar.
    StudyProgress(std::ostream* out, int variants);
    void show(int done);
    // Clears the bar.
    void finish();

  private:
    std::ostream* out_;
    int variants_;
    std::chrono::steady_clock::time_point start_;
    bool shown_ = false;
};

} // namespace vexa::runner
