// A temporary folder with the road-cut slope in slopes/road.dat, for tests that run
// vexa-run on design files written into it.
#pragma once

#include "app/runner/runner.h"
#include "io/safe_write.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vexa::runner {

namespace fs = std::filesystem;

class DesignFileTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vexa-design-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        fs::create_directory(dir_ / "slopes");
        fs::copy_file(VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat", dir_ / "slopes/road.dat");
    }
    void TearDown() override { fs::remove_all(dir_); }

    int run(std::vector<std::string> args)
    {
        out_.str("");
        err_.str("");
        return runVexaRun(args, out_, err_);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string write(const std::string& name, const std::string& text)
    {
        std::ofstream(path(name)) << text;
        return path(name);
    }
    std::string read(const std::string& name)
    {
        std::string bytes;
        EXPECT_TRUE(readWholeFile(path(name), bytes).ok()) << name;
        return bytes;
    }

    fs::path dir_;
    std::ostringstream out_;
    std::ostringstream err_;
};

} // namespace vexa::runner
