/*
 * Joins the version numbers into display text; the build's own three come from macros.
 */
#include "frame/VersionText.h"

QString VersionText::Number(int major, int minor, int revision)
{
    return QString::number(major) + QLatin1Char('.') + QString::number(minor) + QString::number(revision);
}

QString VersionText::ProgramNumber()
{
    return Number(SKORVIK_VERSION_MAJOR, SKORVIK_VERSION_MINOR, SKORVIK_VERSION_REVISION);
}
