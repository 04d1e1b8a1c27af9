#include "form/deferred.h"

#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QPointer>

namespace form {

namespace {

// Keeps a combo box from making its drop-down list before the list is
// needed. QComboBox answers every font change by making its list, if it has
// none yet, giving the list the box's font and laying out all of its items.
// A box that has no list and has never been shown has nothing to update: Qt
// makes the list when the box first opens it, and works out the box's size
// again when the box is first shown. So until then the box ignores font
// changes, and the list, when it is made, gets the box's font as it is
// first polished, as a font change would have given it.
class LazyDropDownList : public QObject
{
public:
    static void defer(QComboBox *box)
    {
        static QPointer<LazyDropDownList> unshown, listFont;
        if (!unshown) {
            unshown = new LazyDropDownList(Role::Unshown, qApp);
            listFont = new LazyDropDownList(Role::ListFont, qApp);
        }
        box->installEventFilter(unshown);
        box->installEventFilter(listFont);
    }

private:
    enum class Role { Unshown, ListFont };
    LazyDropDownList(Role role, QObject *parent) : QObject(parent), m_role(role) {}

    // The list is a popup frame, the box's only child window.
    static QWidget *listOf(QObject *box)
    {
        for (QObject *child : box->children())
            if (child->isWidgetType() && static_cast<QWidget *>(child)->isWindow())
                return static_cast<QWidget *>(child);
        return nullptr;
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (m_role == Role::Unshown) {
            if (e->type() == QEvent::Show)
                o->removeEventFilter(this);
            return e->type() == QEvent::FontChange && !listOf(o);
        }
        if (e->type() == QEvent::ChildAdded && qobject_cast<QComboBox *>(o)) {
            QObject *child = static_cast<QChildEvent *>(e)->child();
            if (child->isWidgetType() && static_cast<QWidget *>(child)->isWindow()) {
                child->installEventFilter(this);
                o->removeEventFilter(this);
            }
        } else if (e->type() == QEvent::Polish && !qobject_cast<QComboBox *>(o)) {
            auto *list = static_cast<QWidget *>(o);
            list->setFont(list->parentWidget()->font());
            list->removeEventFilter(this);
        }
        return false;
    }

    Role m_role;
};

} // namespace

void deferDropDownList(QComboBox *box)
{
    LazyDropDownList::defer(box);
}

} // namespace form
