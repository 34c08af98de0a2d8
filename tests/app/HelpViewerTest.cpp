// The help window: the shipped document shown in one reused window of the program; a missing
// file opens nothing and leaves an open window as it was.
#include "app/HelpViewer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

const QString ShippedHelp = QStringLiteral(QUORVANE_SOURCE_DIR "/resources/help/chess.hlp");

QString Write(const QTemporaryDir& dir, const QString& name, const QByteArray& html)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly)) return QString();
    file.write(html);
    return file.fileName();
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

} // namespace
