// The interface language: the stored choice, the system locale, applying one.
#include <QCoreApplication>
#include <QDebug>
#include <QSettings>
#include <QTranslator>

#include "lang/languages.h"
#include "app/mainwindow.h"
#include "lang/messages.h"
#include "form/ui_mainwindow.h"
#include "link/live.h"

namespace {

// The one value kept between runs.
const QString kOrganization = QStringLiteral("MyCompany");
const QString kApplication = QStringLiteral("MyApp");
const QString kLanguageKey = QStringLiteral("Langue_Flag10");

// A missing key reads as 0, which ReadLanguage takes as no stored choice.
int storedLanguage()
{
    return QSettings(kOrganization, kApplication).value(kLanguageKey).toInt();
}

void storeLanguage(int index)
{
    QSettings(kOrganization, kApplication).setValue(kLanguageKey, index);
}

} // namespace

// Applies the system locale's language when languageForLocale knows it (non-zero), else the
// current index; afterwards the index reads 0 whatever was applied.
void MainWindow::SystemLanguage()
{
    const QLocale locale = systemLocale();
    qDebug() << "lang=" << locale.language();
    qDebug() << "country=" << locale.country();
    const QString name = locale.name();
    qDebug() << "name=" << name;
    if (const int index = languageForLocale(name))
        languageIndex = index;
    initLanguage();
    languageIndex = 0;
}

// Stores 0, so the next start falls back to the system locale in ReadLanguage.
void MainWindow::ResetLanguage()
{
    SystemLanguage();
    languageIndex = 0;
    storeLanguage(languageIndex);
    qDebug("ResetLanguage:%d", languageIndex);
}

void MainWindow::ReadLanguage()
{
    const int stored = storedLanguage();
    // Only 1 to kLanguageCount count as a choice; 0 or any other value takes the system locale.
    if (stored >= 1 && stored <= kLanguageCount) {
        languageIndex = stored;
        initLanguage();
    } else {
        SystemLanguage();
    }
    qDebug("ReadLanguage1:%d", stored);
    qDebug("ReadLanguage2:%d", languageIndex);
}

void MainWindow::WriteLanguage()
{
    storeLanguage(languageIndex);
    qDebug("WriteLanguage:%d", languageIndex);
}

void MainWindow::initLanguage()
{
    QTranslator translator;
    // The message texts come first; when they fail, the translator and the form are left
    // untouched.
    if (!applyLanguageTexts(languageIndex)) {
        qDebug("失败文件!");
        return;
    }
    if (translator.load(translationFile(languageIndex))) {
        QCoreApplication::installTranslator(&translator);
        ui->retranslateUi(this);
        qDebug("成功文件!");
    } else {
        qDebug("失败文件!");
    }
}

void MainWindow::on_comboBox_Lang_currentIndexChanged(int index)
{
    // -1 comes when the box has no current item, as while it is cleared.
    if (index == -1)
        return;
    languageIndex = index;
    WriteLanguage();
    initLanguage();
    // Reapplying the texts can change the port button's text, so an open port's button gets
    // msgClose back.
    if (portOpen == 1)
        ui->openButton->setText(msgClose);
}
