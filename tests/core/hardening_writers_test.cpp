// Saving over an existing file when the disk refuses the write (a file-size limit, a
// full disk): every writer of the core reports the failure with its condition, leaves
// the old file byte for byte and leaves no temporary file behind.
#include "hardening_failing_disk.h"
#include "input_file_temp_dir.h"
#include "io/input_file_writer.h"
#include "io/report_texts.h"
#include "io/results_file.h"
#include "io/run_checks.h"
#include "io/text_report.h"
#include "results_file_fixture.h"
#include "target_kinds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace vexa::testing {
namespace {

const std::string kOld =
    "\"U.S.\",1,5,\"\",\"\",100,110,\"the old file\"\r\n.5,.9,.8,0,120,50,90\r\n";

SlopeProject smallProject()
{
    SlopeProject p;
    p.specifications = {"U.S.", "2", "25", "", "", "110", "100", "Test slope"};
    p.cellTexts = {{".5", ".9", ".8", "0", "120", "50", "90"},
                   {".3", ".85", ".75", "50", "90", "120", "10"}};
    p.currentPath = "/slopes/test.dat";
    return p;
}

struct Writer
{
    const char* name;
    const char* file;
    std::function<FileOutcome(const std::string& path)> write;
};

std::vector<Writer> writers()
{
    return {
        {"WizardFinish", "new.dat",
         [](const std::string& path) {
             InputFileHeader h;
             h.units = "U.S.";
             h.numberOfCells = 2;
             h.analysisPointX1 = 25;
             h.initialYBase = 100;
             h.initialYTop = 110;
             h.remarks = "Test slope";
             return writeWizardInputFile(
                 path, h, {{.5, .9, .8, 0, 120, 50, 90}, {.3, .85, .75, 50, 90, 120, 10}});
         }},
        {"SaveChanges", "slope.dat",
         [](const std::string& path) { return writeProjectInputFile(path, smallProject()); }},
        {"ResultsFile", "road.vxa",
         [](const std::string& path) {
             return saveResultsFile(path, workedExampleResults(), "C:\\SLOPES\\ROAD1.DAT",
                                    "Talus above the road");
         }},
        {"TextReport", "road.doc",
         [](const std::string& path) {
             const SlopeProject project = smallProject();
             RunSettings settings;
             settings.shape = "Spherical";
             settings.numberOfRocks = 100;
             const ReportTexts texts =
                 reportTextsForRun(project, defaultRunSettingTexts(UnitSystem::US, 2), settings);
             return saveTextReport(path, texts, workedExampleResults());
         }},
    };
}

TEST(HardeningWriters, AFileSizeLimitLeavesEveryOldFileIntact)
{
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.name);
        TempDir dir;
        const std::string path = dir.file(w.file);
        const RefusedWrite r = writeOnRefusingDisk(DiskRefusal::FileSizeLimit, dir.path().string(),
                                                   w.file, kOld, [&] { return w.write(path); });
        ASSERT_TRUE(r.arranged);
        EXPECT_FALSE(r.reportedOk);
        // EFBIG: the writers' table says "Cannot Proceed".
        EXPECT_EQ(r.condition, FileCondition::Other);
        EXPECT_TRUE(r.oldFileIntact);
        EXPECT_TRUE(r.folderHoldsOnlyTheOldFile);
    }
}

TEST(HardeningWriters, AFullDiskLeavesEveryOldFileIntact)
{
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.name);
        TempDir dir;
        const std::string path = dir.file(w.file);
        const RefusedWrite r = writeOnRefusingDisk(DiskRefusal::DiskFull, dir.path().string(),
                                                   w.file, kOld, [&] { return w.write(path); });
        if (!r.arranged)
            GTEST_SKIP() << "no private mounts here: the full disk cannot be made";
        EXPECT_FALSE(r.reportedOk);
        EXPECT_EQ(r.condition, FileCondition::DiskFull); // "Disk Full", "Disk Error", 30
        EXPECT_TRUE(r.oldFileIntact);
        EXPECT_TRUE(r.folderHoldsOnlyTheOldFile);
    }
}

// Every writer shares one replacement rule: a device node, a FIFO or a directory at the
// chosen path is refused with the save error and keeps its kind.
TEST(HardeningWriters, EveryWriterReplacesOnlyARegularFile)
{
    for (const Writer& w : writers()) {
        SCOPED_TRACE(w.name);
        expectOnlyRegularFilesReplaced(w.file, w.write);
    }
}

} // namespace
} // namespace vexa::testing
