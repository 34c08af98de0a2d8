#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace quorvane {

// The translations of the game's texts and of Qt's own (the standard buttons), installed on the
// application for a locale: the game's from the program's resources (:/i18n/quorvane_<lang>.qm),
// Qt's base translations from Qt's translations folder. A locale with no translation (C, English)
// installs nothing and every text stays the source text. Returns how many translators were
// installed; they live as long as the application. Call on the main thread, before the first
// window is made.
int InstallTranslations(QCoreApplication& app, const QLocale& locale);

// Installs the game's translation from one compiled file (a .qm), as a test does with the
// pseudo-translation. Returns false when the file cannot be loaded.
bool InstallTranslationFile(QCoreApplication& app, const QString& path);

// The translated version of a file shipped beside the program, for a locale: "chess.hlp" becomes
// "chess_pt_BR.hlp" or "chess_pt.hlp" (the locale's UI languages in order), the first that exists.
// With no translated file, and for the source language, the path itself.
QString TranslatedFile(const QString& path, const QLocale& locale);

} // namespace quorvane
