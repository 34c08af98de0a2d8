// The game window offscreen: creation from the settings, game control and its states, the
// answers to the board's events, the music calls, skins, printing and shut-down. Services are
// recording doubles; the settings file and the program folder are temporary.
#include "app/MainWindow.h"
#include "app/TimeText.h"
#include "frame/WindowDragArea.h"
#include "profile/ProfileFile.h"
#include "startup/PicturePrefetch.h"
#include "support/BoardTestSupport.h"
#include "support/CaptionContrast.h"
#include "support/ProgramFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace quorvane::test {
namespace {

using Calls = std::vector<std::string>;

struct RecordingSound : TSoundService {
    Calls* Log;
    explicit RecordingSound(Calls* log)
        : Log(log)
    {
    }
    void PlaySync(const QString& path) override
    {
        Log->push_back("sync " + QFileInfo(path).fileName().toStdString());
    }
    void PlayAsync(const QString& path) override
    {
        Log->push_back("async " + QFileInfo(path).fileName().toStdString());
    }
};

struct RecordingMusic : TMusicService {
    Calls* Log;
    explicit RecordingMusic(Calls* log)
        : Log(log)
    {
    }
    void PlayFromStart(const QString& path) override
    {
        Log->push_back("play " + QFileInfo(path).fileName().toStdString());
    }
    void Stop() override { Log->push_back("stop"); }
    void Hold() override { Held = true; }
    void Release() override { Held = false; }
    bool Held = false;
};

struct RecordingPrinter : TPrintService {
    QStringList Lines;
    QString Title;
    std::optional<QString> Error;
    void PrintLines(const QStringList& lines, const QString& title, TPrintDone done) override
    {
        Lines = lines;
        Title = title;
        done(Error);
    }
    void PrintScoreSheet(const TScoreSheet&, const QString& title, TPrintDone done) override
    {
        ++Sheets;
        Title = title;
        done(Error);
    }
    int Sheets = 0;
};

// A temporary program folder with the square pictures, and a temporary settings file.
class Window : public ::testing::Test {
protected:
    QTemporaryDir Dir;
    QString Program, Settings;
    std::unique_ptr<TForm1> Form;
    QStringList Errors;
    Calls Sounds, Music;
    RecordingMusic* MusicService = nullptr;
    RecordingPrinter* Printer = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        Program = test::MakeProgramFolder(Dir);
        Settings = Dir.filePath(QStringLiteral("Quorvane.ini"));
    }

    void WriteSettings(const std::vector<std::pair<QString, QString>>& values)
    {
        TProfileFile ini(Settings);
        for (const auto& [key, value] : values)
            ASSERT_FALSE(ini.WriteString(QStringLiteral("Config"), key, value));
    }

    void Create()
    {
        TForm1Setup setup;
        setup.ShowError = [this](const QString& m) { Errors << m; };
        setup.ProgramFolder = Program;
        setup.SettingsPath = Settings;
        setup.Sound = std::make_unique<RecordingSound>(&Sounds);
        auto music = std::make_unique<RecordingMusic>(&Music);
        MusicService = music.get();
        setup.Music = std::move(music);
        auto printer = std::make_unique<RecordingPrinter>();
        Printer = printer.get();
        setup.Print = std::move(printer);
        Form = std::make_unique<TForm1>(std::move(setup));
        Form->EndProgram = [] {};
    }

    TChessBrd& Board() { return *Form->ChessBrd1; }

    // Both players people: nothing moves by itself.
    void PlayTwoPeople()
    {
        Form->ComboBox1->setCurrentIndex(0);
        Form->ComboBox2->setCurrentIndex(0);
        Form->SpeedButton1Click();
    }

    void Move(const char* from, const char* to)
    {
        ASSERT_TRUE(Board().MakeMove(Sq(from), Sq(to))) << from << to;
    }

    // The state table: players panel shown, side panel enabled, board panel enabled.
    std::string State() const
    {
        const bool players = Form->Panel3->isVisibleTo(Form.get());
        const bool side = Form->Panel4->isEnabled();
        const bool board = Form->Panel1->isEnabled();
        const bool options = Form->PanelOpc->isVisibleTo(Form.get());
        if (players && !side && !board) return "Setting up";
        if (!players && options && !side && board) return "Options";
        if (!players && !options && side && board) return "Playing";
        if (!players && !options && side && !board) return "Finished";
        return std::string("other: players ") + (players ? "1" : "0") + " side "
            + (side ? "1" : "0") + " board " + (board ? "1" : "0") + " options "
            + (options ? "1" : "0");
    }

    QStringList MoveList() const
    {
        QStringList l;
        for (int i = 0; i < Form->ListBox1->count(); ++i)
            l << Form->ListBox1->item(i)->text();
        return l;
    }
};

TEST_F(Window, CreatedWithoutSettingsFile)
{
    Create();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Chess (click double)"));
    EXPECT_EQ(Form->size(), QSize(633, 457));
    EXPECT_TRUE(Form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(Form->ComboBox2->currentText(), QStringLiteral("Computer"));
    EXPECT_EQ(Form->ComboBox1->currentText(), QStringLiteral("Player"));
    EXPECT_EQ(Form->RadioGroup1Index(), 1);
    EXPECT_FALSE(Board().WhiteOnTop());
    EXPECT_FALSE(Form->CheckBox1->isChecked());
    EXPECT_EQ(Board().DisplayCoords(), CoordSet());
    EXPECT_TRUE(Form->CheckBox5->isChecked());
    EXPECT_TRUE(Board().BoardLines());
    EXPECT_EQ(Form->ComboBox3->currentText(), QStringLiteral("Wood"));
    EXPECT_EQ(Form->ComboBox5->currentIndex(), 3);
    EXPECT_FALSE(Form->CurrentFrame().isNull());
    EXPECT_FALSE(Board().SquareLight().isNull());
    EXPECT_TRUE(Form->CheckBox3->isChecked());
    EXPECT_TRUE(Form->CheckBox4->isChecked());
    EXPECT_EQ(Form->ComboBox4->currentText(), QStringLiteral("Novice"));
    EXPECT_TRUE(Form->ComboBox4->isEnabled());
    EXPECT_EQ(Board().SearchDepth(), 1);
    // The designed players until Play.
    EXPECT_TRUE(Board().ComputerPlaysBlack());
    EXPECT_FALSE(Board().ComputerPlaysWhite());
    // Setting up, but the board panel enabled at start-up.
    EXPECT_TRUE(Form->Panel3->isVisibleTo(Form.get()));
    EXPECT_FALSE(Form->Panel4->isEnabled());
    EXPECT_TRUE(Form->Panel1->isEnabled());
    EXPECT_FALSE(Form->PanelOpc->isVisibleTo(Form.get()));
    EXPECT_FALSE(Form->SpeedButton2->isEnabled());
    for (QLabel* l : { Form->Label1, Form->Label2, Form->Label3 })
        EXPECT_TRUE(l->text().isEmpty());
    // Placed in the middle of the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(Form->x(), screen.width() / 2 - 633 / 2);
    EXPECT_EQ(Form->y(), screen.height() / 2 - 457 / 2);
    // The controls the player sees first, at their places.
    EXPECT_EQ(Form->Panel8->geometry(), QRect(16, 29, 603, 410));
    EXPECT_EQ(Board().geometry(), QRect(-7, -7, 432, 432));
    EXPECT_EQ(Form->Panel3->geometry(), QRect(48, 96, 321, 217));
    EXPECT_EQ(Form->ListBox1->geometry(), QRect(12, 48, 145, 185));
}

// The window made without services (only the start-up gives the real ones): a game played,
// printed and its help asked for, with nothing sounding, printing or opening, and no message.
TEST_F(Window, WithoutServicesPlaysInSilence)
{
    TForm1Setup setup;
    setup.ShowError = [this](const QString& m) { Errors << m; };
    setup.ProgramFolder = Program;
    setup.SettingsPath = Settings;
    Form = std::make_unique<TForm1>(std::move(setup));
    Form->EndProgram = [] {};
    Form->show();
    PlayTwoPeople();
    Move("e2", "e4");
    Move("e7", "e5");
    Form->SpeedButton9Click();
    Form->SpeedButton18Click();
    QApplication::processEvents();
    EXPECT_EQ(MoveList().size(), 2);
    int shown = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        shown += w->isVisible() && w != Form.get();
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    Form->close();
}

TEST_F(Window, FirstShowTakesTheSplashAwayAndStartsTheMusicOnce)
{
    Create();
    int splashGone = 0;
    Form->DestroySplash = [&] { ++splashGone; };
    Form->show();
    Form->hide();
    Form->show();
    EXPECT_EQ(splashGone, 1);
    EXPECT_EQ(Music, Calls({ "play Passport.mid" }));
}

// The pictures said to be read as the window is made are those it reads, for every skin the
// settings may choose (none for a line outside the list; the default skin for a value that is
// not a number).
TEST_F(Window, PicturesAtCreationAreThoseItReads)
{
    const struct {
        const char* Skin;
        const char* Frame; // none: the piece set only
        const char* Squares;
    } cases[] = {
        { "0", ":/skins/Sk5.png", "boardA" },
        { "1", ":/skins/Sk1.png", "boardB" },
        { "2", ":/skins/Sk2.png", "boardC" },
        { "4", ":/skins/Sk5.png", "boardA" },
        { "5", nullptr, nullptr },
        { "x", ":/skins/Sk5.png", "boardA" },
    };
    for (const auto& c : cases) {
        WriteSettings({ { QStringLiteral("Skin"), QLatin1String(c.Skin) } });
        const std::vector<TPictureFile> files
            = TForm1::PicturesAtCreation(Settings, Program, qreal(1));
        ASSERT_EQ(files.size(), c.Frame ? 4u : 1u) << c.Skin;
        EXPECT_EQ(files[0].Path, QStringLiteral(":/pieces/MainPieceSet.png"));
        if (c.Frame) {
            EXPECT_EQ(files[1].Path, QLatin1String(c.Frame));
            EXPECT_TRUE(files[1].ForPixmap);
            EXPECT_EQ(files[2].Path, Program + QLatin1String(c.Squares) + QStringLiteral("1.dat"));
            EXPECT_EQ(files[3].Path, Program + QLatin1String(c.Squares) + QStringLiteral("2.dat"));
        }
        TPicturePrefetch prefetch(files);
        Create();
        for (const TPictureFile& file : files) {
            QImage image;
            EXPECT_FALSE(prefetch.Take(file.Path, file.Format.constData(), image, nullptr))
                << c.Skin << " " << file.Path.toStdString() << " was not read";
        }
        Form.reset();
    }
}

// The tune is asked for at the first show, but the music service may load it only once the
// window's first frame is on the screen; a window that is never exposed lets it go all the same.
TEST_F(Window, MusicHeldUntilTheFirstFrame)
{
    Create();
    EXPECT_TRUE(MusicService->Held);
    Form->show();
    EXPECT_EQ(Music, Calls({ "play Passport.mid" }));
    EXPECT_TRUE(MusicService->Held);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    QTRY_VERIFY_WITH_TIMEOUT(!MusicService->Held, 400);

    Form.reset();
    Music.clear();
    Create();
    Form->setAttribute(Qt::WA_DontShowOnScreen);
    Form->show();
    EXPECT_EQ(Music, Calls({ "play Passport.mid" }));
    QTest::qWait(100);
    EXPECT_TRUE(MusicService->Held);
    QTRY_VERIFY_WITH_TIMEOUT(!MusicService->Held, 2000);
}

// The board draws itself at the window's first frame, not while the window is made (the window
// maps that much sooner); the first frame shows it whole.
TEST_F(Window, BoardDrawnAtTheFirstFrame)
{
    Create();
    EXPECT_FALSE(Form->ChessBrd1->FirstPaintDone());
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    QTRY_VERIFY_WITH_TIMEOUT(Form->ChessBrd1->FirstPaintDone(), 2000);
    const QImage board = Form->ChessBrd1->grab().toImage();
    // Two neighbouring empty squares of the fifth rank, one light, one dark.
    const int b = Form->ChessBrd1->SizeOfBorder(), s = Form->ChessBrd1->SizeOfSquare();
    EXPECT_NE(board.pixelColor(b + s / 2, b + 3 * s + s / 2),
        board.pixelColor(b + s + s / 2, b + 3 * s + s / 2));
}

TEST_F(Window, DragAreaIncludesItsRightAndBottomEdges)
{
    Create();
    const TWindowDragArea& area = *Form->ImageAreaMove;
    EXPECT_TRUE(area.Contains({ 16, 0 }));
    EXPECT_TRUE(area.Contains({ 16 + 505, 25 }));
    EXPECT_FALSE(area.Contains({ 15, 10 }));
    EXPECT_FALSE(area.Contains({ 522, 10 }));
    EXPECT_FALSE(area.Contains({ 100, 26 }));
}

struct SettingsCase {
    const char* Key;
    const char* Value;
    std::function<void(TForm1&)> Check;
};

// "Key_Value", with a minus sign spelt out: "BrancaEncima_Minus4".
std::string SettingsCaseName(const SettingsCase& c)
{
    std::string name = std::string(c.Key) + "_";
    for (const char* v = c.Value; *v; ++v) {
        if (*v == '-')
            name += "Minus";
        else
            name += std::isalnum(static_cast<unsigned char>(*v)) ? *v : '_';
    }
    return name;
}

void PrintTo(const SettingsCase& c, std::ostream* os) { *os << SettingsCaseName(c); }

class SettingsRead : public Window, public ::testing::WithParamInterface<SettingsCase> { };

TEST_P(SettingsRead, AppliesTheValue)
{
    WriteSettings({ { QLatin1String(GetParam().Key), QLatin1String(GetParam().Value) } });
    Create();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QLatin1Char('\n')).toStdString();
    GetParam().Check(*Form);
}

INSTANTIATE_TEST_SUITE_P(Window, SettingsRead,
    ::testing::Values(
        SettingsCase { "Som", "0", [](TForm1& f) { EXPECT_FALSE(f.CheckBox3->isChecked()); } },
        SettingsCase { "Som", "yes", [](TForm1& f) { EXPECT_FALSE(f.CheckBox3->isChecked()); } },
        SettingsCase { "Musica", "off", [](TForm1& f) { EXPECT_TRUE(f.CheckBox4->isChecked()); } },
        SettingsCase { "Musica", "0", [](TForm1& f) { EXPECT_FALSE(f.CheckBox4->isChecked()); } },
        SettingsCase { "Linhas", "0", [](TForm1& f) { EXPECT_FALSE(f.ChessBrd1->BoardLines()); } },
        SettingsCase { "Coordenadas", "2",
            [](TForm1& f) {
                EXPECT_EQ(f.ChessBrd1->DisplayCoords(), CoordSet().With(West).With(North));
            } },
        SettingsCase { "Skin", "2",
            [](TForm1& f) {
                EXPECT_EQ(f.ComboBox3->currentText(), QStringLiteral("Blue"));
                EXPECT_EQ(f.ComboBox5->currentText(), QStringLiteral("Blue"));
            } },
        SettingsCase { "Skin", "9",
            [](TForm1& f) {
                EXPECT_EQ(f.ComboBox3->currentIndex(), -1);
                EXPECT_TRUE(f.CurrentFrame().isNull());
                EXPECT_EQ(f.ChessBrd1->SquareColorDark(), QColor(0, 0, 128));
                EXPECT_TRUE(f.ChessBrd1->SquareDark().isNull());
            } },
        SettingsCase { "Nivel", "8",
            [](TForm1& f) {
                EXPECT_EQ(f.ChessBrd1->SearchDepth(), 8);
                EXPECT_EQ(f.ComboBox4->currentIndex(), -1);
            } },
        SettingsCase {
            "BrancaEncima", "0", [](TForm1& f) { EXPECT_TRUE(f.ChessBrd1->WhiteOnTop()); } },
        SettingsCase { "BrancaEncima", "5", [](TForm1& f) { EXPECT_EQ(f.RadioGroup1Index(), 1); } },
        SettingsCase {
            "BrancaEncima", "-4", [](TForm1& f) { EXPECT_EQ(f.RadioGroup1Index(), -1); } },
        SettingsCase {
            "Pretas", "7", [](TForm1& f) { EXPECT_EQ(f.ComboBox2->currentIndex(), -1); } },
        SettingsCase { "Brancas", "1",
            [](TForm1& f) {
                EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("Computer"));
                EXPECT_TRUE(f.ComboBox4->isEnabled());
            } }),
    [](const ::testing::TestParamInfo<SettingsCase>& info) {
        return SettingsCaseName(info.param);
    });

// A player's settings, every one away from its default, as the file holds them.
const std::vector<std::pair<QString, QString>> PlayersSettings = {
    { QStringLiteral("Pretas"), QStringLiteral("0") },
    { QStringLiteral("Brancas"), QStringLiteral("1") },
    { QStringLiteral("Nivel"), QStringLiteral("4") },
    { QStringLiteral("BrancaEncima"), QStringLiteral("0") },
    { QStringLiteral("Skin"), QStringLiteral("1") },
    { QStringLiteral("Coordenadas"), QStringLiteral("1") },
    { QStringLiteral("Linhas"), QStringLiteral("0") },
    { QStringLiteral("Som"), QStringLiteral("0") },
    { QStringLiteral("Musica"), QStringLiteral("0") },
    { QStringLiteral("Dicas"), QStringLiteral("1") },
    { QStringLiteral("Confirmar"), QStringLiteral("1") },
    { QStringLiteral("Promocao"), QStringLiteral("1") },
    { QStringLiteral("Planilha"), QStringLiteral("1") },
    { QStringLiteral("Relogio"), QStringLiteral("300+3") },
};

// One fault in the player's settings, the setting it costs, and that setting's state afterwards
// (its default, or the skin that could not be applied).
struct SettingFaultCase {
    const char* Name;
    const char* Key; // the key given a value that is not a number; nullptr: a damaged picture
    const char* Value; // that value; for a damaged picture, the skin chosen
    const char* Message; // a part of the message
    std::function<void(TForm1&)> CostSetting;
    const char* Picture = nullptr; // the square picture emptied
};

void PrintTo(const SettingFaultCase& c, std::ostream* os) { *os << c.Name; }

class SettingFault : public Window, public ::testing::WithParamInterface<SettingFaultCase> { };

TEST_P(SettingFault, CostsThatSettingOnlyAndKeepsTheFileValue)
{
    const SettingFaultCase& c = GetParam();
    std::vector<std::pair<QString, QString>> values = PlayersSettings;
    QString damaged = QStringLiteral("Skin");
    if (c.Key) damaged = QLatin1String(c.Key);
    for (auto& [key, value] : values)
        if (key == damaged) value = QLatin1String(c.Value);
    if (c.Picture) {
        QFile square(Program + QLatin1String(c.Picture));
        ASSERT_TRUE(square.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    WriteSettings(values);
    Create();

    // One message, naming the file and the setting.
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(QLatin1String(c.Message))) << Errors[0].toStdString();
    if (c.Key) {
        EXPECT_TRUE(Errors[0].contains(Settings)) << Errors[0].toStdString();
        EXPECT_TRUE(Errors[0].contains(QLatin1Char('"') + damaged + QLatin1Char('"')))
            << Errors[0].toStdString();
    }
    c.CostSetting(*Form);

    // Every other setting is the player's.
    const auto unless = [&](const char* key) { return damaged != QLatin1String(key); };
    if (unless("Pretas")) {
        EXPECT_EQ(Form->ComboBox2->currentIndex(), 0);
    }
    if (unless("Brancas")) {
        EXPECT_EQ(Form->ComboBox1->currentIndex(), 1);
    }
    if (unless("Nivel")) {
        EXPECT_EQ(Board().SearchDepth(), 4);
        EXPECT_EQ(Form->ComboBox4->currentIndex(), 3);
    }
    if (unless("BrancaEncima")) {
        EXPECT_TRUE(Board().WhiteOnTop());
    }
    if (unless("Skin")) {
        EXPECT_EQ(Form->ComboBox3->currentText(), QStringLiteral("Red"));
    }
    EXPECT_TRUE(Form->CheckBox1->isChecked());
    EXPECT_FALSE(Board().BoardLines());
    EXPECT_FALSE(Form->CheckBox3->isChecked());
    EXPECT_FALSE(Form->CheckBox4->isChecked());
    EXPECT_TRUE(Board().ShowHints());
    EXPECT_TRUE(Form->PrintsScoreSheet());

    // Closing writes them back as they were, and the damaged value stays in the file.
    ASSERT_FALSE(Form->WriteSettings());
    const TProfileFile ini(Settings);
    for (const auto& [key, value] : values)
        EXPECT_EQ(ini.ReadString(QStringLiteral("Config"), key, QStringLiteral("<none>")), value)
            << key.toStdString();
}

TEST_F(Window, ASettingTheFileCouldNotGiveIsWrittenOnceThePlayerChangesIt)
{
    WriteSettings({ { QStringLiteral("Nivel"), QStringLiteral("deep") },
        { QStringLiteral("Skin"), QStringLiteral("?") } });
    Create();
    Form->ComboBox4->setCurrentIndex(2);
    Form->SpeedButton1Click(); // plays at depth 3
    Board().StopThinking();
    ASSERT_FALSE(Form->WriteSettings());
    const TProfileFile ini(Settings);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Config"), QStringLiteral("Nivel"), {}), "3");
    EXPECT_EQ(ini.ReadString(QStringLiteral("Config"), QStringLiteral("Skin"), {}), "?");
}

INSTANTIATE_TEST_SUITE_P(Window, SettingFault,
    ::testing::Values(SettingFaultCase { "BlackPlayerNotANumber", "Pretas", "1.5",
                          "'1.5' is not a valid integer value",
                          [](TForm1& f) { EXPECT_EQ(f.ComboBox2->currentIndex(), 1); } },
        SettingFaultCase { "WhitePlayerNotANumber", "Brancas", "one",
            "'one' is not a valid integer value",
            [](TForm1& f) { EXPECT_EQ(f.ComboBox1->currentIndex(), 0); } },
        SettingFaultCase { "OrientationNotANumber", "BrancaEncima", "top",
            "'top' is not a valid integer value",
            [](TForm1& f) { EXPECT_FALSE(f.ChessBrd1->WhiteOnTop()); } },
        SettingFaultCase { "SkinNotANumber", "Skin", "abc", "'abc' is not a valid integer value",
            [](TForm1& f) { EXPECT_EQ(f.ComboBox3->currentText(), QStringLiteral("Wood")); } },
        SettingFaultCase { "LevelNotANumber", "Nivel", "4x", "'4x' is not a valid integer value",
            [](TForm1& f) {
                EXPECT_EQ(f.ChessBrd1->SearchDepth(), 1);
                EXPECT_EQ(f.ComboBox4->currentIndex(), 0);
            } },
        SettingFaultCase { "RedSquarePictureEmptied", nullptr, "1", "boardB1.dat",
            [](TForm1& f) { EXPECT_EQ(f.ComboBox3->currentText(), QStringLiteral("Red")); },
            "boardB1.dat" },
        SettingFaultCase { "WoodSquarePictureEmptied", nullptr, "0", "boardA1.dat",
            [](TForm1& f) { EXPECT_EQ(f.ComboBox3->currentText(), QStringLiteral("Wood")); },
            "boardA1.dat" }),
    [](const ::testing::TestParamInfo<SettingFaultCase>& info) {
        return std::string(info.param.Name);
    });

TEST_F(Window, AnAbsurdlyLongValueIsQuotedShort)
{
    WriteSettings({ { QStringLiteral("Pretas"), QString(200000, QLatin1Char('7')) + 'x' } });
    Create();
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(QStringLiteral("'777")));
    EXPECT_TRUE(Errors[0].contains(QStringLiteral("...' is not a valid integer value")))
        << Errors[0].left(200).toStdString();
    EXPECT_LT(Errors[0].size(), 400);
}

TEST_F(Window, ASettingsFileTooLargeIsSaidSoAndLeftAsItIs)
{
    // The 10 MB value of a damaged file: the game starts with the defaults, as without a file.
    QFile file(Settings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Config]\nSom=0\nPretas=" + QByteArray(10 * 1000 * 1000, 'x') + "\n");
    file.close();
    const QByteArray before = [&] {
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    file.close();
    Create();
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(QStringLiteral("too large"))) << Errors[0].toStdString();
    EXPECT_TRUE(Form->CheckBox3->isChecked()); // the default, not the file's "0"
    EXPECT_EQ(Form->ComboBox2->currentIndex(), 1);

    // Closing leaves it as it is, without a word, and closes.
    EXPECT_FALSE(Form->WriteSettings());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == before);
}

TEST_F(Window, ASettingsFileThatIsNoFileIsSaidSoAndLeftAsItIs)
{
    // A named pipe nobody writes to: start-up neither waits for it nor writes it at the end.
    alarm(20);
    ASSERT_EQ(::mkfifo(QFile::encodeName(Settings).constData(), 0600), 0);
    Create();
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(QStringLiteral("named pipe"))) << Errors[0].toStdString();
    EXPECT_TRUE(Errors[0].contains(Settings));
    EXPECT_EQ(Form->ComboBox2->currentIndex(), 1); // the defaults
    EXPECT_FALSE(Form->WriteSettings());
    EXPECT_FALSE(QFileInfo(Settings).isFile());
    alarm(0);
}

TEST_F(Window, MissingSquarePictureCostsTheSkinOnly)
{
    QFile::remove(Program + QStringLiteral("boardC2.dat"));
    WriteSettings({ { QStringLiteral("Skin"), QStringLiteral("2") },
        { QStringLiteral("Linhas"), QStringLiteral("1") } });
    Create();
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(QStringLiteral("boardC2.dat")));
    EXPECT_FALSE(Form->CurrentFrame().isNull()); // the frame changed already
    EXPECT_FALSE(Board().SquareLight().isNull()); // so did the light squares
    EXPECT_TRUE(Board().SquareDark().isNull());
    EXPECT_TRUE(Form->CheckBox5->isChecked()); // the rest is applied all the same

    // A failed light file leaves both squares as they were.
    QFile::remove(Program + QStringLiteral("boardB1.dat"));
    const QImage darkBefore = Board().SquareDark();
    Errors.clear();
    EXPECT_TRUE(Form->AplicaSkin(0).has_value());
    EXPECT_EQ(Board().SquareDark(), darkBefore);
}

TEST_F(Window, SettingsWrittenAtShutDownAndReadBack)
{
    Create();
    Form->ComboBox2->setCurrentIndex(0);
    Form->ComboBox1->setCurrentIndex(1);
    Form->ComboBox4->setCurrentIndex(3);
    Form->SpeedButton1Click(); // depth 4
    Board().StopThinking();
    Form->SetRadioGroup1Index(0);
    Form->ComboBox3->setCurrentIndex(0);
    Form->CheckBox1->setChecked(true);
    Form->CheckBox5->setChecked(false);
    Form->CheckBox3->setChecked(false);
    Form->CheckBox4->setChecked(false);
    Form->CheckBox6->setChecked(true);
    Form->SetAskBeforeEnding(true);
    Board().SetClickToMove(true);
    Board().SetChoosePromotion(true);
    Form->SetPrintsScoreSheet(true);
    Form->SetTimeControl(TTimeControl { 300000, 3000 });
    Form->SetOpensWholeGame(true);
    Form->SetStandardNotation(true);
    bool boardGoneInAbout = false;
    Form->FrmSobre.Exec = [&] {
        boardGoneInAbout = Form->ChessBrd1 == nullptr && !Form->isVisible();
        return 0;
    };
    Form->show();
    Form->close();
    EXPECT_TRUE(Form->ShutDown());
    EXPECT_TRUE(boardGoneInAbout);

    QFile f(Settings);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
        QStringList({ QStringLiteral("[Config]"), QStringLiteral("Pretas=0"),
            QStringLiteral("Brancas=1"), QStringLiteral("Nivel=4"),
            QStringLiteral("BrancaEncima=0"), QStringLiteral("Skin=1"),
            QStringLiteral("Coordenadas=1"), QStringLiteral("Linhas=0"), QStringLiteral("Som=0"),
            QStringLiteral("Musica=0"), QStringLiteral("Dicas=1"), QStringLiteral("Confirmar=1"),
            QStringLiteral("Clique=1"), QStringLiteral("Promocao=1"),
            QStringLiteral("Relogio=300+3"), QStringLiteral("Motor="), QStringLiteral("Forca=1500"),
            QStringLiteral("JogoInteiro=1"), QStringLiteral("NotacaoPadrao=1"),
            QStringLiteral("Planilha=1") }));

    Create();
    EXPECT_EQ(Form->ComboBox2->currentIndex(), 0);
    EXPECT_EQ(Form->ComboBox1->currentIndex(), 1);
    EXPECT_EQ(Board().SearchDepth(), 4);
    EXPECT_TRUE(Board().WhiteOnTop());
    EXPECT_EQ(Form->ComboBox3->currentText(), QStringLiteral("Red"));
    EXPECT_TRUE(Form->CheckBox1->isChecked());
    EXPECT_FALSE(Form->CheckBox5->isChecked());
    EXPECT_FALSE(Form->CheckBox3->isChecked());
    EXPECT_FALSE(Form->CheckBox4->isChecked());
    EXPECT_TRUE(Form->CheckBox6->isChecked());
    EXPECT_TRUE(Board().ShowHints());
    EXPECT_TRUE(Form->AskBeforeEnding());
    EXPECT_TRUE(Board().ClickToMove());
    EXPECT_TRUE(Board().ChoosePromotion());
    EXPECT_TRUE(Form->PrintsScoreSheet());
    EXPECT_EQ(Form->TimeControl(), (TTimeControl { 300000, 3000 }));
    EXPECT_TRUE(Form->OpensWholeGame());
    EXPECT_TRUE(Form->StandardNotation());
    // Music off at start-up: the first show plays nothing.
    Music.clear();
    Form->show();
    EXPECT_TRUE(Music.empty());
}

TEST_F(Window, FailedSettingsWriteKeepsTheWindowOpen)
{
    const QString folder = Dir.filePath(QStringLiteral("readonly"));
    QDir().mkpath(folder);
    Settings = folder + QStringLiteral("/Quorvane.ini");
    Create();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFileInfo(folder).isWritable()) {
        // Rights that ignore a read-only folder (root): a file where the folder should be
        // refuses the write all the same.
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ASSERT_TRUE(QDir(folder).removeRecursively());
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    bool aboutShown = false;
    Form->FrmSobre.Exec = [&] { return aboutShown = true; };
    Form->show();
    EXPECT_FALSE(Form->close());
    QFile::setPermissions(
        folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors[0].contains(QStringLiteral("Quorvane.ini")));
    EXPECT_FALSE(Form->ShutDown());
    EXPECT_TRUE(Form->isVisible());
    EXPECT_NE(Form->ChessBrd1, nullptr);
    EXPECT_FALSE(aboutShown);
}

struct PlayCase {
    int White, Black, Level;
    bool ComputerWhite, ComputerBlack;
    int Depth;
    const char* Match;
};

// The three boxes' lines, "No..." for a box without one: "White0_Black1_Level4".
std::string PlayCaseName(const PlayCase& c)
{
    const auto box = [](const char* name, int index) {
        return index < 0 ? "No" + std::string(name) : name + std::to_string(index);
    };
    return box("White", c.White) + "_" + box("Black", c.Black) + "_" + box("Level", c.Level);
}

void PrintTo(const PlayCase& c, std::ostream* os) { *os << PlayCaseName(c); }

class Play : public Window, public ::testing::WithParamInterface<PlayCase> { };

TEST_P(Play, SetsPlayersDepthAndMatchLine)
{
    const PlayCase& c = GetParam();
    WriteSettings({ { QStringLiteral("Nivel"), QStringLiteral("3") } });
    Create();
    Form->ComboBox1->setCurrentIndex(c.White);
    Form->ComboBox2->setCurrentIndex(c.Black);
    Form->ComboBox4->setCurrentIndex(c.Level);
    Form->SpeedButton1Click();
    EXPECT_EQ(Board().ComputerPlaysWhite(), c.ComputerWhite);
    EXPECT_EQ(Board().ComputerPlaysBlack(), c.ComputerBlack);
    EXPECT_EQ(Board().SearchDepth(), c.Depth);
    EXPECT_EQ(Form->Label2->text(), QLatin1String(c.Match));
    EXPECT_EQ(Form->Label1->text(), QStringLiteral("game in process"));
    EXPECT_EQ(State(), "Playing");
    EXPECT_TRUE(Form->SpeedButton2->isEnabled());
    EXPECT_FALSE(Form->GameStartTime.isEmpty());
    EXPECT_EQ(Music, Calls({ "stop" }));
    if (c.ComputerWhite) {
        // The computer opens at once.
        EXPECT_TRUE(WaitFor([&] { return !Board().WhiteToMove(); }));
    } else {
        Spin(100);
        EXPECT_TRUE(Board().WhiteToMove());
    }
    Board().StopThinking();
}

INSTANTIATE_TEST_SUITE_P(Window, Play,
    ::testing::Values(PlayCase { 0, 0, 4, false, false, 3, "Player1 x Player2" },
        PlayCase { 0, 1, 4, false, true, 5, "Level: Master" },
        PlayCase { 1, 0, 0, true, false, 1, "Level: Novice" },
        PlayCase { 1, 1, 1, true, true, 2, "Level: Middle" },
        // No level chosen: the depth goes to the board's minimum, the match line stays.
        PlayCase { 0, 1, -1, false, true, 1, "" },
        // No line in a player box: the designed players stay.
        PlayCase { -1, 0, 2, false, true, 3, "Level: Normal" }),
    [](const ::testing::TestParamInfo<PlayCase>& info) { return PlayCaseName(info.param); });

TEST_F(Window, DifficultyListGreyedForTwoPeople)
{
    Create();
    Form->ComboBox1->setCurrentIndex(0);
    Form->ComboBox2->setCurrentIndex(0);
    Form->ComboBox2Change();
    EXPECT_FALSE(Form->ComboBox4->isEnabled());
    Form->ComboBox1->setCurrentIndex(1);
    Form->ComboBox1Change();
    EXPECT_TRUE(Form->ComboBox4->isEnabled());
}

TEST_F(Window, StatesThroughAGame)
{
    Create();
    Form->show();
    EXPECT_EQ(Music, Calls({ "play Passport.mid" }));
    PlayTwoPeople();
    EXPECT_EQ(State(), "Playing");

    Form->SpeedButton15Click();
    EXPECT_EQ(State(), "Options");
    Form->SpeedButton11Click();
    EXPECT_EQ(State(), "Playing");

    // Fool's mate.
    Move("f2", "f3");
    Move("e7", "e5");
    Move("g2", "g4");
    Move("d8", "h4");
    EXPECT_EQ(State(), "Finished");

    Form->SpeedButton5Click(); // forward does not enable the board
    EXPECT_EQ(State(), "Finished");
    Form->SpeedButton4Click();
    EXPECT_EQ(State(), "Playing");
    // The list shows the whole record again, without the closing lines.
    EXPECT_EQ(MoveList().size(), 4);

    // New game: the board keeps its position until Play; Cancel goes on with the game.
    const std::string before = Board().Position();
    Form->SpeedButton13Click();
    EXPECT_EQ(State(), "Setting up");
    EXPECT_EQ(Board().Position(), before);
    Form->SpeedButton2Click();
    EXPECT_EQ(State(), "Playing");
    EXPECT_EQ(Board().Position(), before);

    // Restart after a mate: same match line, cleared lists, the status says so.
    Move("d8", "h4");
    EXPECT_EQ(State(), "Finished");
    Form->Label2->setText(QStringLiteral("Player1 x Player2"));
    Form->SpeedButton14Click();
    EXPECT_EQ(State(), "Playing");
    EXPECT_EQ(Form->Label1->text(), QStringLiteral("Jogo Reiniciado"));
    EXPECT_EQ(Form->Label2->text(), QStringLiteral("Player1 x Player2"));
    EXPECT_TRUE(Form->Label3->text().isEmpty());
    EXPECT_EQ(Form->ListBox1->count(), 0);
    EXPECT_EQ(Board().Position(), std::string(StartPositionText));

    EXPECT_EQ(Music,
        Calls({ "play Passport.mid", "stop", "play Passport.mid", "stop", "play Passport.mid" }));
}

TEST_F(Window, NewGameThenCancelLetsTheComputerGoOn)
{
    Create();
    Form->ComboBox1->setCurrentIndex(0);
    Form->ComboBox2->setCurrentIndex(1);
    Form->SpeedButton1Click();
    Form->SpeedButton13Click();
    Move("e2", "e4"); // a person may still move on the board's free part: nothing answers yet
    Form->SpeedButton2Click();
    EXPECT_TRUE(WaitFor([&] { return Board().WhiteToMove(); }));
    Board().StopThinking();
}

TEST_F(Window, EventAnswers)
{
    Create();
    PlayTwoPeople();
    Sounds.clear();

    Move("e2", "e4");
    EXPECT_TRUE(Form->Label1->text().isEmpty());
    EXPECT_EQ(Sounds, Calls({ "sync PjdSom1.wav" }));
    EXPECT_EQ(MoveList(), QStringList({ QStringLiteral("1. E2-E4") }));
    EXPECT_EQ(Form->ListBox1->currentRow(), 0);

    Move("d7", "d5");
    Sounds.clear();
    Move("e4", "d5");
    EXPECT_EQ(Form->Label1->text(), QStringLiteral("Capture!"));
    EXPECT_EQ(Sounds, Calls({ "sync PjdSom1.wav", "async Captura.wav" }));
    EXPECT_EQ(Form->ListBox1->currentRow(), Form->ListBox1->count() - 1);

    // A capture that gives check ends with "Check!".
    SetFen(Board(), "4k3/4p3/8/8/4Q3/8/8/4K3 w - - 0 1");
    Sounds.clear();
    Move("e4", "e7");
    EXPECT_EQ(Form->Label1->text(), QStringLiteral("Check!"));
    EXPECT_EQ(Sounds, Calls({ "sync PjdSom1.wav", "async Captura.wav", "async Cheque.wav" }));

    // Promotion.
    SetFen(Board(), "8/4P3/8/8/8/8/k7/4K3 w - - 0 1");
    Sounds.clear();
    Move("e7", "e8");
    EXPECT_EQ(Form->Label1->text(), QStringLiteral("Peão Promovido!"));
    EXPECT_EQ(Board().BoardChars()[Num(Square::E8)], 'Q');
    EXPECT_EQ(Sounds, Calls({ "sync PjdSom1.wav", "async Bell.wav" }));

    // A drag that ends without a move.
    Form->ChessBrd1IllegalMove(&Board(), Square::E2);
    EXPECT_EQ(Form->Label1->text(), QStringLiteral("Not move allowed!"));

    // Sound off: no sounds, the same messages.
    Form->CheckBox3->setChecked(false);
    SetFen(Board(), "4k3/4p3/8/8/4Q3/8/8/4K3 w - - 0 1");
    Sounds.clear();
    Move("e4", "e7");
    EXPECT_TRUE(Sounds.empty());
    EXPECT_EQ(Form->Label1->text(), QStringLiteral("Check!"));
}

TEST_F(Window, MateAndDrawClosingLines)
{
    Create();
    PlayTwoPeople();
    // A game of 1 minute 5 seconds.
    Form->GameStartTime = TimeOfDayText(QTime::currentTime().addSecs(-65));
    Move("f2", "f3");
    Move("e7", "e5");
    Move("g2", "g4");
    Sounds.clear();
    Move("d8", "h4");
    EXPECT_EQ(Form->Label1->text(), QStringLiteral("Checkmate!"));
    const QString timer = Form->Label3->text();
    // The moves themselves take a moment (the slides).
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^Timer: 00:01:0[5-9] hs$")).match(timer).hasMatch())
        << timer.toStdString();
    EXPECT_EQ(MoveList().mid(4), QStringList({ QString(), QStringLiteral("Checkmate!"), timer }));
    EXPECT_FALSE(Form->Panel1->isEnabled());
    EXPECT_EQ(Sounds, Calls({ "sync PjdSom1.wav", "async Cheque.wav", "async mate.wav" }));

    // Stalemate: "Hindered game!".
    Form->SpeedButton14Click();
    SetFen(Board(), "7k/8/5QK1/8/8/8/8/8 w - - 0 1");
    Sounds.clear();
    Move("f6", "f7");
    EXPECT_EQ(Form->Label1->text(), QStringLiteral("Hindered game!"));
    EXPECT_EQ(MoveList().mid(MoveList().size() - 3, 2),
        QStringList({ QString(), QStringLiteral("Hindered game") }));
    EXPECT_EQ(Sounds.back(), "async Empate.wav");
    EXPECT_FALSE(Form->Panel1->isEnabled());

    // A mate that leaves neither side mating material gets both blocks, mate first.
    Form->SpeedButton14Click();
    SetFen(Board(), "6bk/8/6K1/8/8/8/8/2B5 w - - 0 1");
    Move("c1", "b2");
    EXPECT_EQ(Form->Label1->text(), QStringLiteral("Hindered game!"));
    const QStringList lines = MoveList();
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(
        lines.mid(lines.size() - 6, 2), QStringList({ QString(), QStringLiteral("Checkmate!") }));
    EXPECT_EQ(lines.mid(lines.size() - 3, 2),
        QStringList({ QString(), QStringLiteral("Hindered game") }));
}

TEST_F(Window, GameEndedBeforeAnyPlayCountsFromTheWindowsCreation)
{
    Create();
    Board().SetComputerPlaysBlack(false);
    ASSERT_TRUE(Form->GameStartTime.isEmpty());
    Move("f2", "f3");
    Move("e7", "e5");
    Move("g2", "g4");
    Move("d8", "h4");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Timer: 00:00:0[0-9] hs$"))
                    .match(Form->Label3->text())
                    .hasMatch())
        << Form->Label3->text().toStdString();
}

TEST_F(Window, MoveWhileOptionsPanelIsUpClosesIt)
{
    Create();
    PlayTwoPeople();
    Form->SpeedButton15Click();
    Music.clear();
    Move("e2", "e4");
    EXPECT_FALSE(Form->PanelOpc->isVisibleTo(Form.get()));
    EXPECT_TRUE(Form->Panel4->isEnabled());
    EXPECT_EQ(Music, Calls({ "stop" }));
}

// Forty moves of a seeded random game: once the move list needs its scroll bar, every line,
// Black's with their fourteen leading blanks too, is still drawn whole.
// How wide the ink of a row of a picture is: from the first to the last column holding a
// pixel of another colour than the row's most common one.
int InkWidth(const QImage& picture, const QRect& row)
{
    std::map<QRgb, int> counts;
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x <= row.right(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb ground = 0;
    int most = -1;
    for (const auto& [rgb, n] : counts)
        if (n > most) most = n, ground = rgb;
    int first = -1, last = -1;
    for (int x = row.left(); x <= row.right(); ++x)
        for (int y = row.top(); y <= row.bottom(); ++y)
            if (picture.pixel(x, y) != ground) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

// Forty moves of a seeded random game: once the move list needs its scroll bar, every line,
// Black's with their fourteen leading blanks too, is drawn whole, as wide as the same text
// drawn alone in the list's font (a cut line ends in an ellipsis or is clipped).
TEST_F(Window, MoveListLinesStayWholeBesideTheScrollBar)
{
    Create();
    Form->show();
    PlayTwoPeople();
    Board().SetAnimateMoves(false);
    std::mt19937 random(15);
    for (int ply = 0; ply < 80; ++ply) {
        std::vector<std::pair<Square, Square>> moves;
        const int mover = Board().WhiteToMove() ? 1 : 0;
        for (int from = 1; from <= SquareCount; ++from) {
            if (Board().PieceColor(from) != mover) continue;
            for (int to = 1; to <= SquareCount; ++to)
                if (Board().IsLegalMove(ToSquare(from), ToSquare(to)))
                    moves.emplace_back(ToSquare(from), ToSquare(to));
        }
        ASSERT_FALSE(moves.empty()) << ply;
        const auto [from, to] = moves[random() % moves.size()];
        ASSERT_TRUE(Board().MakeMove(from, to)) << ply;
        ASSERT_FALSE(Board().GameEnded()) << ply;
    }
    QCoreApplication::processEvents();
    QListWidget* list = Form->ListBox1;
    ASSERT_EQ(list->count(), 80);
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    EXPECT_EQ(list->item(1)->text().size(), 19);
    // The chosen line's highlight and focus frame would count as ink.
    list->setCurrentItem(nullptr);
    list->clearFocus();
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        const QImage shot = list->viewport()->grab().toImage();
        const QRect at = list->visualItemRect(item).intersected(shot.rect());
        QImage alone(400, at.height(), QImage::Format_RGB32);
        alone.fill(Qt::white);
        {
            QPainter p(&alone);
            p.setFont(list->font());
            p.setPen(Qt::black);
            p.drawText(alone.rect(), Qt::AlignLeft | Qt::AlignVCenter, item->text());
        }
        EXPECT_NEAR(InkWidth(shot, at), InkWidth(alone, alone.rect()), 1)
            << row << " " << item->text().toStdString();
    }
}

// The controls of the form keep the colours of the panels they sit on (their outlines and
// drop-down lists are drawn from them) and their fonts in pixels: none but the move list is
// under a style sheet, which would cut them off from their panels' colours.
TEST_F(Window, FormControlsKeepTheirPanelsColorsAndPixelFonts)
{
    Create();
    Form->ensurePolished();
    const QColor face(212, 208, 200), grey(128, 128, 128);
    const struct {
        QWidget* Control;
        QColor Panel;
        int Pixels;
        bool Bold;
    } controls[] = {
        { Form->Label8, face, 13, true },
        { Form->SpeedButton6, face, 19, true },
        { Form->SpeedButton18, face, 11, true },
        { Form->ComboBox3, face, 11, false },
        { Form->CheckBox5, face, 11, false },
        { Form->RadioGroup1Item0, face, 11, false },
        { Form->SpeedButton11, grey, 11, true },
        { Form->GroupBox2, face, 11, false },
        { Form->ComboBox4, face, 11, false },
        { Form->SpeedButton1, face, 12, true },
        { Form->Label1, Qt::black, 11, true },
    };
    for (const auto& c : controls) {
        const std::string name = c.Control->objectName().toStdString();
        EXPECT_EQ(c.Control->palette().color(QPalette::Window).name(), c.Panel.name()) << name;
        EXPECT_EQ(c.Control->font().pixelSize(), c.Pixels) << name;
        EXPECT_EQ(c.Control->font().bold(), c.Bold) << name;
        EXPECT_EQ(c.Control->font().family(), QStringLiteral("DejaVu Sans")) << name;
    }
    for (const QWidget* w : Form->findChildren<QWidget*>()) {
        if (w == Form->ListBox1) continue;
        EXPECT_TRUE(w->styleSheet().isEmpty()) << w->objectName().toStdString();
    }
}

// The buttons run their handlers when clicked: Options opens its panel, OK closes it.
TEST_F(Window, ButtonsAreConnectedToTheirHandlers)
{
    WriteSettings({ { QStringLiteral("Pretas"), QStringLiteral("0") } });
    Create();
    Form->SpeedButton1->click(); // Play
    EXPECT_FALSE(Form->Panel3->isVisibleTo(Form.get()));
    ASSERT_TRUE(Form->Panel4->isEnabled());
    Form->SpeedButton15->click();
    EXPECT_TRUE(Form->PanelOpc->isVisibleTo(Form.get()));
    Form->SpeedButton11->click();
    EXPECT_FALSE(Form->PanelOpc->isVisibleTo(Form.get()));
}

// The frame's "-", "X" and "Help" keep their white captions readable at rest, under the
// mouse and pressed, on every skin.
TEST_F(Window, FrameButtonCaptionsReadableInEveryStateOnEverySkin)
{
    Create();
    Form->show();
    const struct {
        const char* Name;
        bool Hover, Down;
    } states[] = { { "rest", false, false }, { "hover", true, false }, { "pressed", true, true } };
    for (int skin = 0; skin < 4; ++skin) {
        Form->ComboBox3->setCurrentIndex(skin);
        Form->ComboBox3Change();
        for (QToolButton* b : { Form->SpeedButton6, Form->SpeedButton7, Form->SpeedButton18 }) {
            for (const auto& state : states) {
                b->setAttribute(Qt::WA_UnderMouse, state.Hover);
                b->setDown(state.Down);
                const QImage shot = Form->grab(b->geometry()).toImage();
                EXPECT_GE(CaptionContrast(shot), 3.0)
                    << b->text().toStdString() << " " << state.Name << " skin " << skin;
            }
            b->setDown(false);
            b->setAttribute(Qt::WA_UnderMouse, false);
        }
    }
}

// The hints in the options panel, beside OK: off at first; on, in two skins, the board
// shows the last move and the king in check over its picture, and off again exactly the
// picture.
TEST_F(Window, HintsCheckBoxShowsThemOnTwoSkins)
{
    Create();
    EXPECT_EQ(Form->CheckBox6->parentWidget(), Form->PanelOpc);
    EXPECT_EQ(Form->CheckBox6->geometry(), QRect(8, 250, 97, 17));
    EXPECT_FALSE(Form->CheckBox6->geometry().intersects(Form->SpeedButton11->geometry()));
    EXPECT_FALSE(Form->CheckBox6->geometry().intersects(Form->Panel10->geometry()));
    EXPECT_EQ(Form->CheckBox6->text(), QStringLiteral("Hints"));
    EXPECT_FALSE(Form->CheckBox6->isChecked());
    EXPECT_FALSE(Board().ShowHints());
    Form->show();
    PlayTwoPeople();
    Board().SetAnimateMoves(false);
    Move("e2", "e4");
    Move("f7", "f5");
    Move("d1", "h5");
    for (int skin : { 0, 3 }) {
        Form->ComboBox3->setCurrentIndex(skin);
        Form->ComboBox3Change();
        const QImage off = Board().grab().toImage();
        Form->CheckBox6->click();
        EXPECT_TRUE(Board().ShowHints());
        const QImage on = Board().grab().toImage();
        Form->CheckBox6->click();
        EXPECT_FALSE(Board().ShowHints());
        EXPECT_EQ(Board().grab().toImage(), off);
        // Only the last move's squares and the king's differ.
        const QRegion marked = QRegion(QRect(Board().SquareOrigin(Sq("d1")), QSize(48, 48)))
            + QRect(Board().SquareOrigin(Sq("h5")), QSize(48, 48))
            + QRect(Board().SquareOrigin(Sq("e8")), QSize(48, 48));
        int inside = 0, outside = 0;
        for (int y = 0; y < on.height(); ++y)
            for (int x = 0; x < on.width(); ++x)
                if (on.pixel(x, y) != off.pixel(x, y))
                    ++(marked.contains(QPoint(x, y)) ? inside : outside);
        EXPECT_GT(inside, 48 * 48 / 2) << skin;
        EXPECT_EQ(outside, 0) << skin;
    }
}

TEST_F(Window, MusicCalls)
{
    Create();
    Form->show();
    Form->SpeedButton13Click(); // New game
    Form->SpeedButton2Click(); // Cancel leaves the tune playing
    Form->SpeedButton15Click(); // Options
    Form->SpeedButton11Click(); // OK
    Form->CheckBox4->setChecked(false);
    Form->CheckBox4Click();
    Form->SpeedButton15Click(); // music off: Options plays nothing
    Form->CheckBox4->setChecked(true);
    Form->CheckBox4Click();
    Form->MIDI(Form->TuneFile(), QStringLiteral("Pause")); // not a command
    EXPECT_EQ(Music,
        Calls({ "play Passport.mid", "play Passport.mid", "play Passport.mid", "stop", "stop",
            "play Passport.mid" }));
}

TEST_F(Window, Skins)
{
    Create();
    struct Seen {
        QImage Frame, Light, Dark;
    };
    auto seen = [&] {
        return Seen { Form->CurrentFrame().toImage(), Board().SquareLight(), Board().SquareDark() };
    };
    std::vector<Seen> skins;
    for (int i = 0; i < 4; ++i) {
        Form->ComboBox3->setCurrentIndex(i);
        Form->ComboBox3Change();
        EXPECT_EQ(Form->ComboBox5->currentIndex(), i);
        skins.push_back(seen());
    }
    EXPECT_TRUE(Errors.isEmpty());
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
            EXPECT_NE(skins[i].Frame, skins[j].Frame) << i << " " << j;
            // Stone and Wood share their squares.
            EXPECT_EQ(skins[i].Light == skins[j].Light, i == 2 && j == 3) << i << " " << j;
        }
    // The players panel's list applies and moves the options panel's list.
    Form->ComboBox5->setCurrentIndex(1);
    Form->ComboBox5Change();
    EXPECT_EQ(Form->ComboBox3->currentIndex(), 1);
    EXPECT_EQ(Board().SquareDark(), skins[1].Dark);
    // Any other index changes nothing.
    EXPECT_FALSE(Form->AplicaSkin(7));
    EXPECT_EQ(Form->CurrentFrame().toImage(), skins[1].Frame);
    // The dialogs take the current background.
    QPixmap background;
    Form->FrmSalvar.SetBackground = [&](const QPixmap& p) { background = p; };
    Form->FrmSalvar.Exec = [] { return 0; };
    Form->SpeedButton10Click();
    EXPECT_EQ(background.toImage(), skins[1].Frame);
}

TEST_F(Window, OptionsActOnTheBoard)
{
    Create();
    Form->CheckBox1->setChecked(true);
    Form->CheckBox1Click();
    EXPECT_EQ(Board().DisplayCoords(), CoordSet().With(West).With(North));
    Form->CheckBox5->setChecked(false);
    Form->CheckBox5Click();
    EXPECT_FALSE(Board().BoardLines());
    Form->SetRadioGroup1Index(0);
    Form->RadioGroup1Click();
    EXPECT_TRUE(Board().WhiteOnTop());
}

TEST_F(Window, PrintAndClock)
{
    Create();
    PlayTwoPeople();
    Move("e2", "e4");
    Move("e7", "e5");
    Form->SpeedButton9Click();
    EXPECT_EQ(Printer->Lines, MoveList());
    EXPECT_EQ(Printer->Sheets, 0) << "the score sheet is an option, off at first";
    EXPECT_TRUE(Printer->Title.startsWith(QStringLiteral("Quorvane - ")));
    EXPECT_TRUE(Errors.isEmpty());

    Printer->Error = QStringLiteral("There is no printer.");
    Form->SpeedButton9Click();
    EXPECT_EQ(Errors, QStringList({ QStringLiteral("There is no printer.") }));
    EXPECT_EQ(MoveList().size(), 2);

    Form->Timer1Timer();
    EXPECT_TRUE(Form->Label4->text().startsWith(QStringLiteral("Hs.: ")));
}

// The clock line's time of day in the languages the game speaks: no time zone, nor the brackets
// a locale writes around it, and read back as written.
TEST(TimeOfDay, IsWrittenWithoutItsZoneAndReadBackInEveryLanguage)
{
    const QTime t(16, 11, 11);
    for (const char* name : { "C", "en_US", "pt_BR", "de_DE", "fr_FR", "es_ES" }) {
        const QLocale locale { QLatin1String(name) };
        const QString text = TimeOfDayText(t, locale);
        EXPECT_FALSE(text.contains(u'(') || text.contains(u')'))
            << name << ": " << text.toStdString();
        EXPECT_EQ(text, text.trimmed()) << name;
        EXPECT_TRUE(text.contains(QStringLiteral("11:11"))) << name << ": " << text.toStdString();
        EXPECT_EQ(ParseTimeOfDay(text, locale), std::optional<QTime>(t)) << name;
    }
}

// The clock line's next tick: just past the next whole second, wherever in the second it is asked.
struct ClockTickCase {
    const char* name;
    QTime now;
    QTime tick;
};

void PrintTo(const ClockTickCase& c, std::ostream* os) { *os << c.name; }

class ClockTick : public ::testing::TestWithParam<ClockTickCase> { };

TEST_P(ClockTick, ComesJustAfterTheNextSecondBegins)
{
    const ClockTickCase& c = GetParam();
    const int wait = MsToNextSecond(c.now);
    EXPECT_GT(wait, 0);
    EXPECT_LE(wait, 1005);
    EXPECT_EQ(c.now.addMSecs(wait), c.tick);
}

INSTANTIATE_TEST_SUITE_P(Clock, ClockTick,
    ::testing::Values(ClockTickCase { "OnTheSecond", QTime(12, 0, 0, 0), QTime(12, 0, 1, 5) },
        ClockTickCase { "JustPastTheSecond", QTime(12, 0, 0, 5), QTime(12, 0, 1, 5) },
        ClockTickCase { "MidSecond", QTime(12, 0, 0, 500), QTime(12, 0, 1, 5) },
        ClockTickCase { "LastMillisecond", QTime(12, 0, 0, 999), QTime(12, 0, 1, 5) },
        ClockTickCase { "LastSecondOfTheDay", QTime(23, 59, 59, 400), QTime(0, 0, 0, 5) }),
    [](const auto& info) { return std::string(info.param.name); });

// Each tick shows the time and sets the next one just past the next second, on a timer that never
// fires early: the clock line changes once a second, right when the second does.
TEST_F(Window, ClockLineTicksJustAfterEachSecond)
{
    Create();
    EXPECT_EQ(Form->Timer1->timerType(), Qt::PreciseTimer);
    EXPECT_TRUE(Form->Timer1->isActive());
    for (int i = 0; i < 3; ++i) {
        Form->Timer1Timer();
        const QTime next = QTime::currentTime().addMSecs(Form->Timer1->remainingTime());
        EXPECT_TRUE(Form->Label4->text().startsWith(QStringLiteral("Hs.: ")));
        EXPECT_GE(next.msec(), 0) << next.toString("hh:mm:ss.zzz").toStdString();
        EXPECT_LE(next.msec(), 30) << next.toString("hh:mm:ss.zzz").toStdString();
        QTest::qWait(300);
    }
}

TEST_F(Window, ExitButtonsCloseThroughTheShutDown)
{
    for (int button = 0; button < 3; ++button) {
        Create();
        int aboutShown = 0;
        Form->FrmSobre.Exec = [&] { return ++aboutShown; };
        Form->show();
        if (button == 0) Form->SpeedButton7Click();
        if (button == 1) Form->SpeedButton3Click();
        if (button == 2) {
            PlayTwoPeople();
            Form->SpeedButton17Click();
        }
        EXPECT_TRUE(Form->ShutDown()) << button;
        EXPECT_EQ(aboutShown, 1) << button;
        EXPECT_TRUE(QFileInfo::exists(Settings));
    }
}

} // namespace
} // namespace quorvane::test
