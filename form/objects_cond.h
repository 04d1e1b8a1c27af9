// Objects of one area of the form, in creation order (see formobjects.h).
#pragma once

#define R7_FORM_PAGE_COND(X)                                                   \
    X(QWidget, page8_cond)                                                     \
    X(QFrame, frame8_cond)
