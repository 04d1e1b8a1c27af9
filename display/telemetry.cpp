/*
 * Formats live values as fixed-width text, one decimal digit at a time, and maps a servo output to
 * its two bar values.
 */
#include "display/telemetry.h"

namespace {

QString digit(int k)
{
    return QString::number(k % 10);
}

} // namespace

QString voltText(int n)
{
    if (n <= 99)
        return QLatin1Char(' ') + digit(n / 10) + QLatin1Char('.') + digit(n) + QLatin1Char('V');
    // From 10 V on: 126 gives "12.6 V".
    return digit(n / 100) + digit(n / 10) + QLatin1Char('.') + digit(n) + QLatin1String(" V");
}

QString rssiText(int liveRssi)
{
    // An rssi of 0 or less gives "null"; rssi 45 gives x 55 and "-55dBm".
    const int x = 100 - liveRssi;
    if (x >= 100)
        return QStringLiteral("null");
    if (x < 0) // a level above 0 dBm: shown as the top of the scale
        return QStringLiteral("-00dBm");
    return QLatin1Char('-') + digit(x / 10) + digit(x) + QLatin1String("dBm");
}

int upperBar(int v)
{
    // 990 gives 20, and any value from 1000 up gives 10.
    return v <= 999 ? 1010 - v : 10;
}

int lowerBar(int v)
{
    return v <= 1000 ? 1000 : 2000 - v;
}

QString conditionText(int cond)
{
    static const char *const names[5] = {"[NORM]", "[IDLE1]", "[IDLE2]", "[IDLE3]", "[HOLD]"};
    return cond >= 0 && cond < 5 ? QString::fromLatin1(names[cond]) : QString();
}
