#include "app/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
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

QString TranslatedFile(const QString& path, const QLocale& locale)
{
    if (SourceLanguage(locale)) return path;
    const QFileInfo file(path);
    const QString stem
        = file.path() + QLatin1Char('/') + file.completeBaseName() + QLatin1Char('_');
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    for (QString language : locale.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // "pt_BR", then the language alone.
        for (const QString& name : { language, language.section(QLatin1Char('_'), 0, 0) }) {
            const QString candidate = stem + name + suffix;
            if (QFileInfo(candidate).isFile()) return candidate;
        }
    }
    return path;
}

} // namespace quorvane
