#pragma once
// Formatting with masks.
//
// Number masks: "0" a digit always shown, "#" a digit shown only when
// significant ("####" writes nothing for 0), "." the decimal point, "%"
// multiplies the value by 100 and is written in its place, "\" makes the
// next character literal, and any other character is written unchanged.
// All integer digits are always shown (digits beyond the mask's places are
// put in front of its first place); the value is rounded to the mask's
// decimals, a half away from zero; a minus sign goes in front of the whole
// text, and a value that rounds to zero has none.
//
// Text masks (a mask holding "@" or "&"): "@" a character place that shows a
// blank when there is no character, "&" one that shows nothing; places fill
// from the right (the text right-aligned) unless the mask holds "!", which
// fills them from the left; "\" makes the next character literal, any other
// character is written unchanged. A mask pads a text and never cuts it:
// characters beyond the places stay, in front (right-aligned) or behind
// ("!").
//
// A number given a text mask is formatted from its plain decimal text; a
// text given a number mask is formatted as a number when the whole text is
// a number (blanks around allowed) and is returned unchanged otherwise. An
// empty mask gives the plain text of the value.
#include <QString>

QString Format(double value, const QString& mask);
QString Format(const QString& text, const QString& mask);
