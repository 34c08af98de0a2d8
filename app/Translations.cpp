#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quorvane {

namespace {

// The game's texts are written in English: an English locale needs no translation, and loading
// none keeps the start-up free of the look-ups.
bool SourceLanguage(const QLocale& locale)
{
    return locale.language() == QLocale::C || locale.language() == QLocale::English;
}

bool Install(
    QCoreApplication& app, const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(&app);
    // QTranslator tries the locale's UI languages in order (pt_BR, then pt) and memory-maps a
    // file it finds.
    if (translator->load(locale, name, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
        return true;
    }
    delete translator;
    return false;
}

} // namespace

int InstallTranslations(QCoreApplication& app, const QLocale& locale)
{
    if (SourceLanguage(locale)) return 0;
    int installed = 0;
    if (Install(app, locale, QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        ++installed;
    if (Install(app, locale, QStringLiteral("quorvane"), QStringLiteral(":/i18n"))) ++installed;
    return installed;
}

bool InstallTranslationFile(QCoreApplication& app, const QString& path)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(path)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace quorvane
