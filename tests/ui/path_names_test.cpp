// Paths whose names are not plain ASCII: every open and save of the desktop program
// uses the name the user chose, the replace question and the captions show it, and the
// results file and the report hold its own bytes (UTF-8 on Linux).
#include "io/results_file.h"
#include "preview_fixture.h"
#include "results_fixture.h"
#include "ui/platform/path_names.h"
#include "ui/results/final/final_options_page.h"
#include "ui/results/table_pages.h"
#include "ui/results/point_pages.h"
#include "ui/support/find_control.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace vexa::test {
namespace {

namespace fs = std::filesystem;

// The names as the file system holds them: UTF-8 bytes.
const char* const kNames[] = {
    "slope.dat",
    "Hang\xc3\xbc"
    "ber.dat",                                      // Hangüber.dat
    "\xd1\x81\xd0\xba\xd0\xbb\xd0\xbe\xd0\xbd.dat", // склон.dat
    "\xe6\x96\x9c\xe9\x9d\xa2.dat",                 // 斜面.dat
    "Stra\xc3\x9f"
    "e-neu.dat", // Straße-neu.dat
};

std::string bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The folder's names, in bytes, sorted.
std::set<std::string> namesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class PathNamesTest : public RunScreensTest
{
  protected:
    std::string folder() const { return dir.path().toStdString(); } // ASCII temp folder
};

TEST_F(PathNamesTest, OpenSaveAsNewAndSaveOverKeepTheChosenName)
{
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        const std::string file = folder() + "/" + name;
        const QString path = QString::fromUtf8(file.c_str());
        // The test writes under the name's own bytes, not through the conversion.
        const std::string slope = bytesOf(writeSlope("source.dat", 2).toStdString());
        std::ofstream(file, std::ios::binary) << slope;

        // Open: the file is found and its name shown as the user knows it.
        platform.clearCalls();
        PreviewHeaderScreen* a = open(path);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(platform.messages().empty()) << platform.messageTexts().join("|").toStdString();
        EXPECT_EQ(session.project.currentPath, file);
        EXPECT_EQ(control<QLabel>(a, "lblFilename")->text(), "Filename:  " + path);
        control<QPushButton>(a, "cmdContinue")->click();
        CellGridScreen* b = partB();
        ASSERT_NE(b, nullptr);

        // Save as a new file named after it: written under exactly that name.
        const std::string fresh = folder() + "/new-" + name;
        platform.clearCalls();
        platform.answerSave(QString::fromUtf8(fresh.c_str()));
        control<QPushButton>(b, "cmdSaveChanges")->click();
        EXPECT_TRUE(platform.messages().empty());
        EXPECT_EQ(bytesOf(fresh).substr(0, 11), "\"U.S.\",2,5,");

        // Save over the opened file: the question names it, Yes replaces it.
        b->moveToCell(1, 1);
        control<QLineEdit>(b, "txtGridder")->setText("3");
        platform.clearCalls();
        platform.answerSave(path);
        platform.answerMessage(MessageButton::Yes);
        control<QPushButton>(b, "cmdSaveChanges")->click();
        ASSERT_EQ(platform.messages().size(), 1u);
        EXPECT_EQ(platform.messages()[0].text,
                  path + "\nThis file already exists.\nDo you wish to replace it?");
        EXPECT_NE(bytesOf(file).find("\r\n3,.8,.3,"), std::string::npos) << "the edit was saved";
        EXPECT_EQ(session.project.currentPath, file);

        EXPECT_EQ(namesIn(folder()),
                  (std::set<std::string>{"source.dat", name, std::string("new-") + name}));
        session.closeFile();
        fs::remove(file);
        fs::remove(fresh);
    }
}

TEST(PathNames, ResultsFileAndReportHoldThePathsOwnBytesAndReadBackTheSame)
{
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString();
        const std::string input = folder + "/" + name;
        const QString inputText = QString::fromUtf8(input.c_str());
        ScriptedPlatform p;
        ResultSession s(p);
        s.session.project.currentPath = input;
        auto run = makeResults(20, -1, -1);
        run->filePath = input;
        run->rocksStoppedTable.caption = "Rocks Stopped  -  " + input;
        s.viewResults(run);
        control<QPushButton>(s.pages->rocksStoppedPage(), "cmdNext")->click();

        // The results file over an existing file of that name, then a new report.
        const std::string results = input.substr(0, input.size() - 3) + "vxa";
        std::ofstream(results, std::ios::binary) << "old";
        const QString resultsText = QString::fromUtf8(results.c_str());
        p.answerSave(resultsText);
        p.answerMessage(MessageButton::Yes);
        control<QPushButton>(s.pages->finalOptionsPage(), "cmdSave")->click();
        EXPECT_EQ(p.lastMessage().text,
                  resultsText + "\nThis file already exists.\nDo you wish to replace it?");
        EXPECT_EQ(s.pages->dataPage().windowTitle(), "Analysis Point 1 Data  -  " + resultsText);
        const std::string report = input.substr(0, input.size() - 3) + "doc";
        p.answerSave(QString::fromUtf8(report.c_str()));
        control<QPushButton>(s.pages->finalOptionsPage(), "cmdSaveDoc")->click();

        const std::string written = bytesOf(results);
        EXPECT_EQ(written.substr(written.find("\r\n") + 2, results.size() + 2),
                  "\"" + results + "\"");
        EXPECT_NE(bytesOf(report).find(results), std::string::npos);

        // Read back, the pages show the same path.
        ScriptedPlatform again;
        ResultSession reopened(again);
        ASSERT_TRUE(reopened.session.openPath(resultsText));
        EXPECT_EQ(reopened.session.project.currentPath, results);
        EXPECT_EQ(reopened.pages->shownPage()->windowTitle(),
                  "Analysis Point 1 Data  -  " + resultsText);
        EXPECT_EQ(reopened.pages->rocksStoppedPage().windowTitle(),
                  "Rocks Stopped  -  " + inputText);
    }
}

TEST(PathNames, ConversionsRoundTripTheFileSystemsBytes)
{
    for (const char* name : kNames) {
        const QString text = QString::fromUtf8(name);
        EXPECT_EQ(pathBytes(text), name);
        EXPECT_EQ(pathText(name), text);
    }
}

} // namespace
} // namespace vexa::test
