// Any bytes as a DXF drawing, through the import's group reader and the joining, and on into the cells.
#include "fuzz_profile_import.h"

#include <cstdint>
#include <string_view>

using namespace vexa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ProfileImportRequest request;
    request.profilePath = "s.dxf";
    request.wholeImport = {std::string("1"), std::string(".8"), std::string(".3")};
    fuzzing::checkImport(importProfileBytes(bytes, request, nullptr));
    return 0;
}
