#include "app/HelpViewer.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

namespace quorvane {

namespace {

constexpr int HelpWidth = 620;
constexpr int HelpHeight = 560;
constexpr int HelpMargin = 12;

} // namespace

THelpWindow::THelpWindow(QWidget* parent)
    : Parent(parent)
{
}

THelpWindow::~THelpWindow()
{
    // A window with a parent goes with its parent; one without is ours.
    if (View && !View->parentWidget()) delete View;
}

QTextBrowser* THelpWindow::Browser() const { return View.data(); }

void THelpWindow::ShowHelp(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) return;

    if (!View) {
        View = new QTextBrowser(Parent);
        View->setWindowFlags(Qt::Window);
        // An open help window never keeps the program running once the game has closed.
        View->setAttribute(Qt::WA_QuitOnClose, false);
        View->setWindowTitle(QStringLiteral("Quorvane Help"));
        View->setOpenExternalLinks(true);
        View->document()->setDocumentMargin(HelpMargin);
        View->resize(HelpWidth, HelpHeight);
    }
    // The document's name does not tell the browser it is HTML: say so, and read it afresh.
    const QUrl source = QUrl::fromLocalFile(file.absoluteFilePath());
    if (View->source() == source)
        View->reload();
    else
        View->setSource(source, QTextDocument::HtmlResource);
    View->showNormal();
    View->raise();
    View->activateWindow();
}

} // namespace quorvane
