// MainWindow: the start-up pictures, the toolbar with its tips, the File and Help
// menus, the open command and the exit confirmation.
#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace vexa {

class Session;

class MainWindow : public QMainWindow
{
    Q_OBJECT
  public:
    explicit MainWindow(Session& session);
    ~MainWindow() override;

    // Which button the pointer last moved onto: 1 New Input File, 2 Open, 3 Help.
    int toolTipSelector() const { return toolTipSelector_; }

    void newInputFile();
    void openCommand();
    void about();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildMenus();
    void buildToolBar();
    void buildPictures();
    void placePictures();
    void showToolTip();
    void hideToolTip();
    // While a file screen is active the main window takes no input; one activated
    // (a click on it, with a window manager) hands the keyboard back to that screen.
    void passActivationOn();
    // The File menu, its keys, the New and Open buttons and the window's contents take
    // input, or not while a file screen is open.
    void takeInput(bool enabled);

    QWidget* picToolBar;
    QToolButton* imgNewFile;
    QToolButton* imgOpen;
    QToolButton* imgHelp;
    QLineEdit* txtToolTip;
    QWidget* picTitle;
    QWidget* picVersions;
    QWidget* picDisclaimer;
    QTimer* toolTipDelay;
    QTimer* titleTimer;
    QTimer* versionsTimer;
    QTimer* disclaimerTimer;

    QMenu* mnuFile;
    QMenu* mnuHelp;
    QAction* mnuFileNewInputFile;
    QAction* mnuFileOpen;
    QAction* mnuFileExit;
    QAction* mnuHelpVEXAHelpTopics;
    QAction* mnuHelpSearchForHelpOn;
    QAction* mnuAbout;
    Session& session_;
    QWidget* centre_;
    int toolTipSelector_ = 0;
    bool exiting_ = false;
    // An item of the Help menu was chosen since the menu last closed.
    bool helpMenuChose_ = false;
};

} // namespace vexa
