#include "entry/forms/Form_NewPlayer.h"

#include "entry/RegistryRules.h"
#include "platform/db/DbError.h"
#include "platform/gui/UserInterface.h"
#include "platform/gui/data/DataControl.h"
#include "platform/gui/data/DataGrid.h"

#include <QPushButton>

Form_NewPlayer::Form_NewPlayer()
    : ChildForm({.name = QStringLiteral("Form_NewPlayer"),
                 .caption = QStringLiteral("選手の登録"),
                 .positionPrefix = QStringLiteral("np"),
                 .clientWidth = 9360,
                 .clientHeight = 4560})
{
    Data_Sensyu = new DataControl(this, QStringLiteral("Data_Sensyu"));
    Data_Sensyu->SetRecordSource(QStringLiteral("選手"));

    DBG_Sensyu = AddControl<DataGrid>(QStringLiteral("DBG_Sensyu"));
    DBG_Sensyu->SetDataSource(Data_Sensyu);
    DBG_Sensyu->AddColumn(QStringLiteral("選手ID"), QStringLiteral("選手ID"), 780);
    DBG_Sensyu->AddColumn(QStringLiteral("選手名"), QStringLiteral("選手名"), 1560);
    DBG_Sensyu->AddColumn(QStringLiteral("初参加"), QStringLiteral("初参加"), 1080);
    DBG_Sensyu->AddColumn(QStringLiteral("誕生日"), QStringLiteral("誕生日"), 1080);
    DBG_Sensyu->AddColumn(QStringLiteral("アドレス"), QStringLiteral("アドレス"), 2400);
    DBG_Sensyu->AddColumn(QStringLiteral("本名"), QStringLiteral("本名"), 1560);
    DBG_Sensyu->SetAllowUpdate(true);
    DBG_Sensyu->SetAllowAddNew(true);
    DBG_Sensyu->SetAllowDelete(true);
    Twips::Place(DBG_Sensyu, 120, 120, 9120, 3660);

    cmd_back = AddControl<QPushButton>(QStringLiteral("cmd_back"));
    cmd_back->setText(QStringLiteral("戻　る"));
    Twips::Place(cmd_back, 7800, 3900, 1440, 495);
    QObject::connect(cmd_back, &QPushButton::clicked, this, [this] { cmd_back_Click(); });

    QObject::connect(DBG_Sensyu, &DataGrid::GotFocus, this, [this] { DBG_Sensyu_GotFocus(); });
    QObject::connect(Data_Sensyu, &DataControl::RowValuesChanged, this, [this] { DBG_Sensyu_Edited(); });
    // A data error of the grid: "error" first, then the grid's own report.
    QObject::connect(Data_Sensyu, &DataControl::Error, this,
                     [](const QString&, int&) { Ui::MsgBox(QStringLiteral("error")); });
    // The everybody row keeps its ID and name and stays.
    QObject::connect(DBG_Sensyu, &DataGrid::BeforeColUpdate, this, [this](int col, const QString& text, int& Cancel) {
        if (RegistryRules::IsEverybodyRow(Data_Sensyu->Value(QStringLiteral("選手ID")))
            && RegistryRules::IsProtectedField(DBG_Sensyu->ColumnField(col))) {
            Cancel = 1;
            Ui::Beep();
            Ui::MsgBox(RegistryRules::EverybodyRowMessage());
            return;
        }
        // Names and IDs a player of a night can keep through the night files.
        if (const std::optional<QString> refusal = RegistryRules::PlayerValueRefusal(DBG_Sensyu->ColumnField(col), text)) {
            Cancel = 1;
            Ui::Beep();
            Ui::MsgBox(*refusal);
        }
    });
    QObject::connect(DBG_Sensyu, &DataGrid::BeforeDelete, this, [this](int& Cancel) {
        if (RegistryRules::IsEverybodyRow(Data_Sensyu->Value(QStringLiteral("選手ID")))) {
            Cancel = 1;
            Ui::Beep();
            Ui::MsgBox(RegistryRules::EverybodyRowMessage());
        }
    });

    menu_OK = AddMenuCommand(QStringLiteral("menu_OK"), QStringLiteral("戻る(&X)"), [this] { menu_OK_Click(); });
}

void Form_NewPlayer::Form_Load()
{
    try {
        // A failed open is reported and the window stays up; the later handlers therefore test
        // IsOpen before they touch the data.
        Data_Sensyu->Refresh();
    } catch (const dao::DbError& e) {
        DataControl::ReportDatabaseFailure(e);
    }
}

void Form_NewPlayer::Form_QueryUnload(int& Cancel)
{
    // Closed by its frame, it stores the row being edited as its own command does.
    if (!storePending())
        Cancel = 1;
}

bool Form_NewPlayer::storePending()
{
    if (!Data_Sensyu->IsOpen())
        return true;
    try {
        Data_Sensyu->UpdateRecord();
    } catch (const dao::DbError& e) {
        // The row stays pending in the grid, to be corrected (or dropped with
        // Escape), unless the user drops it to leave the window.
        Data_Sensyu->ReportError(e);
        return Data_Sensyu->DropRefusedRowAfterQuestion();
    }
    return true;
}

void Form_NewPlayer::cmd_back_Click()
{
    // Unload stores the row being edited first and stays open when it is refused.
    Unload();
}

void Form_NewPlayer::DBG_Sensyu_GotFocus()
{
    // The jump to the last row is skipped for a closed or empty table, and also while a new row is
    // being added, since moving would take the grid off the row being typed.
    if (!Data_Sensyu->IsOpen() || Data_Sensyu->RowCount() == 0 || Data_Sensyu->Adding())
        return;
    try {
        Data_Sensyu->MoveLast();
    } catch (const dao::DbError& e) {
        Data_Sensyu->ReportError(e);
    }
}

void Form_NewPlayer::DBG_Sensyu_Edited()
{
    cmd_back->setEnabled(true);
}
