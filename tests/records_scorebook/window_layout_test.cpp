// The score book's size and layout: the remembered size and pin switch, the
// smallest size, the list's height in whole rows, the list over the pin
// diagrams when they are switched off; and a picture of the window.
#include "frame/forms/Form_Wait.h"
#include "platform/settings/SettingsStore.h"
#include "ScoreBookWindow.h"

#include <QDir>
#include <QImage>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QStyle>

#include <cmath>

class ScoreBookLayout : public ScoreBookWindow {
protected:
    static double gridTop() { return Twips::FromPixelsY(w().DBG_Score->y()); }
    static int gridHeightFor(double height, double base)
    {
        return Twips::ToPixelsY(std::floor((height - base) / 195.0236) * 195.0236 + 30);
    }
};

TEST_F(ScoreBookLayout, DefaultSizeAndGridInWholeRows)
{
    open();
    EXPECT_FLOAT_EQ(w().Width(), 9400);
    EXPECT_FLOAT_EQ(w().Height(), 5880);
    EXPECT_TRUE(w().chk_pin->isChecked());
    EXPECT_NEAR(gridTop(), 2880, 15);
    EXPECT_EQ(w().DBG_Score->height(), gridHeightFor(5880, 3200));
    EXPECT_EQ(w().DBG_Score->width(), Twips::ToPixelsX(9400 - 150));
    EXPECT_EQ(w().Cmd_OK[2]->x(), Twips::ToPixelsX(9400 - 2330));
    EXPECT_TRUE(shown(w().Pct_flame->Box(11)));

    // Off: the list moves up over the diagrams and gains their rows.
    w().chk_pin->click();
    EXPECT_NEAR(gridTop(), 2000, 15);
    EXPECT_EQ(w().DBG_Score->height(), gridHeightFor(5880, 2320));
    EXPECT_FALSE(shown(w().Pct_flame->Box(0)));
    EXPECT_FALSE(shown(w().Label3));
    w().chk_pin->click();
    EXPECT_NEAR(gridTop(), 2880, 15);
}

TEST_F(ScoreBookLayout, NarrowOrLowWindowsSnapBack)
{
    open();
    w().SetWidth(8000);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(w().Width(), 9400);
    w().SetHeight(1500);
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(w().Height(), 2300);
    // Wider: the list and the close button follow the width.
    w().SetWidth(12000);
    w().SetHeight(8000);
    QApplication::processEvents();
    EXPECT_EQ(w().DBG_Score->width(), Twips::ToPixelsX(12000 - 150));
    EXPECT_EQ(w().Cmd_OK[2]->x(), Twips::ToPixelsX(12000 - 2330));
    EXPECT_EQ(w().DBG_Score->height(), gridHeightFor(8000, 3200));
}

TEST_F(ScoreBookLayout, SizeAndPinSwitchAreRemembered)
{
    SettingsStore::SaveSetting("form", "score_Left", "10");
    SettingsStore::SaveSetting("form", "score_Top", "300");
    SettingsStore::SaveSetting("form", "score_width", "10500");
    SettingsStore::SaveSetting("form", "score_height", "7000");
    SettingsStore::SaveSetting("form", "score_pin", "0");
    open();
    EXPECT_FLOAT_EQ(w().Left(), 25);
    EXPECT_FLOAT_EQ(w().Top(), 300);
    EXPECT_FLOAT_EQ(w().Width(), 10500);
    EXPECT_FLOAT_EQ(w().Height(), 7000);
    EXPECT_FALSE(w().chk_pin->isChecked());
    EXPECT_NEAR(gridTop(), 2000, 15);
    EXPECT_EQ(w().DBG_Score->height(), gridHeightFor(7000, 2320));

    // Leaving the window writes them back.
    w().chk_pin->click();
    w().Move(600, 700);
    w().SetHeight(6000);
    Form_Wait::instance().Show();
    QApplication::processEvents();
    EXPECT_EQ(SettingsStore::GetSetting("Form", "score_width", ""), "10500");
    EXPECT_EQ(SettingsStore::GetSetting("Form", "score_height", ""), "6000");
    EXPECT_EQ(SettingsStore::GetSetting("Form", "score_left", ""), "600");
    EXPECT_EQ(SettingsStore::GetSetting("Form", "score_top", ""), "700");
    EXPECT_EQ(SettingsStore::GetSetting("Form", "score_pin", ""), "1");
}

TEST_F(ScoreBookLayout, PictureWithAGameAndItsPins)
{
    // Default pin colours, and game 4 with split, spare, miss and a strike-filled tenth.
    Pin1Color = 0xFFFFFF;
    Pin2Color = 0x10DDFF;
    Pin3Color = 0x8090FF;
    db()->ExecuteScript(QStringLiteral(
        "UPDATE フレーム SET Flms31 = 8, pin31 = 576, Flms32 = 19, pin32 = 576, Flms41 = 9, pin41 = 8, "
        "Flms42 = 20, pin42 = 0, Flms51 = 10, pin51 = 0, Flms01 = 10, pin01 = 0, Flms02 = 10, pin02 = 0, "
        "Flms03 = 9, pin03 = 64 WHERE ID = 4;"
        "UPDATE マーク SET M31 = '8s', M32 = '－', M41 = '9', M42 = '／', M51 = '＊', M01 = '＊', M02 = '＊', "
        "M03 = '9' WHERE ID = 4;"));
    open();
    choosePlayer(1);
    w().Chk_Prn->click(); // every output button shows
    list();
    ASSERT_TRUE(w().DBG_Score->ClickLine(1));
    ASSERT_EQ(currentId(), "4");
    QApplication::processEvents();
    const QImage image = w().SubWindow()->grab().toImage();
    const QByteArray dir = qgetenv("SKV_GRAB_DIR");
    if (!dir.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("score_book.png")));
    EXPECT_FALSE(image.isNull());
    // Every visible control lies inside the window's client area.
    const QRect area = w().rect();
    for (QWidget* child : w().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(&w()))
            EXPECT_TRUE(area.contains(child->geometry())) << child->objectName().toStdString();
}

TEST_F(ScoreBookLayout, EveryColumnShowsItsTextsWhole)
{
    // The widest texts a night gives each column: a name of five full-width
    // characters, a placing of two full-width characters and two blanks or of
    // three places and a blank, two-digit points, three-digit scores, a split
    // mark of two characters, a long venue name.
    db()->ExecuteScript(QStringLiteral(
        "UPDATE 選手 SET 選手名 = '長谷川小次' WHERE 選手ID = 1;"
        "UPDATE 会場 SET 会場名 = 'スターレーン' WHERE 会場ID = 1;"
        "UPDATE データ項目 SET 入賞 = '１着  ', 優Ｐ = 27, S10 = 289, 競技点 = 312 WHERE ID = 1;"
        "UPDATE データ項目 SET 入賞 = '10着 ', 優Ｐ = 0, S10 = 300, 競技点 = 300 WHERE ID = 4;"
        "UPDATE マーク SET M11 = '8s', M12 = '／', M21 = 'Ｇ', M22 = '－', M31 = 'Ｆ', M32 = '9', "
        "S1 = 100, S9 = 289 WHERE ID = 1;"));
    open();
    choosePlayer(1);
    list();
    ASSERT_EQ(gridIds(), QStringList({"1", "4", "7", "10", "12"}));
    DataGrid* grid = w().DBG_Score;
    const QFontMetrics metrics(grid->font());
    // A cell gives a grid line and a margin on either side of its text, and
    // cuts a text that does not fit into "…".
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    const int line = grid->showGrid() ? 1 : 0;
    auto whole = [&](const QString& text, int width) {
        return metrics.elidedText(text, Qt::ElideRight, width - line - margins) == text;
    };
    for (int c = 0; c < grid->ColumnCount(); ++c) {
        EXPECT_TRUE(whole(grid->ColumnCaption(c), grid->columnWidth(c))) << "caption of column " << c;
        for (int row = 0; row < grid->LineCount(); ++row)
            EXPECT_TRUE(whole(grid->CellText(row, c), grid->columnWidth(c)))
                << "column " << c << " \"" << grid->CellText(row, c).toStdString() << "\"";
    }
}

TEST_F(ScoreBookLayout, PictureOfTheMatchChoosers)
{
    open();
    for (int choice : {1, 2}) {
        SCOPED_TRACE(choice);
        w().Opt_Siai[choice]->click();
        QApplication::processEvents();
        const QByteArray dir = qgetenv("SKV_GRAB_DIR");
        if (!dir.isEmpty())
            w().SubWindow()->grab().save(
                QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("score_book_choice%1.png").arg(choice)));
        // The shown controls of the match chooser lie inside its frame, each
        // clear of the others, and their texts show whole.
        QList<QWidget*> parts;
        for (QWidget* child : w().Frame2->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisibleTo(w().Frame2))
                parts << child;
        for (QWidget* part : parts) {
            EXPECT_TRUE(w().Frame2->rect().contains(part->geometry())) << part->objectName().toStdString();
            for (QWidget* other : parts)
                if (other != part)
                    EXPECT_FALSE(part->geometry().intersects(other->geometry()))
                        << part->objectName().toStdString() << " " << other->objectName().toStdString();
            if (auto* label = qobject_cast<QLabel*>(part))
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                    << label->objectName().toStdString() << " " << label->text().toStdString();
        }
    }
}
