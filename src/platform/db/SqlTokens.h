#pragma once
// Splits statement and criterion texts into tokens. The program's statements
// follow the original engine's dialect, where "..." is a text literal and
// [...] a name, and which has no comments; the schema's own texts follow
// SQLite, where "..." is a name and -- and /* */ are comments.
#include <QDate>
#include <QString>
#include <QVector>

namespace dao {

enum class TokenKind {
    Word,       // bare name or keyword
    Name,       // quoted name: [..], `..` (and "..." in SQLite texts)
    String,     // text literal, quotes removed and doubled quotes undone
    Number,
    Date,       // #...# literal of the original dialect, text between the #
    Symbol,     // ( ) , . ; = <> != < > <= >= + - * / & || % ?
};

struct Token {
    TokenKind kind;
    QString text;

    bool isWord(const char* upperKeyword) const;
    bool isSymbol(const char* symbol) const;
    bool isName() const { return kind == TokenKind::Word || kind == TokenKind::Name; }
};

enum class Dialect { Program, Sqlite };

// Throws DbError on an unterminated literal or a character no token starts with.
QVector<Token> tokenize(const QString& text, Dialect dialect = Dialect::Program);

// The date of a #...# literal: month/day/year as the original dialect writes
// it, or year/month/day; a two-digit year is one of 1930 to 2029. Invalid when
// the text is no date.
QDate dateLiteral(const QString& text);

// Quoting for texts given to SQLite.
QString quoteName(const QString& name);
QString quoteString(const QString& text);

}
