// The handicap registry as the user fills it in: the three values typed under
// the marks with Tab between the cells, then "入力完了". Only the handicap row
// is written; a season or player that does not exist is refused.
#include "../registry/RegistryFixture.h"

#include "entry/forms/form_HDCP.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"

#include <QPushButton>
#include <QTest>

namespace {

class HandicapRegistryKeys : public RegistryTest {
protected:
    static form_HDCP& w() { return form_HDCP::instance(); }
    static DataGrid* grid() { return w().DBG_hdcp; }
    static QString table(const QString& sql) { return values(sql).join(QLatin1Char(' ')); }
    static QStringList values(const QString& sql)
    {
        auto rs = db()->OpenRecordset(sql, dao::RecordsetType::Snapshot);
        QStringList rows;
        if (rs->RecordCount() > 0)
            for (rs->MoveFirst(); !rs->AtEOF(); rs->MoveNext()) {
                QStringList cells;
                for (int i = 0; i < rs->FieldCount(); ++i)
                    cells << rs->Field(i).toString();
                rows << cells.join(QLatin1Char('|'));
            }
        return rows;
    }
    // Types into the new-row line from the S_ID cell on, Tab after each cell,
    // passing over the period and the name as the user does.
    static void typeNewRow(const QString& season, const QString& player, const QString& handicap)
    {
        MdiFrame::Current()->activateWindow();
        QApplication::processEvents();
        const int line = grid()->AppendLine();
        grid()->setFocus();
        grid()->setCurrentIndex(grid()->model()->index(line, 2));
        for (const QString& text : {season, QString(), player, QString(), handicap}) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : grid();
            if (!text.isEmpty())
                QTest::keyClicks(target, text);
            target = QApplication::focusWidget() ? QApplication::focusWidget() : grid();
            QTest::keyClick(target, Qt::Key_Tab);
        }
    }
};

TEST_F(HandicapRegistryKeys, OnlyTheHandicapRowIsWrittenAndUnknownSeasonsOrPlayersAreRefused)
{
    const QString seasons = table(QStringLiteral("SELECT * FROM シーズン ORDER BY シーズンID"));
    const QString players = table(QStringLiteral("SELECT * FROM 選手 ORDER BY 選手ID"));
    struct Case {
        const char* season;
        const char* player;
        bool stored;
    };
    const Case cases[] = {
        {"2", "3", true},   // both exist
        {"1", "5", true},
        {"7", "3", false},  // no season 7
        {"2", "99", false}, // no player 99
        {"9", "98", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.season) + "/" + c.player);
        const QStringList before = values(QStringLiteral("SELECT 選手ID, シーズンID, ハンデ FROM ハンデ ORDER BY ID"));
        w().Show();
        w().Cmd_Add[0]->click();
        // A refused row is said when Tab leaves it and again at finishing.
        UiScript::SetUnscriptedHandler([](const QString&) {});
        const size_t shown = UiScript::ShownBoxes().size();
        typeNewRow(QString::fromLatin1(c.season), QString::fromLatin1(c.player), QStringLiteral("15"));
        w().Cmd_Add[2]->click();
        QStringList said;
        for (size_t i = shown; i < UiScript::ShownBoxes().size(); ++i)
            said << UiScript::ShownBoxes()[i].text;
        const QStringList after = values(QStringLiteral("SELECT 選手ID, シーズンID, ハンデ FROM ハンデ ORDER BY ID"));
        if (c.stored) {
            EXPECT_EQ(said, QStringList());
            ASSERT_EQ(after.size(), before.size() + 1);
            EXPECT_EQ(after.last(), QStringLiteral("%1|%2|15").arg(c.player, c.season));
            EXPECT_FALSE(w().Cmd_Add[2]->isVisibleTo(&w()));
        } else {
            ASSERT_FALSE(said.isEmpty());
            EXPECT_EQ(said.filter(QStringLiteral("入力した選手IDに誤りがあります")).size(), said.size()) << said.join(QStringLiteral(" / ")).toStdString();
            EXPECT_EQ(after, before);
            EXPECT_TRUE(w().Cmd_Add[2]->isVisibleTo(&w())); // still adding: the row can be mended
            // Dropped with Esc, the window is left as it opened.
            QTest::keyClick(grid(), Qt::Key_Escape);
            w().Cmd_Add[2]->click();
        }
        UiScript::SetUnscriptedHandler(nullptr);
        EXPECT_EQ(table(QStringLiteral("SELECT * FROM シーズン ORDER BY シーズンID")), seasons);
        EXPECT_EQ(table(QStringLiteral("SELECT * FROM 選手 ORDER BY 選手ID")), players);
        w().cmd_back->click();
        EXPECT_FALSE(form_HDCP::isLoaded());
    }
}

}
