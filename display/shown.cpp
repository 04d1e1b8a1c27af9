/*
 * Defines the last-shown copies, starting at zero; resetShown sets every one back to zero.
 */
#include "display/shown.h"

int gyroModeShown = 0;
int drSwShown = 0, thCureSwShown = 0, pitCureSwShown = 0, gyroSwShown = 0;
int condShown = 0, holdCondShown = 0, cutShown = 0, idleShown = 0;

void resetShown()
{
    gyroModeShown = 0;
    drSwShown = thCureSwShown = pitCureSwShown = gyroSwShown = 0;
    condShown = holdCondShown = cutShown = idleShown = 0;
}
