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

struct AnalysisPointPageTexts;
struct NoDataPageTexts;
struct StatisticsPageTexts;

class PointDataPage : public ResultPage
{
    Q_OBJECT
  public:
    PointDataPage();

    // Every text of the page for one analysis point; pointName goes into the title box.
    void showTexts(const AnalysisPointPageTexts& texts, const QString& pointName);
    void setRockLine(const QString& line);

  signals:
    // The remarks box as the user edits it.
    void remarksEdited(const QString& remarks);

  private:
    QLineEdit* txtStats;
    QLabel* lblRockInfo;
    QLabel* lblRemarksHead;
    QPlainTextEdit* txtRemarks;
    QLabel* lblAnalysisPoint;
    QLabel* lblRocksPast;
    QLabel* lblVelocity;
    QLabel* lblBounceHeight;
    QLabel* lblKinetic;
    QLabel* maxVelocityLabel;
    QLabel* meanVelocityLabel;
    QLabel* minVelocityLabel;
    QLabel* velocityDeviationLabel;
    QLabel* maxBounceLabel;
    QLabel* meanBounceLabel;
    QLabel* geometricMeanBounceLabel;
    QLabel* bounceDeviationLabel;
    QLabel* maxEnergyLabel;
    QLabel* meanEnergyLabel;
    QLabel* energyDeviationLabel;
};

class StatisticsPage : public ResultPage
{
    Q_OBJECT
  public:
    StatisticsPage();

    // Every text of the page for one analysis point, the value columns lined up under
    // their headings in headingLine.
    void showTexts(const StatisticsPageTexts& texts, const QString& pointName,
                   const QString& headingLine);
    void setRockLine(const QString& line);

  private:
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
};

class NoPointDataPage : public ResultPage
{
    Q_OBJECT
  public:
    NoPointDataPage();

    void showTexts(const NoDataPageTexts& texts, const QString& pointName);
    void setRockLine(const QString& line);

  signals:
    void remarksEdited(const QString& remarks);

  private:
    QLineEdit* txtStats;
    QLabel* lblRockInfo;
    QLabel* lblRemarksHead;
    QPlainTextEdit* txtRemarks;
    QLabel* lblAnalysisPoint;
    QLabel* lblBanner;
};

// The percentile rows' names, "50" to "98".
extern const std::array<const char*, 5> percentileRowNames;

} // namespace vexa
