// The game window's construction. The controls' places, captions, pictures and colours are in
// the form MainWindow.ui; the first show, the frame buttons and the shut-down sequence
// (WindowLifetime.cpp), game control, the event answers, the settings, the skins, the options
// panel and the tune have files of their own.
#include "app/MainWindow.h"

#include "app/HintSearch.h"
#include "app/Pictures.h"
#include "app/TimeText.h"
#include "frame/FocusRing.h"
#include "frame/FrameLook.h"
#include "frame/WindowDragArea.h"
#include "opponents/UciEngineProcess.h"
#include "services/ProgramFolder.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QElapsedTimer>
#include <QStyle>
#include <QTimer>

namespace quorvane {

namespace {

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

// The folder of the files shipped beside the program: the one given, else the program's own.
QString ProgramFolderOr(const QString& given) { return given.isEmpty() ? Caminho() : given; }

// The board's piece set.
TPictureFile PieceSetFile() { return { QStringLiteral(":/pieces/MainPieceSet.png"), "png" }; }

template <typename T, typename Silent> std::unique_ptr<T> OrSilent(std::unique_ptr<T> given)
{
    if (given) return given;
    return std::make_unique<Silent>();
}

} // namespace

// ---- Construction -----------------------------------------------------------------------------

TForm1::TForm1(TForm1Setup setup, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , FShowError(std::move(setup.ShowError))
    , FProgramFolder(ProgramFolderOr(setup.ProgramFolder))
    , FSound(OrSilent<TSoundService, TSilentSound>(std::move(setup.Sound)))
    , FMusic(OrSilent<TMusicService, TSilentMusic>(std::move(setup.Music)))
    , FPrint(OrSilent<TPrintService, TSilentPrinter>(std::move(setup.Print)))
    , FHelp(OrSilent<THelpService, TSilentHelp>(std::move(setup.Help)))
    , FAskToEnd(std::move(setup.AskToEnd))
    , FAskGameFile(std::move(setup.AskGameFile))
    , FClockNow(std::move(setup.ClockNow))
    , FAskForDraw(std::move(setup.AskForDraw))
    , FSettingsPath(setup.SettingsPath)
{
    // The tune asked for at the first show loads only once the window's first frame is on the
    // screen: loading the synthesizer takes a core for tens of milliseconds.
    FMusic->Hold();
    // The form's glyphs come from the program's pictures.
    RegisterAppResources();
    FCreatedAt = QDateTime::currentMSecsSinceEpoch();
    setupUi(this);
    SetUpFonts();

    SetUpFrame();
    SetUpBoard();
    SetUpSidePanel();
    SetUpOptionsPanel();
    Timer1 = new QTimer(this);
    // A precise timer never fires early, so a tick never reads the second that is ending.
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->start(MsToNextSecond(QTime::currentTime()));
    // The game clocks' ticks: each when the running clock's face next changes, none while no
    // clock runs.
    ClockTimer = new QTimer(this);
    ClockTimer->setObjectName(QStringLiteral("ClockTimer"));
    ClockTimer->setTimerType(Qt::PreciseTimer);
    ClockTimer->setSingleShot(true);
    if (!FClockNow) {
        auto steady = std::make_shared<QElapsedTimer>();
        steady->start();
        FClockNow = [steady] { return steady->elapsed(); };
    }
    ConnectHandlers();
    ConnectKeyboard();
    SetUpBoardKeys();
    SetUpMoveListNavigation();
    SetUpGameMenu();
    NameControlsForScreenReaders();
    SetUpOpponent();
    FormCreate();
    // The board's first full paint comes with the window's first frame: the window maps without
    // waiting for it.
    ChessBrd1->EndLoading();
}

TForm1::~TForm1()
{
    // The hint's thread and the engine's process end before the board they play on.
    FHint.reset();
    FEngine.reset();
}

std::vector<TPictureFile> TForm1::PicturesAtCreation(
    const QString& settingsPath, const QString& programFolder, qreal ratio)
{
    std::vector<TPictureFile> files { PieceSetFile() };
    for (TPictureFile& file :
        SkinPictures(SkinInSettings(settingsPath), ProgramFolderOr(programFolder), ratio))
        files.push_back(std::move(file));
    return files;
}

void TForm1::ReleaseSoundService() { FSound.reset(); }

void TForm1::SetUpFonts()
{
    // The form cannot hold fonts in pixels, and a style sheet that could would change the look:
    // a control under a style sheet no longer takes its panel's colours (its outline, its
    // drop-down list). So they are set here.
    const auto set = [](int pixels, bool bold, std::initializer_list<QWidget*> widgets) {
        QFont font = look::PixelFont({ QStringLiteral("DejaVu Sans") }, pixels);
        font.setBold(bold);
        for (QWidget* w : widgets)
            w->setFont(font);
    };
    set(13, true, { Label7, Label8 });
    set(11, true, { SpeedButton18, SpeedButton7, SpeedButton11, Label4, Label1, Label3, Label2 });
    set(19, true, { SpeedButton6 });
    set(12, true, { SpeedButton1, SpeedButton2, SpeedButton3 });
    set(11, false,
        { GroupBox4, CheckBox1, CheckBox5, ComboBox3, GroupBox5, CheckBox3, CheckBox4, RadioGroup1,
            RadioGroup1Item0, RadioGroup1Item1, CheckBox6, GroupBox1, Label6, ComboBox2, Label5,
            ComboBox1, GroupBox2, ComboBox4, GroupBox6, ComboBox5, GroupBox3 });
}

void TForm1::SetUpFrame()
{
    ImageAreaMove = new TWindowDragArea(this, QRect(16, 0, 505, 25));
    for (QLabel* l : { Label7, Label8 })
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TForm1::SetUpBoard()
{
    // The square size sets the board's width: its place in the form is given back after.
    const QRect place = ChessBrd1->geometry();
    TChessBrd* b = ChessBrd1;
    b->BeginLoading();
    b->SetAnimateMoves(true);
    b->SetAnimationDelay(1);
    b->SetBoardLines(false);
    b->SetBorderColor(Qt::black);
    b->SetCastlingAllowed(CastleSet::All());
    b->SetComputerPlaysBlack(true);
    b->SetComputerPlaysWhite(false);
    b->SetCoordFont(look::PixelFont(look::CoordinateFamilies, 9), Qt::white);
    const TPictureFile pieces = PieceSetFile();
    b->SetCustomPieceSet(ReadPicture(pieces.Path, pieces.Format.constData()));
    b->SetDisplayCoords(CoordSet());
    b->SetCustomEngine(false);
    b->SetResizable(true);
    b->SetResizeMinSize(100);
    b->SetResizeMaxSize(1000);
    b->SetSearchDepth(1);
    b->SetSizeOfBorder(24);
    b->SetSizeOfSquare(48);
    b->SetSquareColorDark(look::TitleNavy);
    b->SetSquareColorLight(look::Silver);
    b->SetWhiteOnTop(false);
    b->SetThinkingPriority(TThreadPriority::tpNormal);
    b->setGeometry(place);
    // It stays loading while the settings are applied: one paint once they all are.
}

void TForm1::SetUpSidePanel()
{
    ListBox1->setFont(MoveListFont(ListBox1));
    // The button Tab reaches is ringed; a click shows nothing.
    new TFocusRing(Panel4);
}

void TForm1::SetUpOptionsPanel()
{
    FRadioButtons = new QButtonGroup(this);
    FRadioButtons->addButton(RadioGroup1Item0, 0);
    FRadioButtons->addButton(RadioGroup1Item1, 1);
    SetRadioGroup1Index(1);
    // The hints' caption keeps a margin from the edge of its plate.
    CheckBox6->setContentsMargins(4, 0, 0, 0);
}

void TForm1::ConnectHandlers()
{
    const std::pair<QToolButton*, void (TForm1::*)()> clicks[] = {
        { SpeedButton6, &TForm1::SpeedButton6Click },
        { SpeedButton7, &TForm1::SpeedButton7Click },
        { SpeedButton18, &TForm1::SpeedButton18Click },
        { SpeedButton1, &TForm1::SpeedButton1Click },
        { SpeedButton2, &TForm1::SpeedButton2Click },
        { SpeedButton3, &TForm1::SpeedButton3Click },
        { SpeedButton13, &TForm1::SpeedButton13Click },
        { SpeedButton14, &TForm1::SpeedButton14Click },
        { SpeedButton4, &TForm1::SpeedButton4Click },
        { SpeedButton5, &TForm1::SpeedButton5Click },
        { SpeedButton9, &TForm1::SpeedButton9Click },
        { SpeedButton15, &TForm1::SpeedButton15Click },
        { SpeedButton11, &TForm1::SpeedButton11Click },
        { SpeedButton16, &TForm1::SpeedButton16Click },
        { SpeedButton10, &TForm1::SpeedButton10Click },
        { SpeedButton12, &TForm1::SpeedButton12Click },
        { SpeedButton17, &TForm1::SpeedButton17Click },
    };
    for (const auto& [button, handler] : clicks)
        connect(button, &QToolButton::clicked, this, handler);

    // A line chosen by the person runs the handler; a line chosen in code does not.
    connect(ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &TForm1::ComboBox2Change);
    connect(ComboBox3, &QComboBox::activated, this, &TForm1::ComboBox3Change);
    connect(ComboBox5, &QComboBox::activated, this, &TForm1::ComboBox5Change);
    connect(CheckBox1, &QCheckBox::clicked, this, &TForm1::CheckBox1Click);
    connect(CheckBox5, &QCheckBox::clicked, this, &TForm1::CheckBox5Click);
    connect(CheckBox4, &QCheckBox::clicked, this, &TForm1::CheckBox4Click);
    connect(CheckBox6, &QCheckBox::clicked, this, &TForm1::CheckBox6Click);
    connect(FRadioButtons, &QButtonGroup::idClicked, this, &TForm1::RadioGroup1Click);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(ClockTimer, &QTimer::timeout, this, &TForm1::ClockTick);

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
    // A screen reader speaks the status line's name when it changes: the move just played,
    // once. The clock keeps a name of its own, so its ticks are not read out every second.
    b->OnAnnouncement = [this](const QString& text) { AnnounceMove(text); };
    Label4->setAccessibleName(tr("Clock"));
    // The status line has a name from the start, so that its own short texts ("Capture!") are
    // never read out besides the sentence of the first move.
    Label1->setAccessibleName(tr("Status"));
}

} // namespace quorvane
