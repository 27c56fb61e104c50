// The common frame of every result, graph and final options window: its designed
// size in twips and its fonts. The session's file screen rules give it the close
// protocol and the main window's enabling.
#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <span>

class QFont;
class QPushButton;

namespace vexa {

// Twips to logical pixels (96 dpi), to the nearest pixel.
constexpr int tw(int twips)
{
    return (twips + 7) / 15;
}

// The buttons a result page can have; each page says which of them it has.
enum class PageButton { Next, Back, Print, Copy, Close, SavePdf, Again, Save, SaveDoc, GoTo, SaveDesign };
inline constexpr int kPageButtonCount = 11;

// A button on a row of a page's buttons: its kind, objectName, text, left edge and width.
struct PageButtonPlace
{
    PageButton kind;
    const char* name;
    const char* text;
    int left;
    int width;
};

class ResultPage : public QWidget
{
    Q_OBJECT
  public:
    // minMax: keep the minimise box. A window of the designed size cannot grow, so it
    // offers no maximise box unless it is made growable.
    ResultPage(const char* name, int widthTwips, int heightTwips, bool minMax);

    // The window grows from its designed size, which stays its least, and relayOut is
    // given how much larger than designed it is now, on every resize; maximise offered.
    void makeGrowable(std::function<void(QSize extra)> relayOut);
    QSize designedSize() const { return designed_; }

    // Esc while no control of the window has the focus (windows without key preview).
    std::function<void()> onEscape;

    static QFont pageFont();
    static QFont titleBoxFont();

    // The page's own buttons, by what they do (the page has them, or this does nothing).
    void focusButton(PageButton button);
    void setButtonShown(PageButton button, bool shown);
    bool hasButton(PageButton button) const;

  signals:
    void buttonClicked(PageButton button);

  protected:
    // Makes button the page's button of that kind: its clicks become buttonClicked.
    QPushButton* addButton(PageButton kind, QPushButton* button);
    // The same for a new button of the page's own look (page_controls.h's makeButton).
    QPushButton* addButton(PageButton kind, const char* name, const QString& text, QRect geometry);
    // Adds the buttons of one row, each 33 pixels high from top.
    void addButtonRow(std::span<const PageButtonPlace> row, int top);

    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    std::array<QPushButton*, kPageButtonCount> buttons_{};
    QSize designed_;
    std::function<void(QSize)> relayOut_;
};

} // namespace vexa
