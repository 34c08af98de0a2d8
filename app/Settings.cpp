// The settings file "Quorvane.ini": the creation sequence of the main window, which is mostly
// the reading of the settings, and their writing at shut-down.
#include "app/MainWindow.h"

#include "profile/ProfileFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <climits>

namespace quorvane {

namespace {

const QString ConfigSection = QStringLiteral("Config");

// The settings keys, each with the default read when the file or the key is missing, in
// the order they are written.
struct SettingKey {
    const char* Name;
    const char* Default;
};
constexpr SettingKey Pretas { "Pretas", "1" }; // who plays Black: list line
constexpr SettingKey Brancas { "Brancas", "0" }; // who plays White: list line
constexpr SettingKey Nivel { "Nivel", "1" }; // the board's search depth
constexpr SettingKey BrancaEncima { "BrancaEncima", "1" }; // orientation: radio item
constexpr SettingKey Skin { "Skin", "0" }; // skin line + 1; "0" is Wood
constexpr SettingKey Coordenadas { "Coordenadas", "0" }; // off only when "0"
constexpr SettingKey Linhas { "Linhas", "1" }; // off only when "0"
constexpr SettingKey Som { "Som", "1" }; // on only when exactly "1"
constexpr SettingKey Musica { "Musica", "1" }; // off only when "0"
constexpr SettingKey Dicas { "Dicas", "0" }; // board hints: on only when exactly "1"

QString Read(const TProfileFile& ini, const SettingKey& key)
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
        return { 0, QStringLiteral("'%1' is not a valid integer value").arg(quoted) };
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
    const TProfileFile ini(SettingsFileOr(settingsPath));
    const Conversion skin = SkinLine(Read(ini, Skin));
    return skin.Error.isEmpty() ? skin.Value : -1;
}

void TForm1::FormCreate()
{
    FSettingsPath = SettingsFileOr(FSettingsPath);
    if (!ReadSettings()) return;
    PlaceOnScreen();
    Label1->clear();
    Label2->clear();
    Label3->clear();
}

// The settings applied in the creation's order. A value that is not a whole number, or a square
// picture that cannot be loaded, stops the creation at that point with the error shown; the rest
// keeps the window's designed values. Returns whether the sequence ran to its end.
bool TForm1::ReadSettings()
{
    const TProfileFile ini(FSettingsPath);
    auto stop = [this](const QString& error) {
        ShowError(error);
        return false;
    };

    // A file too large to be a settings file is said so and left alone: the game starts with the
    // defaults.
    if (auto problem = ini.SizeProblem()) ShowError(problem->Message);

    // Players and orientation.
    const Conversion black = ToInt(Read(ini, Pretas));
    if (!black.Error.isEmpty()) return stop(black.Error);
    ChooseLine(ComboBox2, black.Value);
    const Conversion white = ToInt(Read(ini, Brancas));
    if (!white.Error.isEmpty()) return stop(white.Error);
    ChooseLine(ComboBox1, white.Value);
    const Conversion orientation = ToInt(Read(ini, BrancaEncima));
    if (!orientation.Error.isEmpty()) return stop(orientation.Error);
    SetRadioGroup1Index(orientation.Value);

    // Coordinates.
    CheckBox1->setChecked(Read(ini, Coordenadas) != QLatin1String("0"));
    CheckBox1Click();

    // The skin, in both lists, applied.
    const Conversion skin = SkinLine(Read(ini, Skin));
    if (!skin.Error.isEmpty()) return stop(skin.Error);
    ChooseLine(ComboBox3, skin.Value);
    ComboBox5->setCurrentIndex(ComboBox3->currentIndex());
    if (auto error = AplicaSkin(ComboBox3->currentIndex())) return stop(*error);

    // Grid lines, sound, music.
    CheckBox5->setChecked(Read(ini, Linhas) != QLatin1String("0"));
    CheckBox5Click();
    CheckBox3->setChecked(Read(ini, Som) == QLatin1String("1"));
    CheckBox4->setChecked(Read(ini, Musica) != QLatin1String("0"));

    // The level.
    const Conversion depth = ToInt(Read(ini, Nivel));
    if (!depth.Error.isEmpty()) return stop(depth.Error);
    ChooseLine(ComboBox4, depth.Value - 1);

    // The board hints, the one key added after the nine: off unless it is "1".
    CheckBox6->setChecked(Read(ini, Dicas) == QLatin1String("1"));
    CheckBox6Click();

    // Last, orientation and depth on the board; the player boxes' handlers.
    ChessBrd1->SetWhiteOnTop(RadioGroup1Index() == 0);
    ChessBrd1->SetSearchDepth(depth.Value);
    ComboBox1Change();
    ComboBox2Change();
    return true;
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

std::optional<QString> TForm1::WriteSettings()
{
    TProfileFile ini(FSettingsPath);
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
    };
    for (const auto& [key, value] : values) {
        if (auto error = ini.WriteString(ConfigSection, QLatin1String(key.Name), value))
            return error->Message;
    }
    return std::nullopt;
}

} // namespace quorvane
