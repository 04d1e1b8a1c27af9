// Objects of one area of the form, in creation order (see formobjects.h).
#pragma once

#define R7_FORM_SYSTEM_TAB(X)                                                  \
    X(QWidget, tab_6)
