// The help viewer: vexa.hlp is HTML with one anchor per topic ("topic58"); the window
// shows the contents, a topic, or a search over the topic titles and texts.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QTextBrowser>
#include <QWidget>

#include <vector>

namespace vexa {

struct HelpTopic
{
    int number = 0;
    QString title;
    QString text; // plain text of the topic, for the search
    QString html; // the topic's own part of the file, heading included
};

// The topics of a help file's HTML, in file order.
std::vector<HelpTopic> parseHelpTopics(const QString& html);

class HelpViewer : public QWidget
{
    Q_OBJECT
  public:
    explicit HelpViewer(const QString& helpFile);

    void showContents();
    void showTopic(int topic);
    void showSearch();
    bool loaded() const { return loaded_; }
    const std::vector<HelpTopic>& topics() const { return topics_; }
    QTextBrowser* browser() const { return browser_; }

    // The topic on screen (0 for the contents).
    int shownTopic() const { return shown_; }

  private:
    void bringUp();
    void display(int topic, bool remember);
    void followLink(const QUrl& url);
    void back();

    QTextBrowser* browser_;
    std::vector<HelpTopic> topics_;
    QString contentsHtml_;
    std::vector<int> history_;
    int shown_ = 0;
    bool loaded_ = false;
};

// "Search For Help On...": type a word, pick a topic.
class HelpSearchDialog : public QDialog
{
    Q_OBJECT
  public:
    HelpSearchDialog(const std::vector<HelpTopic>& topics, QWidget* parent);
    // The chosen topic number, 0 when none.
    int chosenTopic() const;

  private:
    void refilter(const QString& key);

    const std::vector<HelpTopic>& topics_;
    QLineEdit* key_;
    QListWidget* list_;
};

} // namespace vexa
