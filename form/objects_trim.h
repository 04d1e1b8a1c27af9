// Objects of one area of the form, in creation order (see formobjects.h).
#pragma once

#define R7_FORM_PAGE_TRIM(X)                                                   \
    X(QWidget, page0_trim)                                                     \
    X(QFrame, frame1_trim)
