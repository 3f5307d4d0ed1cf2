#include "pages/MarkCells.h"

#include "pages/PageColours.h"
#include "pages/PageText.h"
#include "platform/text/WideNarrow.h"
#include "shared/SharedState.h"

#include <QHash>

namespace Pages {

namespace {

const QString ThreeBlanks = QStringLiteral("   ");
const QString TwoWideBlanks = QStringLiteral("\u3000\u3000");

// The comparable form of a text: three blanks appended, full-width, two characters.
QString keyOf(const QString& text)
{
    return WideNarrow::toWide(text + ThreeBlanks).left(2);
}

// The keys of the symbols last asked for: a page asks 21 times a row with the
// same symbols, so they are made again only when a symbol changed. With them
// the codes already made for those symbols, by form and box text (a history
// holds a few dozen different box texts).
struct SymbolMemo {
    std::array<QString, 11> marks;
    std::array<QString, 11> keys;
    std::array<QHash<QString, QString>, 3> codes; // by Form
    bool made = false;
};

SymbolMemo& memoFor(const std::array<QString, 11>& marks)
{
    static SymbolMemo memo;
    if (!memo.made || memo.marks != marks) {
        memo.marks = marks;
        for (int k = 1; k <= 10; ++k)
            memo.keys[size_t(k)] = keyOf(marks[size_t(k)]);
        for (auto& codes : memo.codes)
            codes.clear();
        memo.made = true;
    }
    return memo;
}

constexpr qsizetype MemoLimit = 4096; // a damaged history cannot make it grow without end


QString makeCode(const QString& boxText, const std::array<QString, 11>& keys, Form form)
{
    QString t = boxText + ThreeBlanks;
    // One leading blank (half- or full-width) is not part of the mark.
    if (t.at(0) == QLatin1Char(' ') || t.at(0) == QChar(0x3000))
        t.remove(0, 1);
    const QString key = WideNarrow::toWide(t).left(2);

    bool decided = false;
    for (int k = 1; k <= 10 && !decided; ++k) {
        if (keys[size_t(k)] != key)
            continue;
        decided = true;
        if (k <= 8)
            t = QStringLiteral("s") + QString::number(k);
        else if (k == 9)
            t = QStringLiteral(" /");
        else
            t = QStringLiteral(" *");
    }
    if (!decided) {
        if (key == TwoWideBlanks && form != Form::TextFile)
            t = QStringLiteral("spspspsp");
        else
            t.prepend(QLatin1Char(' '));
    }

    QString code = WideNarrow::toNarrow(t).left(2);
    if (code.size() < 2)
        code = QString(2 - code.size(), QLatin1Char(' ')) + code;
    if (form == Form::Bare && code == QLatin1String("sp"))
        return QStringLiteral("\u3000");
    return code;
}

} // namespace

QString CellCode(const QString& boxText, const std::array<QString, 11>& marks, Form form)
{
    SymbolMemo& memo = memoFor(marks);
    QHash<QString, QString>& codes = memo.codes[size_t(form)];
    const auto found = codes.constFind(boxText);
    if (found != codes.constEnd())
        return *found;
    const QString code = makeCode(boxText, memo.keys, form);
    if (codes.size() < MemoLimit)
        codes.insert(boxText, code);
    return code;
}

QString CellCode(const QString& boxText, Form form)
{
    return CellCode(boxText, SpearMarks, form);
}

QString MarkCell(const QString& code)
{
    if (code == QLatin1String("sp"))
        return QStringLiteral("<TD>\u3000</TD>");
    // The code comes from a stored text: a stray "<" or "&" stays text.
    return QStringLiteral("<TD align=right><FONT COLOR=#") + PageColour(Role::Fore) + QStringLiteral(">") +
           EscapeHtml(code) +
           QStringLiteral("</font></TD>");
}

QString Mark_chenge2(const QString& boxText)
{
    return MarkCell(CellCode(boxText, Form::Page));
}

}
