// The score-sheet window's night files: the automatic backup of the night,
// which never overwrites the unsaved night of another, and the export of a
// data-exchange file.
#include "entry/forms/Form_Player.h"
#include "entry/forms/InputCheck.h"
#include "entry/forms/form_main.h"
#include "entry/nightfiles/NightFile.h"
#include "entry/score/ScoreSheetModel.h"
#include "platform/ProgramFolder.h"
#include "platform/files/FileOps.h"
#include "platform/gui/UserInterface.h"
#include "shared/SharedState.h"

namespace {

// The failure of a file that could not be written; nothing of the night in
// memory is lost by it.
void tellNotWritten(const QString& what, const QString& name)
{
    Ui::Beep();
    Ui::MsgBox(QStringLiteral("%1 %2 を書き込めませんでした。\r入力したデータは失われていません。").arg(what, name));
}

} // namespace

void form_main::Cmd_Data_IO_Click(int Index)
{
    if (Index == 0)
        exportNight();
    else if (Index == 2)
        writeBackup();
    ProgramFolder::makeCurrent();
}

QString form_main::backupPath() const
{
    return FileOps::joinPath(ProgramFolder::path(), NightFiles::BackupName(SiaiYear, SiaiMonth, SiaiDay));
}

void form_main::writeBackup()
{
    if (loading_)
        return;
    if (!backupChecked_) {
        backupChecked_ = true;
        if (!backupTakenIn_ && FileOps::exists(backupPath()))
            backupOwned_ = NightFiles::SetAside(backupPath()).has_value();
    }
    const QString name = NightFiles::BackupName(SiaiYear, SiaiMonth, SiaiDay);
    const bool written = backupOwned_ && NightFiles::WriteNight(backupPath());
    if (written) {
        backupFailureTold_ = false;
        return;
    }
    // Told once, not at every sheet shown; told again after it worked once more.
    if (!backupFailureTold_) {
        backupFailureTold_ = true;
        tellNotWritten(QStringLiteral("自動保存ファイル"), name);
    }
}

void form_main::exportNight()
{
    Cmd_INFO_Click();
    if (!InputCheck::NothingUnfinished()
        && Ui::MsgBox(QStringLiteral("入力されていないデータがある可能性があります。入力に戻りますか？"),
                      {.buttons = Ui::Buttons::YesNo, .icon = Ui::Icon::Exclamation, .defaultButton = 1})
               == Ui::Answer::Yes)
        return;

    Hide();
    if (Form_Player* lineup = Form_Player::loadedInstance())
        lineup->Hide();
    const QString answer = Ui::InputBox(QStringLiteral("他のコンピュータで\r読み込むときの\r番号を入力して\rください。"),
                                        QStringLiteral("データ番号の入力"), QStringLiteral("000000"));
    if (!answer.isEmpty()) {
        const std::optional<QString> name = NightFiles::ExportName(answer);
        if (!name) {
            Ui::Beep();
            Ui::MsgBox(QStringLiteral("ファイル名がおかしいようです。"));
        } else if (!NightFiles::WriteNight(FileOps::joinPath(ProgramFolder::path(), *name))) {
            tellNotWritten(QStringLiteral("データファイル"), *name);
        } else {
            Ui::MsgBox(QStringLiteral("ファイルへのデータの書き出しが終了しました\rファイル番号は　%1　です。").arg(answer));
        }
    }
    Show();
    if (Form_Player* lineup = Form_Player::loadedInstance())
        lineup->Show();
}
