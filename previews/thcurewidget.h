// Throttle curve of the selected column with the marker of input 3.
// Repaints itself every 100 ms.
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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer *widgetTimer;
};
