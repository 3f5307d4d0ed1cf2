#pragma once
// The two windows of a night opened on the club fixture of NightFixture.h:
// the night set-up as the launcher opens it, and the lineup of season 1
// (list row n is player n; players 1, 2 and 3 have season-1 handicaps 10, 20
// and 0), with the steps a user takes in them.
#include "entry/Lineup.h"
#include "entry/forms/Form_Player.h"
#include "entry/forms/Form_Siai.h"
#include "entry/forms/NightSetupOpener.h"
#include "frame/forms/Form_Start.h"
#include "platform/gui/data/DataGrid.h"
#include "platform/gui/data/PlainGrid.h"
#include "NightFixture.h"

#include <QLineEdit>
#include <QPushButton>

// The set-up opens with the launcher hidden, as the launcher's command leaves it.
class NightSetupTest : public NightTest {
protected:
    void SetUp() override
    {
        NightTest::SetUp();
        Form_Start::instance().Hide();
        OpenNightSetup();
        QApplication::processEvents();
    }
    static Form_Siai& w() { return Form_Siai::instance(); }
    static QString box(int i) { return w().Txt_Siai[i]->text(); }
};

class LineupTest : public NightTest {
protected:
    void SetUp() override
    {
        NightTest::SetUp();
        SeasonID = 1;
        NightIdentity::AllocateNight();
        w().Show();
        QApplication::processEvents();
    }
    static Form_Player& w() { return Form_Player::instance(); }
    static void select(int listRow) { ASSERT_TRUE(w().DBG_Sensyu->ClickLine(listRow)); }
    static void click(int row, int col) { w().Grd_LN->ClickCell(row, col); }
    static void place(int listRow)
    {
        select(listRow);
        w().Pct_ADD_Click();
    }
    // Makes a cell current without clicking it.
    static void setCell(int row, int col)
    {
        w().Grd_LN->SetRow(row);
        w().Grd_LN->SetCol(col);
    }
    static Lineup::Cell cell() { return {w().Grd_LN->Row(), w().Grd_LN->Col()}; }
    static QString text(int row, int col) { return w().Grd_LN->TextMatrix(row, col); }
    // While the entry panel is open nothing can be placed, cleared or selected.
    static bool locked()
    {
        return !w().DBG_Sensyu->isEnabled() && !w().Pct_ADD->isEnabled() && !w().Pct_can->isEnabled()
               && !w().Grd_LN->isEnabled() && !w().Cmd_InpMARK->isEnabled() && !w().Cmd_newPlayer->isEnabled();
    }
};
