// Texts of the live values, on plain numbers.
#pragma once

#include <QString>

// n tenths of a volt: " 7.4V" below 10 V, "12.6 V" from 10 V on (two places
// for whole volts: 1234 gives "23.4 V").
QString voltText(int tenths);
// "null" without signal, else "-" and two digits of 100 - rssi, "dBm".
QString rssiText(int liveRssi);
// Upper and lower bar of a servo output (1000 is centre).
int upperBar(int servo);
int lowerBar(int servo);
// "[NORM]" .. "[HOLD]" for 0..4, a null string for anything else.
QString conditionText(int cond);
