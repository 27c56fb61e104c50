// The inputs a fuzz target once failed on, kept in tests/data/fuzz-regressions/TARGET/,
// for a test that replays each as a case of its own.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

namespace vexa::testing {

inline std::filesystem::path fuzzRegressionFolder(const char* target)
{
    return std::filesystem::path(VEXA_TEST_DATA_DIR) / "fuzz-regressions" / target;
}

// The file names in the target's folder.
inline std::vector<std::string> fuzzRegressionInputs(const char* target)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(fuzzRegressionFolder(target)))
        names.push_back(entry.path().filename().string());
    return names;
}

// A case name from a file name: its letters and digits, anything else as '_'.
inline std::string fuzzRegressionCaseName(const ::testing::TestParamInfo<std::string>& info)
{
    std::string name;
    for (char c : info.param)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

} // namespace vexa::testing
