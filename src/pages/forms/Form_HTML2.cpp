/*
 * Writes the standings page for the range chosen in the standings window. The range mode comes
 * from the shared SeisekiWhen and the texts from that window's boxes, both read at load for the
 * default texts and again at OK for the request. StandingsPage does the reading and writing, while
 * the shared page controls supply the texts and path and judge the outcome.
 */
#include "pages/forms/Form_HTML2.h"

#include "frame/forms/Form_Wait.h"
#include "pages/StandingsPage.h"
#include "records/forms/Form_Seiseki.h"
#include "shared/SharedState.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The standings window's boxes as they stand now (empty while it is not loaded).
struct StandingsBoxes {
    QString season, low, high, range;
};

// Asks only for an instance that is already loaded, so reading the boxes does not itself bring up
// the standings window. Callers must cope with four empty texts.
StandingsBoxes standingsBoxes()
{
    StandingsBoxes b;
    if (Form_Seiseki* s = Form_Seiseki::loadedInstance()) {
        b.season = s->Txt_srs[0]->text();
        b.low = s->Txt_Siai[0]->text();
        b.high = s->Txt_Siai[1]->text();
        b.range = s->Lbl_info->text();
    }
    return b;
}

} // namespace

Form_HTML2::Form_HTML2()
    : ChildForm({.name = QStringLiteral("Form_HTML2"),
                 .caption = QStringLiteral("HTML形式でシーズン成績を出力します。"),
                 .positionPrefix = QStringLiteral("html2"),
                 .clientWidth = 7200,
                 .clientHeight = 3840})
{
    page.Build(this, 120, 3300, [this] { Cmd_OK_Click(); }, [this] { Cmd_End_Click(); });
    page.Cmd_End->setText(QStringLiteral("取消・戻る (&B)"));
    menu_file = AddMenu(QStringLiteral("menu_file"), QStringLiteral("ファイル(&F)"));
    menu_go = AddMenuItem(menu_file, QStringLiteral("menu_go"), QStringLiteral("出力する(&S)"), [this] { Cmd_OK_Click(); });
    menu_cancel = AddMenuItem(menu_file, QStringLiteral("menu_cancel"), QStringLiteral(" やめる　(&X)"),
                              [this] { Cmd_End_Click(); });
    menu_color = AddMenuCommand(QStringLiteral("menu_color"), QStringLiteral("色指定(&C)"), [] { Pages::PageWriterControls::Cmd_color_Click(); });
}

void Form_HTML2::Form_Load()
{
    const StandingsBoxes boxes = standingsBoxes();
    const auto defaults = StandingsPage::DefaultsFor(SeisekiWhen, boxes.season, boxes.range);
    // Load runs first in either case; the title and heading, or the clearing of the file name,
    // follow it so that they are what remains.
    page.Load(defaults ? defaults->fileName : QString());
    if (defaults) {
        page.Txt_jofo0->setText(defaults->title);
        page.Txt_jofo1->setText(defaults->heading);
    } else {
        // A mode without standings offers no page.
        page.Txt_file->clear();
    }
}

void Form_HTML2::Form_Unload(int&)
{
    page.Save();
}

void Form_HTML2::Cmd_OK_Click()
{
    // Read anew at the click, so the rows follow the range as it stands now, not as it was when
    // this window loaded.
    const StandingsBoxes boxes = standingsBoxes();
    StandingsPage::Request request;
    request.mode = SeisekiWhen;
    request.seasonText = boxes.season;
    request.lowText = boxes.low;
    request.highText = boxes.high;
    request.texts = page.Texts();
    request.now = QDateTime::currentDateTime();
    request.path = page.Path();
    Form_Wait::instance().Show();
    const Pages::Outcome outcome = StandingsPage::WritePage(request);
    // Taken down before Finish, so that the wait window is gone when a message appears. On a
    // failure this window keeps its texts for another try.
    Form_Wait::unload();
    if (page.Finish(outcome, request.path))
        Unload();
}

void Form_HTML2::Cmd_End_Click()
{
    Unload();
}
