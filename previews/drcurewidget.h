// Dual-rate and exponential curve preview. Asks for a repaint every 100 ms.
#pragma once

#include <QWidget>

class QTimer;

class DrCureWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DrCureWidget(QWidget *parent);
    ~DrCureWidget() override;

public slots:
    void creatData();

private:
    QTimer *widgetTimer;
};
