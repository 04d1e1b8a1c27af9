// Relies on two things Qt 5.15 does but does not promise:
// - a QComboBox makes its drop-down list view only when it first needs one
//   (when the list opens, or when the box's font changes);
// - polishing is the Polish event alone: one held back here and sent later
//   still applies the style sheet, and a widget that enters a shown window
//   (the list made late) gets its own Polish event as it first shows.
// tests/test_form_dropdown.cpp and tests/test_form_firstshow.cpp fail when
// either stops holding; after a move to another Qt version, look there first.
#include "form/deferred.h"

#include <QApplication>
#include <QChildEvent>
#include <QComboBox>
#include <QPointer>
#include <QSet>
#include <QStackedWidget>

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

// Polishing applies a widget's style sheet, the costliest step of showing
// it. Showing the window polishes every widget below it, hidden pages
// included; this leaves out those on a hidden page and polishes them when
// their page is first shown. A hidden page is a page of a stacked widget
// (the tab widget holds one too) that is not the current one.
//
// The window's polish marks every widget as polished before it sends the
// polish event, so a widget whose event is held back here is polished by
// sending that event later: the page first, then its content, in the order
// the window's polish goes; a hidden page inside waits for its own turn.
// That happens on the page's first move, resize or show event, which a
// never shown page gets as it begins to show, before its content is shown
// and laid out, so the first picture is already the polished one; or
// earlier, when something has a hidden page lay itself out (a grab of the
// window does), so that no size is worked out from unpolished widgets.
class DeferredPolish : public QObject
{
public:
    static DeferredPolish *instance()
    {
        static QPointer<DeferredPolish> content;
        if (!content)
            content = new DeferredPolish(qApp);
        return content;
    }

    void defer(QWidget *w) { w->installEventFilter(this); }

private:
    explicit DeferredPolish(QObject *parent) : QObject(parent), m_pageShown(new PageShown(this)) {}

    static bool isHiddenPage(const QWidget *w)
    {
        return w->isHidden() && qobject_cast<const QStackedWidget *>(w->parentWidget());
    }

    static QWidget *hiddenPageOf(QWidget *w)
    {
        for (; w; w = w->parentWidget())
            if (isHiddenPage(w))
                return w;
        return nullptr;
    }

    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::Polish)
            return false;
        auto *w = static_cast<QWidget *>(o);
        QWidget *page = hiddenPageOf(w);
        if (!page) {
            w->removeEventFilter(this);
            return false;
        }
        if (!m_held.contains(w)) {
            m_held.insert(w);
            connect(w, &QObject::destroyed, this, [this, w] { m_held.remove(w); });
        }
        page->installEventFilter(m_pageShown);
        return true;
    }

    void polish(QWidget *w)
    {
        if (m_held.remove(w)) {
            disconnect(w, &QObject::destroyed, this, nullptr);
            w->removeEventFilter(this);
            QEvent polish(QEvent::Polish);
            QCoreApplication::sendEvent(w, &polish);
        }
        for (QObject *child : w->children()) {
            if (!child->isWidgetType())
                continue;
            auto *c = static_cast<QWidget *>(child);
            if (!isHiddenPage(c))
                polish(c);
            else if (m_held.contains(c))
                c->installEventFilter(m_pageShown);
        }
    }

    // On a page whose content waits.
    class PageShown : public QObject
    {
    public:
        explicit PageShown(DeferredPolish *owner) : QObject(owner), m_owner(owner) {}

    private:
        bool eventFilter(QObject *o, QEvent *e) override
        {
            const QEvent::Type t = e->type();
            if (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show) {
                auto *page = static_cast<QWidget *>(o);
                page->removeEventFilter(this);
                m_owner->polish(page);
            }
            return false;
        }
        DeferredPolish *m_owner;
    };

    PageShown *m_pageShown;
    QSet<QWidget *> m_held;
};

} // namespace

void deferDropDownList(QComboBox *box)
{
    LazyDropDownList::defer(box);
}

void deferPolishWhileHidden(QWidget *w)
{
    DeferredPolish *d = DeferredPolish::instance();
    d->defer(w);
    for (QWidget *part : w->findChildren<QWidget *>())
        d->defer(part);
}

} // namespace form
