// Objects of one area of the form, in creation order (see formobjects.h).
#pragma once

#define R7_FORM_PAGE_ACRO(X)                                                   \
    X(QWidget, page1_acro)                                                     \
    X(QFrame, frame2_acro)
