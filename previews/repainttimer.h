// The repaint timer every curve preview runs.
#pragma once

class QTimer;
class QWidget;

// Creates a timer owned by the preview, starts it at 100 ms and connects its
// timeout() to the preview's creatData() slot.
QTimer *startRepaintTimer(QWidget *preview);
