// Any bytes as a CSV profile and as a material table: the first byte splits the input
// into the two files and picks the cleaning and placing steps.
#include "fuzz_profile_import.h"
#include "import/material_table.h"

#include <cstdint>
#include <string_view>

using namespace vexa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t split = std::min<size_t>(bytes.size(), data[0] * 4u);
    const std::string_view tableBytes = bytes.substr(0, split);
    const std::string_view profileBytes = bytes.substr(split);

    const MaterialTableReading table = readMaterialTable(tableBytes, "m.csv");
    fuzzing::require(table.ok() != table.table.materials.empty() || !table.ok());
    ProfileImportRequest request;
    request.profilePath = "p.csv";
    request.cleaning.merge = (data[0] & 1) != 0;
    request.cleaning.monotone = (data[0] & 2) != 0;
    request.placement.reverse = (data[0] & 4) != 0;
    if (data[0] & 8)
        request.cleaning.simplify = 0.5;
    fuzzing::checkImport(
        importProfileBytes(profileBytes, request, table.ok() ? &table.table : nullptr));
    return 0;
}
