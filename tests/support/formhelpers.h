// Small helpers for the form's per-tab tests.
#pragma once

#include <QComboBox>
#include <QObject>
#include <QStringList>
#include <QVector>
#include <QTranslator>

// True when o is root or lies below it.
inline bool inside(const QObject *o, const QObject *root)
{
    for (; o; o = o->parent())
        if (o == root)
            return true;
    return false;
}

// The box's item texts, in order.
inline QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// How many of the objects are of exactly that class.
inline int countOfClass(const QVector<QObject *> &objects, const QString &className)
{
    int n = 0;
    for (const QObject *o : objects)
        n += className == QLatin1String(o->metaObject()->className());
    return n;
}

// Answers every source as "<source>", to tell translated texts from literal ones.
class BracketTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QLatin1Char('<') + QString::fromUtf8(source) + QLatin1Char('>');
    }
    bool isEmpty() const override { return false; }
};
