/*
 * Builds the main window's form from Spec tables. objectInfo gives each Id its object name, a
 * factory for its class, and lambdas that store the object into the Ui_MainWindow member of that
 * name and read it back. create makes one object under its parent, stores and names it, and sets
 * layout spacing and margins or widget geometry and size policy; apply then sets looks and
 * class-specific contents. Specs must come in Id order, checked through m_next, so a parent is
 * built before its children.
 */
#include "form/builder.h"

#include <QIcon>

#include "form/deferred.h"
#include "form/ui_mainwindow.h"

namespace form {

namespace {

// Factory for one table row: a new T with the given widget, possibly null, as its parent.
template <class T>
QObject *make(QWidget *parent)
{
    return new T(parent);
}

} // namespace

const ObjectInfo &objectInfo(Id id)
{
    // Built once, on first call; there is one row per R7_FORM_OBJECTS entry, in that order,
    // holding the member name as text, the factory and the two member accessors.
    static const ObjectInfo table[] = {
#define R7_FORM_INFO(cls, name)                                                                    \
    {#name, &make<cls>, [](Ui_MainWindow &ui, QObject *o) { ui.name = static_cast<cls *>(o); },  \
     [](const Ui_MainWindow &ui) -> QObject * { return ui.name; }},
        R7_FORM_OBJECTS(R7_FORM_INFO)
#undef R7_FORM_INFO
    };
    // Only the count is checked at compile time; row order must follow Id order, since rows are
    // looked up by position(id).
    static_assert(sizeof(table) / sizeof(table[0]) == std::size_t(Id::Count), "one row per form object");
    Q_ASSERT(id >= Id(0) && id < Id::Count);
    return table[position(id)];
}

QObject *object(const Ui_MainWindow &ui, Id id)
{
    return objectInfo(id).get(ui);
}

// Joins tables with a's rows first, keeping the Id order that create expects.
Table operator+(Table a, const Table &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Returns n null strings, giving a box its item count with no text yet.
QStringList translatableItems(int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << QString();
    return l;
}

// Returns the holder first, then its layout with the holder as parent, because create must find
// the holder built before it can give it the layout. Spacing and margins go on the layout;
// geometry goes on the holder.
Table column(Id holder, Id parent, const QRect &geometry, Id layout, std::optional<int> spacing,
             const QMargins &margins)
{
    Spec box(layout, holder);
    box.layoutSpacing = spacing;
    box.layoutMargins = margins;
    Spec h(holder, parent);
    h.geometry = geometry;
    return {h, box};
}

// NoObject stands for no parent; any other Id must already be built and be a widget, as the assert
// checks.
QWidget *Builder::widgetOf(Id id) const
{
    if (id == Id::NoObject)
        return nullptr;
    QWidget *w = qobject_cast<QWidget *>(object(m_ui, id));
    Q_ASSERT_X(w, "form::Builder", "parent not built yet or not a widget");
    return w;
}

QObject *Builder::create(const Spec &spec, QWidget *explicitParent)
{
    Q_ASSERT_X(position(spec.id) == m_next, "form::Builder", "objects must be created in the order of formobjects.h");
    m_next = position(spec.id) + 1;

    const ObjectInfo &info = objectInfo(spec.id);
    // An explicit parent overrides the Spec's parent and keeps the widget out of that parent's
    // column layout.
    QWidget *parent = explicitParent ? explicitParent : widgetOf(spec.parent);
    // A holder's children are the rows of its vertical layout.
    QBoxLayout *column = parent && !explicitParent ? qobject_cast<QVBoxLayout *>(parent->layout()) : nullptr;

    // A layout made with a widget parent becomes that widget's layout, which is how a holder's
    // column is found later.
    QObject *o = info.make(parent);
    info.bind(m_ui, o);

    // A layout is named after its spacing.
    if (auto *layout = qobject_cast<QLayout *>(o); layout && spec.layoutSpacing)
        layout->setSpacing(*spec.layoutSpacing);
    o->setObjectName(QString::fromLatin1(info.name));

    if (auto *layout = qobject_cast<QLayout *>(o)) {
        if (spec.layoutMargins)
            layout->setContentsMargins(*spec.layoutMargins);
        // Layouts end here; geometry, size policy and apply are for widgets only.
        return o;
    }

    auto *w = static_cast<QWidget *>(o);
    if (spec.geometry)
        w->setGeometry(*spec.geometry);
    if (column) {
        // In a column the widget grows vertically and, unless the Spec asks for Preferred,
        // horizontally too; it keeps its own height-for-width flag.
        QSizePolicy policy(spec.preferred ? QSizePolicy::Preferred : QSizePolicy::Expanding, QSizePolicy::Expanding);
        policy.setHorizontalStretch(0);
        policy.setVerticalStretch(0);
        policy.setHeightForWidth(w->sizePolicy().hasHeightForWidth());
        w->setSizePolicy(policy);
    }
    deferPolishWhileHidden(w);
    // apply runs before the widget joins a column or a page container.
    apply(w, spec);
    if (column)
        column->addWidget(w);
    if (spec.pageContainer != Id::NoObject)
        appendPage(w, spec.pageContainer);
    return o;
}

void Builder::apply(QWidget *w, const Spec &spec)
{
    if (auto *combo = qobject_cast<QComboBox *>(w); combo && spec.itemList)
        deferDropDownList(combo);
    // Looks first, in this order: palette, style sheet, font; items after
    // them, so that no font or style change lays them out again. A combo box
    // makes its drop-down list at a font change (those filled here put that
    // off until first opened), and the list takes its frame from the box's
    // style at that moment: made before the box has its sheet, it keeps a
    // plain 1-pixel frame without padding, as the port box's list does.
    const Looks &l = looks();
    if (spec.palette)
        w->setPalette(l.paletteComboBlue);
    // With fontOf set, fontFirst decides whether the font goes on before or after the sheet;
    // either way it is set once.
    if (spec.fontOf && spec.fontFirst)
        w->setFont(l.*spec.fontOf);
    if (spec.sheet)
        w->setStyleSheet(l.*spec.sheet);
    if (spec.fontOf && !spec.fontFirst)
        w->setFont(l.*spec.fontOf);
    if (spec.mouse)
        w->setMouseTracking(true);
    if (spec.tablet)
        w->setTabletTracking(true);
    if (spec.ltr)
        w->setLayoutDirection(Qt::LeftToRight);

    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        if (spec.literal)
            edit->setText(*spec.literal);
        // Every line edit is centred, and readOnly is applied whatever it holds, so the Spec's
        // value always decides.
        edit->setAlignment(Qt::AlignCenter);
        edit->setReadOnly(spec.readOnly);
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
        if (spec.literal)
            label->setText(*spec.literal);
        if (spec.alignment)
            label->setAlignment(spec.alignment);
        if (spec.wrap)
            label->setWordWrap(true);
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        if (spec.literal)
            button->setText(*spec.literal);
        if (!spec.iconPath.isEmpty()) {
            QIcon icon;
            icon.addFile(spec.iconPath, QSize(), QIcon::Normal, QIcon::On);
            button->setIcon(icon);
        }
        if (spec.iconSize.isValid())
            button->setIconSize(spec.iconSize);
        if (auto *tool = qobject_cast<QToolButton *>(button); tool && spec.underIcon)
            tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // Items go in before currentText, so that setCurrentText can match one of them.
        if (spec.itemList)
            combo->insertItems(0, *spec.itemList);
        if (spec.currentText)
            combo->setCurrentText(*spec.currentText);
        if (spec.frameFlag)
            combo->setFrame(true);
    } else if (auto *bar = qobject_cast<QProgressBar *>(w)) {
        // The range first: a value outside the old range would be dropped.
        bar->setMinimum(int(spec.min.value_or(0)));
        bar->setMaximum(int(spec.max.value_or(100)));
        bar->setValue(int(spec.initialValue.value_or(0)));
        bar->setTextVisible(false);
        bar->setOrientation(Qt::Vertical);
        bar->setInvertedAppearance(false);
        bar->setTextDirection(QProgressBar::BottomToTop);
    } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
        spin->setSuffix(QString());
        if (spec.min)
            spin->setMinimum(int(*spec.min));
        if (spec.max)
            spin->setMaximum(int(*spec.max));
        if (spec.singleStep)
            spin->setSingleStep(int(*spec.singleStep));
        if (spec.initialValue)
            spin->setValue(int(*spec.initialValue));
    } else if (auto *dspin = qobject_cast<QDoubleSpinBox *>(w)) {
        dspin->setSuffix(QString());
        // Decimals come before range and value, since QDoubleSpinBox rounds those to the current
        // number of decimals.
        if (spec.decimalCount)
            dspin->setDecimals(*spec.decimalCount);
        if (spec.min)
            dspin->setMinimum(*spec.min);
        if (spec.max)
            dspin->setMaximum(*spec.max);
        if (spec.singleStep)
            dspin->setSingleStep(*spec.singleStep);
        if (spec.initialValue)
            dspin->setValue(*spec.initialValue);
    }

    // Frames of class QFrame itself, not its subclasses.
    if (w->metaObject() == &QFrame::staticMetaObject) {
        auto *frame = static_cast<QFrame *>(w);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
    }
    // extra runs last, so it may change anything set above.
    if (spec.extra)
        spec.extra(w);
}

void Builder::build(const Table &table)
{
    // Specs are made in table order; a table that is not in Id order trips create's assert.
    for (const Spec &spec : table)
        create(spec);
}

// A tab page gets an empty title; retranslateUi sets it.
void Builder::appendPage(QWidget *page, Id container)
{
    // The container must already be built. A scroll area holds one widget, so a second page would
    // replace the first.
    QWidget *c = widgetOf(container);
    if (auto *tabs = qobject_cast<QTabWidget *>(c))
        tabs->addTab(page, QString());
    else if (auto *stack = qobject_cast<QStackedWidget *>(c))
        stack->addWidget(page);
    else if (auto *area = qobject_cast<QScrollArea *>(c))
        area->setWidget(page);
    else
        Q_ASSERT_X(false, "form::Builder", "not a container of pages");
}

} // namespace form
