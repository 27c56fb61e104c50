// The rocks' records of a run, kept on disk as the run goes (an unnamed temporary file,
// gone when closed), so that memory does not grow with the rocks; read back once per
// file that shows them.
#pragma once

#include "model/rock_record.h"

#include <cstdio>
#include <functional>

namespace vexa {

class RockRecordScratch
{
  public:
    RockRecordScratch();
    ~RockRecordScratch();
    RockRecordScratch(const RockRecordScratch&) = delete;
    RockRecordScratch& operator=(const RockRecordScratch&) = delete;

    // False once a record could not be kept (no temporary file, a full disk); the errno
    // of the first failure is in error().
    bool ok() const { return error_ == 0; }
    int error() const { return error_; }

    void append(const RockRecord& record);
    // Every record in the order appended; stops and returns false when visit does, or
    // when the file cannot be read back.
    bool forEach(const std::function<bool(const RockRecord&)>& visit) const;

  private:
    std::FILE* file_ = nullptr;
    int error_ = 0;
};

} // namespace vexa
