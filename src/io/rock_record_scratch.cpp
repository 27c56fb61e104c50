// Records written and read back as they lie in memory: the file never leaves the process.
#include "io/rock_record_scratch.h"

#include <cerrno>
#include <type_traits>

namespace vexa {

static_assert(std::is_trivially_copyable_v<RockRecord>);

RockRecordScratch::RockRecordScratch() : file_(std::tmpfile())
{
    if (!file_)
        error_ = errno ? errno : EIO;
}

RockRecordScratch::~RockRecordScratch()
{
    if (file_)
        std::fclose(file_);
}

void RockRecordScratch::append(const RockRecord& record)
{
    if (error_ != 0)
        return;
    if (std::fwrite(&record, sizeof record, 1, file_) != 1)
        error_ = errno ? errno : EIO;
}

bool RockRecordScratch::forEach(const std::function<bool(const RockRecord&)>& visit) const
{
    if (error_ != 0 || std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0)
        return false;
    RockRecord record;
    while (std::fread(&record, sizeof record, 1, file_) == 1) {
        if (!visit(record))
            return false;
    }
    const bool complete = !std::ferror(file_);
    std::fseek(file_, 0, SEEK_END);
    return complete;
}

} // namespace vexa
