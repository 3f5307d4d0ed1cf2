/*
 * Gives each Outcome its fixed message; the final return covers a value outside the enum.
 */
#include "pages/PageWriteError.h"

QString Pages::OutcomeMessage(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Written: return QString();
    case Outcome::CannotWrite: return QStringLiteral("ファイル名がおかしいようです。");
    case Outcome::NoRows: return QStringLiteral("出力するゲームがありません。選手と試合の選択を確かめてください。");
    case Outcome::DatabaseUnreadable: return QStringLiteral("データベースを読み込めませんでした。");
    }
    return QString();
}
