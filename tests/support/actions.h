// Callables as QTest data columns, for tables of (set up, expectation).
#pragma once

#include <QMetaType>
#include <functional>

using Action = std::function<void()>;
using Check = std::function<bool()>;
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Check)
