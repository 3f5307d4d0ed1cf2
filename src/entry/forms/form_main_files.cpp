// The score-sheet window's night files: the automatic backup of the night,
// which never overwrites the unsaved night of another, the export of a
// data-exchange file, the import of one, and the offer to recover an unsaved
// night of the same date.
#include "entry/forms/Form_Player.h"
#include "entry/forms/InputCheck.h"
#include "entry/forms/form_main.h"
#include "entry/NightLimits.h"
#include "entry/nightfiles/NightFile.h"
#include "entry/nightfiles/NightImport.h"
#include "entry/nightfiles/StoredNightCheck.h"
#include "frame/forms/Form_Wait.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/gui/data/DataControl.h"
#include "platform/text/Numbers.h"
#include "entry/score/ScoreSheetModel.h"
#include "platform/ProgramFolder.h"
#include "platform/files/FileOps.h"
#include "platform/gui/UserInterface.h"
#include "shared/SharedState.h"

#include <QFile>
#include <QFileInfo>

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
    else if (Index == 1)
        importNight();
    else if (Index == 2)
        writeBackup();
    ProgramFolder::makeCurrent();
}

QString form_main::backupPath() const
{
    return FileOps::joinPath(ProgramFolder::path(), NightFiles::BackupName(SiaiYear, SiaiMonth, SiaiDay));
}

bool form_main::BackupIsAnotherNights() const
{
    return backupChecked_ && !backupOwned_ && !backupTakenIn_;
}

void form_main::writeBackup()
{
    if (loading_)
        return;
    if (!backupChecked_) {
        backupChecked_ = true;
        if (!backupTakenIn_ && FileOps::exists(backupPath())) {
            const std::optional<QString> kept = NightFiles::SetAside(backupPath());
            backupOwned_ = kept.has_value();
            // The night not taken in stays on the disk; the user hears where.
            if (kept)
                Ui::MsgBox(QStringLiteral("読み込まなかった同じ日付のデータは、\r%1 として残してあります。")
                               .arg(QFileInfo(*kept).fileName()));
        }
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

// ---- import -------------------------------------------------------------------------

void form_main::importNight()
{
    Hide();
    Form_Player* lineup = Form_Player::loadedInstance();
    if (lineup)
        lineup->Hide();
    // Backup files are offered while the clipboard holds a positive number (the
    // date the recovery offer puts there); the dialog is shown in any case.
    Ui::CommonDialog cd;
    cd.Filter = Numbers::leadingNumber(Ui::ClipboardText()) > 0
                    ? QStringLiteral("データファイル (*.dat or *.cdt),バックアップファイル(*.bup)|*.dat;*.cdt;*.bup")
                    : QStringLiteral("データファイル (*.dat or *.cdt)|*.dat;*.cdt");
    cd.InitDir = ProgramFolder::path();
    cd.FileName = QString();
    if (cd.ShowOpen() && !cd.FileName.isEmpty()) {
        Form_Wait::instance().Show();
        importFile(cd.FileName);
        Form_Wait::instance().Hide();
    }
    Show();
    if (lineup) {
        lineup->Show();
        lineup->ShowCurrentCell(); // the first lane that holds a player, in sight
    }
}

bool form_main::importFile(const QString& path)
{
    // The whole file is read and checked before anything of the night changes.
    const std::optional<NightFiles::NightData> night = NightFiles::ReadNight(path, NightFiles::LayoutOf(path));
    if (!night || !NightImport::Fits(*night)) {
        Ui::Beep();
        Ui::MsgBox(QStringLiteral("この名前で保存されたファイルはデータファイルではありません"));
        return false;
    }
    // A night that would grow past what the evaluation counts is refused whole.
    if (const std::optional<QString> refusal = NightLimits::ImportRefusal(*night)) {
        Ui::Beep();
        Ui::MsgBox(*refusal);
        return false;
    }
    // A backup of a date whose night is stored may be that night's: read in,
    // its games would be stored twice. Asked, No preselected.
    if (StoredNightCheck::IsBackupFile(path)) {
        if (const std::optional<QDate> date = StoredNightCheck::DateOf(*night)) {
            bool stored = false;
            try {
                auto db = dao::Database::Open(QStringLiteral("skorvik.mdb"));
                stored = StoredNightCheck::NightOfDateStored(*db, *date);
            } catch (const dao::DbError& e) {
                Ui::Beep();
                DataControl::ReportDatabaseFailure(e);
                return false;
            }
            if (stored
                && Ui::MsgBox(StoredNightCheck::StoredNightQuestion(path, *date),
                              {.buttons = Ui::Buttons::YesNo, .icon = Ui::Icon::Exclamation, .defaultButton = 2})
                       != Ui::Answer::Yes)
                return false;
        }
    }
    // The players are matched and registered in one transaction: a failure
    // leaves the player table as it was.
    const NightImport::Dialogue dialogue{
        .tell = [](const QString& message) { Ui::MsgBox(message); },
        .ask = [](const QString& question) {
            return Ui::MsgBox(question, {.buttons = Ui::Buttons::YesNo, .defaultButton = 1, .systemModal = true})
                   == Ui::Answer::Yes;
        },
        .confirmMany = [](const QString& question) {
            return Ui::MsgBox(question, {.buttons = Ui::Buttons::YesNo, .icon = Ui::Icon::Question, .defaultButton = 2})
                   == Ui::Answer::Yes;
        }};
    NightImport::Reconciled reconciled;
    try {
        auto db = dao::Database::Open(QStringLiteral("skorvik.mdb"));
        db->BeginTrans();
        try {
            reconciled = NightImport::Reconcile(*db, *night, SeasonID, dialogue, StoredNightCheck::IsBackupFile(path));
            db->CommitTrans();
        } catch (...) {
            db->Rollback();
            throw;
        }
    } catch (const NightImport::ImportStopped&) {
        return false;
    } catch (const NightImport::NameRefused& refused) {
        Ui::Beep();
        Ui::MsgBox(refused.message);
        return false;
    } catch (const dao::DbError& e) {
        Ui::Beep();
        DataControl::ReportDatabaseFailure(e);
        return false;
    }

    NightImport::Apply(*night, reconciled.ids);
    if (Form_Player* lineup = Form_Player::loadedInstance())
        lineup->ShowImportedLanes(reconciled.registered > 0);
    // The night's own backup read back: this night holds it now.
    if (QFileInfo(path).canonicalFilePath() == QFileInfo(FileOps::resolve(backupPath())).canonicalFilePath())
        backupTakenIn_ = true;
    return true;
}

void form_main::offerRecovery()
{
    // The probe: a backup of the night's date that can be read.
    QFile probe(FileOps::resolve(backupPath()));
    if (!QFileInfo(probe).isFile() || !probe.open(QIODevice::ReadOnly))
        return;
    probe.close();
    if (Ui::MsgBox(QStringLiteral("同じ日付のデータで、\r\n保存されていないデータがあります。\r\n読み込みますか？"),
                   {.buttons = Ui::Buttons::YesNo, .defaultButton = 1})
        != Ui::Answer::Yes)
        return;
    Ui::ClearClipboard();
    Ui::SetClipboardText(NightFiles::DateDigits(SiaiYear, SiaiMonth, SiaiDay));
    Cmd_Data_IO_Click(1);
}
