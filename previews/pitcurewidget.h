// Pitch curve preview. Asks for a repaint every 100 ms.
#pragma once

#include <QWidget>

class QTimer;

class PitCureWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PitCureWidget(QWidget *parent);
    ~PitCureWidget() override;

public slots:
    void creatData();

private:
    QTimer *widgetTimer;
};
