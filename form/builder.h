// The form description and the builder that reads it.
//
// A form table is a list of Spec rows, one per object, in creation order.
// A row names its object by id and says only what the object has; the
// builder creates the object with its parent, names it, sets its properties
// in a fixed order (looks before items, range before value, items before the
// current item) and appends it to its parent's layout when the parent carries
// one.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "form/formobjects.h"
#include "form/looks.h"

class QMainWindow;
class QObject;
class QWidget;
class Ui_MainWindow;

namespace form {

// One id per form object; its value is the object's creation position.
enum class Id : int {
#define R7_FORM_ID(cls, name) name,
    R7_FORM_OBJECTS(R7_FORM_ID)
#undef R7_FORM_ID
    Count,
    NoObject = -1
};

inline int position(Id id) { return int(id); }

struct ObjectInfo {
    const char *name;
    QObject *(*make)(QWidget *parent);
    void (*bind)(Ui_MainWindow &ui, QObject *object);
    QObject *(*get)(const Ui_MainWindow &ui);
};

const ObjectInfo &objectInfo(Id id);
QObject *object(const Ui_MainWindow &ui, Id id);
template <class T>
T *widget(const Ui_MainWindow &ui, Id id) { return static_cast<T *>(object(ui, id)); }

// Everything an object of the form can be given. Unset fields are left to
// the widget's defaults; the class-wide rules (centred, read-only line edits,
// StyledPanel/Raised frames, the bar and spin-box settings) are the builder's.
struct Spec {
    Spec() = default;
    explicit Spec(Id object, Id parentObject = Id::NoObject) : id(object), parent(parentObject) {}

    Spec &at(int x, int y, int w, int h) { geometry = QRect(x, y, w, h); return *this; }
    Spec &style(const QString Looks::*look) { sheet = look; return *this; }
    Spec &font(const QFont Looks::*f) { fontOf = f; return *this; }
    // The font before the style sheet, where a combo box's drop-down list is
    // to keep the plain frame (see Builder::apply).
    Spec &fontBeforeStyle() { fontFirst = true; return *this; }
    Spec &bluePalette() { palette = true; return *this; }
    Spec &mouseTracking() { mouse = true; return *this; }
    Spec &tabletTracking() { tablet = true; return *this; }
    Spec &leftToRight() { ltr = true; return *this; }
    // Horizontal size policy Preferred instead of Expanding (layout children).
    Spec &preferredWidth() { preferred = true; return *this; }
    Spec &text(const QString &t) { literal = t; return *this; }
    Spec &align(Qt::Alignment a) { alignment = a; return *this; }
    Spec &wordWrap() { wrap = true; return *this; }
    Spec &editable() { readOnly = false; return *this; }
    // A null string is a translatable item that retranslateUi fills in.
    Spec &items(const QStringList &l) { itemList = l; return *this; }
    Spec &current(const QString &t) { currentText = t; return *this; }
    Spec &frameOn() { frameFlag = true; return *this; }
    Spec &icon(const QString &path, int size) { iconPath = path; iconSize = QSize(size, size); return *this; }
    Spec &textUnderIcon() { underIcon = true; return *this; }
    Spec &minimum(double v) { min = v; return *this; }
    Spec &maximum(double v) { max = v; return *this; }
    Spec &step(double v) { singleStep = v; return *this; }
    Spec &decimals(int d) { decimalCount = d; return *this; }
    Spec &value(double v) { initialValue = v; return *this; }
    Spec &spacing(int s) { layoutSpacing = s; return *this; }
    Spec &margins(int l, int t, int r, int b) { layoutMargins = QMargins(l, t, r, b); return *this; }
    // For the few properties only one object has.
    Spec &then(std::function<void(QObject *)> f) { extra = std::move(f); return *this; }
    // A page made without parent and appended to its container (a tab
    // widget, a stacked widget or a scroll area) as soon as it has its own
    // properties, before its content: content built inside the container
    // resolves fonts, palettes and style sheets once, as it is made, where a
    // finished page appended afterwards re-resolves and re-polishes all of it.
    Spec &pageOf(Id container) { pageContainer = container; return *this; }

    Id id = Id::NoObject;
    Id parent = Id::NoObject;
    std::optional<QRect> geometry;
    const QString Looks::*sheet = nullptr;
    const QFont Looks::*fontOf = nullptr;
    bool fontFirst = false;
    bool palette = false;
    bool mouse = false;
    bool tablet = false;
    bool ltr = false;
    bool preferred = false;
    std::optional<QString> literal;
    Qt::Alignment alignment;
    bool wrap = false;
    bool readOnly = true;
    std::optional<QStringList> itemList;
    std::optional<QString> currentText;
    bool frameFlag = false;
    QString iconPath;
    QSize iconSize;
    bool underIcon = false;
    std::optional<double> min, max, singleStep, initialValue;
    std::optional<int> decimalCount;
    std::optional<int> layoutSpacing;
    std::optional<QMargins> layoutMargins;
    std::function<void(QObject *)> extra;
    Id pageContainer = Id::NoObject;
};

using Table = std::vector<Spec>;
Table operator+(Table a, const Table &b);

// n translatable combo items, filled in by retranslateUi.
QStringList translatableItems(int n);

// A column: a holder widget placed in its parent, carrying a vertical layout
// with the given spacing (none: the style's) and contents margins. Rows whose
// parent is the holder become the layout's rows.
Table column(Id holder, Id parent, const QRect &geometry, Id layout, std::optional<int> spacing,
             const QMargins &margins);

class Builder
{
public:
    explicit Builder(Ui_MainWindow &ui) : m_ui(ui) {}

    QObject *create(const Spec &spec, QWidget *explicitParent = nullptr);
    void build(const Table &table);
    // True when every object of the list has been created, in order.
    bool complete() const { return m_next == int(Id::Count); }

private:
    QWidget *widgetOf(Id id) const;
    void apply(QWidget *w, const Spec &spec);
    void appendPage(QWidget *page, Id container);

    Ui_MainWindow &m_ui;
    int m_next = 0;
};

} // namespace form
