// The shared behaviour of every screen that shows a file.
#include "ui/shell/file_screen_filter.h"

#include "ui/forms/fit_to_screen.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShortcut>

namespace vexa {

FileScreenFilter::FileScreenFilter(Session& session, QWidget* window,
                                   Session::FileScreenOptions options)
    : QObject(window), session_(session), window_(window), options_(std::move(options))
{
    window->installEventFilter(this);
    if (options_.handleEscape) {
        auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), window);
        esc->setContext(Qt::WindowShortcut);
        connect(esc, &QShortcut::activated, this, &FileScreenFilter::escapePressed);
    }
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), window);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [this] {
        if (options_.helpTopic != 0)
            session_.platform().showHelpTopic(options_.helpTopic);
        else
            session_.platform().showHelpContents();
    });
}

bool FileScreenFilter::skip() const
{
    return options_.skipQuestion && options_.skipQuestion();
}

void FileScreenFilter::escapePressed()
{
    if (session_.confirmClose(Session::CloseTrigger::Escape, skip(), !options_.escapeAlwaysAsks))
        window_->hide();
}

bool FileScreenFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::WindowActivate:
        session_.screenShownOrActivated(window_);
        session_.updateMainWindowEnabled();
        break;
    case QEvent::Hide:
        session_.screenHidden(window_);
        session_.updateMainWindowEnabled();
        break;
    case QEvent::Show:
        // The screens move the focus themselves (to Continue, to a refused field, round
        // the buttons on Tab and Enter), and Space and Enter act where it is: the focused
        // control always shows it, not only after the toolkit's own Tab handling. Showing
        // a window clears the mark, so it is set again each time.
        window_->setAttribute(Qt::WA_KeyboardFocusChange);
        // Enter on a focused button presses it, as Space does, on every screen.
        for (QPushButton* button : window_->findChildren<QPushButton*>())
            button->setAutoDefault(true);
        // On a small screen (or a large scale factor) a window larger than the room
        // scrolls its contents instead of reaching past the screen's edge.
        if (!fitted_) {
            fitted_ = true;
            fitWindowToArea(window_, session_.windowArea());
        }
        if (options_.centreHorizontally)
            session_.centreHorizontally(window_);
        session_.screenShownOrActivated(window_);
        session_.updateMainWindowEnabled();
        break;
    case QEvent::Close:
        if (options_.handleCloseBox && !session_.closingScreens_ &&
            !session_.confirmClose(Session::CloseTrigger::CloseBox, skip())) {
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace vexa
