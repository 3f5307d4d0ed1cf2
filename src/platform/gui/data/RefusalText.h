#pragma once
// Why the database refused a row, said to the user in plain Japanese and
// naming the field: the engine's own message (an English text with the
// statement it ran) is never shown.
#include <QString>

namespace RefusalText {

// "UNIQUE constraint failed: 選手.選手ID [INSERT ...]" gives
// "選手ID は、すでにほかの行で使われています。"; a text that is already
// Japanese (a window's own refusal) is kept.
QString Of(const QString& engineMessage);

}
