// A main window wired to a simulated transmitter through its own port chooser,
// with the program's boxes and file dialogs answered.
#pragma once

#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include "lang/languages.h"
#include "link/live.h"
#include "link/wait.h"
#include "params/params.h"
#include "support/dialoganswers.h"
#include "support/probe.h"
#include "support/simtransmitter.h"

// Starts every window as on a first run: no stored language.
struct FirstRun {
    FirstRun()
    {
        QSettings("MyCompany", "MyApp").remove("Langue_Flag10");
        languageIndex = 0;
        applyLanguageTexts(1);
    }
};

// A window without a port and without its timer: the tests call the pages.
struct PageWindow {
    FirstRun firstRun;
    DialogAnswers answers;
    MainWindow w;
    Ui_MainWindow &ui = MainWindowProbe::ui(w);

    PageWindow()
    {
        MainWindowProbe::timer(w)->stop();
        promptState = 20; // past the connect prompt
    }
    void call(const char *slot) { MainWindowProbe::call(w, slot); }
};

struct LinkedWindow {
    FirstRun firstRun;
    DialogAnswers answers;
    SimTransmitter tx;
    MainWindow w;
    Ui_MainWindow &ui = MainWindowProbe::ui(w);

    // promptState 20: the connect prompt is over, unless a test wants it.
    explicit LinkedWindow(int prompt = 20)
    {
        waitScale = 0.05;
        promptState = prompt;
        resetBusy = 0;
    }
    ~LinkedWindow()
    {
        if (portOpen)
            ui.openButton->click();
    }

    // Picks the transmitter's port in the chooser and clicks OPEN; once the
    // transmitter has seen "OK", its record starts empty.
    bool open() { return open(tx); }
    bool open(SimTransmitter &t)
    {
        ui.portNameBox->addItem(t.portPath());
        ui.portNameBox->setCurrentIndex(ui.portNameBox->count() - 1);
        ui.openButton->click();
        if (portOpen != 1 || !QTest::qWaitFor([&t] { return t.commands == QStringList{"OK"}; }))
            return false;
        t.clearRecord();
        return true;
    }
};
