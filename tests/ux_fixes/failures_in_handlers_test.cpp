// No failure in an event handler ends the program: the per-match statistics'
// player buttons on a list without players do nothing, and whatever escapes a
// handler is caught where the event is delivered, said, and the program goes on.
#include "../registry/RegistryFixture.h"

#include "platform/db/DbError.h"
#include "platform/gui/GuardedApplication.h"
#include "records/forms/Form_siaiSeiseki.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <stdexcept>

namespace {

class FailuresInHandlers : public RegistryTest {};

TEST_F(FailuresInHandlers, ThePlayerButtonsOfAnEmptyPlayerListDoNothing)
{
    db()->Execute(QStringLiteral("DELETE FROM 選手"));
    Form_siaiSeiseki& w = Form_siaiSeiseki::instance();
    w.Show();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NO_THROW(w.Sensyu_move[i]->click());
    }
    EXPECT_TRUE(Form_siaiSeiseki::isLoaded());
    EXPECT_EQ(UiScript::ShownBoxes().size(), 0u);
    // With players the buttons move as before.
    db()->Execute(QStringLiteral("INSERT INTO 選手 (選手ID, 選手名) VALUES (0, '全　員'), (1, '佐藤')"));
    w.Unload();
    Form_siaiSeiseki::instance().Show();
    Form_siaiSeiseki::instance().Sensyu_move[3]->click();
    EXPECT_EQ(Form_siaiSeiseki::instance().Txt_Sensyu->text(), QStringLiteral("佐藤"));
}

TEST_F(FailuresInHandlers, WhatEscapesAHandlerIsSaidAndTheProgramGoesOn)
{
    struct Case {
        const char* what;
        std::function<bool()> delivery;
        bool result;
        QString said;
    };
    const Case cases[] = {
        {"database", [] () -> bool { throw dao::DbError(QStringLiteral("No current record.")); }, false,
         QStringLiteral("データベースを読み書きできませんでした。")},
        {"other", [] () -> bool { throw std::out_of_range("index"); }, false, GuardedApplication::FailureText()},
        {"none", [] { return true; }, true, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiScript::Begin();
        if (!c.said.isEmpty())
            UiScript::AnswerMsgBox(Ui::Answer::Ok);
        bool result = !c.result;
        EXPECT_NO_THROW(result = GuardedApplication::Deliver(c.delivery));
        EXPECT_EQ(result, c.result);
        if (c.said.isEmpty()) {
            EXPECT_TRUE(UiScript::ShownBoxes().empty());
        } else {
            ASSERT_EQ(UiScript::ShownBoxes().size(), 1u);
            EXPECT_EQ(UiScript::LastShown().text, c.said);
        }
    }
}

// The failure passes through Qt's own delivery (a click, the button's signal,
// the handler) before it is caught, as it does in the program's event loop.
TEST_F(FailuresInHandlers, AFailureInAClickHandlerIsCaughtWhereTheClickIsDelivered)
{
    QPushButton button(QStringLiteral("押す"));
    button.resize(80, 30);
    button.show();
    int reached = 0;
    QObject::connect(&button, &QPushButton::clicked, [&reached] {
        ++reached;
        throw dao::DbError(QStringLiteral("No current record."));
    });
    UiScript::Begin();
    UiScript::AnswerMsgBox(Ui::Answer::Ok);
    const bool delivered = GuardedApplication::Deliver([&button] {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(button.mapToGlobal(QPoint(10, 10))),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(button.mapToGlobal(QPoint(10, 10))),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&button, &press);
        return QApplication::sendEvent(&button, &release);
    });
    EXPECT_FALSE(delivered);
    EXPECT_EQ(reached, 1);
    ASSERT_EQ(UiScript::ShownBoxes().size(), 1u);
    EXPECT_EQ(UiScript::LastShown().text, GuardedApplication::DatabaseFailureText());
    // The button goes on working.
    button.setDown(false);
    EXPECT_TRUE(button.isEnabled());
}

}
