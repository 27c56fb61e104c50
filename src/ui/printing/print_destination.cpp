// The print dialog's proposal of a file and the replace question.
#include "ui/printing/print_destination.h"

#include "io/save_as.h"
#include "ui/platform/path_names.h"
#include "ui/shell/session.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace vexa {

namespace {
// The input path may come from a results file written on another system, with
// backslashes: both separators end a folder.
qsizetype lastSeparator(const QString& path)
{
    return std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
}
} // namespace

QString printPageName(const QString& caption)
{
    static const QRegularExpression others("[^a-z0-9]+");
    QString name = caption.toLower().replace(others, "-");
    while (name.startsWith('-'))
        name.remove(0, 1);
    while (name.endsWith('-'))
        name.chop(1);
    return name;
}

QString proposedPrintFile(const QString& inputPath, const QString& page, const QString& folder)
{
    const qsizetype separator = lastSeparator(inputPath);
    QString stem = inputPath.mid(separator + 1);
    if (const qsizetype dot = stem.lastIndexOf('.'); dot > 0)
        stem.truncate(dot);
    if (stem.isEmpty())
        stem = "vexa";
    QString dir = folder;
    if (dir.isEmpty() && separator >= 0) {
        const QString inputFolder = inputPath.left(std::max<qsizetype>(separator, 1));
        if (QFileInfo(inputFolder).isDir())
            dir = inputFolder;
    }
    if (dir.isEmpty())
        dir = QDir::currentPath();
    const QString name = page.isEmpty() ? stem : stem + "-" + page;
    return QDir(dir).filePath(name + ".pdf");
}

std::optional<PrintSetup> askPrintSetup(Session& session, const QString& page)
{
    const QString input = pathText(session.project.currentPath);
    for (;;) {
        auto setup = session.platform().printDialog(
            {proposedPrintFile(input, page, session.printFolder), nullptr});
        if (!setup || setup->outputFile.isEmpty())
            return setup;
        const QFileInfo file(setup->outputFile);
        session.printFolder = file.absolutePath();
        if (!file.exists() || setup->replaceAsked)
            return setup;
        const std::string question = replaceQuestionText(setup->outputFile.toStdString());
        if (session.platform().ask(kReplaceQuestionTitle, QString::fromStdString(question), 0,
                                   MessageIcon::Exclamation))
            return setup;
    }
}

} // namespace vexa
