// Objects of one area of the form, in creation order (see formobjects.h).
#pragma once

#define R7_FORM_PAGE_PITCURE(X)                                                \
    X(QWidget, page4_pitcure)                                                  \
    X(QFrame, frame4_pitcure)
