#pragma once
// The evaluation window on a temporary program folder: the delivered database
// with four players, a bare main window, a night handed over by score entry
// (its cards filled directly), the entry windows loaded and hidden as the
// hand-off leaves them, and a script for the user-interface services.
#include "../evaluation/NightCards.h"
#include "EmptyNight.h"
#include "entry/forms/Form_Player.h"
#include "entry/forms/form_main.h"
#include "evaluation/forms/Form_Data.h"
#include "evaluation/forms/Form_NormalDATA.h"
#include "evaluation/forms/Form_QZB.h"
#include "frame/forms/Form_Start.h"
#include "frame/forms/Form_Wait.h"
#include "platform/db/Database.h"
#include "platform/gui/MdiFrame.h"
#include "platform/gui/UiScript.h"
#include "TempProgramFolder.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QMdiSubWindow>

#include <memory>

class EvaluationWindow : public testing::Test {
protected:
    void SetUp() override
    {
        previousFont_ = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
        StartEmptyNight();
        folder_ = std::make_unique<TempProgramFolder>(true);
        db()->ExecuteScript(QStringLiteral("INSERT INTO 選手 (選手ID, 選手名) VALUES "
                                           "(1, '佐藤'), (2, '鈴木'), (3, '高橋'), (4, '田中');"));
        MdiFrame::Ensure().resize(1400, 900);
        MdiFrame::Current()->show();
        SiaiID = 12;
        SeasonID = 2;
        SiaiNo = 5;
        KaijoID = 1;
        SiaiYear = 2031;
        SiaiMonth = 7;
        SiaiDay = 9;
        SrsMax = 1;
        SrsMin = 1;
        SiaiMax = 3;
        SiaiMin = 1;
        handOff(threePlayers());
        // The launcher, loaded at start-up and hidden by the set-up, and the
        // entry windows, hidden by the hand-off.
        Form_Start::instance().Hide();
        Form_Player::instance().Hide();
        form_main::instance().Hide();
    }
    void TearDown() override
    {
        MdiFrame::DestroyCurrent();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::setFont(previousFont_);
        ResetSharedState();
    }

    static std::shared_ptr<dao::Database> db() { return dao::Database::Open(QStringLiteral("skorvik.mdb")); }
    static int rowsOf(const QString& sql)
    {
        return db()->OpenRecordset(sql, dao::RecordsetType::Snapshot)->RecordCount();
    }

    // 佐藤 (handicap 10), 鈴木 and 高橋, two games each; 高橋 bowled only the second.
    static NightCards::Night threePlayers()
    {
        using namespace NightCards;
        return MakeNight({
            {Card("佐藤", 1, "X.X.9/9-9-9-9-9-9-9-", 10), Card("佐藤", 1, "9/9/9/9/9/9/9/9/9/9-", 10)},
            {Card("鈴木", 2, "9-9-9-9-9-9-9-9-9-9-"), Card("鈴木", 2, "X.X.X.X.9/9-9-9-9-9-")},
            {NotBowled("高橋", 3), Card("高橋", 3, "7/8-9-X.9/9-X.8/X.XXX")},
        });
    }

    // What the hand-off leaves in shared state.
    static void handOff(const NightCards::Night& night)
    {
        ScoreCards = night.cards;
        PlayersInGame = night.playersInGame;
        GameCount = uint8_t(night.games);
    }

    static bool shown(ChildWindow* w) { return w && w->SubWindow()->isVisible(); }

    // The texts of the boxes shown since the last call.
    QStringList shownTexts()
    {
        QStringList texts;
        const auto& boxes = UiScript::ShownBoxes();
        for (std::size_t i = seen_; i < boxes.size(); ++i)
            texts << boxes[i].text;
        seen_ = boxes.size();
        return texts;
    }

    std::unique_ptr<TempProgramFolder> folder_;
    UiScript::Session script_;
    QFont previousFont_;
    std::size_t seen_ = 0;
};
