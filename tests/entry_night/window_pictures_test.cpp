// Pictures of the set-up and lineup windows as the user sees them, in the
// program's font. Every control lies inside its window; with SKV_GRAB_DIR set
// the pictures are written there as PNG files for a look.
#include "entry/forms/Form_Player.h"
#include "entry/forms/Form_Siai.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"
#include "NightFixture.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPixmap>

namespace {

class WindowPictures : public NightTest {
protected:
    void SetUp() override
    {
        previousFont_ = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
        NightTest::SetUp();
    }
    void TearDown() override
    {
        NightTest::TearDown();
        QApplication::setFont(previousFont_);
    }

    // Grabs the window with its frame; written out when asked for.
    static QImage grab(ChildWindow& window, const QString& name)
    {
        QApplication::processEvents();
        const QImage image = window.SubWindow()->grab().toImage();
        const QByteArray dir = qgetenv("SKV_GRAB_DIR");
        if (!dir.isEmpty())
            image.save(QDir(QString::fromLocal8Bit(dir)).filePath(name));
        return image;
    }

    // Every visible control of the window lies within its client area.
    static void expectControlsInside(QWidget& window)
    {
        const QRect area = window.rect();
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisibleTo(&window))
                continue;
            EXPECT_TRUE(area.contains(child->geometry())) << child->objectName().toStdString();
        }
    }

    QFont previousFont_;
};

TEST_F(WindowPictures, NightSetupAfterTheNewMatchCommand)
{
    Form_Siai& w = Form_Siai::instance();
    w.Show();
    EXPECT_FALSE(grab(w, QStringLiteral("Form_Siai_open.png")).isNull());
    w.Cmd_New_Click();
    w.Cmd_Add_Click(1);
    w.Txt_ADD[1]->setText(QStringLiteral("駅前ボウル"));
    const QImage image = grab(w, QStringLiteral("Form_Siai.png"));
    EXPECT_FALSE(image.isNull());
    expectControlsInside(w);
}

TEST_F(WindowPictures, LineupWithSeveralPlayersAndItsEntryPanel)
{
    SeasonID = 1;
    MaxGame = 3;
    NightIdentity::AllocateNight();
    Form_Player& w = Form_Player::instance();
    w.Show();
    for (int row : {1, 2, 3, 4}) { // 佐藤, 鈴木, 高橋, O'Brien
        ASSERT_TRUE(w.DBG_Sensyu->ClickLine(row));
        if (row == 4)
            UiScript::AnswerMsgBox(Ui::Answer::Ok); // O'Brien has no handicap for season 1
        w.Pct_ADD_Click();
        if (row == 4)
            w.Cmd_OK_Click(1);
    }
    const QImage lineup = grab(w, QStringLiteral("Form_Player.png"));
    EXPECT_FALSE(lineup.isNull());

    w.Cmd_newPlayer_Click();
    w.Txt_NAME->setText(QStringLiteral("山田 太郎"));
    const QImage entry = grab(w, QStringLiteral("Form_Player_entry.png"));
    EXPECT_GT(entry.height(), lineup.height());
    expectControlsInside(w);
    w.Cmd_OK_Click(2);
}

}
