#include "toolkit/NumberText.h"

#include <cmath>

namespace app {

QString numberToText(double value)
{
    // Fifteen significant digits, so that 3 / 10 reads ".3" and not the
    // binary tail of the quotient.
    QString digits = QString::number(std::fabs(value), 'g', 15);
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    if (digits == QLatin1String("0") || value >= 0 || std::isnan(value))
        return QLatin1Char(' ') + digits;
    return QLatin1Char('-') + digits;
}

QString printedNumber(double value)
{
    return numberToText(value) + QLatin1Char(' ');
}

} // namespace app
