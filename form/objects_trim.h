// Objects of one area of the form, in creation order (see formobjects.h).
#pragma once

// Invokes X(type, name) for each object in creation order. After the page, frame and groupBox_Trim
// come four labels: label_TrimTitle, label_TrimStep, label_TrimSw and label_TrimStatus. Four
// columns of four rows follow, each a holder widget followed by its QVBoxLayout: lineEdit_Trim1 to
// lineEdit_Trim4, the switch combo boxes, the lineEdit_TrimStatus line edits, and the step combo
// boxes. The step column is listed last although its label comes second, and its layout,
// verticalLayout_47, breaks the numbering of the others. Only position in this list sets the
// order.
#define R7_FORM_PAGE_TRIM(X)                                                   \
    X(QWidget, page0_trim)                                                     \
    X(QFrame, frame1_trim)                                                     \
    X(QGroupBox, groupBox_Trim)                                                \
    X(QLabel, label_TrimTitle)                                                 \
    X(QLabel, label_TrimStep)                                                  \
    X(QLabel, label_TrimSw)                                                    \
    X(QLabel, label_TrimStatus)                                                \
    X(QWidget, verticalLayoutWidget_2)                                         \
    X(QVBoxLayout, verticalLayout_4)                                           \
    X(QLineEdit, lineEdit_Trim1)                                               \
    X(QLineEdit, lineEdit_Trim2)                                               \
    X(QLineEdit, lineEdit_Trim3)                                               \
    X(QLineEdit, lineEdit_Trim4)                                               \
    X(QWidget, verticalLayoutWidget_4)                                         \
    X(QVBoxLayout, verticalLayout_11)                                          \
    X(QComboBox, comboBox_TrimSw1)                                             \
    X(QComboBox, comboBox_TrimSw2)                                             \
    X(QComboBox, comboBox_TrimSw3)                                             \
    X(QComboBox, comboBox_TrimSw4)                                             \
    X(QWidget, verticalLayoutWidget_5)                                         \
    X(QVBoxLayout, verticalLayout_12)                                          \
    X(QLineEdit, lineEdit_TrimStatus1)                                         \
    X(QLineEdit, lineEdit_TrimStatus2)                                         \
    X(QLineEdit, lineEdit_TrimStatus3)                                         \
    X(QLineEdit, lineEdit_TrimStatus4)                                         \
    X(QWidget, verticalLayoutWidget_11)                                        \
    X(QVBoxLayout, verticalLayout_47)                                          \
    X(QComboBox, comboBox_TrimStep1)                                           \
    X(QComboBox, comboBox_TrimStep2)                                           \
    X(QComboBox, comboBox_TrimStep3)                                           \
    X(QComboBox, comboBox_TrimStep4)
