/*
 * Helpers for the querent set-up screen: a key filter for the name and country fields, the
 * date-of-birth text, and the entries of the day, month and year lists.
 */
#include "tarot/QuerentInput.h"

#include <QStringList>

namespace tarot {

bool IsNameKey(int code)
{
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || code == ' ' || code == 8 || code == 127;
}

QString DateOfBirthText(const QString& day, const QString& month, const QString& year)
{
    // Nothing is checked, so an empty part still leaves its space: "", "May", "1980" gives " May
    // 1980".
    return day + QLatin1Char(' ') + month + QLatin1Char(' ') + year;
}

QStringList DayEntries()
{
    QStringList out;
    // All 31 days are offered whatever the month.
    for (int d = 1; d <= 31; ++d)
        out << QString::number(d);
    return out;
}

QStringList MonthEntries()
{
    return {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
            QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
            QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
            QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
}

QStringList YearEntries()
{
    QStringList out;
    // This gives 151 entries, so index 80 is "1980", which kDefaultYearIndex relies on.
    for (int y = 1900; y <= 2050; ++y)
        out << QString::number(y);
    return out;
}

} // namespace tarot
