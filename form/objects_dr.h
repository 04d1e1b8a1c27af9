// Objects of one area of the form, in creation order (see formobjects.h).
#pragma once

// Invokes X(type, name) for each object in creation order: the page, its frame and group box, then
// the DrCureWidget, which any expansion that uses the type needs declared. Two columns follow,
// each a holder widget, its QVBoxLayout and six rows: first six line edits, then six combo boxes.
// The line edits are listed by position, not by number, so lineEdit_146 comes before lineEdit_141.
#define R7_FORM_PAGE_DR(X)                                                     \
    X(QWidget, page5_dr)                                                       \
    X(QFrame, frame5_dr)                                                       \
    X(QGroupBox, groupBox_19)                                                  \
    X(DrCureWidget, widget_3)                                                  \
    X(QWidget, layoutWidget_20)                                                \
    X(QVBoxLayout, verticalLayout_22)                                          \
    X(QLineEdit, lineEdit_146)                                                 \
    X(QLineEdit, lineEdit_142)                                                 \
    X(QLineEdit, lineEdit_141)                                                 \
    X(QLineEdit, lineEdit_143)                                                 \
    X(QLineEdit, lineEdit_144)                                                 \
    X(QLineEdit, lineEdit_145)                                                 \
    X(QWidget, layoutWidget_21)                                                \
    X(QVBoxLayout, verticalLayout_23)                                          \
    X(QComboBox, comboBox_DrMix)                                               \
    X(QComboBox, comboBox_DrCh)                                                \
    X(QComboBox, comboBox_DrSw)                                                \
    X(QComboBox, comboBox_DrPosi)                                              \
    X(QComboBox, comboBox_DrRate)                                              \
    X(QComboBox, comboBox_DrExp)
