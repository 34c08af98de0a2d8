// The help window: the shipped document shown in one reused window of the program; a missing
// file opens nothing and leaves an open window as it was. The shipped document itself, edited by
// hand: its links lead somewhere and its contents list every section.
#include "services/help/HelpViewer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

using namespace quorvane;

namespace {

const QString ShippedHelp = QStringLiteral(QUORVANE_SOURCE_DIR "/resources/help/chess.hlp");

// The shipped help and its translations (chess_<lang>.hlp), by file name.
std::vector<std::string> HelpDocuments()
{
    std::vector<std::string> names;
    const QDir folder(QStringLiteral(QUORVANE_SOURCE_DIR "/resources/help"));
    for (const QString& name : folder.entryList({ QStringLiteral("chess*.hlp") }, QDir::Files))
        names.push_back(name.toStdString());
    return names;
}

QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& html)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly)) return QString();
    file.write(html);
    return file.fileName();
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every capture of the pattern's first group (and second, when it has one) in the text.
std::vector<std::pair<QString, QString>> Captures(const QString& text, const QString& pattern)
{
    std::vector<std::pair<QString, QString>> found;
    const QRegularExpression expression(pattern);
    for (auto match = expression.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        found.emplace_back(m.captured(1), m.captured(2));
    }
    return found;
}

TEST(HelpWindow, ShowsTheShippedDocumentInAWindowOfItsOwn)
{
    THelpWindow help;
    help.ShowHelp(ShippedHelp);
    QTextBrowser* browser = help.Browser();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isWindow());
    EXPECT_TRUE(browser->isVisible());
    // Read as HTML despite its name: no tags in the text, the sections' words are there.
    const QString text = browser->toPlainText();
    EXPECT_FALSE(text.contains(QStringLiteral("<h2>")));
    for (const char* word :
        { "Moving the pieces", "Castling", "Novice", "Master", "Move back", "load a saved game",
            "Coordenates", "Gridlines", "Stone", "Disposition", "Music", "Save game", "minimises" })
        EXPECT_TRUE(text.contains(QLatin1String(word))) << word;
}

TEST(HelpWindow, AMissingFileOpensNothing)
{
    THelpWindow help;
    help.ShowHelp(QStringLiteral("no/such/chess.hlp"));
    EXPECT_EQ(help.Browser(), nullptr);
}

TEST(HelpWindow, OneWindowIsReusedAndAMissingFileLeavesItAsItWas)
{
    QTemporaryDir dir;
    const QString path = Write(dir, "chess.hlp", "<html><body><p>First text</p></body></html>");
    THelpWindow help;
    help.ShowHelp(path);
    QTextBrowser* browser = help.Browser();
    ASSERT_NE(browser, nullptr);
    browser->hide();

    help.ShowHelp(dir.filePath("gone.hlp"));
    EXPECT_EQ(help.Browser(), browser);
    EXPECT_FALSE(browser->isVisible());
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("First text")));

    // Shown again, the same window comes back and reads the file afresh.
    Write(dir, "chess.hlp", "<html><body><p>Second text</p></body></html>");
    help.ShowHelp(path);
    EXPECT_EQ(help.Browser(), browser);
    EXPECT_TRUE(browser->isVisible());
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Second text")));
}

TEST(HelpWindow, TheWindowBearsItsDocumentsTitle)
{
    // A translated document names the window in its language; one without a title gets the
    // program's name for it.
    QTemporaryDir dir;
    const QString titled = Write(dir, "chess_de.hlp",
        "<html><head><title>Quorvane-Hilfe</title></head><body><p>Text</p></body></html>");
    const QString untitled = Write(dir, "chess.hlp", "<html><body><p>Text</p></body></html>");
    THelpWindow help;
    help.ShowHelp(titled);
    ASSERT_NE(help.Browser(), nullptr);
    EXPECT_EQ(help.Browser()->windowTitle(), QStringLiteral("Quorvane-Hilfe"));
    help.ShowHelp(untitled);
    EXPECT_EQ(help.Browser()->windowTitle(), QStringLiteral("Quorvane Help"));
    help.ShowHelp(titled);
    EXPECT_EQ(help.Browser()->windowTitle(), QStringLiteral("Quorvane-Hilfe"));
}

// ---- The shipped document and its translations -------------------------------------------------

class HelpDocument : public ::testing::TestWithParam<std::string> {
protected:
    QString Path() const
    {
        return QStringLiteral(QUORVANE_SOURCE_DIR "/resources/help/")
            + QString::fromStdString(GetParam());
    }
};

INSTANTIATE_TEST_SUITE_P(
    Shipped, HelpDocument, ::testing::ValuesIn(HelpDocuments()), [](const auto& info) {
        std::string name = info.param.substr(0, info.param.find('.'));
        return name;
    });

TEST_P(HelpDocument, IsUtf8TextThatSaysSo)
{
    const QByteArray bytes = ReadAll(Path());
    ASSERT_FALSE(bytes.isEmpty());
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    EXPECT_FALSE(decoder.hasError()) << "not valid UTF-8";
    EXPECT_TRUE(text.startsWith(QStringLiteral("<!DOCTYPE html>\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("</html>\n")));
}

// Every link inside the document reaches an anchor of it, as the help window reads the document:
// the window's own parser must see every link written in the file, and every anchor is unique.
TEST_P(HelpDocument, EveryInternalLinkHasItsAnchor)
{
    const QString text = QString::fromUtf8(ReadAll(Path()));
    std::set<QString> written;
    for (const auto& link : Captures(text, QStringLiteral("href=\"#([^\"]*)\"")))
        written.insert(link.first);
    ASSERT_FALSE(written.empty());
    std::set<QString> anchors;
    for (const auto& anchor : Captures(text, QStringLiteral("(?:name|id)=\"([^\"]*)\"")))
        EXPECT_TRUE(anchors.insert(anchor.first).second)
            << "anchor twice: " << qPrintable(anchor.first);

    THelpWindow help;
    help.ShowHelp(Path());
    ASSERT_NE(help.Browser(), nullptr);
    const QTextDocument* document = help.Browser()->document();
    std::set<QString> read;
    std::set<QString> targets;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextCharFormat format = part.fragment().charFormat();
            for (const QString& name : format.anchorNames())
                targets.insert(name);
            const QString href = format.anchorHref();
            if (href.startsWith(u'#')) read.insert(href.mid(1));
        }
    EXPECT_EQ(read, written) << "links the help window does not see as written";
    for (const QString& link : written) {
        EXPECT_EQ(anchors.count(link), 1u) << "no anchor for #" << qPrintable(link);
        EXPECT_EQ(targets.count(link), 1u)
            << "the help window finds no anchor for #" << qPrintable(link);
    }
}

// The contents at the top list every section, in order, under the section's own title.
TEST_P(HelpDocument, TheContentsListEverySectionInOrder)
{
    const QString text = QString::fromUtf8(ReadAll(Path()));
    // The first minor heading is the contents' ("Contents", "Inhalt", …).
    const qsizetype contentsStart = text.indexOf(QStringLiteral("<h3>"));
    ASSERT_GE(contentsStart, 0);
    const qsizetype contentsEnd = text.indexOf(QStringLiteral("</ul>"), contentsStart);
    ASSERT_GT(contentsEnd, contentsStart);
    const auto contents = Captures(text.mid(contentsStart, contentsEnd - contentsStart),
        QStringLiteral("<li><a href=\"#([^\"]+)\">([^<]+)</a></li>"));
    const auto sections
        = Captures(text, QStringLiteral("<h2><a name=\"([^\"]+)\"></a>([^<]+)</h2>"));
    EXPECT_EQ(sections.size(), size_t(text.count(QStringLiteral("<h2>"))))
        << "a section heading without its anchor";
    ASSERT_FALSE(sections.empty());
    EXPECT_EQ(contents, sections);
}

// A translation has the original's sections, in its order, under the same anchors, so that the
// window's links and a reader moving between the languages meet the same document.
TEST_P(HelpDocument, HasTheOriginalsSectionsInItsOrder)
{
    const QString pattern = QStringLiteral("(?:name|id)=\"([^\"]*)\"");
    std::vector<QString> original;
    for (const auto& anchor : Captures(QString::fromUtf8(ReadAll(ShippedHelp)), pattern))
        original.push_back(anchor.first);
    std::vector<QString> translated;
    for (const auto& anchor : Captures(QString::fromUtf8(ReadAll(Path())), pattern))
        translated.push_back(anchor.first);
    EXPECT_EQ(translated, original);
}

} // namespace
