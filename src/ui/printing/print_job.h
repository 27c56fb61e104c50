// The print frame of every text and drawing page: the print dialog, the progress
// window PrintProgressWindow, one copy of the page body per copy, all in one document.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>

namespace vexa {

class PrinterSurface;
class Session;

// The progress window: caption "Printer", the job's text and the copies text.
class PrintProgressWindow : public QWidget
{
    Q_OBJECT
  public:
    explicit PrintProgressWindow(Session& session);

    // Shows the window (not modal) with the job's text and the copies text, drawn
    // before the caller goes on to build the document.
    void showJob(const QString& progressText, int copies);
    // The copies text again, as each pass of the copy loop writes it.
    void showCopies(int copies);
    bool cancelRequested() const { return cancelRequested_; }
    void clearCancel() { cancelRequested_ = false; }

  signals:
    // cmdCancel: the document being built is to be discarded.
    void cancelled();

  private:
    QLabel* lblPrinting;
    QLabel* lblCopy;
    QPushButton* cmdCancel;
    Session& session_;
    bool cancelRequested_ = false;
};

// "1 Copy", "3 Copies": the total, the same on every pass.
QString copiesText(int copies);

// PrintProgressWindow of this session, created on first use; the reset closes it.
PrintProgressWindow& printerWindow(Session& session);

// Prints one copy of its page on the surface's current document; never ends it.
using PageBody = std::function<void(PrinterSurface&)>;

// The print button's click: dialog, progress window, the copies, the end of the
// document. Cancel and printer failures end it silently; true when the document went out.
// pageName names the file a print to PDF proposes ("analysis-point-1").
bool runPrintJob(Session& session, const QString& progressText, const PageBody& body,
              const QString& pageName);

// Sends the document out; a print to a file that could not be saved shows the save
// error (a printer's failure shows nothing). True when the document went out.
bool endPrintDocument(Session& session, PrinterSurface& surface);

// True while a runPrintJob builds its document. The job lets events through between copies,
// so another print button can be pressed meanwhile; runPrintJob then ends at once, silently.
bool printJobRunning();

} // namespace vexa
