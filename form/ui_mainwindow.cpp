/*
 * Builds the main window's form and sets its texts. setupUi installs the message filter and sizes
 * the window. It then lets a form::Builder fill this object's member pointers and asserts that
 * every object got built. After that it installs the central widget, sets all texts through
 * retranslateUi, applies the initial indices and connects slots by name. retranslateUi walks the
 * textSettings table and handles each entry by its Setter kind, with the two helpers choosing by
 * the object's run-time class.
 */
#include "form/ui_mainwindow.h"

#include <QCoreApplication>
#include <QMetaObject>

#include "form/messagefilter.h"
#include "form/tables.h"

namespace {

// The text table holds only object ids, so the class is found at run time; a group box takes the
// text as its title. Any other class fails the assertion in debug builds and is skipped otherwise.
void setText(QObject *o, const QString &text)
{
    if (auto *button = qobject_cast<QAbstractButton *>(o))
        button->setText(text);
    else if (auto *edit = qobject_cast<QLineEdit *>(o))
        edit->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(o))
        label->setText(text);
    else if (auto *group = qobject_cast<QGroupBox *>(o))
        group->setTitle(text);
    else
        Q_ASSERT_X(false, "retranslateUi", "no text to set on this object");
}

void setIndex(QObject *o, int index)
{
    if (auto *combo = qobject_cast<QComboBox *>(o))
        combo->setCurrentIndex(index);
    else if (auto *tabs = qobject_cast<QTabWidget *>(o))
        tabs->setCurrentIndex(index);
    else if (auto *stack = qobject_cast<QStackedWidget *>(o))
        stack->setCurrentIndex(index);
    else
        Q_ASSERT_X(false, "setupUi", "no index to set on this object");
}

} // namespace

void Ui_MainWindow::setupUi(QMainWindow *MainWindow)
{
    using namespace form;

    installMessageFilter();
    if (MainWindow->objectName().isEmpty())
        MainWindow->setObjectName(QStringLiteral("MainWindow"));
    MainWindow->resize(1102, 700);
    MainWindow->setMinimumSize(QSize(0, 0));
    MainWindow->setMaximumSize(QSize(11100, 8000));

    // The central widget is created under the window first, and the tab widget before the five
    // tabs built after it.
    Builder b(*this);
    b.create(centralWidget(), MainWindow);
    b.build(topBar());
    b.create(form::tabWidget());
    b.build(servoTab());
    b.build(basicTab());
    b.build(advanceTab());
    b.build(progMixTab());
    b.build(systemTab());
    Q_ASSERT_X(b.complete(), "setupUi", "an object of formobjects.h was not built");

    MainWindow->setCentralWidget(centralwidget);

    retranslateUi(MainWindow);

    for (const InitialIndex &i : initialIndices())
        setIndex(object(*this, i.id), i.index);

    // Matches on_<object>_<signal> slots against object names, so it runs last, once every object
    // exists.
    QMetaObject::connectSlotsByName(MainWindow);
}

void Ui_MainWindow::retranslateUi(QMainWindow *MainWindow)
{
    using namespace form;

    for (const TextSetting &s : textSettings()) {
        // An entry with no source clears the text instead of translating it.
        const QString text = s.source ? QCoreApplication::translate("MainWindow", s.source, nullptr) : QString();
        const TextTarget &t = s.target;
        switch (t.setter) {
        case Setter::WindowTitle:
            MainWindow->setWindowTitle(text);
            break;
        case Setter::Text:
            setText(object(*this, t.id), text);
            break;
        case Setter::Item:
            widget<QComboBox>(*this, t.id)->setItemText(t.item, text);
            break;
        case Setter::TabTitle:
            // The tab is found by its page widget, so the title follows the page to whatever index
            // it has.
            tabWidget->setTabText(tabWidget->indexOf(widget<QWidget>(*this, t.id)), text);
            break;
        }
    }
}
