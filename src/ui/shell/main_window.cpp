// The main window.
#include "ui/shell/main_window.h"

#include "ui/platform/platform.h"
#include "ui/shell/session.h"
#include "ui/shell/shell_texts.h"
#include "ui/shell/startup_pictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>

namespace vexa {

namespace {
// A picture that keeps its colours while the main window is disabled.
class Picture : public QWidget
{
  public:
    Picture(QPixmap pixmap, QWidget* parent) : QWidget(parent), pixmap_(std::move(pixmap))
    {
        setFixedSize(pixmap_.size());
    }

  protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, pixmap_); }

  private:
    QPixmap pixmap_;
};

constexpr int kToolBarHeight = 615; // twips
} // namespace

MainWindow::MainWindow(Session& session) : session_(session)
{
    setObjectName("frmMainWindow");
    setWindowTitle(texts::mainCaption);
    session_.setMainWindow(this);

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    picToolBar = new QWidget(body);
    picToolBar->setObjectName("picToolBar");
    picToolBar->setFixedHeight(twips(kToolBarHeight));
    centre_ = new QWidget(body);
    centre_->setObjectName("picBackground");
    layout->addWidget(picToolBar);
    layout->addWidget(centre_, 1);
    setCentralWidget(body);

    buildMenus();
    buildToolBar();
    buildPictures();

    connect(&session_, &Session::fileClosed, this, [this] { session_.setMainWindowEnabled(true); });
    connect(&session_, &Session::mainWindowEnabledChanged, this, &MainWindow::takeInput);
}

void MainWindow::takeInput(bool enabled)
{
    // Only what starts or opens another file is switched off: the Help menu and the
    // help button stay, and the screens this window owns keep their own menus and keys.
    mnuFile->menuAction()->setEnabled(enabled);
    for (QAction* action : mnuFile->actions())
        action->setEnabled(enabled);
    imgNewFile->setEnabled(enabled);
    imgOpen->setEnabled(enabled);
    centre_->setEnabled(enabled);
}

MainWindow::~MainWindow()
{
    // The screens are ours as children, but the session keeps their shared state: let it
    // delete them while both are whole.
    session_.deleteScreens();
    session_.setMainWindow(nullptr);
}

void MainWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("mnuFile");
    mnuFile = file;
    mnuFileNewInputFile = file->addAction("&New Input File");
    mnuFileNewInputFile->setObjectName("mnuFileNewInputFile");
    mnuFileNewInputFile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileOpen = file->addAction("&Open...");
    mnuFileOpen->setObjectName("mnuFileOpen");
    mnuFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    file->addSeparator();
    mnuFileExit = file->addAction("E&xit");
    mnuFileExit->setObjectName("mnuFileExit");

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("mnuHelp");
    mnuHelp = help;
    // While a screen is open the Help menu is used over it: a menu left without a choice
    // hands the keyboard back to the screen, a choice leaves it to the help it shows.
    connect(help, &QMenu::triggered, this, [this] { helpMenuChose_ = true; });
    connect(help, &QMenu::aboutToHide, this, [this] {
        helpMenuChose_ = false;
        QTimer::singleShot(0, this, [this] {
            if (!helpMenuChose_)
                passActivationOn();
        });
    });
    mnuHelpVEXAHelpTopics = help->addAction("VEXA &Help Topics");
    mnuHelpVEXAHelpTopics->setObjectName("mnuHelpVEXAHelpTopics");
    mnuHelpSearchForHelpOn = help->addAction("&Search For Help On...");
    mnuHelpSearchForHelpOn->setObjectName("mnuHelpSearchForHelpOn");
    mnuAbout = help->addAction("&About");
    mnuAbout->setObjectName("mnuAbout");

    connect(mnuFileNewInputFile, &QAction::triggered, this, &MainWindow::newInputFile);
    connect(mnuFileOpen, &QAction::triggered, this, &MainWindow::openCommand);
    connect(mnuFileExit, &QAction::triggered, this, [this] {
        // At once: no exit question, no save prompt; what was typed is still kept.
        session_.commitPendingEdits();
        exiting_ = true;
        close();
        QCoreApplication::quit();
    });
    connect(mnuHelpVEXAHelpTopics, &QAction::triggered, this,
            [this] { session_.platform().showHelpContents(); });
    connect(mnuHelpSearchForHelpOn, &QAction::triggered, this,
            [this] { session_.platform().showHelpSearch(); });
    connect(mnuAbout, &QAction::triggered, this, &MainWindow::about);
}

void MainWindow::buildToolBar()
{
    picToolBar->setAutoFillBackground(true);
    picToolBar->setBackgroundRole(QPalette::Window);
    picToolBar->setMouseTracking(true);
    picToolBar->installEventFilter(this);
    centre_->setMouseTracking(true);
    centre_->installEventFilter(this);

    struct Button
    {
        QToolButton** slot;
        const char* name;
        int leftTwips;
        QIcon icon;
        QAction* action;
    };
    const Button buttons[] = {
        {&imgNewFile, "imgNewFile", 120, drawNewFileIcon(), mnuFileNewInputFile},
        {&imgOpen, "imgOpen", 480, drawOpenIcon(), mnuFileOpen},
        {&imgHelp, "imgHelp", 1080, drawHelpIcon(), mnuHelpVEXAHelpTopics},
    };
    for (const Button& b : buttons) {
        auto* button = new QToolButton(picToolBar);
        button->setObjectName(b.name);
        button->setIcon(b.icon);
        button->setIconSize(QSize(20, 20));
        button->setGeometry(twips(b.leftTwips), twips(120), twips(375), twips(375));
        button->setFocusPolicy(Qt::NoFocus);
        button->installEventFilter(this);
        connect(button, &QToolButton::clicked, b.action, &QAction::trigger);
        *b.slot = button;
    }

    txtToolTip = new QLineEdit(picToolBar);
    txtToolTip->setObjectName("txtToolTip");
    txtToolTip->setEnabled(false);
    txtToolTip->setFrame(true);
    // The widths are those of the texts in the small tip font; no room for margins.
    QFont tipFont = txtToolTip->font();
    tipFont.setPointSize(8);
    txtToolTip->setFont(tipFont);
    txtToolTip->setTextMargins(0, 0, 0, 0);
    // The tip lies over its button; clicks go through to it.
    txtToolTip->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette tipColours = txtToolTip->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        tipColours.setColor(group, QPalette::Base, QColor(255, 255, 225));
        tipColours.setColor(group, QPalette::Text, Qt::black);
    }
    txtToolTip->setPalette(tipColours);
    txtToolTip->setAutoFillBackground(true);
    txtToolTip->hide();

    toolTipDelay = new QTimer(this);
    toolTipDelay->setObjectName("Timer1");
    toolTipDelay->setInterval(500);
    connect(toolTipDelay, &QTimer::timeout, this, &MainWindow::showToolTip);
}

void MainWindow::buildPictures()
{
    const QPixmap pictures[] = {drawTitlePicture(), drawVersionsPicture(), drawDisclaimerPicture()};
    QWidget** targets[] = {&picTitle, &picVersions, &picDisclaimer};
    const char* names[] = {"picTitle", "picVersions", "picDisclaimer"};
    for (int i = 0; i < 3; ++i) {
        auto* picture = new Picture(pictures[i], centre_);
        picture->setObjectName(names[i]);
        picture->setVisible(i == 0);
        *targets[i] = picture;
    }
    placePictures();

    QTimer** timers[] = {&titleTimer, &versionsTimer, &disclaimerTimer};
    const char* timerNames[] = {"Timer2", "Timer3", "Timer4"};
    for (int i = 0; i < 3; ++i) {
        auto* timer = new QTimer(this);
        timer->setObjectName(timerNames[i]);
        timer->setSingleShot(true);
        timer->setInterval(8000);
        *timers[i] = timer;
    }
    connect(titleTimer, &QTimer::timeout, this, [this] {
        picTitle->hide();
        picVersions->show();
        versionsTimer->start();
    });
    connect(versionsTimer, &QTimer::timeout, this, [this] {
        picVersions->hide();
        picDisclaimer->show();
        disclaimerTimer->start();
    });
    connect(disclaimerTimer, &QTimer::timeout, this, [this] { picDisclaimer->hide(); });
    titleTimer->start();
}

void MainWindow::placePictures()
{
    const QSize screen = session_.platform().screenSize();
    const QSize picture = startupPictureSize();
    const int left = (screen.width() - picture.width()) / 2;
    const int top = (screen.height() - picture.height() - twips(kToolBarHeight)) / 2;
    // top counts from the top of the window's client area, where the toolbar lies too;
    // the pictures' own area starts below the toolbar.
    for (QWidget* picture : {picTitle, picVersions, picDisclaimer})
        picture->move(left, std::max(0, top - twips(kToolBarHeight)));
}

void MainWindow::showToolTip()
{
    struct Tip
    {
        QToolButton* button;
        const char* text;
        int widthTwips;
    };
    const Tip tips[] = {
        {imgNewFile, "New Input File", 1250}, {imgOpen, "Open", 495}, {imgHelp, "Help", 490}};
    if (toolTipSelector_ < 1 || toolTipSelector_ > 3)
        return;
    const Tip& tip = tips[toolTipSelector_ - 1];
    txtToolTip->setText(tip.text);
    txtToolTip->setCursorPosition(0);
    txtToolTip->setGeometry(tip.button->x(), tip.button->y(), twips(tip.widthTwips),
                            txtToolTip->sizeHint().height());
    txtToolTip->show();
    txtToolTip->raise();
}

void MainWindow::hideToolTip()
{
    toolTipDelay->stop();
    txtToolTip->hide();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        const int selector = watched == imgNewFile ? 1
                             : watched == imgOpen  ? 2
                             : watched == imgHelp  ? 3
                                                   : 0;
        if (selector != 0) {
            toolTipSelector_ = selector;
            toolTipDelay->start();
        }
    } else if (event->type() == QEvent::MouseMove &&
               (watched == picToolBar || watched == centre_)) {
        hideToolTip();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (!isActiveWindow())
            hideToolTip();
        else if (!session_.mainWindowEnabled())
            QTimer::singleShot(0, this, &MainWindow::passActivationOn);
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::passActivationOn()
{
    // An open menu of this window is in use (the Help menu over a screen).
    if (session_.mainWindowEnabled() || !isActiveWindow() || QApplication::activePopupWidget())
        return;
    // An open box or dialog first: it is what the screen waits for.
    QWidget* target = QApplication::activeModalWidget();
    if (!target)
        target = session_.frontScreen();
    bringForward(target);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1 && session_.mainWindowEnabled()) {
        session_.platform().showHelpContents();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::newInputFile()
{
    session_.startNewInputFile();
}

void MainWindow::openCommand()
{
    auto path = session_.platform().openFileDialog(
        {texts::openTitle, texts::openFilter, texts::openDefaultExt, QString()});
    if (!path || path->isEmpty())
        return;
    session_.openPath(*path);
}

void MainWindow::about()
{
    session_.platform().message(
        {texts::appTitle, texts::aboutText, MessageIcon::None, MessageButtons::Ok, 0});
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (exiting_ || session_.fileState().closingWithoutQuestion()) {
        event->accept();
        // An open help window would otherwise keep the program alive.
        if (!exiting_)
            QCoreApplication::quit();
        return;
    }
    if (!session_.platform().ask(texts::exitTitle, texts::exitQuestion)) {
        event->ignore();
        return;
    }
    session_.beginClose(FileState::CloseReason::CloseBox);
    if (!session_.closeFile()) {
        // A cancelled save keeps the program running with the file open.
        event->ignore();
        return;
    }
    exiting_ = true;
    event->accept();
    QCoreApplication::quit();
}

} // namespace vexa
