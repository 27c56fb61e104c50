// A test of vexa-run's outputs: runs it with its output captured, in a temporary folder
// of its own, and reads back the files it wrote.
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

namespace vexa::testing {

class RunnerOutputTest : public ::testing::Test
{
  protected:
    using Rows = std::vector<std::vector<std::string>>;

    int run(const std::vector<std::string>& args, const runner::RunnerEnvironment& environment = {})
    {
        out_.str("");
        err_.str("");
        return runner::runVexaRun(args, out_, err_, environment);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string bytes(const std::string& name) const
    {
        std::string b;
        EXPECT_TRUE(readWholeFile(path(name), b).ok()) << name;
        return b;
    }
    // A CSV file's records; the first is the header.
    Rows csv(const std::string& name) const
    {
        std::vector<CsvRecord> records;
        int line = 0, column = 0;
        EXPECT_TRUE(parseCsv(bytes(name), records, line, column)) << name;
        Rows rows;
        for (CsvRecord& r : records)
            rows.push_back(std::move(r.fields));
        return rows;
    }

    TempDir temp_;
    const std::filesystem::path& dir_ = temp_.path();
    std::ostringstream out_;
    std::ostringstream err_;
};

} // namespace vexa::testing
