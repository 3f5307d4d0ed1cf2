#include "pages/forms/Form_HTML2.h"

#include "pages/StandingsPage.h"
#include "records/forms/Form_Seiseki.h"
#include "shared/SharedState.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>

namespace {

// The standings window's boxes as they stand now (empty while it is not loaded).
struct StandingsBoxes {
    QString season, low, high, range;
};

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
                 .clientWidth = 6600,
                 .clientHeight = 3780})
{
    Captions captions;
    captions.endButton = QStringLiteral("取消・戻る (&B)");
    BuildWriterControls(this, 120, captions, [this] { Cmd_OK_Click(); }, [this] { Cmd_End_Click(); });
    menu_file = AddMenu(QStringLiteral("menu_file"), QStringLiteral("ファイル(&F)"));
    menu_go = AddMenuItem(menu_file, QStringLiteral("menu_go"), QStringLiteral("出力する(&S)"), [this] { Cmd_OK_Click(); });
    menu_cancel = AddMenuItem(menu_file, QStringLiteral("menu_cancel"), QStringLiteral(" やめる　(&X)"),
                              [this] { Cmd_End_Click(); });
    menu_color = AddMenuCommand(QStringLiteral("menu_color"), QStringLiteral("色指定(&C)"), [this] { Cmd_color_Click(); });
}

void Form_HTML2::Form_Load()
{
    const StandingsBoxes boxes = standingsBoxes();
    const auto defaults = StandingsPage::DefaultsFor(SeisekiWhen, boxes.season, boxes.range);
    if (defaults) {
        Txt_jofo[0]->setText(defaults->title);
        Txt_jofo[1]->setText(defaults->heading);
    }
    LoadWriterSettings(defaults ? defaults->fileName : QString());
}

void Form_HTML2::Form_Unload(int&)
{
    SaveWriterSettings();
}

void Form_HTML2::Cmd_OK_Click()
{
    const StandingsBoxes boxes = standingsBoxes();
    StandingsPage::Request request;
    request.mode = SeisekiWhen;
    request.seasonText = boxes.season;
    request.lowText = boxes.low;
    request.highText = boxes.high;
    request.texts = Texts();
    request.now = QDateTime::currentDateTime();
    request.path = Txt_file->text();
    ShowBusy();
    FinishWrite(StandingsPage::WritePage(request), request.path, true, [this] { Unload(); });
}

void Form_HTML2::Cmd_End_Click()
{
    Unload();
}
