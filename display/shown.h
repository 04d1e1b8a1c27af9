// What the display last put on screen, where other code depends on it.
#pragma once

// The gyro mode whose item list the five gyro rate boxes hold.
extern int gyroModeShown;
