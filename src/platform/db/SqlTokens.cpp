/*
 * Cuts a statement text into tokens in one pass from left to right, and holds the matching helpers
 * for date literals and quoting. Each turn of the loop in tokenize looks at the current character,
 * reads one token or skips blanks or a comment, and leaves the index just behind it. The order of
 * the tests matters, since an earlier one takes the character from those below. Quotes are removed
 * here, so the token's kind alone tells a quoted name or text from a keyword.
 */
#include "platform/db/SqlTokens.h"

#include "platform/db/DbError.h"

namespace dao {

namespace {

// Everything from U+0080 up that is no space can start a word, so Japanese names need no brackets.
bool startsWord(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_') || (c.unicode() >= 0x80 && !c.isSpace());
}

// Digits and $ may follow but not start a word: S10 is one word, while 10S gives the number 10 and
// the word S.
bool continuesWord(QChar c)
{
    return startsWord(c) || c.isDigit() || c == QLatin1Char('$');
}

// Full-width digits are left out on purpose of the number test: １着 is read as one word.
bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Reads a literal closed by `close`, where two closing characters stand for one.
QString readQuoted(const QString& s, qsizetype& i, QChar close, bool doubling)
{
    // On entry i stands on the opening character, on return just behind the closing one. With
    // doubling, 'it''s' gives it's; without it, the first closing character ends the literal.
    QString out;
    ++i; // opening character
    while (i < s.size()) {
        const QChar c = s.at(i);
        if (c == close) {
            if (doubling && i + 1 < s.size() && s.at(i + 1) == close) {
                out += close;
                i += 2;
                continue;
            }
            ++i;
            return out;
        }
        out += c;
        ++i;
    }
    throw DbError(QStringLiteral("unterminated %1 in: %2").arg(close).arg(s));
}

}

bool Token::isWord(const char* upperKeyword) const
{
    // A quoted name never matches, so [Select] can name a column without being taken for the
    // keyword.
    return kind == TokenKind::Word && text.compare(QLatin1String(upperKeyword), Qt::CaseInsensitive) == 0;
}

bool Token::isSymbol(const char* symbol) const
{
    return kind == TokenKind::Symbol && text == QLatin1String(symbol);
}

QVector<Token> tokenize(const QString& s, Dialect dialect)
{
    QVector<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const QChar c = s.at(i);
        // This covers the full-width space U+3000 too, which is why startsWord leaves spaces out.
        if (c.isSpace()) {
            ++i;
            continue;
        }
        // Only SQLite's texts have comments; in the program's dialect "--" is
        // two minus signs and "/*" a division followed by "*".
        const bool sqlite = dialect == Dialect::Sqlite;
        if (sqlite && c == QLatin1Char('-') && i + 1 < n && s.at(i + 1) == QLatin1Char('-')) {
            while (i < n && s.at(i) != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (sqlite && c == QLatin1Char('/') && i + 1 < n && s.at(i + 1) == QLatin1Char('*')) {
            const qsizetype end = s.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            continue;
        }
        if (c == QLatin1Char('\'')) {
            tokens.push_back({TokenKind::String, readQuoted(s, i, c, true)});
            continue;
        }
        if (c == QLatin1Char('"')) {
            const TokenKind kind = dialect == Dialect::Program ? TokenKind::String : TokenKind::Name;
            tokens.push_back({kind, readQuoted(s, i, c, true)});
            continue;
        }
        if (c == QLatin1Char('[')) {
            tokens.push_back({TokenKind::Name, readQuoted(s, i, QLatin1Char(']'), false)});
            continue;
        }
        if (c == QLatin1Char('`')) {
            tokens.push_back({TokenKind::Name, readQuoted(s, i, c, true)});
            continue;
        }
        if (c == QLatin1Char('#') && dialect == Dialect::Program) {
            tokens.push_back({TokenKind::Date, readQuoted(s, i, c, false)});
            continue;
        }
        // A sign is not part of the number: -5 gives the symbol - and the number 5. A point starts
        // a number only when a digit follows.
        if (isAsciiDigit(c) || (c == QLatin1Char('.') && i + 1 < n && isAsciiDigit(s.at(i + 1)))) {
            const qsizetype start = i;
            while (i < n && isAsciiDigit(s.at(i)))
                ++i;
            if (i < n && s.at(i) == QLatin1Char('.')) {
                ++i;
                while (i < n && isAsciiDigit(s.at(i)))
                    ++i;
            }
            if (i < n && (s.at(i) == QLatin1Char('e') || s.at(i) == QLatin1Char('E'))) {
                qsizetype j = i + 1;
                if (j < n && (s.at(j) == QLatin1Char('+') || s.at(j) == QLatin1Char('-')))
                    ++j;
                // The e belongs to the number only when digits follow: 1e-5 is one token, but 2em
                // gives 2 and the word em.
                if (j < n && isAsciiDigit(s.at(j))) {
                    i = j;
                    while (i < n && isAsciiDigit(s.at(i)))
                        ++i;
                }
            }
            tokens.push_back({TokenKind::Number, s.mid(start, i - start)});
            continue;
        }
        if (startsWord(c)) {
            const qsizetype start = i;
            while (i < n && continuesWord(s.at(i)))
                ++i;
            tokens.push_back({TokenKind::Word, s.mid(start, i - start)});
            continue;
        }
        static const char* const twoCharSymbols[] = {"<>", "!=", "<=", ">=", "||", "=="};
        bool matched = false;
        for (const char* sym : twoCharSymbols) {
            // Pairs are tried before single characters, or <> would come out as < and >.
            if (s.mid(i, 2) == QLatin1String(sym)) {
                tokens.push_back({TokenKind::Symbol, QString::fromLatin1(sym)});
                i += 2;
                matched = true;
                break;
            }
        }
        if (matched)
            continue;
        if (QStringLiteral("(),.;=<>+-*/&%?").contains(c)) {
            tokens.push_back({TokenKind::Symbol, QString(c)});
            ++i;
            continue;
        }
        // A lone ! or | ends up here, as does # in a SQLite text.
        throw DbError(QStringLiteral("unexpected character '%1' in: %2").arg(c).arg(s));
    }
    return tokens;
}

QDate dateLiteral(const QString& text)
{
    const QString s = text.trimmed();
    // Formats with a four-digit year are tried first; the two-digit form is the last resort.
    for (const char* format : {"M/d/yyyy", "yyyy/M/d", "yyyy-M-d"}) {
        const QDate d = QDate::fromString(s, QLatin1String(format));
        if (d.isValid())
            return d;
    }
    // Qt reads "yy" as 19yy; the original engine took 00..29 for 2000..2029.
    const QDate d = QDate::fromString(s, QStringLiteral("M/d/yy"));
    // 4/1/05 is read as 1905 and becomes 2005, while 4/1/85 stays 1985. An invalid date is
    // returned as it is.
    return d.isValid() && d.year() < 1930 ? d.addYears(100) : d;
}

// Doubling the inner quotes keeps the name one token: a"b becomes "a""b".
QString quoteName(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString quoteString(const QString& text)
{
    QString q = text;
    q.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

}
