// The form's vocabulary: style sheets, fonts, the blue combo-box palette and
// the standard combo-box item lists, each built once and used by name.
#pragma once

#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringList>

namespace form {

struct Looks {
    QString styleCentral;
    QString styleNone;
    QString styleOpenButton;
    QString styleDataResetButton;
    QString stylePortBox;
    QString styleTopCaption;
    QString styleTopValue;
    QString styleLedButton;
    QString styleResetButton;
    QString styleCommandButton;
    QString styleSaveButton;
    QString styleTopLabel;
    QString styleTabWidget;
    QString styleTabPage;
    QString styleTabPageBasic;
    QString styleTabFrame;
    QString styleServoValue;
    QString styleServoCaption;
    QString styleBarLower;
    QString styleBarUpper;
    QString styleGroupTitle20;
    QString styleGroupTitle18;
    QString styleTitle18;
    QString styleHeader20;
    QString styleCaption20;
    QString styleCaption22;
    QString styleTrimStatus;
    QString styleCaption18;
    QString styleCombo;
    QString styleCombo20;
    QString styleComboMargin20;
    QString styleComboVersion;
    QString styleDoubleSpin;
    QString styleSpin;
    QString styleCurveWidget;
    QString stylePageButton;

    QFont fontArialBold;
    QFont fontPortBox;
    QFont fontTabTitles;

    QPalette paletteComboBlue;
};

struct ItemLists {
    QStringList listSigned201;  // "-100%" .. "0%" .. "+100%"
    QStringList listPercent121; // "0%" .. "120%"
    QStringList listPercent101; // "0%" .. "100%"
    QStringList listSwitch3;    // "SwA" .. "SwC"
    QStringList listSwitch4;    // listSwitch3 and "Cond"
    QStringList listPosition3;  // "UP", "CNTR", "DOWN"
    QStringList listChannel8;   // "CH1" .. "CH8"
};

// Built on first use; needs the application object.
const Looks &looks();
const ItemLists &itemLists();

} // namespace form
