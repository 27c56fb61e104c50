// Saving the slope profile picture over an old bitmap when the disk refuses the write
// (a file-size limit, a full disk): the failure is reported, the old bitmap stays byte
// for byte and no temporary file is left.
#include "core/hardening_failing_disk.h"
#include "core/input_file_temp_dir.h"
#include "core/target_kinds.h"
#include "ui/slopeview/slope_image_output.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

namespace vexa::testing {
namespace {

TEST(HardeningBitmap, ARefusedWriteLeavesTheOldBitmapIntact)
{
    QImage picture(320, 200, QImage::Format_RGB32);
    picture.fill(QColor(0, 128, 128));
    const std::string old = "BM an old bitmap that must survive";
    for (const auto& [refusal, condition] :
         {std::pair{DiskRefusal::FileSizeLimit, FileCondition::Other},
          std::pair{DiskRefusal::DiskFull, FileCondition::DiskFull}}) {
        SCOPED_TRACE(refusal == DiskRefusal::DiskFull ? "full disk" : "file-size limit");
        TempDir dir;
        const QString path = QString::fromStdString(dir.file("slope.bmp"));
        const RefusedWrite r = writeOnRefusingDisk(refusal, dir.path().string(), "slope.bmp", old,
                                                   [&] { return writeBitmapFile(picture, path); });
        if (!r.arranged && refusal == DiskRefusal::DiskFull)
            continue; // no private mounts on this machine
        ASSERT_TRUE(r.arranged);
        EXPECT_FALSE(r.reportedOk);
        EXPECT_EQ(r.condition, condition);
        EXPECT_TRUE(r.oldFileIntact);
        EXPECT_TRUE(r.folderHoldsOnlyTheOldFile);
    }
}

TEST(HardeningBitmap, OnlyARegularFileIsReplacedByTheBitmap)
{
    QImage picture(64, 40, QImage::Format_RGB32);
    picture.fill(QColor(0, 128, 128));
    for (const TargetCase& c : targetCases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        Target t;
        ASSERT_TRUE(makeTarget(dir, c.kind, "slope.bmp", t)) << "making it needs root";
        const mode_t pathKind = kindAt(t.path);
        const mode_t endKind = kindAt(t.end);
        const FileOutcome outcome = writeBitmapFile(picture, QString::fromStdString(t.path));
        std::string expected;
        if (c.written) {
            TempDir plain;
            ASSERT_TRUE(writeBitmapFile(picture, QString::fromStdString(plain.file("a.bmp"))).ok());
            expected = getBytes(plain.file("a.bmp"));
        }
        expectSaveResult(c, t, pathKind, endKind, outcome, expected, dir);
    }
}

} // namespace
} // namespace vexa::testing
