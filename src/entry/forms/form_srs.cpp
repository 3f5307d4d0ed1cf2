/*
 * Binds one table to an editable grid and turns database failures into messages. The constructor
 * only names the table and connects the controls; the rows are read when the form loads. The
 * button and the menu command both end in Unload, and the closing can still be vetoed while the
 * edited row is being stored.
 */
#include "entry/forms/form_srs.h"

#include "platform/db/DbError.h"
#include "platform/gui/UserInterface.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/RefusalText.h"
#include "platform/gui/data/DataGrid.h"

#include <QPushButton>

form_srs::form_srs()
    : ChildForm({.name = QStringLiteral("form_srs"),
                 .caption = QStringLiteral("シーズンの設定"),
                 .positionPrefix = QStringLiteral("srs"),
                 .clientWidth = 5520,
                 .clientHeight = 3840})
{
    data_srs = new DataControl(this, QStringLiteral("data_srs"));
    data_srs->SetRecordSource(QStringLiteral("シーズン"));

    DBG_srs = AddControl<DataGrid>(QStringLiteral("DBG_srs"));
    DBG_srs->SetDataSource(data_srs);
    DBG_srs->AddColumn(QStringLiteral("シーズンID"), QStringLiteral("シーズンID"), 1080);
    DBG_srs->AddColumn(QStringLiteral("シーズン時期"), QStringLiteral("シーズン時期"), 1560);
    DBG_srs->AddColumn(QStringLiteral("シーズン名"), QStringLiteral("シーズン名"), 2040);
    DBG_srs->SetAllowUpdate(true);
    DBG_srs->SetAllowAddNew(true);
    DBG_srs->SetAllowDelete(true);
    Twips::Place(DBG_srs, 120, 120, 5280, 2940);

    cmd_back = AddControl<QPushButton>(QStringLiteral("cmd_back"));
    cmd_back->setText(QStringLiteral("戻　る"));
    // The right edge, 3960 + 1440 = 5400, lines up with the grid's, 120 + 5280, leaving 120 of the
    // client width 5520.
    Twips::Place(cmd_back, 3960, 3210, 1440, 495);
    QObject::connect(cmd_back, &QPushButton::clicked, this, [this] { cmd_back_Click(); });
    QObject::connect(DBG_srs, &DataGrid::GotFocus, this, [this] { DBG_srs_GotFocus(); });

    menu_OK = AddMenuCommand(QStringLiteral("menu_OK"), QStringLiteral("戻る(&X)"), [this] { menu_OK_Click(); });
}

QString form_srs::RefusedRowMessage()
{
    return QStringLiteral("シーズンを保存できませんでした。\r\n"
                          "シーズンIDがほかのシーズンと重複していないか確かめてください。");
}

void form_srs::Form_Load()
{
    // A failure is reported and goes no further, so the later handlers test IsOpen before they
    // touch rows.
    try {
        data_srs->Refresh();
    } catch (const dao::DbError& e) {
        DataControl::ReportDatabaseFailure(e);
    }
}

void form_srs::Form_QueryUnload(int& Cancel)
{
    // The row being edited is stored as the window closes, by its command or
    // its frame; a refused row keeps the window open (Escape drops the row).
    if (!data_srs->IsOpen())
        return;
    try {
        data_srs->UpdateRecord();
    } catch (const dao::DbError& e) {
        Ui::Beep();
        Ui::MsgBox(RefusedRowMessage() + QStringLiteral("\r\n") + RefusalText::Of(e.message()));
        // Cancel is left as it came when the row is dropped, so closing goes on; otherwise 1 stops
        // it.
        if (!data_srs->DropRefusedRowAfterQuestion())
            Cancel = 1;
    }
}

void form_srs::cmd_back_Click()
{
    Unload();
}

void form_srs::DBG_srs_GotFocus()
{
    // An empty table has no last row to go to, and moving during an addition would leave the new
    // row.
    if (!data_srs->IsOpen() || data_srs->RowCount() == 0 || data_srs->Adding())
        return;
    try {
        data_srs->MoveLast();
    } catch (const dao::DbError& e) {
        data_srs->ReportError(e);
    }
}
