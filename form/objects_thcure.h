// Objects of one area of the form, in creation order (see formobjects.h).
#pragma once

#define R7_FORM_PAGE_THCURE(X)                                                 \
    X(QWidget, page2_thcure)                                                   \
    X(QFrame, frame3_thcure)
