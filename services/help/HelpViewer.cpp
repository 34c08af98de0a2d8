#include "services/help/HelpViewer.h"

#include <QCoreApplication>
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
    : FParent(parent)
{
}

THelpWindow::~THelpWindow()
{
    // A window with a parent goes with its parent; one without is ours.
    if (FView && !FView->parentWidget()) delete FView;
}

QTextBrowser* THelpWindow::Browser() const { return FView.data(); }

void THelpWindow::ShowHelp(const QString& path)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) return;

    if (!FView) {
        FView = new QTextBrowser(FParent);
        FView->setWindowFlags(Qt::Window);
        // An open help window never keeps the program running once the game has closed.
        FView->setAttribute(Qt::WA_QuitOnClose, false);
        FView->setOpenExternalLinks(true);
        FView->document()->setDocumentMargin(HelpMargin);
        FView->resize(HelpWidth, HelpHeight);
    }
    // The document's name does not tell the browser it is HTML: say so, and read it afresh.
    const QUrl source = QUrl::fromLocalFile(file.absoluteFilePath());
    if (FView->source() == source)
        FView->reload();
    else
        FView->setSource(source, QTextDocument::HtmlResource);
    // The window bears the document's own title, in the document's language; the program's
    // name for it when the document has none.
    const QString title = FView->documentTitle();
    FView->setWindowTitle(
        title.isEmpty() ? QCoreApplication::translate("THelpWindow", "Quorvane Help") : title);
    FView->showNormal();
    FView->raise();
    FView->activateWindow();
}

} // namespace quorvane
