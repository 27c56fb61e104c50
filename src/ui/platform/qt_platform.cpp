// Qt realisation of the platform seam.
#include "ui/platform/qt_platform.h"

#include "ui/platform/help_viewer.h"
#include "ui/platform/title_block_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QScreen>
#include <QTreeView>

namespace vexa {

namespace {

// A message box on which F1 shows its help topic.
class HelpMessageBox : public QMessageBox
{
  public:
    HelpMessageBox(Platform& platform, int topic, QWidget* parent)
        : QMessageBox(parent), platform_(platform), topic_(topic)
    {
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_F1 && topic_ != 0) {
            platform_.showHelpTopic(topic_);
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

  private:
    Platform& platform_;
    int topic_;
};

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// A box without an icon keeps a fixed space where the icon would stand: the text would
// stand indented as if for one.
void dropIconSpace(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        if (QSpacerItem* spacer = grid->itemAt(i)->spacerItem(); spacer && column == 0) {
            spacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
            grid->invalidate();
        }
    }
}

QString bareSuffix(QString ext)
{
    if (ext.startsWith("*."))
        ext = ext.mid(2);
    else if (ext.startsWith('.'))
        ext = ext.mid(1);
    return ext;
}

// Wide enough that long names and the whole date column show in the detail view.
void sizeFileDialog(QFileDialog& dialog)
{
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(900, 500);
    if (auto* view = dialog.findChild<QTreeView*>("treeView")) {
        QHeaderView* header = view->header();
        header->setStretchLastSection(false);
        header->resizeSection(0, 340);
        header->resizeSection(1, 90);
        header->resizeSection(2, 170);
        header->setSectionResizeMode(3, QHeaderView::Stretch);
        header->setMinimumSectionSize(60);
    }
}

std::optional<QString> runFileDialog(QWidget* parent, const FileDialogRequest& request,
                                     QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, request.title);
    dialog.setObjectName(mode == QFileDialog::AcceptOpen ? "cdOpen" : "cdSave");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // Any name is taken, also one that does not exist: the open command says "File Not
    // Found" itself, with its help topic, and the save routine asks its own replace
    // question.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    sizeFileDialog(dialog);
    dialog.setNameFilter(qtFilter(request.filter));
    dialog.setDefaultSuffix(bareSuffix(request.defaultExtension));
    if (!request.proposedName.isEmpty()) {
        const QFileInfo proposed(request.proposedName);
        if (proposed.dir().exists())
            dialog.setDirectory(proposed.dir());
        dialog.selectFile(proposed.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().front());
}

} // namespace

QString qtFilter(const QString& barFilter)
{
    const QStringList parts = barFilter.split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString pattern = parts[i + 1].trimmed();
        filters << (description.contains(pattern) ? description
                                                  : description + " (" + pattern + ")");
    }
    return filters.join(";;");
}

QString helpFileBesideExecutable()
{
    const QDir dir(QCoreApplication::applicationDirPath());
    for (const QString& candidate :
         {dir.filePath("vexa.hlp"), dir.filePath("../share/vexa/vexa.hlp")})
        if (QFileInfo::exists(candidate))
            return QDir::cleanPath(candidate);
    return dir.filePath("vexa.hlp");
}

QtPlatform::QtPlatform(QString helpFile)
    : helpFile_(helpFile.isEmpty() ? helpFileBesideExecutable() : std::move(helpFile))
{
}

QtPlatform::~QtPlatform() = default;

QWidget* QtPlatform::dialogParent(QWidget* asker) const
{
    if (asker && asker->isVisible())
        return asker;
    return parent_;
}

MessageButton QtPlatform::showMessage(const MessageRequest& request)
{
    HelpMessageBox box(*this, request.helpTopic, dialogParent(request.asker));
    box.setWindowTitle(request.title);
    // Modal for its own window only, so that the help it shows on F1 can be used.
    if (box.parentWidget())
        box.setWindowModality(Qt::WindowModal);
    box.setText(request.text);
    box.setIcon(qtIcon(request.icon));
    switch (request.buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    if (request.icon == MessageIcon::None)
        dropIconSpace(box);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageButton::Yes;
    case QMessageBox::No:
        return MessageButton::No;
    case QMessageBox::Cancel:
        return MessageButton::Cancel;
    default:
        break;
    }
    // Esc on a Yes/No box closes it as No.
    return request.buttons == MessageButtons::YesNo ? MessageButton::No : MessageButton::Ok;
}

std::optional<QString> QtPlatform::showOpenDialog(const FileDialogRequest& request)
{
    return runFileDialog(dialogParent(request.asker), request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtPlatform::showSaveDialog(const FileDialogRequest& request)
{
    return runFileDialog(dialogParent(request.asker), request, QFileDialog::AcceptSave);
}

std::optional<TitleBlock> QtPlatform::showTitleBlockDialog(const TitleBlockRequest& request)
{
    TitleBlockDialog dialog(request.proposed, dialogParent(request.asker));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.titleBlock();
}

std::optional<PrintSetup> QtPlatform::showPrintDialog(const PrintRequest& request)
{
    surface_.reset();
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setFullPage(true);
    if (!request.proposedFile.isEmpty()) {
        printer->setDocName(QFileInfo(request.proposedFile).completeBaseName());
        // Preset the file only where a file is the likely choice, so that a real
        // printer stays the dialog's first offer.
        if (lastPrintToFile_ || QPrinterInfo::availablePrinterNames().isEmpty())
            printer->setOutputFileName(request.proposedFile);
    }
    QPrintDialog dialog(printer.get(), dialogParent(request.asker));
    dialog.setObjectName("cdPrint");
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // We print every copy ourselves, into one document.
    const int copies = std::max(1, printer->copyCount());
    printer->setCopyCount(1);
    QString outputFile;
    if (printer->outputFormat() == QPrinter::PdfFormat)
        outputFile = QDir::toNativeSeparators(printer->outputFileName());
    lastPrintToFile_ = !outputFile.isEmpty();
    // The dialog takes an existing file only after its own overwrite question.
    const bool replaceAsked = lastPrintToFile_ && QFileInfo::exists(outputFile);
    surface_ = std::make_unique<QPrinterSurface>(std::move(printer));
    return PrintSetup{copies, surface_.get(), outputFile, replaceAsked};
}

void QtPlatform::setClipboardText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

QString QtPlatform::clipboardText()
{
    return QApplication::clipboard()->text();
}

void QtPlatform::setClipboardImage(const QImage& image)
{
    QApplication::clipboard()->setImage(image);
}

void QtPlatform::setClipboardImageAndText(const QImage& image, const QString& text)
{
    auto* data = new QMimeData; // the clipboard takes it over
    data->setImageData(image);
    data->setText(text);
    QApplication::clipboard()->setMimeData(data);
}

HelpViewer& QtPlatform::help()
{
    if (!help_)
        help_ = std::make_unique<HelpViewer>(helpFile_);
    return *help_;
}

void QtPlatform::showHelpContents()
{
    help().showContents();
}
void QtPlatform::showHelpSearch()
{
    help().showSearch();
}
void QtPlatform::showHelpTopic(int topic)
{
    help().showTopic(topic);
}

void QtPlatform::processPendingEvents()
{
    QCoreApplication::processEvents();
}

QSize QtPlatform::screenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

} // namespace vexa
