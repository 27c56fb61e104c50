// Reading is bounded and never blocks: the line reader over files and memory, and the
// open command and the results file reader on special files, endless and oversized
// input. A reader that blocks fails its case after a timeout instead of hanging.
#include "input_file_temp_dir.h"
#include "io/input_file_reader.h"
#include "io/line_reader.h"
#include "io/open_dispatch.h"
#include "io/results_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace vexa;
using vexa::testing::putBytes;
using vexa::testing::putRepeated;
using vexa::testing::TempDir;

namespace {

struct Lines
{
    std::vector<std::string> lines;
    bool lastCut = false;
    LineReader::Read end = LineReader::Read::End;
};

Lines allLines(LineReader& in)
{
    Lines out;
    std::string_view line;
    while ((out.end = in.next(line)) == LineReader::Read::Line) {
        out.lines.emplace_back(line);
        out.lastCut = in.lastLineCut();
    }
    return out;
}

// Runs read and gives its outcome, or fails after a timeout; a FIFO at path that the
// read blocks on is then opened for writing and closed, which lets the read end.
FileOutcome withinTimeout(const std::function<FileOutcome()>& read, const std::string& path)
{
    auto pending = std::async(std::launch::async, read);
    if (pending.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
        ADD_FAILURE() << "the read blocked";
        struct stat info;
        if (::stat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode))
            ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));
    }
    return pending.get();
}

} // namespace

TEST(LineReader, FileAndMemoryGiveTheSameLines)
{
    // A CR LF split across the reader's 64 KiB chunks, a lone CR, LF-only and empty
    // lines, a last line without its end and one ending in CR alone.
    const std::string longLine(65535, 'a');
    const struct
    {
        std::string bytes;
        std::vector<std::string> lines;
        bool lastCut;
    } cases[] = {
        {"", {}, false},
        {"a\r\nb\nc", {"a", "b", "c"}, true},
        {"a\r\n\r\n\nb\r\n", {"a", "", "", "b"}, false},
        {"a\rb\r\n", {"a\rb"}, false},
        {"a\r\nb\r", {"a", "b\r"}, true},
        {longLine + "\r\nz\r\n", {longLine, "z"}, false},
        {longLine + "b\r\n" + longLine + "\n", {longLine + "b", longLine}, false},
    };
    TempDir dir;
    for (const auto& c : cases) {
        putBytes(dir.file("lines"), c.bytes);
        LineReader file;
        ASSERT_TRUE(file.open(dir.file("lines")).ok());
        LineReader memory(c.bytes);
        for (LineReader* in : {&file, &memory}) {
            const Lines got = allLines(*in);
            EXPECT_EQ(got.end, LineReader::Read::End);
            EXPECT_EQ(got.lines, c.lines) << (in == &file ? "file" : "memory");
            EXPECT_EQ(got.lastCut, c.lastCut);
        }
    }
}

TEST(LineReader, StopsAtTheLongestLineAndAtTheBudget)
{
    const std::string longest = std::string(kMaxLineBytes, 'x') + "\r\n";
    const std::string longer = "x" + longest;
    LineReader fits(longest);
    EXPECT_EQ(allLines(fits).lines.size(), 1u);
    LineReader tooLong(longer);
    EXPECT_EQ(allLines(tooLong).end, LineReader::Read::TooLong);

    const std::string three = "12345\r\n12345\r\n12345\r\n";
    LineReader budgeted(three);
    budgeted.setBudget(14);
    const Lines got = allLines(budgeted);
    EXPECT_EQ(got.lines.size(), 2u);
    EXPECT_EQ(got.end, LineReader::Read::TooLong);
}

// Every special or oversized input, each through the open command (input data files by
// extension) and through the results file reader.
TEST(BoundedReading, SpecialFilesAndHostileSizesEndWithTheFilesError)
{
    TempDir dir;
    const std::string fifo = dir.file("pipe.dat");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Bitmaps and results files are read by the caller of the open command: it must
    // refuse them too, before anything opens them.
    const std::string bitmapFifo = dir.file("pipe.bmp");
    const std::string resultsFifo = dir.file("pipe.vxa");
    ASSERT_EQ(::mkfifo(bitmapFifo.c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo(resultsFifo.c_str(), 0644), 0);
    ASSERT_EQ(::mkdir(dir.file("folder.dat").c_str(), 0755), 0);
    // 100 MB of line ends; 100 MB of zero bytes without a line end (sparse).
    putRepeated(dir.file("bomb.dat"), "", "\r\n", 100u << 20);
    putBytes(dir.file("zeros.dat"), "");
    ASSERT_EQ(::truncate(dir.file("zeros.dat").c_str(), off_t{100} << 20), 0);
    // Files whose every line is acceptable but that go on far longer than their number
    // of cells allows: endless legacy units lines, and cell lines of a megabyte.
    putRepeated(dir.file("units.txt"), "2,25,100,110\r\n", "\"U\"\r\n", 8u << 20);
    const std::string header = "\"U.S.\",2,25,\"\",\"\",100,110,\"long\"\r\n";
    const std::string padded = std::string(".5,.9,.8,0,120,50,90") + std::string(1000000, ' ');
    putBytes(dir.file("wide.dat"), header + padded + "\r\n" + padded + "\r\n");
    // The same slope with cell lines of 4000 bytes is still read.
    const std::string wideButValid = std::string(".5,.9,.8,0,120,50,90") + std::string(3980, ' ');
    putBytes(dir.file("roomy.dat"), header + wideButValid + "\r\n" + wideButValid + "\r\n");

    const FileCondition error = FileCondition::Other; // "There is an error in your file."
    const struct
    {
        std::string path;
        FileCondition open;    // through the open command
        FileCondition results; // through the results file reader
    } cases[] = {
        {fifo, error, error},
        {bitmapFifo, error, error},
        {resultsFifo, error, error},
        {"/dev/zero", error, error},
        {"/dev/null", error, error},
        {dir.file("folder.dat"), error, error},
        // The first line is no legacy header, and no results file's path line.
        {dir.file("bomb.dat"), FileCondition::LegacyIncompatible, FileCondition::BadFormat},
        {dir.file("zeros.dat"), FileCondition::BadFormat, FileCondition::BadFormat},
        {dir.file("units.txt"), FileCondition::BadFormat, FileCondition::BadFormat},
        {dir.file("wide.dat"), FileCondition::BadFormat, FileCondition::BadFormat},
        {dir.file("roomy.dat"), FileCondition::None, FileCondition::BadFormat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const FileOutcome opened = withinTimeout(
            [&] {
                SlopeProject project;
                return openChosenFile(c.path, project).outcome;
            },
            c.path);
        EXPECT_EQ(opened.condition, c.open);
        const FileOutcome read = withinTimeout(
            [&] {
                RunResults results;
                ResultsFilePageTexts pages;
                return readResultsFileAt(c.path, results, pages);
            },
            c.path);
        EXPECT_EQ(read.condition, c.results);
        if (c.open == error) {
            const auto message = fileErrorMessage(FileErrorTable::Open, opened.condition);
            ASSERT_TRUE(message);
            EXPECT_STREQ(message->message, "There is an error in your file.");
            EXPECT_EQ(message->helpTopic, 70);
        }
    }
}
