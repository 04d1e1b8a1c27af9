// Pitch curve of the selected column with the marker of input 6.
// Repaints itself every 100 ms.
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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer *widgetTimer;
};
