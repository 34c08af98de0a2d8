// The game window's construction, its frame (drag area, help, minimise, close), its first show
// and the shut-down sequence. Game control, the event answers, the settings and the skins have
// files of their own.
#include "app/MainWindow.h"

#include "app/HelpViewer.h"
#include "app/MovePrinter.h"
#include "app/MusicPlayer.h"
#include "app/ProgramFolder.h"
#include "app/SoundPlayer.h"
#include "app/SplashWindow.h"
#include "board/WindowDragArea.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace quorvane {

namespace {

const QColor Navy(0, 0, 128);
const QColor Silver(192, 192, 192);
const QColor Grey(128, 128, 128);
const QColor ButtonFace(212, 208, 200);
// The move list's background: the colour of inactive captions' text.
const QColor MoveListColor(212, 208, 200);
// The plate of the frame's flat buttons under the mouse.
const QColor FrameButtonPlate(24, 32, 72);

QFont BoldFont(int pixels)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    f.setBold(true);
    return f;
}

QFont PlainFont(int pixels)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    return f;
}

void Fill(QWidget* w, const QColor& color)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
}

QWidget* Panel(QWidget* parent, const QRect& r, const QColor& color)
{
    auto* w = new QWidget(parent);
    w->setGeometry(r);
    Fill(w, color);
    return w;
}

QLabel* Label(QWidget* parent, const QRect& r, const QString& text, const QFont& font,
    const QColor& color, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    l->setFont(font);
    l->setAlignment(align);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    return l;
}

// A flat button with a glyph from the program's pictures, its hint shown as a tool tip.
QToolButton* GlyphButton(QWidget* parent, const QRect& r, const QString& glyph, const QString& hint,
    const QString& caption = {})
{
    auto* b = new QToolButton(parent);
    b->setGeometry(r);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    if (!glyph.isEmpty()) {
        const QIcon icon(QStringLiteral(":/glyphs/%1.png").arg(glyph));
        b->setIcon(icon);
        const QSize s = icon.availableSizes().value(0, QSize(20, 20));
        b->setIconSize(s);
    }
    if (!caption.isEmpty()) {
        b->setText(caption);
        b->setToolButtonStyle(
            glyph.isEmpty() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
    } else {
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    if (!hint.isEmpty()) b->setToolTip(hint);
    // A screen reader names a button by its caption; one with a glyph alone, by its hint.
    if (caption.isEmpty() && !hint.isEmpty()) b->setAccessibleName(hint);
    return b;
}

QComboBox* DropDownList(QWidget* parent, const QRect& r, const QStringList& lines)
{
    auto* c = new QComboBox(parent);
    c->setGeometry(r);
    c->addItems(lines);
    c->setFont(PlainFont(11));
    return c;
}

QGroupBox* Group(QWidget* parent, const QRect& r, const QString& caption)
{
    auto* g = new QGroupBox(caption, parent);
    g->setGeometry(r);
    g->setFont(PlainFont(11));
    return g;
}

QCheckBox* Check(QWidget* parent, const QRect& r, const QString& caption, bool on)
{
    auto* c = new QCheckBox(caption, parent);
    c->setGeometry(r);
    c->setFont(PlainFont(11));
    c->setChecked(on);
    return c;
}

// The longest line of the move list: a Black move, fourteen blanks and "E7-E5".
constexpr int LongestMoveLine = 19;

// The move list's font: of one width, so that White's moves and Black's under them line up,
// and the largest up to 11 pixels at which the longest line stays whole beside the vertical
// scroll bar, in the style in use.
QFont MoveListFont(const QListWidget* list)
{
    const QStyle* style = list->style();
    // The items' text keeps this margin on each side.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int bar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    const int room = list->width() - 2 * list->frameWidth() - bar - 2 * margin;
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    for (int pixels = 11; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(QString(LongestMoveLine, u'0')) <= room) break;
    }
    return font;
}

const QStringList SkinLines { QStringLiteral("Red"), QStringLiteral("Blue"),
    QStringLiteral("Stone"), QStringLiteral("Wood") };
const QStringList PlayerLines { QStringLiteral("Player"), QStringLiteral("Computer") };

} // namespace

// ---- TStretchedPicture ------------------------------------------------------------------------

TStretchedPicture::TStretchedPicture(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TStretchedPicture::SetPicture(const QPixmap& picture)
{
    FPicture = picture;
    update();
}

void TStretchedPicture::paintEvent(QPaintEvent*)
{
    if (FPicture.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), FPicture);
}

// ---- Construction -----------------------------------------------------------------------------

TForm1::TForm1(TForm1Setup setup, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , FShowError(std::move(setup.ShowError))
    , FProgramFolder(setup.ProgramFolder.isEmpty() ? Caminho() : setup.ProgramFolder)
    , FSettingsPath(setup.SettingsPath)
{
    RegisterAppResources();
    FCreatedAt = QDateTime::currentMSecsSinceEpoch();
    setWindowTitle(QStringLiteral("Chess (click double)"));
    setFixedSize(633, 457);
    Fill(this, ButtonFace);

    FSound = std::make_unique<TWaveSoundPlayer>();
    FMusic = std::make_unique<TFluidMusicPlayer>();
    FPrint = std::make_unique<TDefaultPrinter>();
    FHelp = std::make_unique<THelpWindow>();

    BuildFrame();
    BuildBoardPanel();
    BuildSidePanel();
    BuildOptionsPanel();
    BuildPlayersPanel();
    BuildStatusLines();
    ConnectHandlers();
    ConnectKeyboard();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::SetSoundService(std::unique_ptr<TSoundService> s) { FSound = std::move(s); }
void TForm1::SetMusicService(std::unique_ptr<TMusicService> s) { FMusic = std::move(s); }
void TForm1::SetPrintService(std::unique_ptr<TPrintService> s) { FPrint = std::move(s); }
void TForm1::SetHelpService(std::unique_ptr<THelpService> s) { FHelp = std::move(s); }

void TForm1::BuildFrame()
{
    Image2 = new TStretchedPicture(this);
    Image2->setGeometry(0, 0, 633, 457);
    ImageAreaMove = new TWindowDragArea(this, QRect(16, 0, 505, 25));

    Label7
        = Label(this, QRect(15, 9, 118, 16), QStringLiteral("Quorvane"), BoldFont(13), Qt::black);
    Label8
        = Label(this, QRect(16, 10, 118, 16), QStringLiteral("Quorvane"), BoldFont(13), Qt::white);
    for (QLabel* l : { Label7, Label8 })
        l->setAttribute(Qt::WA_TransparentForMouseEvents);

    SpeedButton18 = GlyphButton(
        this, QRect(520, 6, 49, 22), {}, QStringLiteral("Help"), QStringLiteral("Help"));
    SpeedButton6 = GlyphButton(
        this, QRect(568, 6, 25, 20), {}, QStringLiteral("Minimize"), QStringLiteral("-"));
    SpeedButton7 = GlyphButton(
        this, QRect(592, 6, 25, 20), {}, QStringLiteral("Close"), QStringLiteral("X"));
    SpeedButton18->setFont(BoldFont(11));
    SpeedButton6->setFont(BoldFont(19));
    SpeedButton7->setFont(BoldFont(11));
    for (QToolButton* b : { SpeedButton18, SpeedButton6, SpeedButton7 }) {
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, Qt::white);
        // Under the mouse and pressed, a flat button shows a plate in its button colour: a dark
        // one keeps the white caption readable over every skin's frame.
        p.setColor(QPalette::Button, FrameButtonPlate);
        b->setPalette(p);
    }
    // The mnemonic-free captions: "-" and "X" are no shortcuts.
    SpeedButton6->setShortcut({});
    SpeedButton7->setShortcut({});

    Panel8 = Panel(this, QRect(16, 29, 603, 410), Qt::black);
}

void TForm1::BuildBoardPanel()
{
    Panel1 = Panel(Panel8, QRect(0, 0, 409, 409), Qt::black);
    ChessBrd1 = new TChessBrd(Panel1);
    TChessBrd* b = ChessBrd1;
    b->BeginLoading();
    b->SetAnimateMoves(true);
    b->SetAnimationDelay(1);
    b->SetBoardLines(false);
    b->SetBorderColor(Qt::black);
    b->SetCastlingAllowed(CastleSet::All());
    b->SetComputerPlaysBlack(true);
    b->SetComputerPlaysWhite(false);
    QFont coords(QStringLiteral("Arial"));
    coords.setPixelSize(9);
    b->SetCoordFont(coords, Qt::white);
    b->SetCustomPieceSet(QImage(QStringLiteral(":/pieces/MainPieceSet.png")));
    b->SetDisplayCoords(CoordSet());
    b->SetCustomEngine(false);
    b->SetResizable(true);
    b->SetResizeMinSize(100);
    b->SetResizeMaxSize(1000);
    b->SetSearchDepth(1);
    b->SetSizeOfBorder(24);
    b->SetSizeOfSquare(48);
    b->SetSquareColorDark(Navy);
    b->SetSquareColorLight(Silver);
    b->SetWhiteOnTop(false);
    b->SetThinkingPriority(TThreadPriority::tpNormal);
    b->setCursor(Qt::PointingHandCursor);
    b->setGeometry(-7, -7, 432, 432);
    b->EndLoading();
}

void TForm1::BuildSidePanel()
{
    Panel4 = Panel(Panel8, QRect(420, 16, 169, 281), Qt::black);
    Panel4->setEnabled(false);
    Image3 = new TStretchedPicture(Panel4);
    Image3->setGeometry(0, 0, 169, 281);

    SpeedButton4 = GlyphButton(
        Panel4, QRect(8, 16, 25, 25), QStringLiteral("MoveBack"), QStringLiteral("Move back"));
    SpeedButton5 = GlyphButton(Panel4, QRect(32, 16, 25, 25), QStringLiteral("MoveForward"),
        QStringLiteral("Move forward"));
    SpeedButton9 = GlyphButton(
        Panel4, QRect(64, 16, 25, 25), QStringLiteral("Print"), QStringLiteral("Print"));
    SpeedButton15 = GlyphButton(
        Panel4, QRect(96, 16, 25, 25), QStringLiteral("Options"), QStringLiteral("Options"));
    SpeedButton16 = GlyphButton(Panel4, QRect(128, 16, 25, 25), QStringLiteral("About"),
        QStringLiteral("About the program"));

    ListBox1 = new QListWidget(Panel4);
    ListBox1->setGeometry(12, 48, 145, 185);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setStyleSheet(QStringLiteral("QListWidget { background: %1; color: black; }"
                                           "QListWidget::item { height: 13px; }")
                                .arg(MoveListColor.name()));
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setFont(MoveListFont(ListBox1));

    SpeedButton13 = GlyphButton(
        Panel4, QRect(8, 238, 25, 25), QStringLiteral("NewGame"), QStringLiteral("New game"));
    SpeedButton14 = GlyphButton(
        Panel4, QRect(40, 238, 25, 25), QStringLiteral("Restart"), QStringLiteral("Restart game"));
    SpeedButton10 = GlyphButton(
        Panel4, QRect(72, 238, 25, 25), QStringLiteral("SaveGame"), QStringLiteral("Save game"));
    SpeedButton12 = GlyphButton(Panel4, QRect(104, 238, 25, 25), QStringLiteral("OpenGame"),
        QStringLiteral("load a saved game"));
    SpeedButton17 = GlyphButton(
        Panel4, QRect(136, 238, 25, 25), QStringLiteral("Exit"), QStringLiteral("Exit"));
}

void TForm1::BuildOptionsPanel()
{
    PanelOpc = Panel(Panel8, QRect(418, 16, 177, 289), Grey);
    PanelOpc->hide();
    Image4 = new TStretchedPicture(PanelOpc);
    Image4->setGeometry(0, 0, 177, 289);
    Panel10 = Panel(PanelOpc, QRect(8, 16, 161, 225), ButtonFace);

    GroupBox4 = Group(Panel10, QRect(8, 8, 145, 97), QStringLiteral("Exibir: "));
    CheckBox1 = Check(GroupBox4, QRect(8, 16, 97, 17), QStringLiteral("Coordenates"), false);
    CheckBox5 = Check(GroupBox4, QRect(8, 40, 129, 17), QStringLiteral("Gridlines"), false);
    ComboBox3 = DropDownList(GroupBox4, QRect(8, 64, 129, 19), SkinLines);
    ComboBox3->setCurrentIndex(-1);

    GroupBox5 = Group(Panel10, QRect(8, 112, 145, 41), QStringLiteral("Sound: "));
    CheckBox3 = Check(GroupBox5, QRect(8, 16, 57, 17), QStringLiteral("Sound"), true);
    CheckBox4 = Check(GroupBox5, QRect(80, 16, 57, 17), QStringLiteral("Music"), true);

    RadioGroup1 = Group(Panel10, QRect(8, 160, 145, 57), QStringLiteral("Disposition:"));
    FRadioButtons = new QButtonGroup(this);
    const QString items[2] = { QStringLiteral("White on top"), QStringLiteral("White in low") };
    for (int i = 0; i < 2; ++i) {
        FRadioItems[i] = new QRadioButton(items[i], RadioGroup1);
        FRadioItems[i]->setGeometry(8, 16 + i * 18, 129, 17);
        FRadioItems[i]->setFont(PlainFont(11));
        FRadioButtons->addButton(FRadioItems[i], i);
    }
    SetRadioGroup1Index(1);

    // The hints take the free room left of OK, on a plate of the panel's colour so that the
    // caption reads on every skin.
    CheckBox6 = Check(PanelOpc, QRect(8, 250, 97, 17), QStringLiteral("Hints"), false);
    Fill(CheckBox6, ButtonFace);
    CheckBox6->setContentsMargins(4, 0, 0, 0);

    SpeedButton11 = GlyphButton(PanelOpc, QRect(112, 246, 57, 25), {}, {}, QStringLiteral("OK"));
    SpeedButton11->setAutoRaise(false);
    SpeedButton11->setFont(BoldFont(11));
}

void TForm1::BuildPlayersPanel()
{
    Panel3 = Panel(Panel8, QRect(48, 96, 321, 217), Grey);
    Image1 = new TStretchedPicture(Panel3);
    Image1->setGeometry(0, 0, 321, 217);
    Panel2 = Panel(Panel3, QRect(8, 8, 305, 201), ButtonFace);

    GroupBox1 = Group(Panel2, QRect(8, 8, 161, 74), QStringLiteral("Players"));
    Label6
        = Label(GroupBox1, QRect(8, 16, 50, 21), QStringLiteral("Black"), PlainFont(11), Qt::black);
    ComboBox2 = DropDownList(GroupBox1, QRect(64, 16, 89, 21), PlayerLines);
    Label5
        = Label(GroupBox1, QRect(8, 40, 50, 21), QStringLiteral("White"), PlainFont(11), Qt::black);
    ComboBox1 = DropDownList(GroupBox1, QRect(64, 40, 89, 21), PlayerLines);
    ComboBox2->setCurrentIndex(-1);
    ComboBox1->setCurrentIndex(-1);

    GroupBox2 = Group(Panel2, QRect(8, 89, 161, 45), QStringLiteral("Difficulty: "));
    ComboBox4 = DropDownList(GroupBox2, QRect(8, 16, 145, 22),
        { QStringLiteral("Novice"), QStringLiteral("Middle"), QStringLiteral("Normal"),
            QStringLiteral("Difficult"), QStringLiteral("Master") });
    ComboBox4->setCurrentIndex(-1);

    GroupBox6 = Group(Panel2, QRect(8, 143, 161, 45), QStringLiteral("Skin:"));
    ComboBox5 = DropDownList(GroupBox6, QRect(8, 17, 145, 19), SkinLines);
    ComboBox5->setCurrentIndex(-1);

    GroupBox3 = Group(Panel2, QRect(176, 8, 113, 185), QString());
    SpeedButton1 = GlyphButton(
        GroupBox3, QRect(8, 16, 97, 73), QStringLiteral("Play"), {}, QStringLiteral("&Play"));
    SpeedButton2 = GlyphButton(
        GroupBox3, QRect(8, 96, 97, 33), QStringLiteral("Cancel"), {}, QStringLiteral("&Cancel"));
    SpeedButton3 = GlyphButton(
        GroupBox3, QRect(8, 136, 97, 33), QStringLiteral("ExitPanel"), {}, QStringLiteral("&Exit"));
    for (QToolButton* b : { SpeedButton1, SpeedButton2, SpeedButton3 }) {
        b->setFont(BoldFont(12));
        b->setAutoRaise(false);
    }
    SpeedButton2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton3->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton2->setEnabled(false);
}

void TForm1::BuildStatusLines()
{
    const auto centred = Qt::AlignHCenter | Qt::AlignVCenter;
    Label4 = Label(Panel8, QRect(424, 320, 153, 13), {}, BoldFont(11), Qt::white, centred);
    Label1 = Label(Panel8, QRect(424, 336, 153, 17), {}, BoldFont(11), Qt::red, centred);
    Label3 = Label(Panel8, QRect(424, 352, 153, 17), {}, BoldFont(11), Qt::white, centred);
    Label2 = Label(Panel8, QRect(424, 368, 153, 17), {}, BoldFont(11), Qt::white, centred);
    RichEdit1 = new QPlainTextEdit(Panel8);
    RichEdit1->setGeometry(568, 328, 81, 17);
    RichEdit1->hide();

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    Timer1->start();
}

void TForm1::ConnectHandlers()
{
    auto click
        = [](QToolButton* b, auto handler) { QObject::connect(b, &QToolButton::clicked, handler); };
    click(SpeedButton6, [this] { SpeedButton6Click(); });
    click(SpeedButton7, [this] { SpeedButton7Click(); });
    click(SpeedButton18, [this] { SpeedButton18Click(); });
    click(SpeedButton1, [this] { SpeedButton1Click(); });
    click(SpeedButton2, [this] { SpeedButton2Click(); });
    click(SpeedButton3, [this] { SpeedButton3Click(); });
    click(SpeedButton13, [this] { SpeedButton13Click(); });
    click(SpeedButton14, [this] { SpeedButton14Click(); });
    click(SpeedButton4, [this] { SpeedButton4Click(); });
    click(SpeedButton5, [this] { SpeedButton5Click(); });
    click(SpeedButton9, [this] { SpeedButton9Click(); });
    click(SpeedButton15, [this] { SpeedButton15Click(); });
    click(SpeedButton11, [this] { SpeedButton11Click(); });
    click(SpeedButton16, [this] { SpeedButton16Click(); });
    click(SpeedButton10, [this] { SpeedButton10Click(); });
    click(SpeedButton12, [this] { SpeedButton12Click(); });
    click(SpeedButton17, [this] { SpeedButton17Click(); });

    // A line chosen by the person runs the handler; a line chosen in code does not.
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });
    connect(ComboBox5, &QComboBox::activated, this, [this] { ComboBox5Change(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox5, &QCheckBox::clicked, this, [this] { CheckBox5Click(); });
    connect(CheckBox4, &QCheckBox::clicked, this, [this] { CheckBox4Click(); });
    connect(CheckBox6, &QCheckBox::clicked, this, [this] { CheckBox6Click(); });
    connect(FRadioButtons, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    TChessBrd* b = ChessBrd1;
    b->OnLegalMove = [this](TChessGame* s, Square o, Square n) { ChessBrd1LegalMove(s, o, n); };
    b->OnCapture
        = [this](TChessGame* s, Square o, Square n, char c) { ChessBrd1Capture(s, o, n, c); };
    b->OnPromotion
        = [this](TChessGame* s, Square o, Square n, char& p) { ChessBrd1Promotion(s, o, n, p); };
    b->OnCheck = [this](TChessGame* s, Square o, Square n) { ChessBrd1Check(s, o, n); };
    b->OnIllegalMove = [this](TChessGame* s, Square q) { ChessBrd1IllegalMove(s, q); };
    b->OnMate = [this](TChessGame* s, Square o, Square n) { ChessBrd1Mate(s, o, n); };
    b->OnDraw = [this](TChessGame* s) { ChessBrd1Draw(s); };
}

// ---- Radio group ------------------------------------------------------------------------------

int TForm1::RadioGroup1Index() const { return FRadioButtons->checkedId(); }

void TForm1::SetRadioGroup1Index(int index)
{
    if (index > 1) index = 1;
    if (index < 0) {
        // No item chosen: an exclusive group cannot uncheck its last button by itself.
        FRadioButtons->setExclusive(false);
        for (QRadioButton* r : FRadioItems)
            r->setChecked(false);
        FRadioButtons->setExclusive(true);
        return;
    }
    FRadioItems[index]->setChecked(true);
}

// ---- First show, frame buttons ----------------------------------------------------------------

void TForm1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (FShownOnce) return;
    FShownOnce = true;
    FormShow();
}

void TForm1::FormShow()
{
    if (DestroySplash) {
        DestroySplash();
        DestroySplash = nullptr;
    }
    MIDI(TuneFile(), QStringLiteral("Play"));
}

void TForm1::SpeedButton6Click() { showMinimized(); }

void TForm1::SpeedButton7Click()
{
    if (ChessBrd1) ChessBrd1->StopThinking();
    close();
}

void TForm1::SpeedButton18Click()
{
    if (FHelp) FHelp->ShowHelp(FProgramFolder + QStringLiteral("chess.hlp"));
}

// ---- Shut-down --------------------------------------------------------------------------------

void TForm1::closeEvent(QCloseEvent* e)
{
    if (FShutDown || FClosing) {
        e->accept();
        return;
    }
    // Step 1: the settings, while the board still exists. A failed write keeps the window open.
    if (auto error = WriteSettings()) {
        ShowError(*error);
        e->ignore();
        return;
    }
    FClosing = true;
    // Step 2: the board panel with the board (its search thread ends) and the move list.
    ChessBrd1 = nullptr;
    delete Panel1;
    Panel1 = nullptr;
    delete ListBox1;
    ListBox1 = nullptr;
    FShutDown = true;
    // Steps 3 and 4: hide, then the about box with the current background, modally.
    hide();
    OpenDialog(FrmSobre);
    e->accept();
    // Step 5: the program ends.
    if (EndProgram)
        EndProgram();
    else
        QCoreApplication::quit();
}

void TForm1::OpenDialog(TBackgroundDialog& dialog)
{
    if (!dialog.Exec) return;
    if (dialog.SetBackground) dialog.SetBackground(FCurrentFrame);
    dialog.Exec();
}

void TForm1::ShowError(const QString& message)
{
    if (FShowError)
        FShowError(message);
    else
        QMessageBox::critical(isVisible() ? this : nullptr, QStringLiteral("Quorvane"), message);
}

} // namespace quorvane
