// Objects of one area of the form, in creation order (see formobjects.h).
#pragma once

#define R7_FORM_PAGE_THR(X)                                                    \
    X(QWidget, page9_thr)                                                      \
    X(QFrame, frame2_acro_2)
