// The version comes from the build, so that it is stated in one place only.
#include "model/program_version.h"

namespace vexa {

const char* programVersion()
{
    return VEXA_VERSION_TEXT;
}

} // namespace vexa
