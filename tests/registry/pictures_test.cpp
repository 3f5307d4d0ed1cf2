// Pictures of the three registry windows on the club fixture, in the
// program's font; with SKV_GRAB_DIR set they are written there for a look.
#include "entry/forms/Form_NewPlayer.h"
#include "entry/forms/form_HDCP.h"
#include "entry/forms/form_srs.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "RegistryFixture.h"
#include "WindowPictures.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace {

// Text widths depend on the font, so the fixture sets one for the whole application and puts the
// former one back afterwards.
class RegistryPictures : public RegistryTest {
protected:
    void SetUp() override
    {
        previousFont_ = QApplication::font();
        // Set before the base setup and before any window is built, so that every window measured
        // here is laid out with this font.
        QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
        RegistryTest::SetUp();
    }
    void TearDown() override
    {
        RegistryTest::TearDown();
        QApplication::setFont(previousFont_);
    }
    // Every column caption and cell text shows whole.
    static void expectGridTextsFit(DataGrid* grid)
    {
        const QFontMetrics fm(grid->font());
        for (int c = 0; c < grid->ColumnCount(); ++c) {
            // The allowance is 8 pixels for a caption and 6 for a cell: a caption 50 pixels wide
            // needs a column of at least 58.
            EXPECT_LE(fm.horizontalAdvance(grid->ColumnCaption(c)) + 8, grid->columnWidth(c))
                << grid->ColumnCaption(c).toStdString();
            for (int line = 0; line < grid->LineCount(); ++line)
                EXPECT_LE(fm.horizontalAdvance(grid->CellText(line, c)) + 6, grid->columnWidth(c))
                    << grid->CellText(line, c).toStdString();
        }
    }
    // The application font is shared by the whole process, so it has to be restored for the tests
    // that run later.
    QFont previousFont_;
};

TEST_F(RegistryPictures, HandicapRegistryBrowsingAndAdding)
{
    form_HDCP& w = form_HDCP::instance();
    w.Show();
    EXPECT_FALSE(GrabWindow(w, QStringLiteral("form_HDCP.png")).isNull());
    ExpectControlsInside(w);
    expectGridTextsFit(w.DBG_hdcp);
    // Labels that wrap are left out, since a text broken over several lines may be wider than its
    // label. One pixel of rounding is allowed.
    for (QLabel* label : w.findChildren<QLabel*>())
        if (!label->wordWrap())
            EXPECT_LE(label->sizeHint().width(), label->width() + 1) << label->text().toStdString();
    w.Cmd_Add[0]->click();
    // Typing into the append line leaves a half-entered record, which is the state the second
    // picture is meant to show.
    ASSERT_TRUE(w.DBG_hdcp->TypeIntoCell(w.DBG_hdcp->AppendLine(), 2, QStringLiteral("2")));
    EXPECT_FALSE(GrabWindow(w, QStringLiteral("form_HDCP_adding.png")).isNull());
    ExpectControlsInside(w);
    // Drops the unsaved record, so that no edit is pending when the fixture is torn down.
    w.DBG_hdcp->DataSource()->CancelUpdate();
}

TEST_F(RegistryPictures, SeasonAndPlayerRegistries)
{
    // Long values go in before the player window is built, so the fit check below meets wide cells
    // and not just short ones.
    db()->Execute(QStringLiteral("UPDATE 選手 SET 誕生日 = '1970/12/31', アドレス = '東京都千代田区丸の内1-1-1', "
                                 "本名 = '佐藤 一郎' WHERE 選手ID = 1"));
    form_srs& seasons = form_srs::instance();
    seasons.Show();
    EXPECT_FALSE(GrabWindow(seasons, QStringLiteral("form_srs.png")).isNull());
    ExpectControlsInside(seasons);
    expectGridTextsFit(seasons.DBG_srs);

    Form_NewPlayer& players = Form_NewPlayer::instance();
    players.Show();
    EXPECT_FALSE(GrabWindow(players, QStringLiteral("Form_NewPlayer.png")).isNull());
    ExpectControlsInside(players);
    expectGridTextsFit(players.DBG_Sensyu);
}

}
