// Objects of one area of the form, in creation order (see formobjects.h).
#pragma once

#define R7_FORM_PAGE_SWASH(X)                                                  \
    X(QWidget, page6_swash)                                                    \
    X(QFrame, frame6_swash)
