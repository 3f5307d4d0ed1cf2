// The launcher, the greeting and the version window as the user sees them
// inside the main window: every caption fits its control, and a picture of
// each is left in the build folder to look at.
#include "LauncherFixture.h"

#include "frame/forms/Form_Aisatsu.h"
#include "frame/forms/Form_version.h"
#include "platform/db/Database.h"

#include <QAbstractButton>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMdiSubWindow>

namespace {

// A caption without its access-key marker, as it is drawn.
QString drawn(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Every label and button of the window shows its whole text.
void expectTextsFit(const ChildWindow& window)
{
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const QFontMetrics metrics(label->font());
        const QRect needed = label->wordWrap()
                                 ? metrics.boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text())
                                 : metrics.boundingRect(label->text());
        EXPECT_LE(needed.width(), label->contentsRect().width()) << label->objectName().toStdString();
        EXPECT_LE(needed.height(), label->contentsRect().height()) << label->objectName().toStdString();
        EXPECT_TRUE(window.rect().contains(label->geometry())) << label->objectName().toStdString();
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!window.rect().intersects(button->geometry()))
            continue; // not meant to be seen
        const QFontMetrics metrics(button->font());
        EXPECT_LT(metrics.horizontalAdvance(drawn(button->text())) + 8, button->width())
            << button->objectName().toStdString();
        EXPECT_TRUE(window.rect().contains(button->geometry())) << button->objectName().toStdString();
    }
}

class Pictures : public ProgramFixture {};

TEST_F(Pictures, LauncherGreetingAndVersionWindowInTheMainWindow)
{
    // A database with a few stored nights, so that the counter shows them.
    QFile club(QStringLiteral(SKV_FIXTURE_DIR "/db/club_nights.sql"));
    ASSERT_TRUE(club.open(QIODevice::ReadOnly));
    dao::Database::Open(QStringLiteral("skorvik.mdb"))->ExecuteScript(QString::fromUtf8(club.readAll()));

    Form_menu& menu = start();
    EXPECT_EQ(launcher().Lbl_all_data->text(), QStringLiteral("14"));
    menu.resize(Twips::ToPixelsX(12300), Twips::ToPixelsY(7800));
    QApplication::processEvents();
    expectTextsFit(launcher());
    QImage picture = menu.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    picture.save(QStringLiteral(SKV_PROGRAM_DIR "/../launcher.png"));

    Form_Aisatsu& greeting = Form_Aisatsu::instance();
    greeting.Move(5900, 300);
    greeting.Show();
    QApplication::processEvents();
    expectTextsFit(greeting);
    picture = menu.grab().toImage();
    picture.save(QStringLiteral(SKV_PROGRAM_DIR "/../greeting.png"));

    Form_version& version = Form_version::instance();
    version.Move(900, 3700);
    version.Show();
    QApplication::processEvents();
    expectTextsFit(version);
    picture = menu.grab().toImage();
    picture.save(QStringLiteral(SKV_PROGRAM_DIR "/../version.png"));

    // The windows' title bars hold their captions.
    for (ChildWindow* w : std::initializer_list<ChildWindow*>{&launcher(), &greeting, &version}) {
        const QFontMetrics metrics(w->SubWindow()->font());
        EXPECT_LT(metrics.horizontalAdvance(w->Caption()), w->SubWindow()->width() - 60) << w->objectName().toStdString();
    }
}

} // namespace
