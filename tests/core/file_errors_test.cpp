// Error codes to conditions, and the message, title and topic of each table's rows.
#include "io/file_errors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

using namespace vexa;

TEST(FileErrors, ErrnoToCondition)
{
    struct Case
    {
        int error;
        FileCondition condition;
    };
    const Case cases[] = {
        {0, FileCondition::None},
        {ENOENT, FileCondition::FileNotFound},
        {EBUSY, FileCondition::AlreadyOpen},
        {ETXTBSY, FileCondition::AlreadyOpen},
        {EWOULDBLOCK, FileCondition::AlreadyOpen},
        {ENOSPC, FileCondition::DiskFull},
        {EDQUOT, FileCondition::DiskFull},
        {EIO, FileCondition::NotReady},
        {ENXIO, FileCondition::NotReady},
        {ENODEV, FileCondition::NotReady},
        {ENOMEDIUM, FileCondition::NotReady},
        {EACCES, FileCondition::Other},
        {EFBIG, FileCondition::Other},
        {EROFS, FileCondition::Other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(conditionFromErrno(c.error), c.condition) << c.error;
}

TEST(FileErrors, TheThreeTables)
{
    using C = FileCondition;
    using T = FileErrorTable;
    struct Row
    {
        T table;
        C condition;
        const char* message;
        const char* title;
        int topic;
    };
    const char* inFile = "There is an error in your file.";
    const char* picture = "Invalid bitmap file (may have incompletely saved due to full disk)";
    const Row rows[] = {
        {T::Open, C::FileNotFound, "File Not Found", "File Error", 10},
        {T::Open, C::AlreadyOpen, "File Already Open", "File Error", 20},
        {T::Open, C::DiskFull, "Disk Full", "Disk Error", 30},
        {T::Open, C::ReadPastEnd,
         "There is an error in your file.\nIt may have incompletely saved due to full disk.",
         "File Error", 40},
        {T::Open, C::NotReady, "Disk Not Ready", "Disk Error", 50},
        {T::Open, C::InvalidPicture, picture, "File Error", 60},
        {T::Open, C::BadFormat, inFile, "File Error", 70},
        {T::Open, C::Other, inFile, "File Error", 70},
        {T::Open, C::LegacyIncompatible, "This file is not compatible with VEXA.", "File Error",
         80},
        {T::Writer, C::AlreadyOpen, "File Already Open", "File Error", 20},
        {T::Writer, C::DiskFull, "Disk Full", "Disk Error", 30},
        {T::Writer, C::NotReady, "Disk Not Ready", "Disk Error", 50},
        {T::Writer, C::InvalidPicture, "Cannot Proceed", "Save Error", 190},
        {T::Writer, C::FileNotFound, "Cannot Proceed", "Save Error", 190},
        {T::Writer, C::Other, "Cannot Proceed", "Save Error", 190},
        {T::SaveAs, C::AlreadyOpen, "File Already Open", "File Error", 20},
        {T::SaveAs, C::DiskFull, "Disk Full", "Disk Error", 30},
        {T::SaveAs, C::NotReady, "Disk Not Ready", "Disk Error", 50},
        {T::SaveAs, C::InvalidPicture, picture, "File Error", 60},
        {T::SaveAs, C::Other, "Cannot Proceed", "Save Error", 190},
    };
    for (const Row& row : rows) {
        const auto message = fileErrorMessage(row.table, row.condition);
        ASSERT_TRUE(message.has_value()) << row.message;
        EXPECT_EQ(std::string(message->message), row.message);
        EXPECT_EQ(std::string(message->title), row.title) << row.message;
        EXPECT_EQ(message->helpTopic, row.topic) << row.message;
    }
    for (T table : {T::Open, T::Writer, T::SaveAs}) {
        EXPECT_FALSE(fileErrorMessage(table, C::None).has_value());
        EXPECT_FALSE(fileErrorMessage(table, C::Cancelled).has_value());
    }
}
