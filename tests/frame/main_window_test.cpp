// The main window: start-up in its order, refusal of a second copy, and the
// exit confirmation with what it saves.
#include "frame/StartupSettings.h"
#include "platform/text/NumberForms.h"
#include "frame/forms/Form_Start.h"
#include "frame/forms/Form_menu.h"
#include "platform/gui/ChildWindow.h"
#include "platform/gui/ProgramEnd.h"
#include "platform/gui/SingleInstance.h"
#include "platform/gui/UiScript.h"
#include "platform/gui/UserInterface.h"
#include "platform/settings/SettingsStore.h"
#include "shared/SharedState.h"
#include "TempProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Starts and ends the main window inside a temporary program folder and checks what it reads,
// shows and writes. The first call of Form_menu::instance() runs the start-up, so a test that
// needs stored values saves them before that call. Answers to message boxes are queued through
// UiScript before the step that raises the box. The outcome is then read from the shared globals,
// from ProgramEnd and, through storeEntries, from the settings file itself. The counter below lets
// the exit tests tell whether a child window was unloaded.
int childUnloads = 0;

// Stands for a window that saves its position when it unloads.
class Form_Night : public ChildForm<Form_Night> {
public:
    // The prefix "main" would give this window the keys main_left and main_top. The exit test
    // compares the whole store, so a position saved for this child would show up there as an extra
    // entry.
    Form_Night()
        : ChildForm({.name = QStringLiteral("Form_Night"), .caption = QStringLiteral("スコア入力"),
                     .positionPrefix = QStringLiteral("main"), .clientWidth = 4000, .clientHeight = 1800})
    {
        auto* label = AddControl<QLabel>(QStringLiteral("Lbl_info"));
        label->setText(QStringLiteral("入力途中のゲームはありません。"));
        Twips::Place(label, 200, 200, 3600, 300);
        auto* button = AddControl<QPushButton>(QStringLiteral("Cmd_OK"));
        button->setText(QStringLiteral("Ｏ Ｋ"));
        Twips::Place(button, 200, 800, 1500, 500);
        QMenu* file = AddMenu(QStringLiteral("menu_file"), QStringLiteral("ファイル(&F)"));
        AddMenuItem(file, QStringLiteral("menu_input"), QStringLiteral("スコア入力(&I)"), nullptr);
        AddMenuCommand(QStringLiteral("menu_h"), QStringLiteral("ヘルプ(&H)"), nullptr);
    }
protected:
    // Counts only and leaves its argument alone, so this window does not object to being unloaded.
    void Form_Unload(int&) override { ++childUnloads; }
};

// One key of the settings file with the section it stands in. The defaulted comparison covers all
// three strings, so comparing two lists of entries also checks their order and the upper and lower
// case of the keys.
struct IniEntry {
    QString section, key, value;
    bool operator==(const IniEntry&) const = default;
};

// Reads the file directly instead of asking SettingsStore for known keys, so that unexpected keys
// and the order of writing are seen too. A file that cannot be opened, such as one not yet
// written, gives an empty list.
std::vector<IniEntry> storeEntries()
{
    std::vector<IniEntry> entries;
    QFile file(SettingsStore::filePath());
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QString section;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // A section line loses its brackets: "[Setting]" has 9 characters, and mid(1, 7) leaves
        // "Setting". Other lines are cut at the first equals sign only, so "a=b=c" gives the key
        // "a" and the value "b=c".
        if (line.startsWith(QLatin1Char('[')))
            section = line.mid(1, line.size() - 2);
        else
            entries.push_back({section, line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1)});
    }
    return entries;
}

class MainWindow : public testing::Test {
protected:
    void SetUp() override
    {
        // The globals, the end flag and the counter outlive a single test in the same process, so
        // each test has to begin by clearing them.
        ResetSharedState();
        ProgramEnd::Reset();
        childUnloads = 0;
    }
    void TearDown() override
    {
        Form_menu::DestroyInstance();
        // Objects given to deleteLater wait for a deferred delete event. Sending those events here
        // finishes the deletion before the state is reset and the next test starts.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgramEnd::Reset();
        ResetSharedState();
    }
    static void save(const char* section, const char* key, const char* value)
    {
        SettingsStore::SaveSetting(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromUtf8(value));
    }
    // Members are destroyed after TearDown, so the program folder still exists while the main
    // window is taken down. The script, declared second, goes before the folder.
    TempProgramFolder folder;
    UiScript::Session script;
};

TEST_F(MainWindow, FirstStartWithAnEmptyStore)
{
    // Start from a different current folder, so that the check below can only pass if the start-up
    // changes it.
    QDir::setCurrent(QDir::tempPath());
    Form_menu& menu = Form_menu::instance();
    EXPECT_FALSE(ProgramEnd::HasEnded());
    EXPECT_EQ(QDir::currentPath(), QDir(folder.path()).absolutePath()); // the program folder is current
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("  スコルビク[Skorvik32] - The Scorer & Database for BOWLING Games"));
    EXPECT_NE(qobject_cast<QMdiArea*>(menu.centralWidget()), nullptr);
    EXPECT_FLOAT_EQ(menu.Left(), 25);
    EXPECT_FLOAT_EQ(menu.Top(), 25);
    EXPECT_FLOAT_EQ(menu.Width(), float(0.9 * Ui::ScreenWidth()));
    EXPECT_FLOAT_EQ(menu.Height(), float(0.9 * Ui::ScreenHeight()));
    EXPECT_EQ(menu.width(), Twips::ToPixelsX(0.9 * Ui::ScreenWidth()));
    EXPECT_EQ(MaxGame, 3);
    EXPECT_EQ(SpearMarks[1], QStringLiteral("1s"));
    EXPECT_EQ(SpearMarks[10], QStringLiteral("＊"));
    EXPECT_EQ(Pin1Color, 16777215);
    EXPECT_EQ(Pin2Color, 1105407);
    EXPECT_EQ(Pin3Color, 8425727);
    EXPECT_EQ(SrsMax, 1);
    EXPECT_EQ(SiaiMin, 1);
    EXPECT_TRUE(UiScript::ShownBoxes().empty());
    EXPECT_TRUE(storeEntries().empty()); // start-up writes nothing
    // A second call hands back the same window; a new start needs DestroyInstance first.
    EXPECT_EQ(&Form_menu::instance(), &menu);
}

// A missing key and an unusable one are treated differently. "Top" is not stored and becomes the
// default 25, while "Left" holds "abc" and keeps the designed value. The width 9999 is not a size
// but stands for 90 % of the screen; the height 6000 is taken as it is.
TEST_F(MainWindow, StoredGeometryAndUnconvertibleValues)
{
    save("Setting", "width", "9999");
    save("Setting", "height", "6000");
    save("Setting", "Left", "abc");
    save("Setting", "max_game", "many");
    save("Setting", "data_1", "3");
    Form_menu& menu = Form_menu::instance();
    EXPECT_FLOAT_EQ(menu.Width(), float(0.9 * Ui::ScreenWidth()));
    EXPECT_FLOAT_EQ(menu.Height(), 6000);
    EXPECT_FLOAT_EQ(menu.Left(), Form_menu::DesignedGeometry.Left);
    EXPECT_FLOAT_EQ(menu.Top(), 25);
    // The 0 comes from ResetSharedState; the default 3 applies only when the key is missing.
    EXPECT_EQ(MaxGame, 0); // skipped: keeps what it held
    EXPECT_EQ(DataOpt1, 3);
}

TEST_F(MainWindow, SecondCopyIsRefusedBeforeAnythingIsRead)
{
    // The test itself takes the lock first, so the start-up finds it held and behaves as a second
    // copy.
    SingleInstance running;
    ASSERT_TRUE(running.TryAcquire());
    save("Setting", "max_game", "5");
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    Form_menu::instance();
    EXPECT_TRUE(ProgramEnd::HasEnded());
    ASSERT_EQ(UiScript::ShownBoxes().size(), 1u);
    const UiScript::Shown& box = UiScript::LastShown();
    EXPECT_EQ(box.text, QStringLiteral("すでに起動しています。"));
    EXPECT_EQ(box.buttons, Ui::Buttons::OkOnly);
    EXPECT_TRUE(box.title.isEmpty());
    // The stored 5 was not read: the refusal comes before the options are loaded.
    EXPECT_EQ(MaxGame, 0);

    // Once the first copy has ended, the next start runs.
    Form_menu::DestroyInstance();
    running.Release();
    // The refused start left the end flag set; clear it so that the check below speaks of the new
    // start alone.
    ProgramEnd::Reset();
    Form_menu::instance();
    EXPECT_FALSE(ProgramEnd::HasEnded());
    EXPECT_EQ(MaxGame, 5);
}

TEST_F(MainWindow, RunningCopyHoldsTheLockUntilItIsGone)
{
    Form_menu::instance();
    SingleInstance another;
    EXPECT_FALSE(another.TryAcquire());
    Form_menu::DestroyInstance();
    EXPECT_TRUE(another.TryAcquire());
}

TEST_F(MainWindow, ExitWithOkSavesExactlyTheFrameValuesAndEndsWithoutUnloadingChildren)
{
    Form_menu& menu = Form_menu::instance();
    menu.show();
    Form_Night::instance().Show();
    Form_Start::instance().Show(); // loaded by the start-up
    // Left 300 and top 400 differ, so a mix-up of the two would show in start_left and start_Top
    // below.
    Form_Start::instance().Move(300, 400);
    // Four different values, none equal to the default 1, so that each saved key can be traced to
    // its own global.
    SrsMax = 7;
    SrsMin = 2;
    SiaiMax = 40;
    SiaiMin = 3;

    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    menu.Unload();
    const UiScript::Shown& box = UiScript::LastShown();
    EXPECT_EQ(box.text, QStringLiteral("終了してもよろしいですか？"));
    EXPECT_EQ(box.title, QStringLiteral("終了の確認"));
    EXPECT_EQ(box.buttons, Ui::Buttons::OkCancel);
    // The second button is Cancel, so Enter alone does not end the program.
    EXPECT_EQ(box.defaultButton, 2);
    EXPECT_TRUE(ProgramEnd::HasEnded());
    EXPECT_EQ(childUnloads, 0);

    // The client area, which gave up the frame's share of the 90 % of the screen.
    const QString width = NumberForms::plainSingle(float(Twips::FromPixelsX(menu.geometry().width())));
    const QString height = NumberForms::plainSingle(float(Twips::FromPixelsY(menu.geometry().height())));
    // Listed in the order of writing, since the comparison is by position. Top and Left are 25
    // because the store was empty at the start and the main window was not moved.
    const std::vector<IniEntry> expected{
        {QStringLiteral("Setting"), QStringLiteral("Top"), QStringLiteral("25")},
        {QStringLiteral("Setting"), QStringLiteral("Left"), QStringLiteral("25")},
        {QStringLiteral("Setting"), QStringLiteral("height"), height},
        {QStringLiteral("Setting"), QStringLiteral("width"), width},
        {QStringLiteral("Setting"), QStringLiteral("srs_max"), QStringLiteral("7")},
        {QStringLiteral("Setting"), QStringLiteral("srs_min"), QStringLiteral("2")},
        {QStringLiteral("Setting"), QStringLiteral("siai_max"), QStringLiteral("40")},
        {QStringLiteral("Setting"), QStringLiteral("siai_min"), QStringLiteral("3")},
        {QStringLiteral("Form"), QStringLiteral("start_Top"), QStringLiteral("400")},
        {QStringLiteral("Form"), QStringLiteral("start_left"), QStringLiteral("300")},
    };
    EXPECT_EQ(storeEntries(), expected); // the child's main_left / main_top are not among them
}

TEST_F(MainWindow, ExitWithoutLauncherSavesNoLauncherKeys)
{
    Form_menu::instance();
    // The start-up loads the launcher, so it has to be unloaded first to reach an exit without it.
    ASSERT_TRUE(Form_Start::unload());
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    Form_menu::instance().Unload();
    EXPECT_TRUE(ProgramEnd::HasEnded());
    for (const IniEntry& e : storeEntries())
        EXPECT_NE(e.section, QStringLiteral("Form")) << e.key.toStdString();
    // The ten entries of a full exit less the two launcher keys in "Form".
    EXPECT_EQ(storeEntries().size(), 8u);
}

TEST_F(MainWindow, ExitAnsweredWithCancelOrEnterKeepsRunningAndSavesNothing)
{
    // Gives the store some content, so that the comparison at the end would notice a changed value
    // as well as an added key.
    save("Setting", "Left", "1000");
    const std::vector<IniEntry> before = storeEntries();
    Form_menu& menu = Form_menu::instance();
    menu.show();
    Form_Night::instance().Show();

    UiScript::AnswerMsgBox(Ui::Answer::Cancel);
    menu.Unload();
    UiScript::PressEnterOnMsgBox(); // Cancel is preselected
    // QWidget::close() returns false when the close event is refused, which is how the Cancel
    // answer reaches the caller.
    EXPECT_FALSE(menu.close());     // the frame's close box takes the same way
    EXPECT_EQ(UiScript::ShownBoxes().size(), 2u);
    EXPECT_FALSE(ProgramEnd::HasEnded());
    EXPECT_TRUE(menu.isVisible());
    EXPECT_TRUE(Form_Night::isLoaded());
    EXPECT_EQ(childUnloads, 0);
    EXPECT_EQ(storeEntries(), before);
}

TEST_F(MainWindow, ActiveChildMenusShowInTheMainMenuBar)
{
    QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
    Form_menu& menu = Form_menu::instance();
    menu.resize(Twips::ToPixelsX(9000), Twips::ToPixelsY(5400));
    menu.show();
    // The launcher shown by the start-up would put its own menus in the bar; with it hidden, the
    // bar shows what the main window has by itself.
    Form_Start::instance().Hide();
    EXPECT_TRUE(menu.menuBar()->actions().isEmpty()); // no menu of its own
    Form_Night::instance().Show();
    QStringList captions;
    for (QAction* a : menu.menuBar()->actions())
        captions << a->text();
    // The bar lists the menu and the plain command in the order in which Form_Night added them.
    EXPECT_EQ(captions, (QStringList{QStringLiteral("ファイル(&F)"), QStringLiteral("ヘルプ(&H)")}));

    // A picture of the frame with a child, to look at.
    QApplication::processEvents();
    EXPECT_GT(menu.menuBar()->height(), 0);
    const QImage picture = menu.grab().toImage();
    EXPECT_FALSE(picture.isNull());
    // The picture goes to the folder above SKV_PROGRAM_DIR, which must be a string literal to be
    // joined here. The result of saving is not checked, so the test does not depend on it.
    picture.save(QStringLiteral(SKV_PROGRAM_DIR "/../form_menu.png"));
}

} // namespace
