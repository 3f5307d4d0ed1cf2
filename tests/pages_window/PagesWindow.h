#pragma once
// The page writers opened from the score book over the history of
// score_pages.sql, in a bare main window with a script for the user-interface
// services. The score book's selection is set in its controls as its choosers
// set them.
#include "../pages/PagesFixture.h"

#include "frame/forms/WindowOpeners.h"
#include "platform/gui/MdiFrame.h"
#include "platform/gui/UiScript.h"
#include "records/forms/Form_Score.h"
#include "WindowPictures.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

class PagesWindow : public PagesHistory {
protected:
    void SetUp() override
    {
        QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
        PagesHistory::SetUp();
        MdiFrame::Ensure().resize(1400, 900);
        MdiFrame::Current()->show();
        ASSERT_TRUE(WindowOpeners::OpenScoreBook());
        QApplication::processEvents();
    }
    void TearDown() override
    {
        MdiFrame::DestroyCurrent();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PagesHistory::TearDown();
    }

    // The score book's selection: player "0" everybody; match choice 0 all,
    // 1 the season `id`, 2 the match `id` with its season and number captions.
    static void select(const QString& player, const QString& name, int choice, const QString& id,
                       const QString& caption = QString(), const QString& season = QString(),
                       const QString& number = QString())
    {
        Form_Score& book = Form_Score::instance();
        book.Opt_score[player == QLatin1String("0") ? 0 : 1]->setChecked(true);
        book.Txt_Sensyu->setText(player);
        book.txt_sen_name->setText(name);
        book.Opt_Siai[choice]->setChecked(true);
        if (choice == 1) {
            book.Txt_Siai[0]->setText(id);
            book.Lbl_Siai[0]->setText(caption);
        } else if (choice == 2) {
            book.Txt_Siai[1]->setText(id);
            book.Lbl_Siai[1]->setText(caption);
            book.Lbl_Siai[2]->setText(season);
            book.Lbl_Siai[3]->setText(number);
        }
    }

    // The file without its second line, which holds the time it was written.
    static QByteArray withoutDateLine(const QByteArray& bytes)
    {
        QList<QByteArray> lines = bytes.split('\n');
        if (lines.size() > 1)
            lines.removeAt(1);
        return lines.join('\n');
    }

    UiScript::Session script_;
};
