// The translation files as the translators hand them in: every text of each shipped language
// translated, and each translation keeping what the program fills in or reads from the source
// text (its placeholders, its one mnemonic, its blanks at either end and its line breaks).
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// The languages the game ships, as their files are named (translations/quorvane_<lang>.ts).
const char* const ShippedLanguages[] = { "pt_BR", "de", "fr", "es" };

QString TranslationsFolder() { return QStringLiteral(QUORVANE_SOURCE_DIR "/translations"); }

// One text of a translation file: where it is used, its source and its translations (one, or one
// per plural form).
struct Entry {
    QString Context;
    QString Source;
    QStringList Translations;
    bool Unfinished = false;
    bool Gone = false; // vanished or obsolete: no longer in the program
};

// A parse error still leaves the entries read before it in Entries, so Error has to be looked at
// first.
struct TranslationFile {
    std::vector<Entry> Entries;
    QString Error; // why the file could not be read; empty when it was
};

// Walks the file once with a single Entry as work space: a message's start tag resets it, the
// source and translation elements fill it, and the end tag stores a copy.
TranslationFile ReadTranslationFile(const QString& path)
{
    TranslationFile file;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        file.Error = QStringLiteral("cannot open ") + path;
        return file;
    }
    QXmlStreamReader xml(&in);
    // Outlives the single message: a context gives its name once, ahead of its messages, and each
    // of them takes the latest name read.
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        // Only the end tag tells that source and translation have both been seen. Pushing any
        // earlier would store a half-filled entry.
        if (xml.isEndElement() && xml.name() == QLatin1String("message"))
            file.Entries.push_back(entry);
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            // readElementText stops on the element's own end tag, so the loop goes on with
            // whatever follows it.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting from a fresh entry keeps the flags and translations of the previous message
            // out of this one.
            entry = Entry { context, {}, {}, false, false };
        } else if (name == QLatin1String("source")) {
            entry.Source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // Read before the reader moves on, since the attributes belong to the current start
            // tag. Without a type attribute the string is empty and both flags stay false.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            entry.Unfinished = type == QLatin1String("unfinished");
            entry.Gone = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
            // Either the text itself, or one numerusform element for each plural form.
            QString text;
            bool plural = false;
            // Read token by token because readElementText, by default, raises an error on child
            // elements such as numerusform. atEnd also holds after a parse error, so a broken file
            // ends this loop too.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters()) {
                    // Appended, as the text may arrive in several pieces. In a plural message this
                    // collects the white space between the forms, which is then dropped.
                    text += xml.text();
                } else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    plural = true;
                    // An empty form is added as an empty string, so a missing plural form stays
                    // visible to the checks.
                    entry.Translations << xml.readElementText();
                } else if (xml.isEndElement() && xml.name() == QLatin1String("translation")) {
                    break;
                }
            }
            // An empty translation element also adds one empty string here, which gives the
            // Finished check something to report.
            if (!plural) entry.Translations << text;
        }
    }
    // The main loop ends the same way on a complete file and on malformed XML; only hasError tells
    // them apart.
    if (xml.hasError())
        file.Error = path + QStringLiteral(": ") + xml.errorString() + QStringLiteral(" at line ")
            + QString::number(xml.lineNumber());
    return file;
}

// The placeholders %1 to %9 in a text.
QSet<QString> Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    QSet<QString> found;
    // Being a set, the result ignores order and repeats: "%1 x %2" and "%2 - %1" both give %1 and
    // %2. The plural count %n does not match the pattern.
    for (const auto& match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

QString Listed(const QSet<QString>& set)
{
    QStringList items(set.begin(), set.end());
    // A QSet has no fixed order; sorting makes the message the same on each run, as in "{%1 %2}".
    // An empty set gives "{}".
    items.sort();
    return QLatin1Char('{') + items.join(QLatin1Char(' ')) + QLatin1Char('}');
}

// The mnemonic marks in a text: a single "&" before a letter; "&&" is an ampersand shown as such.
int Mnemonics(const QString& text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
            // Steps over the second half of the pair, which would otherwise count as a mark
            // itself. "Black && White" gives 0, and "&&&P" gives 1: a pair, then a single mark.
            ++i;
            continue;
        }
        ++count;
    }
    return count;
}

// Only the space and the tab count as blanks, here and in TrailingBlanks; a line break or a
// non-breaking space ends the run. A text made of blanks alone is returned whole.
QString LeadingBlanks(const QString& text)
{
    qsizetype n = 0;
    while (n < text.size() && (text[n] == QLatin1Char(' ') || text[n] == QLatin1Char('\t')))
        ++n;
    return text.left(n);
}

// Counts back from the end. The bound on n comes first in the condition, so an empty or all-blank
// text never leads to an index below zero.
QString TrailingBlanks(const QString& text)
{
    qsizetype n = 0;
    while (n < text.size()
        && (text[text.size() - 1 - n] == QLatin1Char(' ')
            || text[text.size() - 1 - n] == QLatin1Char('\t')))
        ++n;
    return text.right(n);
}

// ---- The checks, each over every text still in the program ---------------------------------

// What is wrong with one translation of an entry, or nothing.
using Check = std::function<QString(const Entry& entry, const QString& translation)>;

// Name serves twice: as part of the generated test names, and as the key by which a CheckExample
// finds its check. It must therefore be unique and fit for a test name.
struct CheckCase {
    const char* Name;
    // An empty result means the translation passes, so a check has to return some text for a fault
    // to be noticed.
    Check Problem;
    // Whether it looks at texts not translated yet, which the first check reports.
    bool OfUnfinishedToo = false;
};

const CheckCase Checks[] {
    { "Finished",
        [](const Entry& e, const QString& t) {
            // Comes before the test for emptiness, so an unfinished text without a translation is
            // reported as unfinished.
            if (e.Unfinished) return QStringLiteral("unfinished");
            // An empty translation is accepted when the source is empty as well.
            if (t.isEmpty() && !e.Source.isEmpty()) return QStringLiteral("empty");
            return QString();
        },
        true },
    { "SamePlaceholders",
        [](const Entry& e, const QString& t) {
            const QSet<QString> source = Placeholders(e.Source), translated = Placeholders(t);
            if (source == translated) return QString();
            // Both strings go into one arg call, which fills the marks in a single pass. With
            // chained calls, a first "{%1}" would put a new %1 into the message, and the second
            // call would replace that one instead of %2.
            return QStringLiteral("placeholders %1 in the source, %2 in the translation")
                .arg(Listed(source), Listed(translated));
        } },
    { "OneMnemonic",
        [](const Entry& e, const QString& t) {
            // Two marks or more fail whatever the source has. A source with exactly one needs
            // exactly one back, at any letter; a source with none may gain one, as "Sound" does in
            // "&Som".
            const int source = Mnemonics(e.Source), translated = Mnemonics(t);
            if (translated > 1) return QStringLiteral("%1 mnemonics").arg(translated);
            if (source == 1 && translated != 1) return QStringLiteral("the mnemonic is lost");
            return QString();
        } },
    { "SameBlanksAtTheEnds",
        [](const Entry& e, const QString& t) {
            if (LeadingBlanks(t) != LeadingBlanks(e.Source))
                return QStringLiteral("other blanks at the start");
            if (TrailingBlanks(t) != TrailingBlanks(e.Source))
                return QStringLiteral("other blanks at the end");
            return QString();
        } },
    { "SameLineBreaks",
        [](const Entry& e, const QString& t) {
            // Compares the number of breaks, not where they stand.
            const auto source = e.Source.count(QLatin1Char('\n')),
                       translated = t.count(QLatin1Char('\n'));
            if (source == translated) return QString();
            return QStringLiteral("%1 line breaks in the source, %2 in the translation")
                .arg(source)
                .arg(translated);
        } },
};

struct FileCheck {
    const char* Language;
    CheckCase Case;
};

// GoogleTest finds this by argument type, so it has to stay in the namespace of FileCheck. Without
// it a failing parameter would be printed as raw bytes.
void PrintTo(const FileCheck& c, std::ostream* os) { *os << c.Language << " " << c.Case.Name; }

// Pairs each language with each check: 4 languages and 5 checks make 20 tests.
std::vector<FileCheck> FileChecks()
{
    std::vector<FileCheck> all;
    for (const char* language : ShippedLanguages)
        for (const CheckCase& check : Checks)
            all.push_back({ language, check });
    return all;
}

// Reads a language's file at the first request and keeps it, along with any error, for the other
// checks. The reference stays valid because a std::map does not move its elements when others are
// added.
const TranslationFile& FileOf(const char* language)
{
    static std::map<std::string, TranslationFile> read;
    auto it = read.find(language);
    if (it == read.end())
        it = read.emplace(language,
                     ReadTranslationFile(TranslationsFolder()
                         + QStringLiteral("/quorvane_%1.ts").arg(QLatin1String(language))))
                 .first;
    return it->second;
}

class TranslationFileTexts : public ::testing::TestWithParam<FileCheck> { };

TEST_P(TranslationFileTexts, EveryTextPasses)
{
    const TranslationFile& file = FileOf(GetParam().Language);
    ASSERT_TRUE(file.Error.isEmpty()) << file.Error.toStdString();
    // Without this, a file holding no messages would pass each check, as the loop below would have
    // nothing to look at.
    ASSERT_FALSE(file.Entries.empty());
    int failures = 0;
    for (const Entry& entry : file.Entries) {
        if (entry.Gone) continue;
        for (const QString& translation : entry.Translations) {
            // Leaves untranslated texts to the Finished check. Otherwise an empty translation of
            // "&Play" would be reported a second time for its lost mnemonic.
            if (!GetParam().Case.OfUnfinishedToo && (entry.Unfinished || translation.isEmpty()))
                continue;
            const QString problem = GetParam().Case.Problem(entry, translation);
            if (problem.isEmpty()) continue;
            // The first few are enough to go by; the count tells how many are left.
            if (++failures <= 20)
                ADD_FAILURE() << entry.Context.toStdString() << " \"" << entry.Source.toStdString()
                              << "\" -> \"" << translation.toStdString()
                              << "\": " << problem.toStdString();
            // One fault per entry is enough, so its other plural forms are not looked at and the
            // count is of texts. With 25 faulty texts, 20 are listed and the last expectation
            // shows 25.
            break;
        }
    }
    EXPECT_EQ(failures, 0) << "texts with that fault in quorvane_" << GetParam().Language << ".ts";
}

// Gives names such as "pt_BR_Finished". GoogleTest takes only letters, digits and underscores
// here, so a language code must not hold a hyphen.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationFileTexts, ::testing::ValuesIn(FileChecks()),
    [](const auto& info) { return std::string(info.param.Language) + "_" + info.param.Case.Name; });

TEST(TranslationFiles, EveryFileInTheFolderIsChecked)
{
    // A language added to the folder is checked as soon as it is on the list above.
    QStringList shipped;
    for (const char* language : ShippedLanguages)
        shipped << QStringLiteral("quorvane_%1.ts").arg(QLatin1String(language));
    shipped.sort();
    // entryList gives bare file names, like those built above. Both lists are sorted because their
    // order means nothing; the comparison then fails for a file not on the list and for a listed
    // file that is absent.
    QStringList found = QDir(TranslationsFolder()).entryList({ QStringLiteral("quorvane_*.ts") });
    found.sort();
    EXPECT_EQ(found, shipped);
}

// ---- The checks themselves, on made-up entries -------------------------------------------

struct CheckExample {
    const char* Name;
    // Must equal the Name of an entry in Checks; the test fails when none matches.
    const char* Check;
    // Needs at least one translation, as the test takes the first.
    Entry Sample;
    bool Passes;
};

void PrintTo(const CheckExample& e, std::ostream* os) { *os << e.Name; }

// The context is the same for all samples because no check reads it. The texts go through fromUtf8
// since some hold accented letters.
Entry Translated(const char* source, const char* translation, bool unfinished = false)
{
    return Entry { QStringLiteral("TForm1"), QString::fromUtf8(source),
        { QString::fromUtf8(translation) }, unfinished, false };
}

// Each check has at least one sample it must accept and one it must reject, so a check that always
// gives the same answer is caught.
const CheckExample CheckExamples[] {
    { "FinishedText", "Finished", Translated("&Play", "&Jogar"), true },
    { "UnfinishedText", "Finished", Translated("&Play", "", true), false },
    { "EmptyText", "Finished", Translated("&Play", ""), false },
    { "PlaceholdersReordered", "SamePlaceholders", Translated("%1 x %2", "%2 - %1"), true },
    { "PlaceholderLost", "SamePlaceholders", Translated("Level: %1", "Nível"), false },
    { "PlaceholderAdded", "SamePlaceholders", Translated("Check!", "%1 Xeque!"), false },
    { "MnemonicMoved", "OneMnemonic", Translated("&Play", "Jo&gar"), true },
    { "MnemonicLost", "OneMnemonic", Translated("&Play", "Jogar"), false },
    { "TwoMnemonics", "OneMnemonic", Translated("&Play", "&Jo&gar"), false },
    { "AnAmpersandShown", "OneMnemonic", Translated("Black && White", "Preto && Branco"), true },
    { "MnemonicWhereTheSourceHasNone", "OneMnemonic", Translated("Sound", "&Som"), true },
    { "BlankKept", "SameBlanksAtTheEnds", Translated("Exibir: ", "Mostrar: "), true },
    { "TrailingBlankLost", "SameBlanksAtTheEnds", Translated("Exibir: ", "Mostrar:"), false },
    { "LeadingBlankAdded", "SameBlanksAtTheEnds", Translated("Check!", " Xeque!"), false },
    { "InnerNonBreakingSpace", "SameBlanksAtTheEnds", Translated("Check!", "Échec\u00a0!"), true },
    { "LineBreaksKept", "SameLineBreaks", Translated("a\nb", "c\nd"), true },
    { "LineBreakLost", "SameLineBreaks", Translated("a\nb", "c d"), false },
};

class TranslationCheck : public ::testing::TestWithParam<CheckExample> { };

TEST_P(TranslationCheck, TellsAFaultFromAGoodTranslation)
{
    const CheckExample& example = GetParam();
    for (const CheckCase& check : Checks) {
        // Making one side a std::string compares the characters; two plain char pointers would
        // compare addresses.
        if (std::string(check.Name) != example.Check) continue;
        const QString problem = check.Problem(example.Sample, example.Sample.Translations.front());
        EXPECT_EQ(problem.isEmpty(), example.Passes) << problem.toStdString();
        return;
    }
    FAIL() << "no check " << example.Check;
}

INSTANTIATE_TEST_SUITE_P(Examples, TranslationCheck, ::testing::ValuesIn(CheckExamples),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(TranslationFiles, PluralFormsAreReadEachOnItsOwn)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>quorvane::TGameChooser</name>
    <message numerus="yes">
        <source>Choose a game of %1 (%n games)</source>
        <translation>
            <numerusform>Eine Partie aus %1 w&#xe4;hlen (%n Partie)</numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Gone</source>
        <translation type="vanished">Weg</translation>
    </message>
</context>
</TS>
)");
    // Closing writes out what is still buffered. The file itself stays on disk until the
    // QTemporaryFile object is destroyed, so the reader can open it by name.
    file.close();
    const TranslationFile read = ReadTranslationFile(file.fileName());
    ASSERT_TRUE(read.Error.isEmpty()) << read.Error.toStdString();
    // The vanished message is read too; leaving it out is up to the test that runs the checks.
    ASSERT_EQ(read.Entries.size(), 2u);
    EXPECT_EQ(read.Entries[0].Context, QStringLiteral("quorvane::TGameChooser"));
    // Two items exactly: the character reference is decoded to "ä", the empty second form is kept,
    // and the line breaks between the forms add nothing.
    EXPECT_EQ(read.Entries[0].Translations,
        QStringList({ QString::fromUtf8("Eine Partie aus %1 wählen (%n Partie)"), QString() }));
    EXPECT_FALSE(read.Entries[0].Gone);
    EXPECT_TRUE(read.Entries[1].Gone);
}

} // namespace
