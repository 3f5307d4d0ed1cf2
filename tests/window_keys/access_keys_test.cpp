// Every window of the program, shown and active as the user finds it: each
// Alt key it marks does one thing. A key that one of the window's controls
// and one of its menu titles both mark belongs to the control (its caption
// promises it): the menu bar then shows that menu without its mark, and the
// menu still opens from the bar. Two controls, or two menu titles, of one
// window never mark the same key.
#include "entry/forms/Form_INFO.h"
#include "entry/forms/Form_NewPlayer.h"
#include "entry/forms/Form_Player.h"
#include "entry/forms/Form_Siai.h"
#include "entry/forms/form_HDCP.h"
#include "entry/forms/form_main.h"
#include "entry/forms/form_srs.h"
#include "entry/NightIdentity.h"
#include "EmptyNight.h"
#include "evaluation/forms/Form_Data.h"
#include "evaluation/forms/Form_NormalDATA.h"
#include "evaluation/forms/Form_QZB.h"
#include "frame/forms/Form_Aisatsu.h"
#include "frame/forms/Form_Settei.h"
#include "frame/forms/Form_Start.h"
#include "frame/forms/Form_Wait.h"
#include "frame/forms/Form_menu.h"
#include "frame/forms/Form_version.h"
#include "platform/db/Database.h"
#include "platform/gui/ProgramEnd.h"
#include "platform/gui/UiScript.h"
#include "records/forms/Form_Score.h"
#include "records/forms/Form_Seiseki.h"
#include "records/forms/Form_ana_p.h"
#include "records/forms/Form_siaiSeiseki.h"
#include "shared/SharedState.h"
#include "TempProgramFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The key a caption marks with "&" ("移動(&M)" gives M; "&&" is a shown "&").
QChar markedKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption.at(i + 1).toUpper();
    }
    return {};
}

// Every control of the window that answers an Alt key, with its caption:
// buttons (also check boxes and options), group boxes, labels that lead to a
// control, tabs.
QMap<QChar, QStringList> controlKeys(ChildWindow& window)
{
    QMap<QChar, QStringList> keys;
    auto add = [&keys](const QString& caption, const QString& owner) {
        const QChar key = markedKey(caption);
        if (!key.isNull())
            keys[key] << owner + QStringLiteral(" \"") + caption + QLatin1Char('"');
    };
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
        add(b->text(), b->objectName());
    for (QGroupBox* g : window.findChildren<QGroupBox*>())
        add(g->title(), g->objectName());
    for (QLabel* l : window.findChildren<QLabel*>())
        if (l->buddy())
            add(l->text(), l->objectName());
    for (QTabBar* t : window.findChildren<QTabBar*>())
        for (int i = 0; i < t->count(); ++i)
            add(t->tabText(i), t->objectName());
    return keys;
}

// Checks the window, which is the active one; every finding is a failure
// that names the window, the key and its owners.
void checkAccessKeys(ChildWindow& window)
{
    const QString name = window.objectName();
    SCOPED_TRACE(name.toStdString());
    ASSERT_EQ(MdiFrame::Current()->ActiveChild(), &window);
    const QMap<QChar, QStringList> controls = controlKeys(window);
    for (auto it = controls.begin(); it != controls.end(); ++it)
        EXPECT_EQ(it.value().size(), 1) << "Alt+" << QString(it.key()).toStdString() << " marked by "
                                        << it.value().join(QStringLiteral(", ")).toStdString();

    const QList<QAction*> own = window.MenuBarActions();
    const QList<QAction*> shown = MdiFrame::Current()->menuBar()->actions();
    ASSERT_EQ(shown.size(), own.size());
    QMap<QChar, QStringList> menuKeys;
    for (int i = 0; i < own.size(); ++i) {
        const QString caption = own[i]->text();
        const QChar key = markedKey(caption);
        // The bar shows the window's menus in their order, each opening its own menu.
        EXPECT_EQ(shown[i]->objectName(), own[i]->objectName());
        EXPECT_EQ(shown[i]->menu(), own[i]->menu()) << caption.toStdString();
        if (key.isNull())
            continue;
        if (controls.contains(key)) {
            EXPECT_TRUE(markedKey(shown[i]->text()).isNull())
                << "Alt+" << QString(key).toStdString() << ": menu \"" << caption.toStdString()
                << "\" still marked beside " << controls[key].join(QStringLiteral(", ")).toStdString();
            EXPECT_EQ(QString(shown[i]->text()).remove(QLatin1Char('&')), QString(caption).remove(QLatin1Char('&')));
        } else {
            EXPECT_EQ(shown[i]->text(), caption);
            menuKeys[key] << caption;
        }
    }
    for (auto it = menuKeys.begin(); it != menuKeys.end(); ++it)
        EXPECT_EQ(it.value().size(), 1) << "Alt+" << QString(it.key()).toStdString() << " opens "
                                        << it.value().join(QStringLiteral(", ")).toStdString();
}

class AccessKeys : public testing::Test {
protected:
    void SetUp() override
    {
        QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
        StartEmptyNight();
        ProgramEnd::Reset();
        // A window that cannot find its data says so; the check looks at its captions all the same.
        UiScript::SetUnscriptedHandler([](const QString&) {});
        dao::Database::Open(QStringLiteral("skorvik.mdb"))
            ->ExecuteScript(QStringLiteral(
                "INSERT INTO シーズン (シーズンID) VALUES (1);"
                "INSERT INTO 選手 (選手ID, 選手名) VALUES (1, '佐藤'), (2, '鈴木');"
                "INSERT INTO 試合 (試合ID, シーズンID, 試合, 試合日) VALUES (1, 1, 1, '2024-04-06');"));
        SeasonID = 1;
        KaijoID = 1;
        SiaiYear = 2024;
        SiaiMonth = 4;
        SiaiDay = 13;
        Form_menu& menu = Form_menu::instance();
        menu.show();
        menu.activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        Form_menu::DestroyInstance();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UiScript::SetUnscriptedHandler(nullptr);
        ProgramEnd::Reset();
        ResetSharedState();
    }
    TempProgramFolder folder;
    UiScript::Session script;
};

template <class T>
ChildWindow& shown()
{
    T& w = T::instance();
    w.Show();
    QApplication::processEvents();
    return w;
}

} // namespace

TEST_F(AccessKeys, EveryKeyOfEveryWindowDoesOneThing)
{
    struct Case {
        const char* window;
        std::function<ChildWindow&()> open;
    } cases[] = {
        {"Form_Start", [] () -> ChildWindow& { return shown<Form_Start>(); }},
        {"Form_Aisatsu", [] () -> ChildWindow& { return shown<Form_Aisatsu>(); }},
        {"Form_version", [] () -> ChildWindow& { return shown<Form_version>(); }},
        {"Form_Wait", [] () -> ChildWindow& { return shown<Form_Wait>(); }},
        {"Form_Settei", [] () -> ChildWindow& { return shown<Form_Settei>(); }},
        {"Form_Siai", [] () -> ChildWindow& { return shown<Form_Siai>(); }},
        {"Form_Player", [] () -> ChildWindow& {
             NightIdentity::AllocateNight();
             return shown<Form_Player>();
         }},
        {"form_main", [] () -> ChildWindow& {
             NightIdentity::AllocateNight();
             Form_Player::instance().Show();
             return shown<form_main>();
         }},
        {"Form_INFO", [] () -> ChildWindow& { return shown<Form_INFO>(); }},
        {"Form_NewPlayer", [] () -> ChildWindow& { return shown<Form_NewPlayer>(); }},
        {"form_srs", [] () -> ChildWindow& { return shown<form_srs>(); }},
        {"form_HDCP", [] () -> ChildWindow& { return shown<form_HDCP>(); }},
        {"Form_Data", [] () -> ChildWindow& { return shown<Form_Data>(); }},
        {"Form_NormalDATA", [] () -> ChildWindow& { return shown<Form_NormalDATA>(); }},
        {"Form_QZB", [] () -> ChildWindow& { return shown<Form_QZB>(); }},
        {"Form_Score", [] () -> ChildWindow& { return shown<Form_Score>(); }},
        {"Form_Seiseki", [] () -> ChildWindow& { return shown<Form_Seiseki>(); }},
        {"Form_siaiSeiseki", [] () -> ChildWindow& { return shown<Form_siaiSeiseki>(); }},
        {"Form_ana_p", [] () -> ChildWindow& { return shown<Form_ana_p>(); }},
    };
    for (const Case& c : cases) {
        ChildWindow& w = c.open();
        EXPECT_EQ(w.objectName(), QString::fromLatin1(c.window));
        checkAccessKeys(w);
        // The next window starts from the launcher alone, as after closing this one.
        for (ChildWindow* other : MdiFrame::Current()->LoadedChildren())
            if (other != &Form_Start::instance())
                other->Unload();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

