// Throttle curve preview. Asks for a repaint every 100 ms.
#pragma once

#include <QWidget>

class QTimer;

class ThCureWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ThCureWidget(QWidget *parent);
    ~ThCureWidget() override;

public slots:
    void creatData();

private:
    QTimer *widgetTimer;
};
