/*
 * Builds a fixed-size dialog in which a person filters a list of games and picks one. Data runs
 * from the collection's index through a flat table model and a filtering proxy to the tree view,
 * so a line of the view has to be mapped back before it names a game. Typed text goes to the
 * proxy, which asks the model whether a row holds it; the dialog then restores the current line or
 * moves it to the top. The view's current line is the one record of the choice: ChosenGame and the
 * Open button's state follow from it.
 */
#include "app/GameChooser.h"

#include "frame/FrameLook.h"
#include "frame/FramePicture.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QToolButton>
#include <QTreeView>

#include <iterator>

namespace quorvane {

namespace {

constexpr int DialogWidth = 620;
constexpr int DialogHeight = 440;
constexpr int Margin = 12;

QString Text(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

} // namespace

// The collection's games as table lines, their texts made as they are drawn. The filter's text of
// every line (all columns, in lower case) is made once, at the first filtering.
class TGameListModel : public QAbstractTableModel {
public:
    // The order here is the order on screen, and the column widths set in the dialog's constructor
    // rely on it. Columns stays last, as it serves as the count.
    enum Column { White, Black, Result, Date, Event, Columns };

    explicit TGameListModel(const std::vector<PgnIndexEntry>& games, QObject* parent)
        : QAbstractTableModel(parent)
        , FGames(games)
    {
    }

    int rowCount(const QModelIndex& parent) const override
    {
        // A valid parent is a line of the table, and lines have no children. Without the 0 the
        // tree view would find the whole list again beneath a game.
        return parent.isValid() ? 0 : int(FGames.size());
    }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : Columns;
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        return Text(Field(FGames[size_t(index.row())], index.column()));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        switch (section) {
        case White:
            // The model has no translation context of its own, so it borrows the dialog's.
            return TGameChooser::tr("White");
        case Black:
            return TGameChooser::tr("Black");
        case Result:
            return TGameChooser::tr("Result");
        case Date:
            return TGameChooser::tr("Date");
        case Event:
            return TGameChooser::tr("Event");
        default:
            return {};
        }
    }

    // The row is one of the model's, not of the filtered view, and lowerText must already be in
    // lower case, because the comparison itself is case-sensitive.
    bool Holds(int row, const QString& lowerText) const
    {
        if (FHaystacks.empty()) {
            FHaystacks.reserve(FGames.size());
            for (const PgnIndexEntry& g : FGames) {
                QString all;
                // The line break after a column keeps a match from running across two of them:
                // with White "Ann" and Black "Bob", the text "nb" finds nothing.
                for (int c = 0; c < Columns; ++c)
                    all += Text(Field(g, c)) + QLatin1Char('\n');
                FHaystacks.push_back(all.toLower());
            }
        }
        return FHaystacks[size_t(row)].contains(lowerText);
    }

private:
    static const std::string& Field(const PgnIndexEntry& g, int column)
    {
        switch (column) {
        case White:
            return g.White;
        case Black:
            return g.Black;
        case Result:
            return g.Result;
        case Date:
            return g.Date;
        default:
            return g.Event;
        }
    }

    // A reference, not a copy. The model announces no changes and does not rebuild FHaystacks, so
    // the vector must stay as it is while the dialog lives.
    const std::vector<PgnIndexEntry>& FGames;
    // Runs parallel to FGames, one text per row; mutable because the const Holds fills it.
    mutable std::vector<QString> FHaystacks;
};

namespace {

class TGameFilter : public QSortFilterProxyModel {
public:
    TGameFilter(TGameListModel* games, QObject* parent)
        : QSortFilterProxyModel(parent)
        , FGames(games)
    {
        setSourceModel(games);
    }
    void SetText(const QString& text)
    {
        // Trimmed, so that blanks alone count as no filter, and lowered, as Holds requires.
        FText = text.trimmed().toLower();
        invalidateRowsFilter();
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex&) const override
    {
        // The empty test comes first, so an unfiltered list opens without building the search
        // texts of the whole collection.
        return FText.isEmpty() || FGames->Holds(row, FText);
    }

private:
    TGameListModel* FGames;
    QString FText;
};

} // namespace

// Children are placed by hand from Margin; Qt deletes them with the dialog, their parent. The
// order matters near the end: the signals are connected once the buttons, the list and its model
// exist, and the first line is chosen last.
TGameChooser::TGameChooser(
    const std::vector<PgnIndexEntry>& games, const QString& fileName, QWidget* parent)
    : TFramedDialog(parent)
{
    setObjectName(QStringLiteral("GameChooser"));
    setWindowTitle(tr("Choose a game"));
    setFixedSize(DialogWidth, DialogHeight);
    const QFont font = look::PixelFont({ QStringLiteral("DejaVu Sans") }, 11);
    FBackground = new TFramePicture(this);
    FBackground->setGeometry(rect());
    UseBackground(FBackground);
    FPlate = new TCaptionPlate(this);
    FPlate->setGeometry(Margin, Margin, DialogWidth - 2 * Margin, DialogHeight - 2 * Margin);

    const int inner = DialogWidth - 4 * Margin;
    FCaption = new QLabel(this);
    FCaption->setFont(font);
    // The count goes to tr, which picks the plural form and replaces %n before the file name is
    // put in, so a name containing "%n" stays intact.
    FCaption->setText(
        tr("Choose a game of %1 (%n games)", nullptr, int(games.size())).arg(fileName));
    FCaption->setGeometry(2 * Margin, 2 * Margin, inner, 18);

    auto* filterLabel = new QLabel(tr("&Filter:"), this);
    filterLabel->setFont(font);
    filterLabel->setGeometry(2 * Margin, 2 * Margin + 26, 50, 22);
    FilterBox = new QLineEdit(this);
    FilterBox->setObjectName(QStringLiteral("FilterBox"));
    FilterBox->setFont(font);
    FilterBox->setAccessibleName(tr("Filter"));
    FilterBox->setAccessibleDescription(
        tr("Shows only the games whose players, result, date or event hold this text"));
    FilterBox->setPlaceholderText(tr("Player, date, event\u2026"));
    FilterBox->setClearButtonEnabled(true);
    FilterBox->setGeometry(2 * Margin + 54, 2 * Margin + 26, inner - 54, 22);
    filterLabel->setBuddy(FilterBox);
    // Lets eventFilter see the box's key presses before the box handles them.
    FilterBox->installEventFilter(this);

    FModel = new TGameListModel(games, this);
    auto* filter = new TGameFilter(FModel, this);
    FFilter = filter;
    GameList = new QTreeView(this);
    GameList->setObjectName(QStringLiteral("GameList"));
    GameList->setAccessibleName(tr("Games"));
    GameList->setFont(font);
    GameList->setModel(FFilter);
    GameList->setRootIsDecorated(false);
    GameList->setItemsExpandable(false);
    // Spares the view from measuring every line, which matters with thousands of games.
    GameList->setUniformRowHeights(true);
    GameList->setAllColumnsShowFocus(true);
    GameList->setSelectionMode(QAbstractItemView::SingleSelection);
    GameList->setSelectionBehavior(QAbstractItemView::SelectRows);
    GameList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GameList->header()->setSectionsMovable(false);
    GameList->header()->setStretchLastSection(true);
    // Event has no entry, since the last section stretches over what is left: 572 - 424 = 148
    // pixels, less the frame and any scroll bar.
    const int widths[] = { 140, 140, 60, 84 };
    for (int c = 0; c < int(std::size(widths)); ++c)
        GameList->setColumnWidth(c, widths[c]);
    const int listTop = 2 * Margin + 56;
    const int buttonsTop = DialogHeight - 2 * Margin - 26;
    // With the present sizes the list starts at 80 and the buttons at 390, which leaves a height
    // of 390 - 8 - 80 = 302.
    GameList->setGeometry(2 * Margin, listTop, inner, buttonsTop - 8 - listTop);

    OpenButton = new QToolButton(this);
    OpenButton->setObjectName(QStringLiteral("OpenButton"));
    OpenButton->setText(tr("&Open"));
    OpenButton->setAccessibleName(tr("Open"));
    OpenButton->setFont(font);
    MakeFlatButton(OpenButton);
    OpenButton->setGeometry(DialogWidth - 2 * Margin - 2 * 80 - 8, buttonsTop, 80, 26);
    CancelButton = new QToolButton(this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setText(tr("&Cancel"));
    CancelButton->setAccessibleName(tr("Cancel"));
    CancelButton->setFont(font);
    MakeFlatButton(CancelButton);
    CancelButton->setGeometry(DialogWidth - 2 * Margin - 80, buttonsTop, 80, 26);
    SetReturnButton(OpenButton);

    connect(OpenButton, &QToolButton::clicked, this, [this] {
        if (ChosenGame() >= 0) accept();
    });
    connect(CancelButton, &QToolButton::clicked, this, &QDialog::reject);
    connect(GameList, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) accept();
    });
    connect(FilterBox, &QLineEdit::textChanged, this, &TGameChooser::FilterChanged);
    // setModel gives the view a new selection model, so this connection must come after it;
    // setting another model later would need it made again.
    connect(GameList->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this] { OpenButton->setEnabled(ChosenGame() >= 0); });

    setTabOrder(FilterBox, GameList);
    setTabOrder(GameList, OpenButton);
    setTabOrder(OpenButton, CancelButton);
    ChooseFirstShown();
    FilterBox->setFocus();
}

int TGameChooser::ChosenGame() const
{
    const QModelIndex current = GameList->currentIndex();
    if (!current.isValid()) return -1;
    // The view counts filtered lines. If the filter leaves game 7 as the first line, the current
    // row is 0 and the mapping gives 7.
    return FFilter->mapToSource(current).row();
}

int TGameChooser::ShownGames() const { return FFilter->rowCount(); }

void TGameChooser::FilterChanged(const QString& text)
{
    // Read before the filter changes: once rows are removed, the view may already have moved its
    // current line to another game.
    const int chosen = ChosenGame();
    // The cast holds because the constructor stores a TGameFilter here; the header knows just the
    // base class, as the filter is local to this code.
    static_cast<TGameFilter*>(FFilter)->SetText(text);
    // The game chosen stays chosen while the filter keeps it; else the first line shown is.
    const QModelIndex kept
        = chosen >= 0 ? FFilter->mapFromSource(FModel->index(chosen, 0)) : QModelIndex();
    if (kept.isValid()) {
        GameList->setCurrentIndex(kept);
        GameList->scrollTo(kept);
    } else {
        ChooseFirstShown();
    }
    OpenButton->setEnabled(ChosenGame() >= 0);
}

void TGameChooser::ChooseFirstShown()
{
    // With no lines left this index is invalid; setting it clears the current line, so ChosenGame
    // gives -1 and Open is disabled.
    const QModelIndex first = FFilter->index(0, 0);
    GameList->setCurrentIndex(first);
    if (first.isValid()) GameList->scrollTo(first);
    OpenButton->setEnabled(first.isValid());
}

bool TGameChooser::eventFilter(QObject* watched, QEvent* event)
{
    // The list's moving keys work from the filter box too, so a person can type and pick.
    if (watched == FilterBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Left, Right, Home and End are not taken, so they still move the cursor within the text.
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp
            || key == Qt::Key_PageDown) {
            // The list gets an event of its own, handled before sendEvent returns, so a local
            // object is enough. Returning true then keeps the original from the box.
            QKeyEvent copy(QEvent::KeyPress, key, static_cast<QKeyEvent*>(event)->modifiers());
            QCoreApplication::sendEvent(GameList, &copy);
            return true;
        }
    }
    return TFramedDialog::eventFilter(watched, event);
}

} // namespace quorvane
