// Objects of one area of the form, in creation order (see formobjects.h).
#pragma once

#define R7_FORM_PAGE_DR(X)                                                     \
    X(QWidget, page5_dr)                                                       \
    X(QFrame, frame5_dr)
