// Objects of one area of the form, in creation order (see formobjects.h).
#pragma once

// Invokes X(type, name) for each object of the system tab in creation order, grouped under three
// group boxes. groupBox_17 has four line edits, then three QDoubleSpinBox entries and
// spinBox_Rssi. groupBox_20 has three line edits, then spinBox_Mode, spinBox_Vertion and
// comboBox_AppVertion. groupBox_23 has pushButton_Reset, then a one-row column with comboBox_Lang
// before a one-row column with lineEdit_Lang. Each column is a holder widget followed by its
// QVBoxLayout and its rows. Unlike the other groups, the last lists its combo column ahead of its
// line-edit column.
#define R7_FORM_SYSTEM_TAB(X)                                                  \
    X(QWidget, tab_6)                                                          \
    X(QFrame, frame_7)                                                         \
    X(QGroupBox, groupBox_17)                                                  \
    X(QWidget, layoutWidget_4)                                                 \
    X(QVBoxLayout, verticalLayout_38)                                          \
    X(QLineEdit, lineEdit_63)                                                  \
    X(QLineEdit, lineEdit_68)                                                  \
    X(QLineEdit, lineEdit_66)                                                  \
    X(QLineEdit, lineEdit_67)                                                  \
    X(QWidget, layoutWidget_5)                                                 \
    X(QVBoxLayout, verticalLayout_39)                                          \
    X(QDoubleSpinBox, doubleSpinBox_Volt)                                      \
    X(QDoubleSpinBox, doubleSpinBox_rxVolt)                                    \
    X(QDoubleSpinBox, doubleSpinBox_extVolt)                                   \
    X(QSpinBox, spinBox_Rssi)                                                  \
    X(QGroupBox, groupBox_20)                                                  \
    X(QWidget, layoutWidget_6)                                                 \
    X(QVBoxLayout, verticalLayout_40)                                          \
    X(QLineEdit, lineEdit_64)                                                  \
    X(QLineEdit, lineEdit_65)                                                  \
    X(QLineEdit, lineEdit_69)                                                  \
    X(QWidget, layoutWidget_7)                                                 \
    X(QVBoxLayout, verticalLayout_41)                                          \
    X(QSpinBox, spinBox_Mode)                                                  \
    X(QSpinBox, spinBox_Vertion)                                               \
    X(QComboBox, comboBox_AppVertion)                                          \
    X(QGroupBox, groupBox_23)                                                  \
    X(QPushButton, pushButton_Reset)                                           \
    X(QWidget, verticalLayoutWidget_16)                                        \
    X(QVBoxLayout, verticalLayout_48)                                          \
    X(QComboBox, comboBox_Lang)                                                \
    X(QWidget, verticalLayoutWidget_15)                                        \
    X(QVBoxLayout, verticalLayout_24)                                          \
    X(QLineEdit, lineEdit_Lang)
