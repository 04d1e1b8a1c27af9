// Objects of one area of the form, in creation order (see formobjects.h).
#pragma once

// Invokes X(type, name) for each object in creation order. After the page, frame, group box and
// title label come four columns, each a holder widget followed by its QVBoxLayout and its rows.
// The first pair is three line edits, then comboBox_GyroMix, comboBox_GyroMode and
// comboBox_GyroSw. The second pair is five line edits, then comboBox_GyroNorm, the three
// comboBox_GyroIDLE boxes and comboBox_GyroHold. The line-edit and combo columns therefore
// alternate rather than grouping by kind, with counts matching within each pair, three and three,
// then five and five. An entry moved past the next holder widget lands in another column's group
// of this list.
#define R7_FORM_PAGE_GYRO(X)                                                   \
    X(QWidget, page7_gyro1)                                                    \
    X(QFrame, frame7_gyro)                                                     \
    X(QGroupBox, groupBox_26)                                                  \
    X(QLabel, label_GryoTitle)                                                 \
    X(QWidget, verticalLayoutWidget_6)                                         \
    X(QVBoxLayout, verticalLayout_18)                                          \
    X(QLineEdit, lineEdit_GyroText1)                                           \
    X(QLineEdit, lineEdit_GyroText2)                                           \
    X(QLineEdit, lineEdit_GyroText3)                                           \
    X(QWidget, verticalLayoutWidget_7)                                         \
    X(QVBoxLayout, verticalLayout_19)                                          \
    X(QComboBox, comboBox_GyroMix)                                             \
    X(QComboBox, comboBox_GyroMode)                                            \
    X(QComboBox, comboBox_GyroSw)                                              \
    X(QWidget, verticalLayoutWidget_8)                                         \
    X(QVBoxLayout, verticalLayout_36)                                          \
    X(QLineEdit, lineEdit_GyroText4)                                           \
    X(QLineEdit, lineEdit_GyroText5)                                           \
    X(QLineEdit, lineEdit_GyroText6)                                           \
    X(QLineEdit, lineEdit_GyroText7)                                           \
    X(QLineEdit, lineEdit_GyroText8)                                           \
    X(QWidget, verticalLayoutWidget_9)                                         \
    X(QVBoxLayout, verticalLayout_37)                                          \
    X(QComboBox, comboBox_GyroNorm)                                            \
    X(QComboBox, comboBox_GyroIDLE1)                                           \
    X(QComboBox, comboBox_GyroIDLE2)                                           \
    X(QComboBox, comboBox_GyroIDLE3)                                           \
    X(QComboBox, comboBox_GyroHold)
