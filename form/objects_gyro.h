// Objects of one area of the form, in creation order (see formobjects.h).
#pragma once

#define R7_FORM_PAGE_GYRO(X)                                                   \
    X(QWidget, page7_gyro1)                                                    \
    X(QFrame, frame7_gyro)
