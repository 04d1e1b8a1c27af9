// Objects of one area of the form, in creation order (see formobjects.h).
#pragma once

// Invokes X(type, name) for each object in creation order: the page, frame, group box and the
// SwashWidget. Two columns follow, each a holder widget, its QVBoxLayout and four rows. The first
// column holds four line edits, the second comboBox_SwashType through comboBox_SwashPitc.
#define R7_FORM_PAGE_SWASH(X)                                                  \
    X(QWidget, page6_swash)                                                    \
    X(QFrame, frame6_swash)                                                    \
    X(QGroupBox, groupBox_25)                                                  \
    X(SwashWidget, widget_7)                                                   \
    X(QWidget, layoutWidget_22)                                                \
    X(QVBoxLayout, verticalLayout_25)                                          \
    X(QLineEdit, lineEdit_SwashText1)                                          \
    X(QLineEdit, lineEdit_SwashText2)                                          \
    X(QLineEdit, lineEdit_SwashText3)                                          \
    X(QLineEdit, lineEdit_SwashText4)                                          \
    X(QWidget, layoutWidget_23)                                                \
    X(QVBoxLayout, verticalLayout_46)                                          \
    X(QComboBox, comboBox_SwashType)                                           \
    X(QComboBox, comboBox_SwashAile)                                           \
    X(QComboBox, comboBox_SwashElev)                                           \
    X(QComboBox, comboBox_SwashPitc)
