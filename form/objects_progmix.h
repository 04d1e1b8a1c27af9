// Objects of one area of the form, in creation order (see formobjects.h).
#pragma once

#define R7_FORM_PROG_MIX_TAB(X)                                                \
    X(QWidget, tab_5)
