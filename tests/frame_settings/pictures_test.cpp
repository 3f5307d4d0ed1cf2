// Pictures of every tab of the settings dialog in the program's font; with
// SKV_GRAB_DIR set they are written there for a look.
#include "frame/forms/SetteiControls.h"
#include "SettingsFixture.h"
#include "WindowPictures.h"

#include <QFont>
#include <QPainter>
#include <QTabBar>
#include <QGroupBox>
#include <QLabel>

namespace {

// Opens the dialog in a fixed font, goes through its tabs one by one, grabs a picture of each and
// measures whether labels, buttons and group titles fit their controls. The font is set before the
// base set-up creates the main window and put back after the base tear-down has destroyed it,
// because it belongs to the whole application.
class SettingsPictures : public SettingsTest {
protected:
    void SetUp() override
    {
        previousFont_ = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
        SettingsTest::SetUp();
    }
    void TearDown() override
    {
        SettingsTest::TearDown();
        QApplication::setFont(previousFont_);
    }
    QFont previousFont_;
};

TEST_F(SettingsPictures, EveryTab)
{
    QImage pin(25, 25, QImage::Format_RGB32);
    pin.fill(QColor(0xE0, 0xE0, 0xE0));
    QPainter p(&pin);
    p.setBrush(Qt::white);
    p.drawEllipse(6, 2, 12, 20);
    p.end();
    // Just two of the three pin pictures are written, so the last checks see both a loaded and a
    // missing one.
    ASSERT_TRUE(pin.save(folder_->file(QStringLiteral("pin1.jpg"))));
    ASSERT_TRUE(pin.save(folder_->file(QStringLiteral("pin2.jpg"))));
    DataOpt4 = 1;
    DataOpt2 = 5;
    Form_Settei& w = open();
    for (int tab = 0; tab < w.SSTab1->count(); ++tab) {
        w.SSTab1->setCurrentIndex(tab);
        const QImage image = GrabWindow(w, QStringLiteral("Form_Settei_%1.png").arg(tab));
        EXPECT_FALSE(image.isNull());
        ExpectControlsInside(w);
        // Every caption fits its control.
        for (QLabel* label : w.SSTab1->widget(tab)->findChildren<QLabel*>()) {
            // A wrapping label may be narrower than its text, so its width proves nothing.
            if (label->wordWrap() || label->text().isEmpty())
                continue;
            EXPECT_LE(label->sizeHint().width(), label->width() + 1) << label->text().toStdString();
        }
        for (QAbstractButton* b : w.SSTab1->widget(tab)->findChildren<QAbstractButton*>())
            EXPECT_LE(b->sizeHint().width(), b->width() + 1) << b->text().toStdString();
        // A title 100 pixels wide needs a box of at least 116.
        for (QGroupBox* g : w.SSTab1->widget(tab)->findChildren<QGroupBox*>())
            EXPECT_LE(g->fontMetrics().horizontalAdvance(g->title()) + 16, g->width()) << g->title().toStdString();
    }
    // The tabs fit their bar without scrolling.
    EXPECT_LE(w.SSTab1->tabBar()->sizeHint().width(), w.SSTab1->width());
    EXPECT_TRUE(w.pct_pin[0]->HasPicture());
    EXPECT_FALSE(w.pct_pin[2]->HasPicture());
}

}
