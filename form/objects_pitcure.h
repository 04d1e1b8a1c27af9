// Objects of one area of the form, in creation order (see formobjects.h).
#pragma once

// Invokes X(type, name) for each object in creation order: the page, its frame and group box, and
// the PitCureWidget. Two columns follow, each a holder widget followed by its QVBoxLayout and ten
// rows. The first column holds ten line edits whose numbers are out of sequence: 147, 156, 155,
// then 148 to 154. The second holds the mix, switch and position combo boxes, then
// comboBox_PitCure7 down to comboBox_PitCure1, so the numbered boxes run in descending order. The
// shape matches R7_FORM_PAGE_THCURE, with PitCure names in place of ThCure ones.
#define R7_FORM_PAGE_PITCURE(X)                                                \
    X(QWidget, page4_pitcure)                                                  \
    X(QFrame, frame4_pitcure)                                                  \
    X(QGroupBox, groupBox_24)                                                  \
    X(PitCureWidget, widget_6)                                                 \
    X(QWidget, layoutWidget_18)                                                \
    X(QVBoxLayout, verticalLayout_44)                                          \
    X(QLineEdit, lineEdit_147)                                                 \
    X(QLineEdit, lineEdit_156)                                                 \
    X(QLineEdit, lineEdit_155)                                                 \
    X(QLineEdit, lineEdit_148)                                                 \
    X(QLineEdit, lineEdit_149)                                                 \
    X(QLineEdit, lineEdit_150)                                                 \
    X(QLineEdit, lineEdit_151)                                                 \
    X(QLineEdit, lineEdit_152)                                                 \
    X(QLineEdit, lineEdit_153)                                                 \
    X(QLineEdit, lineEdit_154)                                                 \
    X(QWidget, layoutWidget_19)                                                \
    X(QVBoxLayout, verticalLayout_45)                                          \
    X(QComboBox, comboBox_PitCureMix)                                          \
    X(QComboBox, comboBox_PitCureSw)                                           \
    X(QComboBox, comboBox_PitCurePosi)                                         \
    X(QComboBox, comboBox_PitCure7)                                            \
    X(QComboBox, comboBox_PitCure6)                                            \
    X(QComboBox, comboBox_PitCure5)                                            \
    X(QComboBox, comboBox_PitCure4)                                            \
    X(QComboBox, comboBox_PitCure3)                                            \
    X(QComboBox, comboBox_PitCure2)                                            \
    X(QComboBox, comboBox_PitCure1)
