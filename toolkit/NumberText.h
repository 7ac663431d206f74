#pragma once
// Number to text as the result lines write it: one blank before a
// non-negative number, the minus sign in its place otherwise, no zero before
// the decimal point, a point as the separator (0.3 -> " .3", -1 -> "-1").

#include <QString>

namespace app {

QString numberToText(double value);

// A number printed on a drawing surface also gets one blank after it.
QString printedNumber(double value);

} // namespace app
