// The three analysis point pages: the data page, the statistics page and the
// no-data page, with the product's control names.
#pragma once

#include "ui/results/result_page.h"

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vexa {

class PointDataPage : public ResultPage
{
    Q_OBJECT
  public:
    PointDataPage();

    QLineEdit* txtStats;
    QLabel* lblRockInfo;
    QLabel* lblRemarksHead;
    QPlainTextEdit* txtRemarks;
    QLabel* lblAnalysisPoint;
    QLabel* lblRocksPast;
    QLabel* lblVelocity;
    QLabel* lblBounceHeight;
    QLabel* lblKinetic;
    QLabel* lblMaxVelocity;
    QLabel* lblAvgVelocity;
    QLabel* lblMinVelocity;
    QLabel* lblSDVelocity;
    QLabel* lblMaxBH;
    QLabel* lblAvgBH;
    QLabel* lblGMeanBH;
    QLabel* lblSDBH;
    QLabel* lblMaxKE;
    QLabel* lblAvgKE;
    QLabel* lblSDKE;
    QPushButton* cmdNext;
    QPushButton* cmdBack;
    QPushButton* cmdPrint;
};

class StatisticsPage : public ResultPage
{
    Q_OBJECT
  public:
    StatisticsPage();
    // Lines the value columns up under their headings in lblTitles.
    void alignColumns();

    QLineEdit* txtStats;
    QLabel* lblRockInfo;
    QLabel* lblAnalysisPoint;
    QLabel* lblRocksPast;
    QLabel* lblTitles;
    // Rows 50%, 75%, 90%, 95%, 98%.
    std::array<QLabel*, 5> rowHeads{};
    std::array<QLabel*, 5> lblVelocity{};
    std::array<QLabel*, 5> lblEnergy{};
    std::array<QLabel*, 5> lblBounce{};
    QLineEdit* lowerStrip1;
    QLineEdit* lowerStrip2;
    QPushButton* cmdNext;
    QPushButton* cmdBack;
    QPushButton* cmdPrint;
};

class NoPointDataPage : public ResultPage
{
    Q_OBJECT
  public:
    NoPointDataPage();

    QLineEdit* txtStats;
    QLabel* lblRockInfo;
    QLabel* lblRemarksHead;
    QPlainTextEdit* txtRemarks;
    QLabel* lblAnalysisPoint;
    QLabel* lblBanner;
    QPushButton* cmdNext;
    QPushButton* cmdBack;
    QPushButton* cmdPrint;
};

// The percentile rows' names, "50" to "98".
extern const std::array<const char*, 5> percentileRowNames;

// Small builders shared with the graph pages.
QLineEdit* makeTitleBox(QWidget* page, int x, int y, int w, int h);
QLabel* makeLabel(QWidget* page, const char* name, const QString& text, QRect geometry,
                  Qt::Alignment alignment = Qt::AlignLeft, bool border = false);
QPushButton* makeButton(QWidget* page, const char* name, const QString& text, QRect geometry);

} // namespace vexa
