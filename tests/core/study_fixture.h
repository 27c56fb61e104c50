// What the study tests share: a temporary folder holding the road cut as road.dat, the
// runner run in it, its files read back and its CSV tables parsed.
#pragma once

#include "app/runner/runner.h"
#include "io/csv_text.h"
#include "io/safe_write.h"

#include "input_file_temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace vexa::runner {

class StudyFolderTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        std::filesystem::copy_file(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat",
                                   dir_ / "road.dat");
    }
    int run(std::vector<std::string> args, const RunnerEnvironment& environment = {})
    {
        out_.str("");
        err_.str("");
        return runVexaRun(args, out_, err_, environment);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string bytes(const std::string& name) const
    {
        std::string b;
        EXPECT_TRUE(readWholeFile(path(name), b).ok()) << name;
        return b;
    }
    void write(const std::string& name, const std::string& text) const
    {
        vexa::testing::putBytes(path(name), text);
    }
    std::vector<CsvRecord> records(const std::string& name) const
    {
        std::vector<CsvRecord> parsed;
        int line = 0, column = 0;
        EXPECT_TRUE(parseCsv(bytes(name), parsed, line, column)) << name;
        return parsed;
    }
    std::vector<std::vector<std::string>> csvRows(const std::string& name) const
    {
        std::vector<std::vector<std::string>> fields;
        for (CsvRecord& r : records(name))
            fields.push_back(std::move(r.fields));
        return fields;
    }

    vexa::testing::TempDir temp_;
    const std::filesystem::path& dir_ = temp_.path();
    std::ostringstream out_;
    std::ostringstream err_;
};

inline size_t columnOf(const std::vector<std::string>& header, const std::string& name)
{
    for (size_t c = 0; c < header.size(); ++c) {
        if (header[c] == name)
            return c;
    }
    ADD_FAILURE() << "no column " << name;
    return 0;
}

} // namespace vexa::runner
