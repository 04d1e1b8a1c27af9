// The main window's form: one pointer per widget and layout, named as its
// object, declared in creation order (see formobjects.h).
#pragma once

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include "form/formobjects.h"
#include "previews/drcurewidget.h"
#include "previews/pitcurewidget.h"
#include "previews/swashwidget.h"
#include "previews/thcurewidget.h"

class Ui_MainWindow
{
public:
#define R7_FORM_MEMBER(cls, name) cls *name = nullptr;
    R7_FORM_OBJECTS(R7_FORM_MEMBER)
#undef R7_FORM_MEMBER

    // Builds the whole tree as children of the window, sets the texts and
    // the initial indices, then connects the window's on_<name>_<signal>
    // slots by name. The first call installs the filter of messagefilter.h.
    void setupUi(QMainWindow *MainWindow);
    // Sets the window title and every translatable text anew.
    void retranslateUi(QMainWindow *MainWindow);
};
