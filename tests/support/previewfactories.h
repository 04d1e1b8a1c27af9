// The four preview widgets as QTest data: a factory makes one in a parent.
#pragma once

#include <QMetaType>
#include <functional>

#include "previews/drcurewidget.h"
#include "previews/pitcurewidget.h"
#include "previews/swashwidget.h"
#include "previews/thcurewidget.h"

using Factory = std::function<QWidget *(QWidget *)>;
Q_DECLARE_METATYPE(Factory)

inline Factory drFactory() { return [](QWidget *p) { return new DrCureWidget(p); }; }
inline Factory pitFactory() { return [](QWidget *p) { return new PitCureWidget(p); }; }
inline Factory thFactory() { return [](QWidget *p) { return new ThCureWidget(p); }; }
inline Factory swashFactory() { return [](QWidget *p) { return new SwashWidget(p); }; }
