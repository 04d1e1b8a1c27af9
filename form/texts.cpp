// The form's translatable texts: each source text once, with every widget
// that shows it. lupdate finds the sources through QT_TRANSLATE_NOOP.
#include <QtGlobal>
#include <algorithm>
#include <utility>

#include "form/tables.h"

namespace form {

namespace {

struct SourceText {
    const char *source;
    std::vector<TextTarget> targets;
};

TextTarget windowTitle() { return {Setter::WindowTitle, Id::NoObject, -1}; }
// Button, line-edit or label text, group-box title.
TextTarget textOf(Id id) { return {Setter::Text, id, -1}; }
[[maybe_unused]] TextTarget itemOf(Id combo, int item) { return {Setter::Item, combo, item}; }
TextTarget tabTitleOf(Id page) { return {Setter::TabTitle, page, -1}; }

const std::vector<SourceText> &sourceTexts()
{
    static const std::vector<SourceText> texts = {
        {QT_TRANSLATE_NOOP("MainWindow", "R7Q&R7QW-V6.0.1"), {windowTitle()}},
        {QT_TRANSLATE_NOOP("MainWindow", "OPEN"), {textOf(Id::openButton)}},
        {QT_TRANSLATE_NOOP("MainWindow", "TX:"), {textOf(Id::lineEdit_26)}},
        {QT_TRANSLATE_NOOP("MainWindow", "EXT:"), {textOf(Id::lineEdit_27)}},
        {QT_TRANSLATE_NOOP("MainWindow", "RSSI:"), {textOf(Id::lineEdit_30)}},
        {QT_TRANSLATE_NOOP("MainWindow", "RESET"), {textOf(Id::toolButton_Reset)}},
        {QT_TRANSLATE_NOOP("MainWindow", "READ"), {textOf(Id::toolButton_Read)}},
        {QT_TRANSLATE_NOOP("MainWindow", "LOAD"), {textOf(Id::toolButton_Load)}},
        {QT_TRANSLATE_NOOP("MainWindow", "SAVE"), {textOf(Id::toolButton_Save)}},
        {QT_TRANSLATE_NOOP("MainWindow", "WRITE"), {textOf(Id::toolButton_Send)}},
        {QT_TRANSLATE_NOOP("MainWindow", "RX:"), {textOf(Id::lineEdit_37)}},
        {QT_TRANSLATE_NOOP("MainWindow", "COND:"), {textOf(Id::label_TrimTitle_4)}},
        {QT_TRANSLATE_NOOP("MainWindow", "SERVO"), {tabTitleOf(Id::tab)}},
        {QT_TRANSLATE_NOOP("MainWindow", "BASIC"), {tabTitleOf(Id::tab_2)}},
        {QT_TRANSLATE_NOOP("MainWindow", "TRIM SET"), {textOf(Id::toolButton1_trim)}},
        {QT_TRANSLATE_NOOP("MainWindow", "ACRO MENU"), {textOf(Id::toolButton2_acro)}},
        {QT_TRANSLATE_NOOP("MainWindow", "THR CURE"), {textOf(Id::toolButton3_thcure)}},
        {QT_TRANSLATE_NOOP("MainWindow", "PIT CURE"), {textOf(Id::toolButton4_pitcure)}},
        {QT_TRANSLATE_NOOP("MainWindow", "D/R,EXP"), {textOf(Id::toolButton5_dr)}},
        {QT_TRANSLATE_NOOP("MainWindow", "SWASH RING"), {textOf(Id::toolButton6_swash)}},
        {QT_TRANSLATE_NOOP("MainWindow", "GYRO SENSE"), {textOf(Id::toolButton7_gyro)}},
        {QT_TRANSLATE_NOOP("MainWindow", "CONDITION"), {textOf(Id::toolButton8_cond)}},
        {QT_TRANSLATE_NOOP("MainWindow", "THR SET"), {textOf(Id::toolButton9_Thr)}},
        {QT_TRANSLATE_NOOP("MainWindow", "ADVANCE"), {tabTitleOf(Id::tab_3)}},
        {QT_TRANSLATE_NOOP("MainWindow", "PROG.MIX"), {tabTitleOf(Id::tab_5)}},
        {QT_TRANSLATE_NOOP("MainWindow", "SYSTEM"), {tabTitleOf(Id::tab_6)}},
        // BASIC
        // TRIM SET, ACRO MENU
        // THR CURE, PIT CURE
        // D/R,EXP, SWASH RING
        // GYRO SENSE, CONDITION
        // THR SET
        // PROG.MIX
        // SYSTEM
        // Empty in every language.
        {nullptr, {textOf(Id::toolButton_led)}},
    };
    return texts;
}

// A tab title is set after everything inside its page, that is just before
// the next page's objects.
Id endOfPage(Id page)
{
    const Id pages[] = {Id::tab, Id::tab_2, Id::tab_3, Id::tab_5, Id::tab_6, Id::Count};
    const auto it = std::find(std::begin(pages), std::end(pages), page);
    Q_ASSERT(it != std::end(pages) - 1 && it != std::end(pages));
    return *(it + 1);
}

std::pair<int, int> order(const TextTarget &t)
{
    switch (t.setter) {
    case Setter::WindowTitle:
        return {-1, 0};
    case Setter::TabTitle:
        return {position(endOfPage(t.id)), -1};
    case Setter::Text:
        return {position(t.id), 0};
    case Setter::Item:
        return {position(t.id), 1 + t.item};
    }
    return {};
}

} // namespace

const std::vector<TextSetting> &textSettings()
{
    static const std::vector<TextSetting> settings = [] {
        std::vector<TextSetting> s;
        for (const SourceText &text : sourceTexts())
            for (const TextTarget &t : text.targets)
                s.push_back({text.source, t});
        std::stable_sort(s.begin(), s.end(), [](const TextSetting &a, const TextSetting &b) {
            return order(a.target) < order(b.target);
        });
        return s;
    }();
    return settings;
}

} // namespace form
