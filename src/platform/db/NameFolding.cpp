/*
 * Normalises the width of a name's characters before folding case, so both spellings compare
 * equal.
 */
#include "platform/db/NameFolding.h"

namespace dao {

QString foldName(const QString& name)
{
    return name.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

}
