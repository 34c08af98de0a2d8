// The settings file "Quorvane.ini": the creation sequence of the main window, which is mostly
// the reading of the settings, and their writing at shut-down.
#include "app/MainWindow.h"

#include "profile/ProfileFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>
#include <climits>

namespace quorvane {

namespace {

const QString ConfigSection = QStringLiteral("Config");

// The settings keys, each with the default read when the file or the key is missing and, for
// the messages, what it holds in a player's words (in the context TForm1's tr() looks them up
// in); in the order they are written.
struct SettingKey {
    const char* Name;
    const char* Default;
    const char* Meaning;
};
// clang-format off
constexpr SettingKey Pretas       { "Pretas",       "1", QT_TRANSLATE_NOOP("QWidget", "who plays Black") };
constexpr SettingKey Brancas      { "Brancas",      "0", QT_TRANSLATE_NOOP("QWidget", "who plays White") };
constexpr SettingKey Nivel        { "Nivel",        "1", QT_TRANSLATE_NOOP("QWidget", "the level") };
constexpr SettingKey BrancaEncima { "BrancaEncima", "1", QT_TRANSLATE_NOOP("QWidget", "which side is at the top of the board") };
constexpr SettingKey Skin         { "Skin",         "0", QT_TRANSLATE_NOOP("QWidget", "the skin") };
constexpr SettingKey Coordenadas  { "Coordenadas",  "0", QT_TRANSLATE_NOOP("QWidget", "the coordinates") };
constexpr SettingKey Linhas       { "Linhas",       "1", QT_TRANSLATE_NOOP("QWidget", "the grid lines") };
constexpr SettingKey Som          { "Som",          "1", QT_TRANSLATE_NOOP("QWidget", "the sounds") };
constexpr SettingKey Musica       { "Musica",       "1", QT_TRANSLATE_NOOP("QWidget", "the music") };
constexpr SettingKey Dicas        { "Dicas",        "0", QT_TRANSLATE_NOOP("QWidget", "the board hints") };
constexpr SettingKey Confirmar    { "Confirmar",    "0", QT_TRANSLATE_NOOP("QWidget", "asking before ending a game") };
constexpr SettingKey Clique       { "Clique",       "0", QT_TRANSLATE_NOOP("QWidget", "moving by clicking") };
constexpr SettingKey Promocao     { "Promocao",     "0", QT_TRANSLATE_NOOP("QWidget", "choosing the promotion piece") };
constexpr SettingKey Relogio      { "Relogio",      "",  QT_TRANSLATE_NOOP("QWidget", "the time control") };
constexpr SettingKey Motor        { "Motor",        "",  QT_TRANSLATE_NOOP("QWidget", "the chess engine") };
constexpr SettingKey Forca        { "Forca",        "1500", QT_TRANSLATE_NOOP("QWidget", "the chess engine's strength") };
constexpr SettingKey JogoInteiro  { "JogoInteiro",  "0", QT_TRANSLATE_NOOP("QWidget", "opening the whole saved game") };
constexpr SettingKey NotacaoPadrao { "NotacaoPadrao", "0", QT_TRANSLATE_NOOP("QWidget", "the standard notation in the move list") };
constexpr SettingKey Planilha     { "Planilha",     "0", QT_TRANSLATE_NOOP("QWidget", "printing a score sheet") };
constexpr SettingKey PastaPgn     { "PastaPgn",     "",  QT_TRANSLATE_NOOP("QWidget", "the folder of PGN files") };
// clang-format on
// Coordenadas, Linhas and Musica are off only when "0", Som is on only when exactly "1", and the
// on/off keys added after the nine (Dicas, Confirmar, Clique, Promocao, JogoInteiro,
// NotacaoPadrao, Planilha) likewise; Relogio is the next game's time control as
// "seconds+increment" ("300+3"), anything else no clock; Skin holds the skin's line + 1, "0"
// being Wood;
// Nivel is the board's search depth. Motor is the outside engine's program (empty: the built-in
// computer), Forca its strength as Elo.

QString Read(const TProfileReading& ini, const SettingKey& key)
{
    return ini.ReadString(ConfigSection, QLatin1String(key.Name), QLatin1String(key.Default));
}

// The longest value a message quotes whole.
constexpr int LongestQuotedValue = 64;

// A whole number in decimal, as the settings hold them; the error text otherwise.
struct Conversion {
    int Value = 0;
    QString Error;
};
Conversion ToInt(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok, 10);
    if (!ok) {
        // An absurdly long value is cut short, so that it never makes an absurd message box.
        const QString quoted = text.size() <= LongestQuotedValue
            ? text
            : text.left(LongestQuotedValue) + QStringLiteral("...");
        return { 0,
            QCoreApplication::translate("quorvane::TForm1", "'%1' is not a valid integer value")
                .arg(quoted) };
    }
    return { v, {} };
}

// A list line chosen by index; an index outside the list chooses none.
void ChooseLine(QComboBox* box, int index)
{
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

QString OnOff(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

// The settings file: the one given, else "Quorvane.ini" in the profile folder.
QString SettingsFileOr(const QString& given)
{
    return given.isEmpty() ? TProfileFile::ProfilePath(QLatin1String(SettingsFileName)) : given;
}

// The skin's list line a settings value chooses: "0" the last line (Wood), a whole number n line
// n - 1 (the lowest number chooses none); the error for any other value.
Conversion SkinLine(const QString& text)
{
    if (text == QLatin1String("0")) return { 3, {} };
    Conversion skin = ToInt(text);
    if (skin.Error.isEmpty()) skin.Value = skin.Value == INT_MIN ? -1 : skin.Value - 1;
    return skin;
}

} // namespace

int TForm1::SkinInSettings(const QString& settingsPath)
{
    const TProfileReading ini(SettingsFileOr(settingsPath));
    const Conversion skin = SkinLine(Read(ini, Skin));
    return skin.Error.isEmpty() ? skin.Value : SkinLine(QLatin1String(Skin.Default)).Value;
}

void TForm1::FormCreate()
{
    FSettingsPath = SettingsFileOr(FSettingsPath);
    ReadSettings();
    PlaceOnScreen();
    Label1->clear();
    Label2->clear();
    Label3->clear();
}

// The settings applied in the creation's order. A value that is not a whole number, or a square
// picture that cannot be loaded, costs that one setting: it is said in one message box with the
// others, the setting takes its default, and the rest of the settings are applied all the same.
void TForm1::ReadSettings()
{
    const TProfileReading ini(FSettingsPath);
    QStringList errors;
    std::vector<const SettingKey*> unused;

    // A file that cannot be read (too large, or no regular file) is said so and left alone: the
    // game starts with the defaults.
    FSettingsNotRead = ini.ReadProblem().has_value();
    if (FSettingsNotRead)
        errors << tr("The settings file %1 cannot be read: %2. The game starts with its usual "
                     "settings and leaves the file as it is.")
                      .arg(QDir::toNativeSeparators(FSettingsPath), ini.NotReadReason());

    // A whole number, or the key's default with the reason it could not be used.
    const auto number = [&](const SettingKey& key) {
        const QString text = Read(ini, key);
        const Conversion value = ToInt(text);
        if (value.Error.isEmpty()) return value.Value;
        errors << tr("In the settings file %1, the setting \"%2\" (%3) could not be used: %4. "
                     "The game uses its usual value instead; the file keeps its own.")
                      .arg(QDir::toNativeSeparators(FSettingsPath), QLatin1String(key.Name),
                          tr(key.Meaning), value.Error);
        unused.push_back(&key);
        return ToInt(QLatin1String(key.Default)).Value;
    };

    // Players and orientation.
    ChooseLine(ComboBox2, number(Pretas));
    ChooseLine(ComboBox1, number(Brancas));
    SetRadioGroup1Index(number(BrancaEncima));

    // Coordinates.
    CheckBox1->setChecked(Read(ini, Coordenadas) != QLatin1String("0"));
    CheckBox1Click();

    // The skin, in both lists, applied.
    Conversion skin = SkinLine(Read(ini, Skin));
    if (!skin.Error.isEmpty()) {
        number(Skin); // says so
        skin = SkinLine(QLatin1String(Skin.Default));
    }
    ChooseLine(ComboBox3, skin.Value);
    ComboBox5->setCurrentIndex(ComboBox3->currentIndex());
    if (auto error = AplicaSkin(ComboBox3->currentIndex())) {
        errors << *error;
        unused.push_back(&Skin);
    }

    // Grid lines, sound, music.
    CheckBox5->setChecked(Read(ini, Linhas) != QLatin1String("0"));
    CheckBox5Click();
    CheckBox3->setChecked(Read(ini, Som) == QLatin1String("1"));
    CheckBox4->setChecked(Read(ini, Musica) != QLatin1String("0"));

    // The level.
    const int depth = number(Nivel);
    ChooseLine(ComboBox4, depth - 1);

    // The board hints, the one key added after the nine: off unless it is "1".
    CheckBox6->setChecked(Read(ini, Dicas) == QLatin1String("1"));
    FAskBeforeEnding = Read(ini, Confirmar) == QLatin1String("1");
    ChessBrd1->SetClickToMove(Read(ini, Clique) == QLatin1String("1"));
    ChessBrd1->SetChoosePromotion(Read(ini, Promocao) == QLatin1String("1"));
    FPrintScoreSheet = Read(ini, Planilha) == QLatin1String("1");
    FPgnFolder = Read(ini, PastaPgn);
    FTimeControl = ParseTimeControl(Read(ini, Relogio).toStdString());
    FOpensWholeGame = Read(ini, JogoInteiro) == QLatin1String("1");
    FStandardNotation = Read(ini, NotacaoPadrao) == QLatin1String("1");
    CheckBox6Click();
    FEngineProgram = Read(ini, Motor).trimmed();
    FEngineElo = number(Forca);

    // Last, orientation and depth on the board; the player boxes' handlers.
    ChessBrd1->SetWhiteOnTop(RadioGroup1Index() == 0);
    ChessBrd1->SetSearchDepth(depth);
    ComboBox1Change();
    ComboBox2Change();
    ApplyOpponent();

    // What the settings hold now for the keys that could not be used: their file values stay
    // until the player changes them.
    FUnusedSettings.clear();
    for (const auto& [key, value] : SettingsToWrite()) {
        for (const SettingKey* k : unused)
            if (key == QLatin1String(k->Name)) FUnusedSettings.emplace_back(key, value);
    }
    if (!errors.isEmpty()) ShowError(errors.join(QStringLiteral("\n\n")));
}

void TForm1::PlaceOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect s = screen->geometry();
    const int left = s.width() / 2 - width() / 2;
    const int top = s.height() == 480 ? 2 : s.height() / 2 - height() / 2;
    move(s.x() + left, s.y() + top);
}

std::vector<std::pair<QString, QString>> TForm1::SettingsToWrite() const
{
    const std::pair<const SettingKey&, QString> values[] = {
        { Pretas, QString::number(ComboBox2->currentIndex()) },
        { Brancas, QString::number(ComboBox1->currentIndex()) },
        { Nivel, QString::number(ChessBrd1 ? ChessBrd1->SearchDepth() : 1) },
        { BrancaEncima, QString::number(RadioGroup1Index()) },
        { Skin, QString::number(ComboBox3->currentIndex() + 1) },
        { Coordenadas, OnOff(CheckBox1->isChecked()) },
        { Linhas, OnOff(CheckBox5->isChecked()) },
        { Som, OnOff(CheckBox3->isChecked()) },
        { Musica, OnOff(CheckBox4->isChecked()) },
        { Dicas, OnOff(CheckBox6->isChecked()) },
        { Confirmar, OnOff(FAskBeforeEnding) },
        { Clique, OnOff(ChessBrd1 && ChessBrd1->ClickToMove()) },
        { Promocao, OnOff(ChessBrd1 && ChessBrd1->ChoosePromotion()) },
        { Relogio,
            FTimeControl ? QString::fromStdString(TimeControlText(*FTimeControl)) : QString() },
        { Motor, FEngineProgram },
        { Forca, QString::number(FEngineElo) },
        { JogoInteiro, OnOff(FOpensWholeGame) },
        { NotacaoPadrao, OnOff(FStandardNotation) },
        { Planilha, OnOff(FPrintScoreSheet) },
    };
    std::vector<std::pair<QString, QString>> list;
    for (const auto& [key, value] : values)
        list.emplace_back(QLatin1String(key.Name), value);
    // The PGN folder once the file dialogs have been used: a profile never used stays as it was.
    if (!FPgnFolder.isEmpty()) list.emplace_back(QLatin1String(PastaPgn.Name), FPgnFolder);
    return list;
}

std::optional<QString> TForm1::WriteSettings()
{
    if (FSettingsNotRead) return std::nullopt;
    std::vector<ProfileWrite> writes;
    for (auto& [key, value] : SettingsToWrite()) {
        const bool unchanged
            = std::find(FUnusedSettings.begin(), FUnusedSettings.end(), std::make_pair(key, value))
            != FUnusedSettings.end();
        if (!unchanged) writes.push_back({ ConfigSection, key, value });
    }
    TProfileFile ini(FSettingsPath);
    if (auto error = ini.WriteStrings(writes)) return error->Message;
    return std::nullopt;
}

} // namespace quorvane
