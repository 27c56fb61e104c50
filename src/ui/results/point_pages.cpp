// The three analysis point pages: controls, texts and layout.
#include "ui/results/point_pages.h"

#include "ui/pages/page_texts.h"
#include "ui/results/page_controls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vexa {

const std::array<const char*, 5> percentileRowNames = {"50", "75", "90", "95", "98"};

namespace {

// The top that the data page and the no-data page share: title box, rock line, remarks
// and the point line.
struct PointHeader
{
    QLineEdit* title;
    QLabel* rockInfo;
    QLabel* remarksHead;
    QPlainTextEdit* remarks;
    QLabel* analysisPoint;
};

// Print at the left, Back and Next at the right: the buttons of every point page.
constexpr std::array<PageButtonPlace, 3> kPointButtons{{
    {PageButton::Print, "cmdPrint", "Print", 8, 97},
    {PageButton::Back, "cmdBack", "Back", 292, 97},
    {PageButton::Next, "cmdNext", "Next", 400, 97},
}};

PointHeader makePointHeader(QWidget& page)
{
    page.setWindowTitle(QStringLiteral("Analysis Point Data"));
    return {makeTitleBox(&page, 8, 6, 150, 30),
            makeLabel(&page, "lblRockInfo", QString(), QRect(160, 12, 337, 20), Qt::AlignHCenter),
            makeLabel(&page, "Label1", QStringLiteral("Remarks:"), QRect(8, 42, 56, 20)),
            makeRemarks(&page, QRect(66, 40, 431, 46)),
            makeLabel(&page, "lblAnalysisPoint", QString(), QRect(8, 94, 240, 22), {}, true)};
}

} // namespace

PointDataPage::PointDataPage() : ResultPage("frmAnalysisPointData", 7575, 4245, false)
{
    const PointHeader header = makePointHeader(*this);
    txtStats = header.title;
    lblRockInfo = header.rockInfo;
    lblRemarksHead = header.remarksHead;
    txtRemarks = header.remarks;
    lblAnalysisPoint = header.analysisPoint;
    lblRocksPast = makeLabel(this, "lblRocksPast", QString(), QRect(257, 94, 240, 22), {}, true);

    const int colX[3] = {8, 174, 340};
    const int colW = 157;
    lblVelocity = makeLabel(this, "lblVelocity", QString(), QRect(colX[0], 124, colW, 22),
                            Qt::AlignHCenter, true);
    lblBounceHeight = makeLabel(this, "lblBounceHeight", QString(), QRect(colX[1], 124, colW, 22),
                                Qt::AlignHCenter, true);
    lblKinetic = makeLabel(this, "lblKinetic", QString(), QRect(colX[2], 124, colW, 22),
                           Qt::AlignHCenter, true);
    auto value = [&](const char* name, int col, int row) {
        return makeLabel(this, name, QString(),
                         QRect(colX[col] + 24, 152 + row * 19, colW - 24, 19));
    };
    maxVelocityLabel = value("lblMaxVelocity", 0, 0);
    meanVelocityLabel = value("lblAvgVelocity", 0, 1);
    minVelocityLabel = value("lblMinVelocity", 0, 2);
    velocityDeviationLabel = value("lblSDVelocity", 0, 3);
    maxBounceLabel = value("lblMaxBH", 1, 0);
    meanBounceLabel = value("lblAvgBH", 1, 1);
    geometricMeanBounceLabel = value("lblGMeanBH", 1, 2);
    bounceDeviationLabel = value("lblSDBH", 1, 3);
    maxEnergyLabel = value("lblMaxKE", 2, 0);
    meanEnergyLabel = value("lblAvgKE", 2, 1);
    energyDeviationLabel = value("lblSDKE", 2, 2);

    addButtonRow(kPointButtons, 240);
    connect(txtRemarks, &QPlainTextEdit::textChanged, this,
            [this] { emit remarksEdited(txtRemarks->toPlainText()); });
}

void PointDataPage::showTexts(const AnalysisPointPageTexts& t, const QString& pointName)
{
    txtRemarks->setPlainText(t.remarks);
    lblAnalysisPoint->setText(t.analysisPoint);
    txtStats->setText(pointName);
    lblRocksPast->setText(t.rocksPast);
    lblVelocity->setText(t.velocityHead);
    lblBounceHeight->setText(t.bounceHead);
    lblKinetic->setText(t.kineticHead);
    maxVelocityLabel->setText(t.maxVelocity);
    meanVelocityLabel->setText(t.avgVelocity);
    minVelocityLabel->setText(t.minVelocity);
    velocityDeviationLabel->setText(t.sdVelocity);
    maxBounceLabel->setText(t.maxBounce);
    meanBounceLabel->setText(t.avgBounce);
    geometricMeanBounceLabel->setText(t.gMeanBounce);
    bounceDeviationLabel->setText(t.sdBounce);
    maxEnergyLabel->setText(t.maxKinetic);
    meanEnergyLabel->setText(t.avgKinetic);
    energyDeviationLabel->setText(t.sdKinetic);
}

void PointDataPage::setRockLine(const QString& line)
{
    lblRockInfo->setText(line);
}

StatisticsPage::StatisticsPage() : ResultPage("frmStats", 7575, 4485, false)
{
    setWindowTitle(QStringLiteral("Statistical Analysis"));
    txtStats = makeTitleBox(this, 8, 6, 150, 30);
    lblRockInfo =
        makeLabel(this, "lblRockInfo", QString(), QRect(160, 12, 337, 20), Qt::AlignHCenter);
    lblAnalysisPoint =
        makeLabel(this, "lblAnalysisPoint", QString(), QRect(8, 44, 240, 22), {}, true);
    lblRocksPast = makeLabel(this, "lblRocksPast", QString(), QRect(257, 44, 240, 22), {}, true);
    lblTitles = makeLabel(this, "lblTitles", QString(), QRect(8, 76, 489, 22), {}, true);
    const char* heads[5] = {"50%", "75%", "90%", "95%", "98%"};
    for (int i = 0; i < 5; ++i) {
        const int y = 104 + i * 19;
        const QByteArray n(percentileRowNames[static_cast<size_t>(i)]);
        rowHeads[static_cast<size_t>(i)] =
            makeLabel(this, ("lblRow" + n).constData(), QString::fromLatin1(heads[i]),
                      QRect(8, y, 130, 19), Qt::AlignHCenter);
        lblVelocity[static_cast<size_t>(i)] =
            makeLabel(this, ("lblVelocity" + n).constData(), QString(), QRect(150, y, 90, 19),
                      Qt::AlignRight);
        lblEnergy[static_cast<size_t>(i)] = makeLabel(
            this, ("lblEnergy" + n).constData(), QString(), QRect(270, y, 90, 19), Qt::AlignRight);
        lblBounce[static_cast<size_t>(i)] = makeLabel(
            this, ("lblBounce" + n).constData(), QString(), QRect(390, y, 90, 19), Qt::AlignRight);
    }
    lowerStrip1 = makeStrip(this, "Text1", QRect(8, 206, 489, 14));
    lowerStrip2 = makeStrip(this, "Text2", QRect(8, 222, 489, 14));
    addButtonRow(kPointButtons, 256);
}

void StatisticsPage::showTexts(const StatisticsPageTexts& st, const QString& pointName,
                               const QString& headingLine)
{
    txtStats->setText(pointName);
    lblAnalysisPoint->setText(st.analysisPoint);
    lblRocksPast->setText(st.rocksPast);
    lblTitles->setText(headingLine);
    for (size_t i = 0; i < 5; ++i) {
        lblVelocity[i]->setText(st.velocity[i]);
        lblEnergy[i]->setText(st.energy[i]);
        lblBounce[i]->setText(st.bounce[i]);
    }
    alignColumns();
}

void StatisticsPage::setRockLine(const QString& line)
{
    lblRockInfo->setText(line);
}

void StatisticsPage::alignColumns()
{
    // Each value column ends where its heading ends in the heading line.
    const QString line = lblTitles->text();
    const QFontMetrics fm(lblTitles->font());
    const int origin = lblTitles->x() + lblTitles->frameWidth() + lblTitles->margin();
    auto placeUnder = [&](const QString& head, std::array<QLabel*, 5>& column) {
        const int at = line.indexOf(head);
        if (at < 0)
            return;
        const int close = line.indexOf(QLatin1Char(')'), at);
        const int end = origin + fm.horizontalAdvance(line.left(close < 0 ? at : close + 1));
        for (QLabel* label : column)
            label->setGeometry(end - 90, label->y(), 90, label->height());
    };
    placeUnder(QStringLiteral("Velocity ("), lblVelocity);
    placeUnder(QStringLiteral("Energy ("), lblEnergy);
    placeUnder(QStringLiteral("Bounce Height ("), lblBounce);
    const int cumulativeEnd =
        origin + fm.horizontalAdvance(QStringLiteral("Cumulative Probability"));
    for (QLabel* head : rowHeads)
        head->setGeometry(origin, head->y(), cumulativeEnd - origin, head->height());
}

NoPointDataPage::NoPointDataPage() : ResultPage("frmNoAnalysisPointData", 7575, 3285, false)
{
    const PointHeader header = makePointHeader(*this);
    txtStats = header.title;
    lblRockInfo = header.rockInfo;
    lblRemarksHead = header.remarksHead;
    txtRemarks = header.remarks;
    lblAnalysisPoint = header.analysisPoint;
    lblBanner = makeLabel(this, "lblBanner", QString(), QRect(8, 128, 489, 30), Qt::AlignHCenter);
    QFont banner = font();
    banner.setBold(true);
    banner.setPointSizeF(10);
    lblBanner->setFont(banner);
    addButtonRow(kPointButtons, 174);
    connect(txtRemarks, &QPlainTextEdit::textChanged, this,
            [this] { emit remarksEdited(txtRemarks->toPlainText()); });
}

void NoPointDataPage::showTexts(const NoDataPageTexts& t, const QString& pointName)
{
    txtRemarks->setPlainText(t.remarks);
    lblAnalysisPoint->setText(t.analysisPoint);
    txtStats->setText(pointName);
    lblBanner->setText(t.banner);
}

void NoPointDataPage::setRockLine(const QString& line)
{
    lblRockInfo->setText(line);
}

} // namespace vexa
