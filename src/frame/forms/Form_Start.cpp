/*
 * Builds the launcher's logo, count, buttons and menus, and routes what the user does to one Click
 * procedure per action. Buttons and menu items with the same purpose end in the same procedure,
 * and most of these only ask WindowOpeners for the next window. The count lives in the shared
 * DataCount: loading fills it from the database, and each activation just displays its current
 * value. Deactivation disables the nine visible buttons, and mouse movement, caught by an event
 * filter on the child widgets and by the window's own handler, enables them again.
 */
#include "frame/forms/Form_Start.h"

#include "frame/LauncherCount.h"
#include "frame/VersionText.h"
#include "frame/forms/Form_Aisatsu.h"
#include "frame/forms/Form_Wait.h"
#include "frame/forms/Form_menu.h"
#include "frame/forms/Form_version.h"
#include "frame/forms/SkorvikLogo.h"
#include "frame/forms/WindowOpeners.h"
#include "platform/gui/UserInterface.h"
#include "shared/SharedState.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>

namespace {
// Designed layout in twips: three columns of buttons under the logo and the counter.
constexpr double LeftColumn = 120, MiddleColumn = 1860, RightColumn = 3795;
// The widths leave 120 twips between columns: 120 + 1620 = 1740, and the middle column starts at
// 1860; 1860 + 1815 = 3675, and the right one starts at 3795. That one ends at 5415, again 120
// short of the client width of 5535.
constexpr double SideWidth = 1620, MiddleWidth = 1815, ButtonHeight = 550;
// Rows are 600 twips apart and buttons 550 high, which leaves 50 between them. The last row ends
// at 2355 + 550 = 2905, inside the client height of 2985.
constexpr double Row1 = 1155, Row2 = 1755, Row3 = 2355;
}

const QString Form_Start::HelpPage = QStringLiteral("svh_menu.htm");

// Apart from the arrays, the control pointers have no initial value in the class, so each must be
// assigned here; Buttons() and showCount() use them without a check.
Form_Start::Form_Start()
    : ChildForm({.name = QStringLiteral("Form_Start"),
                 .caption = QStringLiteral("　メニュー画面"),
                 .positionPrefix = QStringLiteral("start"),
                 .savePosition = PositionSave::Never,
                 .clientWidth = 5535,
                 .clientHeight = 2985,
                 // Never unloaded while the program runs: every road comes back here.
                 .closeBox = false})
{
    Picture1 = AddControl<SkorvikLogo>(QStringLiteral("Picture1"));
    Twips::Place(Picture1, LeftColumn, 120, 3495, 900);

    Label2[0] = AddControl<QLabel>(QStringLiteral("Label2"), 0);
    Label2[0]->setText(QStringLiteral("登録データ"));
    Twips::Place(Label2[0], RightColumn, 180, SideWidth, 270);
    Lbl_all_data = AddControl<QLabel>(QStringLiteral("Lbl_all_data"));
    QFont bold = Lbl_all_data->font();
    bold.setBold(true);
    // The size is relative to the label's default font: 10 points would become 14.
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    Lbl_all_data->setFont(bold);
    Lbl_all_data->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Twips::Place(Lbl_all_data, RightColumn, 480, 1200, 420);
    Label2[1] = AddControl<QLabel>(QStringLiteral("Label2"), 1);
    Label2[1]->setText(QStringLiteral("件"));
    Label2[1]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The count label ends at 1200 twips into the column, so the unit starts 60 further on; the
    // count is right-aligned and the unit left-aligned, which keeps them together however many
    // digits there are.
    Twips::Place(Label2[1], RightColumn + 1260, 480, 330, 420);

    Cmd_OK = addButton(QStringLiteral("Cmd_OK"), QStringLiteral("スコア入力 (&I)"), LeftColumn, Row1, SideWidth,
                       &Form_Start::Cmd_OK_Click);
    Cmd_Seiseki = addButton(QStringLiteral("Cmd_Seiseki"), QStringLiteral("統計成績 (&A)"), MiddleColumn, Row1,
                            MiddleWidth, &Form_Start::Cmd_Seiseki_Click);
    Cmd_siaiSeiseki = addButton(QStringLiteral("Cmd_siaiSeiseki"), QStringLiteral("試合単位統計(&U)"), RightColumn,
                                Row1, SideWidth, &Form_Start::Cmd_siaiSeiseki_Click);
    Cmd_Settei = addButton(QStringLiteral("Cmd_Settei"), QStringLiteral("設　定 (&D)"), LeftColumn, Row2, SideWidth,
                           &Form_Start::Cmd_Settei_Click);
    Cmd_Kojin = addButton(QStringLiteral("Cmd_Kojin"), QStringLiteral("個人記録 (&P)"), MiddleColumn, Row2,
                          MiddleWidth, &Form_Start::Cmd_Kojin_Click);
    Cmd_sokuho = addButton(QStringLiteral("Cmd_sokuho"), QStringLiteral("試合速報作成 (&N)"), RightColumn, Row2,
                           SideWidth, &Form_Start::Cmd_sokuho_Click);
    Cmd_Edit = addButton(QStringLiteral("Cmd_Edit"), QStringLiteral("データ編集 (&E)"), LeftColumn, Row3, SideWidth,
                         &Form_Start::Cmd_Edit_Click);
    Cmd_Score = addButton(QStringLiteral("Cmd_Score"), QStringLiteral("スコアブック (&S)"), MiddleColumn, Row3,
                          MiddleWidth, &Form_Start::Cmd_Score_Click);
    Cmd_End = addButton(QStringLiteral("Cmd_End"), QStringLiteral("終　了 (&C)"), RightColumn, Row3, SideWidth,
                        &Form_Start::Cmd_End_Click);
    // Lies beyond the client area, so it is never seen; kept for the trend graph.
    Command1 = addButton(QStringLiteral("Command1"), QStringLiteral("Command1"), 6000, Row3, SideWidth,
                         &Form_Start::Command1_Click);

    menu_file = AddMenu(QStringLiteral("menu_file"), QStringLiteral("ファイル(&F)"));
    // Menu items call the procedures directly instead of clicking the buttons. A disabled
    // QPushButton ignores click(), so going through it would make the menu depend on the greyed
    // state.
    menu_input = AddMenuItem(menu_file, QStringLiteral("menu_input"), QStringLiteral("スコア入力(&I)"),
                             [this] { Cmd_OK_Click(); });
    AddMenuSeparator(menu_file, QStringLiteral("menu_line3"));
    menu_settei = AddMenuItem(menu_file, QStringLiteral("menu_settei"), QStringLiteral("環境設定(&C)"),
                              [this] { Cmd_Settei_Click(); });
    AddMenuSeparator(menu_file, QStringLiteral("menu_line"));
    menu_end = AddMenuItem(menu_file, QStringLiteral("menu_end"), QStringLiteral("終了(&X)"),
                           [this] { Cmd_End_Click(); });

    menu_database = AddMenu(QStringLiteral("menu_database"), QStringLiteral("データベース(&D)"));
    menu_season = AddMenuItem(menu_database, QStringLiteral("menu_season"), QStringLiteral("統計成績(&S)"),
                              [this] { Cmd_Seiseki_Click(); });
    menu_kojin = AddMenuItem(menu_database, QStringLiteral("menu_kojin"), QStringLiteral("個人成績(&K)"),
                             [this] { Cmd_Kojin_Click(); });
    menu_score = AddMenuItem(menu_database, QStringLiteral("menu_score"), QStringLiteral("スコアブック(&B)"),
                             [this] { Cmd_Score_Click(); });
    AddMenuSeparator(menu_database, QStringLiteral("menu_line2"));
    menu_siai_tokei = AddMenuItem(menu_database, QStringLiteral("menu_siai_tokei"),
                                  QStringLiteral("試合ごとの統計(&T)"), [this] { Cmd_siaiSeiseki_Click(); });
    menu_sokuho = AddMenuItem(menu_database, QStringLiteral("menu_sokuho"), QStringLiteral("試合速報作成(&N)"),
                              [this] { Cmd_sokuho_Click(); });
    AddMenuSeparator(menu_database, QStringLiteral("menu_line4"));
    const QString registries[3] = {QStringLiteral("　選　手　名　　の追加・変更"),
                                   QStringLiteral("シーズン　名　の追加・変更"),
                                   QStringLiteral("ハンデキャップの追加・変更")};
    // The index is captured by value because the loop variable is gone by the time an item is
    // triggered. The order of the captions must match the cases in menu_add_Click.
    for (int i = 0; i < 3; ++i)
        menu_add[i] = AddMenuItem(menu_database, QStringLiteral("menu_add"), registries[i],
                                  [this, i] { menu_add_Click(i); }, i);

    menu_hoka = AddMenu(QStringLiteral("menu_hoka"), QStringLiteral("その他(&A)"));
    menu_aisatu = AddMenuItem(menu_hoka, QStringLiteral("menu_aisatu"), QStringLiteral("ごあいさつ(&A)"),
                              [this] { Form_Click(); });
    menu_hp = AddMenuItem(menu_hoka, QStringLiteral("menu_hp"), QStringLiteral("ホームページ(&H)"),
                          [this] { menu_hp_Click(); });
    menu_version = AddMenuItem(menu_hoka, QStringLiteral("menu_version"), QStringLiteral("バージョン情報(&V)"),
                               [this] { menu_version_Click(); });
    menu_help = AddMenuCommand(QStringLiteral("menu_help"), QStringLiteral("ヘルプ(&H)"), [this] { menu_help_Click(); });

    // Every part of the launcher follows the mouse, also without a button held;
    // a disabled button passes no mouse event on, so each part is watched.
    setMouseTracking(true);
    // This must stay after the last control is added: findChildren sees only what exists at this
    // moment, and a control created later would neither track the mouse nor be watched.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setMouseTracking(true);
        child->installEventFilter(this);
    }
}

QPushButton* Form_Start::addButton(const QString& name, const QString& caption, double left, double top,
                                   double width, void (Form_Start::*onClick)())
{
    auto* button = AddControl<QPushButton>(name);
    button->setText(caption);
    Twips::Place(button, left, top, width, ButtonHeight);
    // The lambda drops the checked flag that clicked carries, because the Click procedures take no
    // argument. With this as context object, the connection ends with the window.
    QObject::connect(button, &QPushButton::clicked, this, [this, onClick] { (this->*onClick)(); });
    return button;
}

std::array<QPushButton*, 9> Form_Start::Buttons() const
{
    // Command1 is left out, so setButtonsEnabled never touches it.
    return {Cmd_OK, Cmd_Seiseki, Cmd_siaiSeiseki, Cmd_Settei, Cmd_Kojin, Cmd_sokuho, Cmd_Edit, Cmd_Score, Cmd_End};
}

void Form_Start::Form_Load()
{
    // The position is already restored (start_Left, start_Top); the count is taken once.
    DataCount = CountStoredGames();
    showCount();
}

void Form_Start::Form_Activate()
{
    // Saving a night raises DataCount; the launcher only shows it again.
    showCount();
}

void Form_Start::Form_Deactivate()
{
    // Coming back does not undo this by itself: Form_Activate refreshes the count and leaves the
    // buttons as they are until Form_MouseMove runs.
    setButtonsEnabled(false);
}

void Form_Start::Form_MouseMove()
{
    // This runs for every mouse movement, which is cheap: setEnabled changes nothing on a button
    // that is already enabled.
    setButtonsEnabled(true);
}

void Form_Start::showCount()
{
    Lbl_all_data->setText(QString::number(DataCount));
}

void Form_Start::setButtonsEnabled(bool enabled)
{
    for (QPushButton* button : Buttons())
        button->setEnabled(enabled);
}

void Form_Start::Cmd_OK_Click()
{
    // The launcher is hidden before the score editor is closed and the night set-up opened. On
    // success it stays hidden; only a false result brings it back here.
    Hide();
    WindowOpeners::CloseScoreEditor();
    // While the night set-up cannot open, the launcher stays the way on.
    if (!WindowOpeners::OpenNightSetup())
        Show();
}

void Form_Start::Cmd_Settei_Click()
{
    WindowOpeners::OpenSettings();
}

void Form_Start::Cmd_Edit_Click()
{
    WindowOpeners::OpenScoreEditor();
}

void Form_Start::Cmd_Seiseki_Click()
{
    WindowOpeners::OpenStandings();
}

// Form_Wait's Show handles pending paint events before it returns, so the busy window can appear
// before the opener occupies the thread.
void Form_Start::Cmd_Kojin_Click()
{
    // The records window hides the busy window once it is active; when it
    // cannot open, nothing would take the busy window away.
    Form_Wait::instance().Show();
    if (!WindowOpeners::OpenPlayerRecords())
        Form_Wait::instance().Hide();
}

void Form_Start::Cmd_Score_Click()
{
    WindowOpeners::OpenScoreBook();
}

void Form_Start::Cmd_siaiSeiseki_Click()
{
    WindowOpeners::OpenMatchStatistics();
}

void Form_Start::Cmd_sokuho_Click()
{
    WindowOpeners::OpenFlashReport();
}

// Unload closes the main window, whose close event asks the question. Cancelling leaves everything
// open; confirming saves the settings, including this window's position, and ends the program.
// Without a loaded main window nothing happens.
void Form_Start::Cmd_End_Click()
{
    // The main window asks the exit confirmation.
    if (Form_menu* frame = Form_menu::loadedInstance())
        frame->Unload();
}

void Form_Start::Command1_Click()
{
    WindowOpeners::OpenTrendGraph();
}

// Reached from the menu item and from a click on the bare surface, which mouseReleaseEvent
// recognises.
void Form_Start::Form_Click()
{
    Form_Aisatsu::instance().Show();
}

void Form_Start::menu_add_Click(int Index)
{
    // The index is the position in menu_add, 0 to 2; other values are ignored.
    switch (Index) {
    case 0: WindowOpeners::OpenPlayerRegistry(); break;
    case 1: WindowOpeners::OpenSeasonRegistry(); break;
    case 2: WindowOpeners::OpenHandicapRegistry(); break;
    default: break;
    }
}

void Form_Start::menu_hp_Click()
{
    // A browser that cannot start is left to the desktop's own handler, silently.
    Ui::OpenInBrowser(HomePageAddress);
}

void Form_Start::menu_version_Click()
{
    Form_version::instance().Show();
}

void Form_Start::menu_help_Click()
{
    Ui::OpenHelpPage(HelpPage);
}

bool Form_Start::eventFilter(QObject* watched, QEvent* event)
{
    // Movement reported by the surrounding MDI subwindow does not enable the buttons; only the
    // other watched objects count. The event is not consumed here: the base class decides whether
    // it goes on to its target.
    if (event->type() == QEvent::MouseMove && watched != static_cast<QObject*>(SubWindow()))
        Form_MouseMove();
    return ChildWindow::eventFilter(watched, event);
}

void Form_Start::mouseMoveEvent(QMouseEvent* event)
{
    // The filter is installed on the children only, so movement over the bare surface arrives
    // here.
    Form_MouseMove();
    event->accept();
}

// A click on the launcher's own surface: pressed and released where no
// control lies (the labels and the logo have no click of their own).
void Form_Start::mousePressEvent(QMouseEvent* event)
{
    // A label passes an unhandled press up to this window, so receiving the event does not prove
    // that the surface was hit; childAt returns null only where no visible child lies.
    pressedOnSurface_ = event->button() == Qt::LeftButton && !childAt(event->position().toPoint());
    event->accept();
}

void Form_Start::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // A press on the surface dragged onto a button and released there is no click, as childAt then
    // finds the button. The rect test is needed as well: outside the window childAt also returns
    // null, so a release out there would otherwise count.
    const bool click = pressedOnSurface_ && event->button() == Qt::LeftButton && rect().contains(at) && !childAt(at);
    // Cleared on every release, whichever button it was, so one press can yield at most one click.
    pressedOnSurface_ = false;
    event->accept();
    if (click)
        Form_Click();
}
