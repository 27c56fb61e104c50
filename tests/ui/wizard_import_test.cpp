// "Import Profile..." on the wizard's first screen, driven through the real screens with
// the file dialogs and messages answered by the scripted platform.
#include "ui/shell/session.h"
#include "ui/support/find_control.h"
#include "ui/support/scripted_platform.h"
#include "ui/support/wizard_driver.h"
#include "ui/support/wizard_fixture.h"
#include "ui/wizard/import_review_screen.h"
#include "ui/wizard/input_file_wizard.h"
#include "ui/wizard/install_wizard.h"
#include "ui/wizard/wizard_screens.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <array>

using namespace vexa;
using namespace vexa::test;

namespace {

// Feeds point and material files to the import button and follows the result through the
// specifications box, the cell editor and the saved file. Two open dialogs are answered in order,
// first the profile and then the materials, and a cancelled second one means no material table.
// The expected cells are read from the example data file itself, so the import and the example
// have to agree text for text. The test of a bad profile checks that the cell count and the cell
// table stay as they were.
const QString kPoints = VEXA_TEST_DATA_DIR "/import/road_cut_points.csv";
const QString kMaterials = VEXA_TEST_DATA_DIR "/import/road_cut_materials.csv";
const QString kExample = VEXA_EXAMPLES_DIR "/road_cut_catch_ditch.dat";

// An unreadable file gives an empty array, so a comparison with real content fails instead of the
// helper.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The example's cell lines, split into their seven texts.
std::vector<Cell> exampleCells()
{
    std::vector<Cell> cells;
    const QList<QByteArray> lines = readFile(kExample).split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Splitting at the newline leaves a carriage return at the end of a CRLF line; trimming
        // takes it off before it can stick to End Y.
        const QList<QByteArray> fields = lines[i].trimmed().split(',');
        // The header is passed over by starting at 1; the empty text after the final newline gives
        // one field and is dropped here.
        if (fields.size() != 7)
            continue;
        Cell c;
        for (int k = 0; k < 7; ++k)
            c[static_cast<size_t>(k)] = QString::fromLatin1(fields[k]);
        cells.push_back(c);
    }
    return cells;
}

class WizardImportTest : public WizardFixture
{
  protected:
    // The example's header, all but the number of cells.
    void fillRoadCutHeader()
    {
        typeInto(control<QLineEdit>(specs(), "txtAnalysisPointXAnswer1"), "150");
        typeInto(control<QLineEdit>(specs(), "txtInitialYTopAnswer"), "190");
        typeInto(control<QLineEdit>(specs(), "txtInitialYBaseAnswer"), "150");
        control<QPlainTextEdit>(specs(), "txtRemarks")
            ->setPlainText("Highway road cut above a talus slope and a 10 ft catch "
                           "ditch, station 112+40; analysis point at the ditch "
                           "bottom");
    }
    ImportReviewScreen& review() { return session.screens().get<ImportReviewScreen>(); }
    void clickImport()
    {
        QTest::mouseClick(control<QPushButton>(specs(), "cmdImportProfile"), Qt::LeftButton);
    }
    QString writeProfile(const QByteArray& bytes)
    {
        const QString path = dir.filePath("profile.csv");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
};

TEST_F(WizardImportTest, ImportShowsEveryCellForReviewAndFinishWritesTheExample)
{
    fillRoadCutHeader();
    platform.answerOpen(kPoints);
    platform.answerOpen(kMaterials);
    clickImport();

    ASSERT_EQ(platform.openDialogs().size(), 2u);
    EXPECT_EQ(platform.openDialogs()[0].title, "Import Profile");
    EXPECT_EQ(platform.openDialogs()[0].filter,
              "Profile (*.csv *.dxf)|*.csv *.dxf|All Files (*.*)|*.*");
    EXPECT_TRUE(platform.messages().empty()) << platform.messageTexts().join("|").toStdString();
    EXPECT_EQ(control<QLineEdit>(specs(), "txtCellNumberAnswer")->text(), "11");
    // All cells at once, Finish at hand: no paging through the cell editor.
    ImportReviewScreen& r = review();
    ASSERT_TRUE(r.isVisible());
    EXPECT_FALSE(editor().isVisible());
    EXPECT_FALSE(specs().isVisible());
    EXPECT_TRUE(control<QPushButton>(r, "cmdFinish")->isEnabled());
    const std::vector<Cell> expected = exampleCells();
    ASSERT_EQ(expected.size(), 11u);
    EXPECT_EQ(r.cells(), expected);

    // The user may change a cell before Finish: here the last cell's End X.
    control<QTableWidget>(r, "grdImportedCells")->item(10, 5)->setText("200");
    const QString path = dir.filePath("ROADCUT.DAT");
    platform.answerSave(path);
    QTest::mouseClick(control<QPushButton>(r, "cmdFinish"), Qt::LeftButton);
    EXPECT_TRUE(platform.messages().empty()) << platform.messageTexts().join("|").toStdString();
    // The new file is offered the profile's name, in the profile's folder.
    ASSERT_EQ(platform.saveDialogs().size(), 1u);
    EXPECT_EQ(platform.saveDialogs()[0].proposedName,
              VEXA_TEST_DATA_DIR "/import/road_cut_points.dat");
    QByteArray example = readFile(kExample);
    example.replace(".4,175,36,199,36", ".4,175,36,200,36");
    EXPECT_EQ(readFile(path), example);
    EXPECT_FALSE(r.isVisible());
}

// Finish walks the cells as Next would; a refused text is marked in the review, the
// cell editor never shown; a cancelled save leaves the review as it was.
TEST_F(WizardImportTest, FinishMarksTheRefusedCellInTheReview)
{
    fillRoadCutHeader();
    platform.answerOpen(kPoints);
    platform.answerOpen(kMaterials);
    clickImport();
    ImportReviewScreen& r = review();
    ASSERT_TRUE(r.isVisible());

    control<QTableWidget>(r, "grdImportedCells")
        ->item(4, 1)
        ->setText("1.5"); // cell 5's tangential coefficient
    platform.answerMessage(MessageButton::Ok);
    QTest::mouseClick(control<QPushButton>(r, "cmdFinish"), Qt::LeftButton);
    EXPECT_EQ(platform.lastMessage().text,
              "Please make sure the Tangential Coefficient is between 0 and 1.");
    EXPECT_TRUE(r.isVisible());
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(control<QTableWidget>(r, "grdImportedCells")->currentRow(), 4);
    EXPECT_EQ(control<QTableWidget>(r, "grdImportedCells")->currentColumn(), 1);
    EXPECT_EQ(control<QTableWidget>(r, "grdImportedCells")->item(4, 1)->text(), "1.5");
    // Begin X of a later cell follows the End X before it, as the cell editor locks it.
    EXPECT_FALSE(control<QTableWidget>(r, "grdImportedCells")->item(4, 3)->flags() &
                 Qt::ItemIsEditable);
    control<QTableWidget>(r, "grdImportedCells")->item(3, 5)->setText("81");
    EXPECT_EQ(control<QTableWidget>(r, "grdImportedCells")->item(4, 3)->text(), "81");
    control<QTableWidget>(r, "grdImportedCells")->item(3, 5)->setText("80");

    // Corrected, then the save cancelled: still the review, with every text kept.
    control<QTableWidget>(r, "grdImportedCells")->item(4, 1)->setText(exampleCells()[4][1]);
    platform.clearCalls();
    platform.cancelSave();
    QTest::mouseClick(control<QPushButton>(r, "cmdFinish"), Qt::LeftButton);
    EXPECT_TRUE(platform.messages().empty()) << platform.messageTexts().join("|").toStdString();
    EXPECT_TRUE(r.isVisible());
    EXPECT_EQ(r.cells(), exampleCells());

    // Editing one cell at a time is still there, from cell 1.
    QTest::mouseClick(control<QPushButton>(r, "cmdEditCells"), Qt::LeftButton);
    ASSERT_TRUE(editor().isVisible());
    EXPECT_FALSE(r.isVisible());
    EXPECT_EQ(control<QLabel>(editor(), "lblCellNumber")->text(), "1");
    EXPECT_EQ(shownCell(), exampleCells().front());
}

TEST_F(WizardImportTest, CellsWithoutAMaterialAreLeftForTheUserToFill)
{
    fillRoadCutHeader();
    platform.answerOpen(writeProfile("x,y\n0,210\n0,210\n160,140\n199,36\n"));
    platform.cancelOpen(); // no material table
    platform.answerMessage(MessageButton::Ok);
    clickImport();

    // The dropped repeat is reported before the cells are shown.
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.messages()[0].title, "Import Profile");
    EXPECT_TRUE(platform.messages()[0].text.contains("line 3: repeats the point (0, 210)"))
        << platform.messages()[0].text.toStdString();
    EXPECT_EQ(platform.messages()[0].helpTopic, 260);
    EXPECT_TRUE(platform.messages()[0].text.startsWith("Notes on the imported profile:\n"));
    EXPECT_EQ(control<QLineEdit>(specs(), "txtCellNumberAnswer")->text(), "2");
    ASSERT_TRUE(review().isVisible());
    EXPECT_EQ(review().cells(), (std::vector<Cell>{{"", "", "", "0", "210", "160", "140"},
                                                   {"", "", "", "160", "140", "199", "36"}}));

    // The cell editor's own check asks for them, at cell 1's roughness.
    platform.answerMessage(MessageButton::Ok);
    QTest::mouseClick(control<QPushButton>(review(), "cmdFinish"), Qt::LeftButton);
    EXPECT_EQ(platform.lastMessage().text,
              "Please make sure a positive number is entered in each input box.");
    EXPECT_EQ(control<QTableWidget>(review(), "grdImportedCells")->currentRow(), 0);
    EXPECT_EQ(control<QTableWidget>(review(), "grdImportedCells")->currentColumn(), 0);
}

// A dense section drawn rising to the right: the import offers the mirror and fewer
// cells, and each accepted choice is in the cells shown.
TEST_F(WizardImportTest, ARisingDenseSectionIsOfferedTheMirrorAndSimplifying)
{
    fillRoadCutHeader();
    QByteArray csv;
    for (int i = 0; i <= 60; ++i) // 0,36 up to 120,156 on one straight line, but for a wiggle
        csv += QByteArray::number(2 * i) + "," + QByteArray::number(36 + 2 * i + (i % 2) * 0.01) +
               "\n";
    platform.answerOpen(writeProfile(csv));
    platform.cancelOpen();
    platform.answerMessage(MessageButton::Yes); // mirror
    platform.answerMessage(MessageButton::Yes); // simplify
    platform.answerMessage(MessageButton::Ok);  // the notes
    clickImport();

    ASSERT_EQ(platform.messages().size(), 3u) << platform.messageTexts().join("|").toStdString();
    EXPECT_TRUE(platform.messages()[0].text.startsWith("The section rises towards increasing X"));
    EXPECT_EQ(platform.messages()[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(platform.messages()[1].text.startsWith("The profile has 60 cells."));
    EXPECT_TRUE(platform.messages()[2].text.contains("simplified within 0.1: 60 cells before, 1 "
                                                     "after"))
        << platform.messages()[2].text.toStdString();
    EXPECT_EQ(control<QLineEdit>(specs(), "txtCellNumberAnswer")->text(), "1");
    ASSERT_TRUE(review().isVisible());
    EXPECT_EQ(review().cells(), (std::vector<Cell>{{"", "", "", "0", "156", "120", "36"}}));
}

// A drawing in metres: converted to the units chosen on the screen, or choosing them.
TEST_F(WizardImportTest, ADrawingsUnitsAreConvertedToTheChosenOnes)
{
    fillRoadCutHeader();
    control<QComboBox>(specs(), "cboUnits")->setEditText("U.S.");
    platform.answerOpen(VEXA_TEST_DATA_DIR "/import/dxf/metres.dxf");
    platform.cancelOpen();
    platform.answerMessage(MessageButton::Ok);
    clickImport();
    ASSERT_TRUE(review().isVisible()) << platform.messageTexts().join("|").toStdString();
    EXPECT_EQ(control<QComboBox>(specs(), "cboUnits")->currentText(), "U.S.");
    EXPECT_EQ(review().cells().at(0)[4], "98.4251968503937"); // 30 m
}

TEST_F(WizardImportTest, ADrawingsUnitsChooseThemWhenNoneAreChosen)
{
    fillRoadCutHeader();
    control<QComboBox>(specs(), "cboUnits")->setEditText("");
    platform.answerOpen(VEXA_TEST_DATA_DIR "/import/dxf/metres.dxf");
    platform.cancelOpen();
    platform.answerMessage(MessageButton::Ok);
    clickImport();
    ASSERT_TRUE(review().isVisible()) << platform.messageTexts().join("|").toStdString();
    EXPECT_EQ(control<QComboBox>(specs(), "cboUnits")->currentText(), "Metric");
    EXPECT_EQ(review().cells().at(0)[4], "30");
}

TEST_F(WizardImportTest, ManyNotesAreCutShortInTheirBox)
{
    fillRoadCutHeader();
    QByteArray csv = "0,210\n";
    for (int i = 0; i < 25; ++i)
        csv += "0,210\n";
    platform.answerOpen(writeProfile(csv + "199,36\n"));
    platform.cancelOpen();
    platform.answerMessage(MessageButton::Ok);
    clickImport();
    const QString text = platform.messages().at(0).text;
    // The import lists the first few of a kind and counts the rest.
    EXPECT_EQ(text.count("repeats the point"), 5);
    EXPECT_TRUE(text.endsWith(": 20 more like these: repeated points dropped"))
        << text.right(40).toStdString();
}

// The profile is read before the material table is asked for: a bad one is refused
// with no second dialog.
TEST_F(WizardImportTest, ABadProfileIsRefusedByFileAndLineBeforeTheMaterialTable)
{
    fillRoadCutHeader();
    typeInto(control<QLineEdit>(specs(), "txtCellNumberAnswer"), "4");
    const QString path = writeProfile("0,210\n40,190\n30,150\n");
    platform.answerOpen(path);
    platform.answerMessage(MessageButton::Ok);
    clickImport();
    EXPECT_EQ(platform.openDialogs().size(), 1u);
    const MessageRequest shown = platform.lastMessage();
    EXPECT_EQ(shown.title, "Import Profile");
    EXPECT_EQ(shown.text, path + ", line 3: X decreases from 40 to 30; a profile runs in "
                                 "increasing X\nNothing was imported.");
    EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
    EXPECT_EQ(shown.helpTopic, 260);
    EXPECT_EQ(control<QLineEdit>(specs(), "txtCellNumberAnswer")->text(), "4");
    EXPECT_TRUE(specs().isVisible());
    EXPECT_TRUE(wizard->cellTable().empty());
    EXPECT_TRUE(platform.allAnswersUsed());

    // Cancelling the first dialog asks nothing more.
    platform.clearCalls();
    platform.cancelOpen();
    clickImport();
    EXPECT_EQ(platform.calls().size(), 1u);
    EXPECT_TRUE(platform.allAnswersUsed());
}

// A profile of more cells than a file holds, refused with the advice to merge: the box
// offers the merge; Yes imports the merged profile, No imports nothing.
TEST_F(WizardImportTest, ARefusalThatSuggestsMergingOffersIt)
{
    fillRoadCutHeader();
    QByteArray csv;
    for (int i = 0; i <= 1200; ++i)
        csv += QByteArray::number(i) + "," + QByteArray::number(1300 - i) + "\n";
    const QString path = writeProfile(csv);

    platform.answerOpen(path);
    platform.answerMessage(MessageButton::No);
    clickImport();
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.messages()[0].icon, MessageIcon::Question);
    EXPECT_EQ(platform.messages()[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(platform.messages()[0].text.startsWith(path + ": the profile makes 1200 cells"));
    EXPECT_TRUE(platform.messages()[0].text.endsWith(
        "\n\nMerge straight runs of cells of one material into one cell?"));
    EXPECT_EQ(platform.openDialogs().size(), 1u);
    EXPECT_TRUE(wizard->cellTable().empty());

    platform.clearCalls();
    platform.answerOpen(path);
    platform.answerMessage(MessageButton::Yes);
    platform.cancelOpen();                     // no material table
    platform.answerMessage(MessageButton::Ok); // the notes of the merged points
    clickImport();
    EXPECT_TRUE(platform.allAnswersUsed());
    EXPECT_EQ(control<QLineEdit>(specs(), "txtCellNumberAnswer")->text(), "1");
    ASSERT_TRUE(review().isVisible());
    EXPECT_EQ(review().cells(), (std::vector<Cell>{{"", "", "", "0", "1300", "1200", "100"}}));
}

// An import before the specifications are filled gives the number of cells and asks
// for the rest by name, the focus in the first; then on to the review.
TEST_F(WizardImportTest, MissingSpecificationsAreAskedForByName)
{
    typeInto(control<QLineEdit>(specs(), "txtInitialYTopAnswer"), "190");
    platform.answerOpen(kPoints);
    platform.answerOpen(kMaterials);
    platform.answerMessage(MessageButton::Ok);
    clickImport();
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.lastMessage().text,
              "The profile gives the 11 cells. Please enter what it cannot give:\n"
              "Analysis Point X-Coordinate 1\nInitial Y-Base Starting Zone Coordinate\n"
              "then press \"Enter Slope Profile Information\" to review the cells.");
    EXPECT_EQ(platform.lastMessage().icon, MessageIcon::Information);
    EXPECT_TRUE(specs().isVisible());
    EXPECT_EQ(control<QLineEdit>(specs(), "txtCellNumberAnswer")->text(), "11");
    EXPECT_EQ(specs().focusWidget(), control<QLineEdit>(specs(), "txtAnalysisPointXAnswer1"));

    fillRoadCutHeader();
    QTest::mouseClick(control<QPushButton>(specs(), "cmdNext"), Qt::LeftButton);
    ASSERT_TRUE(review().isVisible());
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(review().cells(), exampleCells());
}

} // namespace
