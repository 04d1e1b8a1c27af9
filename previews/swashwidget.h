// Swash-plate servo layout preview. Asks for a repaint every 100 ms.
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

private:
    QTimer *widgetTimer;
};
