// The print frame: dialog, progress window and copy loop in one document.
#include "ui/printing/print_job.h"

#include "io/save_as.h"
#include "ui/forms/form_helpers.h"
#include "ui/platform/printer_surface.h"
#include "ui/printing/print_destination.h"
#include "ui/shell/session.h"

#include <QVBoxLayout>

namespace vexa {

namespace {
// One document at a time: a second dialog would replace the document being printed.
bool jobRunning = false;
} // namespace

PrintProgressWindow::PrintProgressWindow(Session& session)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      session_(session)
{
    setObjectName("frmPrinter");
    setWindowTitle("Printer");
    setFixedSize(twips(3510), twips(2070));

    lblPrinting = new QLabel("Printing", this);
    lblPrinting->setObjectName("lblPrinting");
    lblCopy = new QLabel(this);
    lblCopy->setObjectName("lblCopy");
    cmdCancel = namedButton("cmdCancel", QStringLiteral("Cancel"), this);
    // Enter presses it, as Space does, as on every screen.
    cmdCancel->setAutoDefault(true);
    for (QLabel* label : {lblPrinting, lblCopy})
        label->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(twips(240), twips(180), twips(240), twips(180));
    layout->addWidget(lblPrinting);
    layout->addWidget(lblCopy);
    layout->addStretch();
    layout->addWidget(cmdCancel, 0, Qt::AlignHCenter);

    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        cancelRequested_ = true;
        emit cancelled();
    });
}

void PrintProgressWindow::showCopies(int copies)
{
    lblCopy->setText(copiesText(copies));
}

void PrintProgressWindow::showJob(const QString& progressText, int copies)
{
    lblPrinting->setText(progressText);
    lblCopy->setText(copiesText(copies));
    cancelRequested_ = false;
    session_.centreHorizontally(this);
    show();
    raise();
    // A one-copy job lets no events through before it is done; without this the window
    // would stay blank for the whole job.
    session_.platform().processPendingEvents();
    repaint();
}

QString copiesText(int copies)
{
    return QString::number(copies) + (copies == 1 ? " Copy" : " Copies");
}

PrintProgressWindow& printerWindow(Session& session)
{
    ScreenRegistry& screens = session.screens();
    if (!screens.has<PrintProgressWindow>()) {
        screens.add<PrintProgressWindow>([&session] { return new PrintProgressWindow(session); });
        session.addResetHandler([&screens] {
            if (PrintProgressWindow* w = screens.existing<PrintProgressWindow>())
                w->close();
        });
    }
    return screens.get<PrintProgressWindow>();
}

bool printJobRunning()
{
    return jobRunning;
}

bool endPrintDocument(Session& session, PrinterSurface& surface)
{
    if (surface.end())
        return true;
    // A print to a file that could not be saved says so, as every other save does.
    reportWriteFailure(surface.saveFailure(), session.saveAsPlatform());
    return false;
}

bool runPrintJob(Session& session, const QString& progressText, const PageBody& body,
              const QString& pageName)
{
    if (jobRunning)
        return false;
    struct Running
    {
        Running() { jobRunning = true; }
        ~Running() { jobRunning = false; }
    } running;
    auto setup = askPrintSetup(session, pageName);
    if (!setup || !setup->surface || setup->copies < 1)
        return false;
    PrinterSurface& surface = *setup->surface;
    PrintProgressWindow& progress = printerWindow(session);
    progress.showJob(progressText, setup->copies);
    bool ok = true;
    for (int copy = 1; copy <= setup->copies && ok; ++copy) {
        progress.showCopies(setup->copies);
        // Lets cmdCancel be pressed between copies.
        session.platform().processPendingEvents();
        if (progress.cancelRequested() || !surface.painter()) {
            ok = false;
            break;
        }
        body(surface);
    }
    session.platform().processPendingEvents();
    if (progress.cancelRequested())
        ok = false;
    if (ok)
        ok = endPrintDocument(session, surface);
    else
        surface.discard();
    progress.clearCancel();
    progress.hide();
    return ok;
}

} // namespace vexa
