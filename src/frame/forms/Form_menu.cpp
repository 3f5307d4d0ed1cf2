#include "frame/forms/Form_menu.h"

#include "entry/nightfiles/NightFile.h"
#include "frame/FramePlacement.h"

#include "frame/StartupDatabase.h"
#include "frame/forms/Form_Start.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/ChildWindow.h"
#include "platform/gui/ProgramEnd.h"
#include "platform/gui/UserInterface.h"
#include "platform/settings/SettingsStore.h"
#include "platform/text/NumberForms.h"
#include "shared/SharedState.h"

#include <QCloseEvent>
#include <QScreen>

const QString Form_menu::Caption =
    QStringLiteral("  スコルビク[Skorvik32] - The Scorer & Database for BOWLING Games");
const StartupSettings::MainGeometry Form_menu::DesignedGeometry{0, 0, 9600, 7200};

Form_menu::Form_menu()
{
    setObjectName(QStringLiteral("Form_menu"));
    setWindowTitle(Caption);
    SetGeometryTwips(DesignedGeometry);
}

Form_menu& Form_menu::instance()
{
    if (Form_menu* frame = loadedInstance())
        return *frame;
    // A bare frame of a window test gives way to the program's own.
    MdiFrame::DestroyCurrent();
    auto* frame = new Form_menu();
    frame->MDIForm_Load();
    return *frame;
}

Form_menu* Form_menu::loadedInstance()
{
    return qobject_cast<Form_menu*>(MdiFrame::Current());
}

void Form_menu::DestroyInstance()
{
    if (loadedInstance())
        MdiFrame::DestroyCurrent();
}

void Form_menu::MDIForm_Load()
{
    // A failing step is skipped and the next one runs; only the database check ends the program.
    ProgramFolder::makeCurrent();

    // Only a copy that runs refuses the start; a lock that cannot be taken
    // at all (a settings folder that cannot be written) does not.
    const bool alone = running_.TryAcquire();
    if (!alone && running_.State() == SingleInstance::Outcome::HeldByAnother) {
        Ui::MsgBox(QStringLiteral("すでに起動しています。"));
        ProgramEnd::End();
        return;
    }
    // A night file whose writing an earlier run did not finish (the program
    // was ended between writing and putting it in place) is only a part of
    // it; no other copy runs that could be writing it now.
    if (alone)
        NightFiles::RemoveWriteLeftovers(ProgramFolder::path());

    // The whole file is checked after a run that did not end normally (and weekly).
    switch (StartupDatabaseCheck(StartupCheckDepth(running_.PreviousRunEndedNormally()))) {
    case dao::FileState::Usable:
        break;
    case dao::FileState::NoDatabase:
    case dao::FileState::MarkerMissing:
        Ui::MsgBox(QStringLiteral("データベースがVer３対応されていません。\r"
                                  "専用のソフト(skv2ver3.exe)を使って\r"
                                  "データベースを更新して下さい。"));
        ProgramEnd::End();
        return;
    case dao::FileState::Busy:
        // The file is fine; another program holds it for now.
        Ui::MsgBox(BusyDatabaseMessage);
        ProgramEnd::End();
        return;
    case dao::FileState::Damaged:
        // Nothing is written to a damaged file unless the user chooses to go
        // on, which he needs to reach the repair in the settings dialog.
        if (Ui::MsgBox(DamagedDatabaseMessage, {.buttons = Ui::Buttons::YesNo, .defaultButton = 2})
            != Ui::Answer::Yes) {
            ProgramEnd::End();
            return;
        }
        break;
    }

    StartupSettings::MainGeometry current{Left(), Top(), Width(), Height()};
    SetGeometryTwips(StartupSettings::ReadMainGeometry(current, Ui::ScreenWidth(), Ui::ScreenHeight()));

    StartupSettings::ReadOptions();
    if (SrsMax == 1)
        ScanSeasonRange();
    StartupSettings::ReadMatchRange();
    if (SiaiMax == 1)
        ScanMatchRange();
    StartupSettings::ReadMarksColoursAndPins();

    OpenLauncher();
}

void Form_menu::OpenLauncher()
{
    // Loading the launcher restores its position and counts the stored games;
    // like every child window it is shown inside this window at once.
    Form_Start::instance().Show();
}

void Form_menu::Unload()
{
    close();
}

void Form_menu::closeEvent(QCloseEvent* event)
{
    int cancel = 0;
    MDIForm_QueryUnload(cancel);
    if (cancel != 0)
        event->ignore();
    else
        event->accept();
}

void Form_menu::MDIForm_QueryUnload(int& Cancel)
{
    const Ui::Answer answer = Ui::MsgBox(QStringLiteral("終了してもよろしいですか？"),
                                         {.buttons = Ui::Buttons::OkCancel,
                                          .defaultButton = 2,
                                          .title = QStringLiteral("終了の確認")});
    if (answer != Ui::Answer::Ok) {
        Cancel = 1;
        return;
    }
    const QString setting = QStringLiteral("Setting");
    SettingsStore::SaveSetting(setting, QStringLiteral("Top"), NumberForms::plainSingle(Top()));
    SettingsStore::SaveSetting(setting, QStringLiteral("Left"), NumberForms::plainSingle(Left()));
    SettingsStore::SaveSetting(setting, QStringLiteral("height"), NumberForms::plainSingle(Height()));
    SettingsStore::SaveSetting(setting, QStringLiteral("width"), NumberForms::plainSingle(Width()));
    // The launcher saves nothing itself: its position is kept here.
    if (Form_Start* launcher = Form_Start::loadedInstance()) {
        SettingsStore::SaveSetting(QStringLiteral("Form"), QStringLiteral("start_Top"),
                                   NumberForms::plainSingle(launcher->Top()));
        SettingsStore::SaveSetting(QStringLiteral("Form"), QStringLiteral("start_left"),
                                   NumberForms::plainSingle(launcher->Left()));
    }
    SettingsStore::SaveSetting(setting, QStringLiteral("srs_max"), QString::number(SrsMax));
    SettingsStore::SaveSetting(setting, QStringLiteral("srs_min"), QString::number(SrsMin));
    SettingsStore::SaveSetting(setting, QStringLiteral("siai_max"), QString::number(SiaiMax));
    SettingsStore::SaveSetting(setting, QStringLiteral("siai_min"), QString::number(SiaiMin));
    // The next start knows that this run ended normally.
    running_.MarkEndedNormally();
    // At once: no child window runs its unload procedures, an open night stays in its backup file.
    ProgramEnd::End();
}

// Edges and size are those of one rectangle, the client area inside the
// frame: what is saved at exit is restored at the next start as it was,
// whatever the frame's decorations measure.
float Form_menu::Left() const { return left_.get(geometry().x(), Twips::PerPixelX()); }
float Form_menu::Top() const { return top_.get(geometry().y(), Twips::PerPixelY()); }
float Form_menu::Width() const { return width_.get(geometry().width(), Twips::PerPixelX()); }
float Form_menu::Height() const { return height_.get(geometry().height(), Twips::PerPixelY()); }

void Form_menu::SetGeometryTwips(const StartupSettings::MainGeometry& g)
{
    const int x = Twips::ToPixelsX(g.Left);
    const int y = Twips::ToPixelsY(g.Top);
    const int w = Twips::ToPixelsX(g.Width);
    const int h = Twips::ToPixelsY(g.Height);
    setGeometry(x, y, w, h);
    left_.set(g.Left, x);
    top_.set(g.Top, y);
    width_.set(g.Width, w);
    height_.set(g.Height, h);
    fitFrameWidth_ = g.FitWidth ? w : 0;
    fitFrameHeight_ = g.FitHeight ? h : 0;
    FitFrameToScreenShare();
}

bool Form_menu::event(QEvent* event)
{
    const bool handled = MdiFrame::event(event);
    // The frame becomes known once the window is on the screen.
    const QEvent::Type type = event->type();
    if ((fitFrameWidth_ || fitFrameHeight_)
        && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize))
        FitFrameToScreenShare();
    // The window manager's frame is known some time after the window is shown
    // (at the latest when the window is first activated or painted).
    if (!frameOnScreen_
        && (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate
            || type == QEvent::Paint || type == QEvent::ActivationChange))
        KeepFrameOnScreen();
    return handled;
}

// Once in a run, when the window manager has put its frame around the window:
// a title bar above the screen (the client area stored at 25, 25 twips) is
// brought onto it. Later moves are the user's.
void Form_menu::KeepFrameOnScreen()
{
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    if (frame == client || !isVisible())
        return; // no frame yet (or none at all)
    frameOnScreen_ = true;
    const QScreen* shown = screen();
    if (!shown)
        return;
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    const QPoint place = FramePlacement::ClientTopLeftOnScreen(client, margins, shown->availableGeometry());
    if (place == client.topLeft())
        return;
    // The stored edges follow the window: the next start shows it here.
    move(frame.topLeft() + (place - client.topLeft()));
    left_.set(float(Twips::FromPixelsX(place.x())), place.x());
    top_.set(float(Twips::FromPixelsY(place.y())), place.y());
}

// The 90 % of the first start is the whole window's share of the screen: the
// client area gives up what the frame takes, once the frame is known.
void Form_menu::FitFrameToScreenShare()
{
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.width() <= 0 && frame.height() <= 0)
        return;
    int w = geometry().width();
    int h = geometry().height();
    if (fitFrameWidth_) {
        w = std::max(1, fitFrameWidth_ - frame.width());
        width_.set(float(Twips::FromPixelsX(w)), w);
    }
    if (fitFrameHeight_) {
        h = std::max(1, fitFrameHeight_ - frame.height());
        height_.set(float(Twips::FromPixelsY(h)), h);
    }
    fitFrameWidth_ = fitFrameHeight_ = 0;
    resize(w, h);
}
