// Dual-rate and exponential curve of the selected D/R channel and position,
// with the stick marker. Repaints itself every 100 ms.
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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer *widgetTimer;
};
