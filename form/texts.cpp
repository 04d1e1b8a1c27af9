// The form's translatable texts: each source text once, with every widget
// that shows it. lupdate finds the sources through QT_TRANSLATE_NOOP.
#include <QtGlobal>
#include <algorithm>
#include <utility>

#include "form/tables.h"

namespace form {

namespace {

// One source string with every target that shows it, so each text appears once for lupdate.
// textSettings() later expands this into one setting per target. A null source stands for an empty
// text set without translation.
struct SourceText {
    const char *source;
    std::vector<TextTarget> targets;
};

// The window title has no widget, so the id is NoObject and the item is -1. order() ranks it ahead
// of every widget.
TextTarget windowTitle() { return {Setter::WindowTitle, Id::NoObject, -1}; }
// Button, line-edit or label text, group-box title.
TextTarget textOf(Id id) { return {Setter::Text, id, -1}; }
// The item is the combo-box row. order() turns it into a sub-key of 1+item, so the combo's own
// items follow one another by row.
TextTarget itemOf(Id combo, int item) { return {Setter::Item, combo, item}; }
// The id is the tab page, not a widget. order() ranks the title at the position of the page
// created after this one, so the title is set once the page's content is done.
TextTarget tabTitleOf(Id page) { return {Setter::TabTitle, page, -1}; }

// Built once, on first call, as a function-local static. The list is grouped by source text under
// rough area headings, but this order does not decide when texts are set. textSettings() re-sorts
// by widget position, and list order only breaks ties between equal keys. The same combo can take
// its items from several entries. For example, comboBox_PRM01_Mix gets INH as item 0, OFF as item
// 1 and ON as item 2. comboBox_TrimSw1 has INH as item 0 and ON as item 1, and comboBox_AttiCh has
// INH as item 4.
const std::vector<SourceText> &sourceTexts()
{
    // QT_TRANSLATE_NOOP leaves each literal unchanged; it only marks it so lupdate records it
    // under the context "MainWindow". Sources that differ in any character, even punctuation, are
    // separate entries with separate translations.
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
        {nullptr,
         {textOf(Id::groupBox), textOf(Id::groupBox_2), textOf(Id::groupBox_3), textOf(Id::groupBox_4),
          textOf(Id::groupBox_5), textOf(Id::groupBox_6), textOf(Id::groupBox_14)}},
        {QT_TRANSLATE_NOOP("MainWindow", "NORM"),
         {itemOf(Id::comboBox_rev1, 0), itemOf(Id::comboBox_rev2, 0), itemOf(Id::comboBox_rev3, 0),
          itemOf(Id::comboBox_rev4, 0), itemOf(Id::comboBox_rev5, 0), itemOf(Id::comboBox_rev6, 0),
          itemOf(Id::comboBox_rev7, 0), itemOf(Id::comboBox_rev8, 0)}},
        {QT_TRANSLATE_NOOP("MainWindow", "REV"),
         {itemOf(Id::comboBox_rev1, 1), itemOf(Id::comboBox_rev2, 1), itemOf(Id::comboBox_rev3, 1),
          itemOf(Id::comboBox_rev4, 1), itemOf(Id::comboBox_rev5, 1), itemOf(Id::comboBox_rev6, 1),
          itemOf(Id::comboBox_rev7, 1), itemOf(Id::comboBox_rev8, 1)}},
        {QT_TRANSLATE_NOOP("MainWindow", "NC"),
         {itemOf(Id::comboBox_AUX1, 0), itemOf(Id::comboBox_AUX2, 0), itemOf(Id::comboBox_AUX3, 0),
          itemOf(Id::comboBox_AUX4, 0)}},
        {QT_TRANSLATE_NOOP("MainWindow", "CHANNEL"), {textOf(Id::label_GryoTitle_2)}},
        {QT_TRANSLATE_NOOP("MainWindow", "REVERSE"), {textOf(Id::label_GryoTitle_3)}},
        {QT_TRANSLATE_NOOP("MainWindow", "SUB-TRIM"), {textOf(Id::label_GryoTitle_4)}},
        {QT_TRANSLATE_NOOP("MainWindow", "END POINT--L---R---"), {textOf(Id::label_GryoTitle_5)}},
        {QT_TRANSLATE_NOOP("MainWindow", "FAIL SAFE"), {textOf(Id::label_GryoTitle_7)}},
        {QT_TRANSLATE_NOOP("MainWindow", "DELAY"), {textOf(Id::label_GryoTitle_8)}},
        {QT_TRANSLATE_NOOP("MainWindow", "AUX-CH"), {textOf(Id::label_GryoTitle_9)}},
        // TRIM SET, ACRO MENU
        {nullptr, {textOf(Id::groupBox_Trim)}},
        {QT_TRANSLATE_NOOP("MainWindow", "TRIM SET."), {textOf(Id::label_TrimTitle)}},
        {QT_TRANSLATE_NOOP("MainWindow", "-STEP-"), {textOf(Id::label_TrimStep)}},
        {QT_TRANSLATE_NOOP("MainWindow", "-SWT-"), {textOf(Id::label_TrimSw)}},
        {QT_TRANSLATE_NOOP("MainWindow", "-TRIM-"), {textOf(Id::label_TrimStatus)}},
        {QT_TRANSLATE_NOOP("MainWindow", "TRIM1 SET:"), {textOf(Id::lineEdit_Trim1)}},
        {QT_TRANSLATE_NOOP("MainWindow", "TRIM2 SET:"), {textOf(Id::lineEdit_Trim2)}},
        {QT_TRANSLATE_NOOP("MainWindow", "TRIM3 SET:"), {textOf(Id::lineEdit_Trim3)}},
        {QT_TRANSLATE_NOOP("MainWindow", "TRIM4 SET:"), {textOf(Id::lineEdit_Trim4)}},
        {QT_TRANSLATE_NOOP("MainWindow", "INH"),
         {itemOf(Id::comboBox_TrimSw1, 0), itemOf(Id::comboBox_TrimSw2, 0), itemOf(Id::comboBox_TrimSw3, 0),
          itemOf(Id::comboBox_TrimSw4, 0), itemOf(Id::comboBox_AttiCh, 4), itemOf(Id::comboBox_EleMix, 0),
          itemOf(Id::comboBox_RuMix, 0), itemOf(Id::comboBox_ThCureMix, 0), itemOf(Id::comboBox_PitCureMix, 0),
          itemOf(Id::comboBox_DrMix, 0), itemOf(Id::comboBox_GyroMix, 0), itemOf(Id::comboBox_CondMix1, 0),
          itemOf(Id::comboBox_CondMix2, 0), itemOf(Id::comboBox_CondMix3, 0), itemOf(Id::comboBox_CondMix4, 0),
          itemOf(Id::comboBox_HoldMix, 0), itemOf(Id::comboBox_CutMix, 0), itemOf(Id::comboBox_IdleMix, 0),
          itemOf(Id::comboBox_PRM04_Mix, 0), itemOf(Id::comboBox_PRM03_Mix, 0), itemOf(Id::comboBox_PRM01_Mix, 0),
          itemOf(Id::comboBox_PRM02_Mix, 0)}},
        {QT_TRANSLATE_NOOP("MainWindow", "ON"),
         {itemOf(Id::comboBox_TrimSw1, 1), itemOf(Id::comboBox_TrimSw2, 1), itemOf(Id::comboBox_TrimSw3, 1),
          itemOf(Id::comboBox_TrimSw4, 1), itemOf(Id::comboBox_EleMix, 1), itemOf(Id::comboBox_RuMix, 1),
          itemOf(Id::comboBox_ThCureMix, 1), itemOf(Id::comboBox_PitCureMix, 1), itemOf(Id::comboBox_DrMix, 1),
          itemOf(Id::comboBox_GyroMix, 1), itemOf(Id::comboBox_PRM04_Mix, 2), itemOf(Id::comboBox_PRM03_Mix, 2),
          itemOf(Id::comboBox_PRM01_Mix, 2), itemOf(Id::comboBox_PRM02_Mix, 2)}},
        {QT_TRANSLATE_NOOP("MainWindow", "ATTITUDE."), {textOf(Id::groupBox_Atti)}},
        {QT_TRANSLATE_NOOP("MainWindow", "CH:"), {textOf(Id::lineEdit_10), textOf(Id::lineEdit_142)}},
        {QT_TRANSLATE_NOOP("MainWindow", "ATTI1:"), {textOf(Id::lineEdit_46)}},
        {QT_TRANSLATE_NOOP("MainWindow", "ATTI2:"), {textOf(Id::lineEdit_47)}},
        {QT_TRANSLATE_NOOP("MainWindow", "ATTI3:"), {textOf(Id::lineEdit_48)}},
        {QT_TRANSLATE_NOOP("MainWindow", "ATTI4:"), {textOf(Id::lineEdit_49)}},
        {QT_TRANSLATE_NOOP("MainWindow", "ATTI5:"), {textOf(Id::lineEdit_50)}},
        {QT_TRANSLATE_NOOP("MainWindow", "ATTI6:"), {textOf(Id::lineEdit_51)}},
        {QT_TRANSLATE_NOOP("MainWindow", "ELEVON."), {textOf(Id::groupBox_Elev)}},
        {QT_TRANSLATE_NOOP("MainWindow", "MIX:"),
         {textOf(Id::lineEdit_73), textOf(Id::lineEdit_78), textOf(Id::lineEdit_130), textOf(Id::lineEdit_147),
          textOf(Id::lineEdit_146), textOf(Id::Hold_Edit1), textOf(Id::lineEdit_81), textOf(Id::lineEdit_100),
          textOf(Id::lineEdit_119), textOf(Id::lineEdit_106), textOf(Id::lineEdit_80), textOf(Id::lineEdit_94)}},
        {QT_TRANSLATE_NOOP("MainWindow", "AILE1:"), {textOf(Id::lineEdit_74)}},
        {QT_TRANSLATE_NOOP("MainWindow", "AILE2:"), {textOf(Id::lineEdit_75)}},
        {QT_TRANSLATE_NOOP("MainWindow", "ELEV2:"), {textOf(Id::lineEdit_76), textOf(Id::lineEdit_96)}},
        {QT_TRANSLATE_NOOP("MainWindow", "ELEV1:"), {textOf(Id::lineEdit_77), textOf(Id::lineEdit_95)}},
        {QT_TRANSLATE_NOOP("MainWindow", "V-TAIL."), {textOf(Id::groupBox_Vtail)}},
        {QT_TRANSLATE_NOOP("MainWindow", "RUDD2:"), {textOf(Id::lineEdit_97)}},
        {QT_TRANSLATE_NOOP("MainWindow", "RUDD1:"), {textOf(Id::lineEdit_98)}},
        // THR CURE, PIT CURE
        {QT_TRANSLATE_NOOP("MainWindow", "THR CURE."), {textOf(Id::groupBox_18)}},
        {QT_TRANSLATE_NOOP("MainWindow", "SW:"),
         {textOf(Id::lineEdit_134), textOf(Id::lineEdit_156), textOf(Id::lineEdit_141),
          textOf(Id::lineEdit_GyroText3), textOf(Id::Hold_Edit4), textOf(Id::lineEdit_88), textOf(Id::lineEdit_108)}},
        {QT_TRANSLATE_NOOP("MainWindow", "POSI:"),
         {textOf(Id::lineEdit_133), textOf(Id::lineEdit_155), textOf(Id::lineEdit_143), textOf(Id::Hold_Edit5),
          textOf(Id::lineEdit_99), textOf(Id::lineEdit_109)}},
        {QT_TRANSLATE_NOOP("MainWindow", "POINT7:"), {textOf(Id::lineEdit_126), textOf(Id::lineEdit_148)}},
        {QT_TRANSLATE_NOOP("MainWindow", "POINT6:"), {textOf(Id::lineEdit_125), textOf(Id::lineEdit_149)}},
        {QT_TRANSLATE_NOOP("MainWindow", "POINT5:"), {textOf(Id::lineEdit_127), textOf(Id::lineEdit_150)}},
        {QT_TRANSLATE_NOOP("MainWindow", "POINT4:"), {textOf(Id::lineEdit_128), textOf(Id::lineEdit_151)}},
        {QT_TRANSLATE_NOOP("MainWindow", "POINT3:"), {textOf(Id::lineEdit_129), textOf(Id::lineEdit_152)}},
        {QT_TRANSLATE_NOOP("MainWindow", "POINT2:"), {textOf(Id::lineEdit_131), textOf(Id::lineEdit_153)}},
        {QT_TRANSLATE_NOOP("MainWindow", "POINT1:"), {textOf(Id::lineEdit_132), textOf(Id::lineEdit_154)}},
        {QT_TRANSLATE_NOOP("MainWindow", "PIT CURE."), {textOf(Id::groupBox_24)}},
        // D/R,EXP, SWASH RING
        {QT_TRANSLATE_NOOP("MainWindow", "D/R,EXP."), {textOf(Id::groupBox_19)}},
        {QT_TRANSLATE_NOOP("MainWindow", "RATIO:"), {textOf(Id::lineEdit_144)}},
        {QT_TRANSLATE_NOOP("MainWindow", "EXP:"), {textOf(Id::lineEdit_145)}},
        {QT_TRANSLATE_NOOP("MainWindow", "SWASH RING."), {textOf(Id::groupBox_25)}},
        {QT_TRANSLATE_NOOP("MainWindow", "SWASH:"), {textOf(Id::lineEdit_SwashText1)}},
        {QT_TRANSLATE_NOOP("MainWindow", "RATE-AILE:"), {textOf(Id::lineEdit_SwashText2)}},
        {QT_TRANSLATE_NOOP("MainWindow", "RATE-ELEV:"), {textOf(Id::lineEdit_SwashText3)}},
        {QT_TRANSLATE_NOOP("MainWindow", "RATE-PITC:"), {textOf(Id::lineEdit_SwashText4)}},
        {QT_TRANSLATE_NOOP("MainWindow", "OFF"),
         {itemOf(Id::comboBox_SwashType, 0), itemOf(Id::comboBox_CondMix1, 1), itemOf(Id::comboBox_CondMix2, 1),
          itemOf(Id::comboBox_CondMix3, 1), itemOf(Id::comboBox_CondMix4, 1), itemOf(Id::comboBox_HoldMix, 1),
          itemOf(Id::comboBox_CutMix, 1), itemOf(Id::comboBox_IdleMix, 1), itemOf(Id::comboBox_PRM04_Mix, 1),
          itemOf(Id::comboBox_PRM03_Mix, 1), itemOf(Id::comboBox_PRM01_Mix, 1), itemOf(Id::comboBox_PRM02_Mix, 1)}},
        // GYRO SENSE, CONDITION
        {nullptr, {textOf(Id::groupBox_26), textOf(Id::groupBox_27)}},
        {QT_TRANSLATE_NOOP("MainWindow", "GYRO SENSE."), {textOf(Id::label_GryoTitle)}},
        {QT_TRANSLATE_NOOP("MainWindow", "MIX："), {textOf(Id::lineEdit_GyroText1)}},
        {QT_TRANSLATE_NOOP("MainWindow", "MODE:"), {textOf(Id::lineEdit_GyroText2), textOf(Id::Hold_Edit2)}},
        {QT_TRANSLATE_NOOP("MainWindow", "STD"), {itemOf(Id::comboBox_GyroMode, 0)}},
        {QT_TRANSLATE_NOOP("MainWindow", "GYRO"), {itemOf(Id::comboBox_GyroMode, 1)}},
        {QT_TRANSLATE_NOOP("MainWindow", "CONDITION."), {textOf(Id::label_Condition)}},
        {QT_TRANSLATE_NOOP("MainWindow", "-MIX-"), {textOf(Id::label_CondMix)}},
        {QT_TRANSLATE_NOOP("MainWindow", "-SW-"), {textOf(Id::label_CondSw)}},
        {QT_TRANSLATE_NOOP("MainWindow", "-POSI-"), {textOf(Id::label_CondPosi)}},
        {QT_TRANSLATE_NOOP("MainWindow", "IDLE-UP1:"), {textOf(Id::lineEdit_CondText1)}},
        {QT_TRANSLATE_NOOP("MainWindow", "IDLE-UP2:"), {textOf(Id::lineEdit_CondText2)}},
        {QT_TRANSLATE_NOOP("MainWindow", "IDLE-UP3:"), {textOf(Id::lineEdit_CondText3)}},
        {QT_TRANSLATE_NOOP("MainWindow", "THR-HOLD:"), {textOf(Id::lineEdit_CondText4)}},
        // THR SET
        {QT_TRANSLATE_NOOP("MainWindow", "THR HOLD."), {textOf(Id::groupBox_Atti_2)}},
        {QT_TRANSLATE_NOOP("MainWindow", "RATE"), {itemOf(Id::comboBox_HoldMode, 0)}},
        {QT_TRANSLATE_NOOP("MainWindow", "THRO"), {itemOf(Id::comboBox_HoldMode, 1)}},
        {QT_TRANSLATE_NOOP("MainWindow", "RATE:"),
         {textOf(Id::Hold_Edit3), textOf(Id::lineEdit_82), textOf(Id::lineEdit_107)}},
        {QT_TRANSLATE_NOOP("MainWindow", "THR CUT."), {textOf(Id::groupBox_Elev_2)}},
        {QT_TRANSLATE_NOOP("MainWindow", " THR:"), {textOf(Id::lineEdit_87)}},
        {QT_TRANSLATE_NOOP("MainWindow", "THR IDLE."), {textOf(Id::groupBox_Vtail_2)}},
        // PROG.MIX
        {QT_TRANSLATE_NOOP("MainWindow", "PROG.MIX4"), {textOf(Id::groupBox_21)}},
        {QT_TRANSLATE_NOOP("MainWindow", "MAS:"),
         {textOf(Id::lineEdit_120), textOf(Id::lineEdit_102), textOf(Id::lineEdit_83), textOf(Id::lineEdit_90)}},
        {QT_TRANSLATE_NOOP("MainWindow", "SLA:"),
         {textOf(Id::lineEdit_121), textOf(Id::lineEdit_101), textOf(Id::lineEdit_79), textOf(Id::lineEdit_89)}},
        {QT_TRANSLATE_NOOP("MainWindow", "OFFSET:"),
         {textOf(Id::lineEdit_122), textOf(Id::lineEdit_103), textOf(Id::lineEdit_84), textOf(Id::lineEdit_91)}},
        {QT_TRANSLATE_NOOP("MainWindow", "UP:"),
         {textOf(Id::lineEdit_123), textOf(Id::lineEdit_104), textOf(Id::lineEdit_85), textOf(Id::lineEdit_92)}},
        {QT_TRANSLATE_NOOP("MainWindow", "DOWN:"),
         {textOf(Id::lineEdit_124), textOf(Id::lineEdit_105), textOf(Id::lineEdit_86), textOf(Id::lineEdit_93)}},
        {QT_TRANSLATE_NOOP("MainWindow", "PROG.MIX3"), {textOf(Id::groupBox_15)}},
        {QT_TRANSLATE_NOOP("MainWindow", "PROG.MIX1"), {textOf(Id::groupBox_11)}},
        {QT_TRANSLATE_NOOP("MainWindow", "PROG.MIX2"), {textOf(Id::groupBox_12)}},
        // SYSTEM
        {QT_TRANSLATE_NOOP("MainWindow", "ALRM"), {textOf(Id::groupBox_17)}},
        {QT_TRANSLATE_NOOP("MainWindow", "TX-ALRM(v):"), {textOf(Id::lineEdit_63)}},
        {QT_TRANSLATE_NOOP("MainWindow", "RX-ALARM(v):"), {textOf(Id::lineEdit_68)}},
        {QT_TRANSLATE_NOOP("MainWindow", "EXT-ALARM(v):"), {textOf(Id::lineEdit_66)}},
        {QT_TRANSLATE_NOOP("MainWindow", "RSSI-ALARM(dBm):"), {textOf(Id::lineEdit_67)}},
        {QT_TRANSLATE_NOOP("MainWindow", "VERSION/MODE"), {textOf(Id::groupBox_20)}},
        {QT_TRANSLATE_NOOP("MainWindow", "STK-MODE:"), {textOf(Id::lineEdit_64)}},
        {QT_TRANSLATE_NOOP("MainWindow", "TX VERSION:"), {textOf(Id::lineEdit_65)}},
        {QT_TRANSLATE_NOOP("MainWindow", "PC VERSION:"), {textOf(Id::lineEdit_69)}},
        {QT_TRANSLATE_NOOP("MainWindow", "LANGUAGE"), {textOf(Id::groupBox_23)}},
        {QT_TRANSLATE_NOOP("MainWindow", "DATA RESET"), {textOf(Id::pushButton_Reset)}},
        {QT_TRANSLATE_NOOP("MainWindow", "SYSTEM."), {itemOf(Id::comboBox_Lang, 0)}},
        {QT_TRANSLATE_NOOP("MainWindow", "English"), {itemOf(Id::comboBox_Lang, 1)}},
        {QT_TRANSLATE_NOOP("MainWindow", "中文简体"), {itemOf(Id::comboBox_Lang, 2)}},
        {QT_TRANSLATE_NOOP("MainWindow", "中文繁体"), {itemOf(Id::comboBox_Lang, 3)}},
        {QT_TRANSLATE_NOOP("MainWindow", "EsPanol"), {itemOf(Id::comboBox_Lang, 4)}},
        {QT_TRANSLATE_NOOP("MainWindow", "Deutsch"), {itemOf(Id::comboBox_Lang, 5)}},
        {QT_TRANSLATE_NOOP("MainWindow", "French"), {itemOf(Id::comboBox_Lang, 6)}},
        {QT_TRANSLATE_NOOP("MainWindow", "Italiano"), {itemOf(Id::comboBox_Lang, 7)}},
        {QT_TRANSLATE_NOOP("MainWindow", "TÜRKÇE"), {itemOf(Id::comboBox_Lang, 8)}},
        {QT_TRANSLATE_NOOP("MainWindow", "РУССКИЙ"), {itemOf(Id::comboBox_Lang, 9)}},
        {QT_TRANSLATE_NOOP("MainWindow", "にほんご"), {itemOf(Id::comboBox_Lang, 10)}},
        {QT_TRANSLATE_NOOP("MainWindow", "한국어"), {itemOf(Id::comboBox_Lang, 11)}},
        {QT_TRANSLATE_NOOP("MainWindow", "LANGUAGE："), {textOf(Id::lineEdit_Lang)}},
        // Empty in every language.
        {nullptr, {textOf(Id::toolButton_led)}},
    };
    // A reference to the static vector, so callers share one copy that lives for the whole
    // program.
    return texts;
}

// A tab title is set after everything inside its page, that is just before
// the next page's objects.
Id endOfPage(Id page)
{
    // The five tab pages in creation order, followed by Id::Count as an end marker.
    // endOfPage(tab_2) returns tab_3. endOfPage(tab_6) returns Count, so the SYSTEM title sorts
    // after every object in the form.
    const Id pages[] = {Id::tab, Id::tab_2, Id::tab_3, Id::tab_5, Id::tab_6, Id::Count};
    const auto it = std::find(std::begin(pages), std::end(pages), page);
    // Precondition: the page must be one of the five listed pages, not Count and not any other id.
    // Q_ASSERT checks this only in debug builds.
    Q_ASSERT(it != std::end(pages) - 1 && it != std::end(pages));
    // The entry after the page, which is the next page or the Count marker.
    return *(it + 1);
}

// Sort key for one setting. The pair compares first by object position, then by sub-key. Window
// title: {-1, 0}, placed first. Widget text: {position, 0}. Combo item n: {position, 1+n}, so item
// 0 gets 1 and follows the combo's own text. Tab title: {position of the next page, -1}, which
// comes before anything at that position. For example, comboBox_PRM01_Mix is listed INH, ON, OFF
// in sourceTexts(), but sorts by item as INH (1), OFF (2), ON (3).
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
    // Reached only for a Setter value outside the four cases; the result is {0, 0}.
    return {};
}

} // namespace

// Flattens sourceTexts() into one setting per target and orders them as the header describes:
// window title, then objects by creation position, with each tab title after its page.
const std::vector<TextSetting> &textSettings()
{
    // An immediately invoked lambda, so the flattening and sorting run once, during the static's
    // first initialisation.
    static const std::vector<TextSetting> settings = [] {
        std::vector<TextSetting> s;
        // Each target of a source text becomes its own setting, all pointing at the same source
        // string. A null source stays null for every one of its targets.
        for (const SourceText &text : sourceTexts())
            for (const TextTarget &t : text.targets)
                s.push_back({text.source, t});
        // A stable sort, so settings with equal keys keep their order from sourceTexts(). If two
        // entries ever targeted the same text or item, the later one in the list would be set
        // last.
        std::stable_sort(s.begin(), s.end(), [](const TextSetting &a, const TextSetting &b) {
            return order(a.target) < order(b.target);
        });
        return s;
    }();
    return settings;
}

} // namespace form
