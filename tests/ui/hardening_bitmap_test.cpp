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
    expectOnlyRegularFilesReplaced("slope.bmp", [&](const std::string& path) {
        return writeBitmapFile(picture, QString::fromStdString(path));
    });
}

} // namespace
} // namespace vexa::testing
