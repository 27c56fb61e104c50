// Help viewer over the HTML help file.
#include "ui/platform/help_viewer.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

namespace vexa {

std::vector<HelpTopic> parseHelpTopics(const QString& html)
{
    // A topic runs from its anchor to the next one.
    static const QRegularExpression anchor(
        R"re(<h2[^>]*>\s*<a\s+(?:name|id)="topic(\d+)"\s*>\s*</a>\s*([^<]*)</h2>)re");
    std::vector<HelpTopic> topics;
    std::vector<qsizetype> starts;
    auto it = anchor.globalMatch(html);
    while (it.hasNext()) {
        auto m = it.next();
        topics.push_back({m.captured(1).toInt(), m.captured(2).trimmed(), {}, {}});
        starts.push_back(m.capturedEnd());
    }
    for (size_t i = 0; i < topics.size(); ++i) {
        const qsizetype begin = html.lastIndexOf("<h2", starts[i]);
        qsizetype end = i + 1 < starts.size() ? html.lastIndexOf("<h2", starts[i + 1])
                                              : html.indexOf("</body>", starts[i]);
        if (end < 0)
            end = html.size();
        QTextDocument doc;
        doc.setHtml(html.mid(starts[i], end - starts[i]));
        topics[i].text = doc.toPlainText().simplified();
        topics[i].html = html.mid(begin, end - begin);
    }
    return topics;
}

HelpViewer::HelpViewer(const QString& helpFile) : QWidget(nullptr, Qt::Window)
{
    setObjectName("frmHelp");
    setWindowTitle("VEXA Help");
    resize(640, 520);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    auto* bar = new QToolBar(this);
    QAction* contents = bar->addAction("Contents");
    QAction* search = bar->addAction("Search...");
    QAction* back = bar->addAction("Back");
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("txtHelp");
    browser_->setOpenLinks(true);
    connect(contents, &QAction::triggered, this, &HelpViewer::showContents);
    connect(search, &QAction::triggered, this, &HelpViewer::showSearch);
    connect(back, &QAction::triggered, this, &HelpViewer::back);
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);
    // Esc puts the help away, as it closes a box; the screen behind gets the keyboard.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(browser_);

    QFile file(helpFile);
    if (file.open(QIODevice::ReadOnly)) {
        const QString html = QString::fromUtf8(file.readAll());
        topics_ = parseHelpTopics(html);
        const qsizetype firstTopic =
            html.indexOf(QRegularExpression(R"(<h2[^>]*>\s*<a\s+(?:name|id)="topic)"));
        contentsHtml_ = firstTopic < 0 ? html : html.left(firstTopic) + "</body></html>";
        browser_->setHtml(contentsHtml_);
        loaded_ = true;
    } else {
        browser_->setHtml(QString("<h2>Help is not available</h2><p>The help file %1 could not "
                                  "be read. It belongs in the folder of the VEXA program.</p>")
                              .arg(helpFile.toHtmlEscaped()));
    }
}

void HelpViewer::bringUp()
{
    show();
    raise();
    activateWindow();
}

void HelpViewer::showContents()
{
    display(0, true);
    bringUp();
}

void HelpViewer::showTopic(int topic)
{
    display(topic, true);
    bringUp();
}

void HelpViewer::display(int topic, bool remember)
{
    if (!loaded_)
        return;
    if (remember && isVisible())
        history_.push_back(shown_);
    const auto it = std::find_if(topics_.begin(), topics_.end(),
                                 [topic](const HelpTopic& t) { return t.number == topic; });
    if (topic == 0 || it == topics_.end()) {
        shown_ = 0;
        browser_->setHtml(contentsHtml_);
    } else {
        shown_ = topic;
        browser_->setHtml("<html><body>" + it->html +
                          "<p><a href=\"#contents\">VEXA Help Topics</a></p></body></html>");
    }
    browser_->verticalScrollBar()->setValue(0);
}

void HelpViewer::followLink(const QUrl& url)
{
    const QString target = url.fragment();
    display(target.startsWith("topic") ? target.mid(5).toInt() : 0, true);
}

void HelpViewer::back()
{
    if (history_.empty())
        return;
    const int previous = history_.back();
    history_.pop_back();
    display(previous, false);
}

void HelpViewer::showSearch()
{
    HelpSearchDialog dialog(topics_, isVisible() ? this : nullptr);
    if (dialog.exec() == QDialog::Accepted && dialog.chosenTopic() != 0)
        showTopic(dialog.chosenTopic());
}

HelpSearchDialog::HelpSearchDialog(const std::vector<HelpTopic>& topics, QWidget* parent)
    : QDialog(parent), topics_(topics)
{
    setObjectName("frmHelpSearch");
    setWindowTitle("Search For Help On");
    resize(460, 380);
    key_ = new QLineEdit(this);
    key_->setObjectName("txtSearchKey");
    list_ = new QListWidget(this);
    list_->setObjectName("lstTopics");
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* show = buttons->addButton("Display", QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    show->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Type a word or the first letters of a word:", this));
    layout->addWidget(key_);
    layout->addWidget(new QLabel("Topics found:", this));
    layout->addWidget(list_);
    layout->addWidget(buttons);

    connect(key_, &QLineEdit::textChanged, this, &HelpSearchDialog::refilter);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    refilter({});
}

void HelpSearchDialog::refilter(const QString& key)
{
    list_->clear();
    // A partial key: every topic whose title or text has a word starting with it.
    const QRegularExpression word("\\b" + QRegularExpression::escape(key.trimmed()),
                                  QRegularExpression::CaseInsensitiveOption);
    for (const auto& t : topics_) {
        if (!key.trimmed().isEmpty() && !word.match(t.title).hasMatch() &&
            !word.match(t.text).hasMatch())
            continue;
        auto* item = new QListWidgetItem(t.title, list_);
        item->setData(Qt::UserRole, t.number);
    }
    if (list_->count() > 0)
        list_->setCurrentRow(0);
}

int HelpSearchDialog::chosenTopic() const
{
    const QListWidgetItem* item = list_->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

} // namespace vexa
