// Servo layout of the selected swash type. Repaints itself every 100 ms.
#pragma once

#include <QWidget>

class QTimer;

class SwashWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SwashWidget(QWidget *parent);
    ~SwashWidget() override;

public slots:
    void creatData();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer *widgetTimer;
};
