// The help window of the game: the help document shown in a browser window of the program.
#pragma once

#include "services/Services.h"

#include <QPointer>
#include <QString>

class QTextBrowser;
class QWidget;

namespace quorvane {

class THelpWindow : public THelpService {
public:
    // The window is made on the first ShowHelp, as a window of its own (over the parent when one
    // is given) and reused afterwards.
    explicit THelpWindow(QWidget* parent = nullptr);
    ~THelpWindow() override;
    // Shows the document (HTML text, whatever its file name ends with), reloaded from the file,
    // under its own title (else "Quorvane Help"), and brings the window to the front. A missing
    // file changes nothing: no window opens, and an open one keeps what it shows.
    void ShowHelp(const QString& path) override;
    // The browser of the window, null until the first document has been shown.
    QTextBrowser* Browser() const;

private:
    QWidget* FParent;
    QPointer<QTextBrowser> FView;
};

} // namespace quorvane
