// The common frame of every result, graph and final options window: its designed
// size in twips and its fonts. The session's file screen rules give it the close
// protocol and the main window's enabling.
#pragma once

#include <QWidget>
#include <functional>

class QFont;

namespace vexa {

// Twips to logical pixels (96 dpi), to the nearest pixel.
constexpr int tw(int twips)
{
    return (twips + 7) / 15;
}

class ResultWindow : public QWidget
{
    Q_OBJECT
  public:
    // minMax: keep the minimise and maximise boxes.
    ResultWindow(const char* name, int widthTwips, int heightTwips, bool minMax);

    // Esc while no control of the window has the focus (windows without key preview).
    std::function<void()> onEscape;

    static QFont pageFont();
    static QFont titleBoxFont();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace vexa
