// SlopeProfileView: the window in which a run takes place, the run's observer on
// screen, and the viewer of an opened slope image.
#pragma once

#include "sim/run_observer.h"
#include "ui/slopeview/plot_area.h"
#include "ui/slopeview/slope_image_output.h"
#include "ui/slopeview/view_window.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;

namespace vexa {

class Session;
class PrinterSurface;

class SlopeProfileView : public QWidget
{
    Q_OBJECT
  public:
    explicit SlopeProfileView(Session& session, QWidget* parent = nullptr);

    // --- What the run tells the view (through SlopeViewObserver) ---
    void runStarting(const QString& caption, int firstCell, int lastCell);
    void rockStarting(int rock, int numberOfRocks)
    {
        numberOfRocks_ = numberOfRocks;
        picRocks->setRock(rock, numberOfRocks);
    }
    void pathPoint(double x, double y) { picSlopeProfile->plotPoint(x, y); }
    void rockFinished();
    void pendingEventsProcessed();
    // Esc before the results are ready asks the run to end; the run asks confirmEnd at
    // its next check. The request is dropped when a run starts and when the user
    // declines to end the run.
    bool endRequested() const { return endRequested_; }
    bool confirmEnd();
    void runComplete();

    // Image viewing of an opened .bmp: no counter, no buttons, caption "Slope Profile".
    void showImage(const QImage& image);

    bool resultsReady() const { return resultsReady_; }
    const ViewWindow& viewWindow() const { return window_; }
    int numberOfRocks() const { return numberOfRocks_; }
    const QImage& picture() const { return picSlopeProfile->image(); }
    QString counterLeftText() const { return picRocks->leftText(); }
    QString counterRollingText() const { return picRocks->rollingText(); }
    // The counter as the result pages' Back shows it: "Rocks Left to Roll:  0" and
    // "Rocks Rolled: " with the number of rocks.
    void showRunTotals();
    // Puts the picture on screen now (the run's refresh points call this when due).
    void repaintNow();

    // The button handlers.
    void viewResults();
    void saveImage();
    void printImage();
    // What the printed page needs of this view.
    PrintedProfileInput printedInput() const;
    // The same with the run's paths as drawn, for the PDF report.
    PrintedProfileInput printedInputWithPaths() const;

  signals:
    // "View Results": the result pages take over, and the view hides.
    void viewResultsRequested();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The run's observer on screen plots straight into the plot area, many times a rock.
    friend class SlopeViewObserver;

    void layoutControls();
    void repaintIfDue();
    void setScaleText();
    void setButtonsShown(bool shown);

    SlopePlotArea* picSlopeProfile;
    RockCounterBox* picRocks;
    QLineEdit* txtScale;
    QPushButton* cmdResults;
    QPushButton* cmdPrint;
    QPushButton* cmdSave;
    Session& session_;
    ViewWindow window_;
    QString caption_;
    int numberOfRocks_ = 0;
    bool resultsReady_ = false;
    bool endRequested_ = false;
    QElapsedTimer sinceRepaint_;
};

// The run's observer on screen. It lives on the starter's stack, so that a view closed
// while the run processes events is noticed instead of being called.
class SlopeViewObserver : public sim::RunObserver
{
  public:
    SlopeViewObserver(Session& session, SlopeProfileView* view);
    ~SlopeViewObserver() override;

    void runStarting(const std::string& caption, int firstCell, int lastCell) override;
    bool drawsPath() const override { return true; }
    void rockStarting(int rock, int numberOfRocks) override;
    void pathPoint(double x, double y) override { plot_->plotPoint(x, y); }
    void pathPoints(const std::pair<double, double>* points, std::size_t count) override
    {
        for (std::size_t i = 0; i < count; ++i)
            plot_->plotPoint(points[i].first, points[i].second);
    }
    void rockFinished() override;
    void processPendingEvents() override;
    bool fileClosed() override;
    bool endRequested() override;
    bool confirmEnd() override;
    void runComplete(const RunResults& results) override;

  private:
    Session& session_;
    QPointer<SlopeProfileView> view_;
    // The view's plot area, taken again at every rock: path points come many times per
    // rock, and no event (so no closing) comes between a rock's start and its end.
    SlopePlotArea* plot_ = nullptr;
    bool closed_ = false;
    QMetaObject::Connection closedConnection_;
};

} // namespace vexa
