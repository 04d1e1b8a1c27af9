// Every object of the main form as (class, name), in creation order.
//
// This one list gives the members of Ui_MainWindow (declared in this order),
// their object names and the ids the form tables use (form::Id, whose value is
// the creation position). The builder asserts that objects are created in
// this order. A tab's or page's content is added by extending its section.
#pragma once

// Each section is an X-macro. A consumer passes a macro X(cls, name) and gets one expansion per
// entry, with nothing placed between entries, so X must supply its own separator: the Id enum's X
// expands to "name,". Positions count from the first entry, so centralwidget is 0, frame 1, and
// tabWidget, the last entry here, is 20. Adding, removing or moving an entry shifts the Id value
// of every later object, and the change must match the order in which the form tables create
// objects.
#define R7_FORM_TOP_BAR(X)                                                     \
    X(QWidget, centralwidget)                                                  \
    X(QFrame, frame)                                                           \
    X(QPushButton, openButton)                                                 \
    X(QComboBox, portNameBox)                                                  \
    X(QLineEdit, lineEdit_26)                                                  \
    X(QLineEdit, lineEdit_27)                                                  \
    X(QLineEdit, lineEdit_30)                                                  \
    X(QLineEdit, lineEdit_RSSI)                                                \
    X(QLineEdit, lineEdit_TX)                                                  \
    X(QLineEdit, lineEdit_EXT)                                                 \
    X(QToolButton, toolButton_led)                                             \
    X(QToolButton, toolButton_Reset)                                           \
    X(QToolButton, toolButton_Read)                                            \
    X(QToolButton, toolButton_Load)                                            \
    X(QToolButton, toolButton_Save)                                            \
    X(QToolButton, toolButton_Send)                                            \
    X(QLineEdit, lineEdit_37)                                                  \
    X(QLineEdit, lineEdit_RX)                                                  \
    X(QLabel, label_CondStatus)                                                \
    X(QLabel, label_TrimTitle_4)                                               \
    X(QTabWidget, tabWidget)

// The first tab page and its content. It continues from the top bar, so tab is 21 and the section
// ends with lineEdit_25 at 54, which puts the first entry of the BASIC section at 55. The page
// comes before its frame and the frame before the widgets on it, so a parent exists when a child
// is created with it. The sixteen bars keep this listing order, not the numeric order of their
// names.
#define R7_FORM_SERVO_TAB(X)                                                   \
    X(QWidget, tab)                                                            \
    X(QFrame, frame_3)                                                         \
    X(QLineEdit, lineEdit)                                                     \
    X(QLineEdit, lineEdit_2)                                                   \
    X(QLineEdit, lineEdit_3)                                                   \
    X(QLineEdit, lineEdit_4)                                                   \
    X(QLineEdit, lineEdit_5)                                                   \
    X(QLineEdit, lineEdit_6)                                                   \
    X(QLineEdit, lineEdit_7)                                                   \
    X(QLineEdit, lineEdit_8)                                                   \
    X(QProgressBar, progressBar_11)                                            \
    X(QProgressBar, progressBar_10)                                            \
    X(QProgressBar, progressBar_20)                                            \
    X(QProgressBar, progressBar_30)                                            \
    X(QProgressBar, progressBar_40)                                            \
    X(QProgressBar, progressBar_50)                                            \
    X(QProgressBar, progressBar_60)                                            \
    X(QProgressBar, progressBar_70)                                            \
    X(QProgressBar, progressBar_80)                                            \
    X(QProgressBar, progressBar_21)                                            \
    X(QProgressBar, progressBar_31)                                            \
    X(QProgressBar, progressBar_41)                                            \
    X(QProgressBar, progressBar_51)                                            \
    X(QProgressBar, progressBar_61)                                            \
    X(QProgressBar, progressBar_71)                                            \
    X(QProgressBar, progressBar_81)                                            \
    X(QLineEdit, lineEdit_9)                                                   \
    X(QLineEdit, lineEdit_19)                                                  \
    X(QLineEdit, lineEdit_20)                                                  \
    X(QLineEdit, lineEdit_21)                                                  \
    X(QLineEdit, lineEdit_22)                                                  \
    X(QLineEdit, lineEdit_23)                                                  \
    X(QLineEdit, lineEdit_24)                                                  \
    X(QLineEdit, lineEdit_25)

// BASIC: the page; its frame and columns follow it here.
#include "form/objects_basic.h"

// The ADVANCE page, its frame and the stack, listed before the nine stack pages so the stack
// exists when its pages are made. The included headers only define their section macros, which
// expand where R7_FORM_OBJECTS is used, so the Id values follow that list and not the order of the
// includes.
#define R7_FORM_ADVANCE_HEAD(X)                                                \
    X(QWidget, tab_3)                                                          \
    X(QFrame, frame_4)                                                         \
    X(QStackedWidget, stackedWidget)

// The nine stack pages, each the page and its frame; the page's content
// follows its frame in the same section.
#include "form/objects_trim.h"
#include "form/objects_acro.h"
#include "form/objects_thcure.h"
#include "form/objects_pitcure.h"
#include "form/objects_dr.h"
#include "form/objects_swash.h"
#include "form/objects_gyro.h"
#include "form/objects_cond.h"
#include "form/objects_thr.h"

// The scroll area and its nine page buttons, listed after all nine pages. verticalLayout_2 is a
// layout, not a widget, yet it gets an Id and a place in the order like any widget. It comes
// before the buttons, so it exists when they are created. The buttons follow the order of the page
// sections, trim first and Thr last.
#define R7_FORM_ADVANCE_BUTTONS(X)                                             \
    X(QScrollArea, scrollArea)                                                 \
    X(QWidget, scrollAreaWidgetContents)                                       \
    X(QWidget, verticalLayoutWidget_3)                                         \
    X(QVBoxLayout, verticalLayout_2)                                           \
    X(QToolButton, toolButton1_trim)                                           \
    X(QToolButton, toolButton2_acro)                                           \
    X(QToolButton, toolButton3_thcure)                                         \
    X(QToolButton, toolButton4_pitcure)                                        \
    X(QToolButton, toolButton5_dr)                                             \
    X(QToolButton, toolButton6_swash)                                          \
    X(QToolButton, toolButton7_gyro)                                           \
    X(QToolButton, toolButton8_cond)                                           \
    X(QToolButton, toolButton9_Thr)

// PROG.MIX: the page; its frame and sections follow it here.
#include "form/objects_progmix.h"

// SYSTEM: the page; its frame and sections follow it here.
#include "form/objects_system.h"

// The whole list, section by section. This expansion order alone fixes each Id value, and
// Id::Count, which follows it, equals the number of entries, which Builder::complete compares with
// the count of objects created. A new section has no Id and no member until it is added here, at
// its creation position.
#define R7_FORM_OBJECTS(X)                                                     \
    R7_FORM_TOP_BAR(X)                                                         \
    R7_FORM_SERVO_TAB(X)                                                       \
    R7_FORM_BASIC_TAB(X)                                                       \
    R7_FORM_ADVANCE_HEAD(X)                                                    \
    R7_FORM_PAGE_TRIM(X)                                                       \
    R7_FORM_PAGE_ACRO(X)                                                       \
    R7_FORM_PAGE_THCURE(X)                                                     \
    R7_FORM_PAGE_PITCURE(X)                                                    \
    R7_FORM_PAGE_DR(X)                                                         \
    R7_FORM_PAGE_SWASH(X)                                                      \
    R7_FORM_PAGE_GYRO(X)                                                       \
    R7_FORM_PAGE_COND(X)                                                       \
    R7_FORM_PAGE_THR(X)                                                        \
    R7_FORM_ADVANCE_BUTTONS(X)                                                 \
    R7_FORM_PROG_MIX_TAB(X)                                                    \
    R7_FORM_SYSTEM_TAB(X)
