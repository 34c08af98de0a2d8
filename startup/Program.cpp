#include "startup/Program.h"

#include "app/AboutBox.h"
#include "app/MainWindow.h"
#include "app/Pictures.h"
#include "app/Translations.h"
#include "frame/FrameLook.h"
#include "frame/FramedDialog.h"
#include "savedgames/OpenDialog.h"
#include "savedgames/SaveDialog.h"
#include "services/help/HelpViewer.h"
#include "services/music/MusicPlayer.h"
#include "services/print/MovePrinter.h"
#include "services/sound/SoundPlayer.h"
#include "startup/CommandLine.h"
#include "startup/PicturePrefetch.h"
#include "startup/SessionBus.h"
#include "startup/SplashWindow.h"
#include "startup/StartupWarmUp.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace quorvane {

namespace {

QtMessageHandler PreviousHandler = nullptr;

// While the application object connects to the display, a failure is told in one line and
// ends the program with status 1 instead of an abort; the platform plugin's own complaints
// about the connection are left out.
void StartupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        const QByteArray display = qgetenv("DISPLAY");
        if (display.isEmpty())
            std::fprintf(stderr, "quorvane: cannot open the game window: %s\n",
                qPrintable(message.section(QLatin1Char('\n'), 0, 0)));
        else
            std::fprintf(stderr, "quorvane: cannot open the game window on display %s\n",
                display.constData());
        std::_Exit(1);
    }
    if (context.category && std::strncmp(context.category, "qt.qpa", 6) == 0) return;
    if (PreviousHandler) PreviousHandler(type, context, message);
}

bool NoDisplay()
{
    // A platform chosen by the user (offscreen, say) needs no display.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return false;
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// A dialog built on its first use: its pictures, fonts and (for the open dialog) its preview
// board cost the start-up nothing.
template <typename Dialog, typename Make>
TBackgroundDialog Opener(std::unique_ptr<Dialog>& dialog, Make make)
{
    const auto get = [&dialog, make]() -> Dialog& {
        if (!dialog) dialog = make();
        return *dialog;
    };
    return { [get](const QPixmap& p) { get().SetBackground(p); }, [get] { return get().exec(); } };
}

// The game's own services: wave sounds, the synthesizer, the default printer, the help window.
TForm1Setup RealServices()
{
    TForm1Setup setup;
    setup.Sound = std::make_unique<TWaveSoundPlayer>();
    setup.Music = std::make_unique<TFluidMusicPlayer>();
    setup.Print = std::make_unique<TDefaultPrinter>();
    setup.Help = std::make_unique<THelpWindow>();
    return setup;
}

} // namespace

int RunQuorvane(int argc, char** argv)
{
    // The command line first: --help and --version answer without a display.
    TCommandLine command = ParseCommandLine(CommandLineArguments(argc, argv));
    std::optional<QCoreApplication> console;
    if (command.ExitStatus) {
        // The answer in the desktop's language: its translation needs an application object,
        // which a console one is, without a display.
        console.emplace(argc, argv);
        if (InstallTranslations(*console, QLocale::system()) > 0)
            command = ParseCommandLine(CommandLineArguments(argc, argv));
    }
    std::fputs(qPrintable(command.Output), stdout);
    std::fputs(qPrintable(command.Error), stderr);
    if (command.ExitStatus) return *command.ExitStatus;

    if (NoDisplay()) {
        std::fputs("quorvane: no display to show the game on (DISPLAY is not set)\n", stderr);
        return 1;
    }
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    // The desktop entry the windows belong to, by its file name: under Wayland it is the windows'
    // app_id, by which the desktop shows the entry's name and icon for them. (Under X11 the
    // windows' class is the application name, "Quorvane", which the entry names as its
    // StartupWMClass.) Set before the first window is made.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.Quorvane"));
    // Before any other thread: the accessibility bridge's connection to a session bus that
    // cannot be reached fails at once.
    SkipUnreachableSessionBus();
    PreviousHandler = qInstallMessageHandler(StartupMessages);
    // While the application object connects to the display, the fonts' configuration loads
    // beside it. The thread is waited for only at the end: a slow first load (fontconfig building
    // its caches after fonts were installed) never holds up the window.
    TStartupWarmUp warmUp;
    QApplication app(argc, argv);
    qInstallMessageHandler(PreviousHandler);
    // The warm-up goes on with Qt's font database and picture plugins while the splash shows.
    warmUp.ApplicationMade();
    // The game's own look, whatever the desktop's theme, before the first window.
    look::UseGameLook();
    // The desktop's language, before the first window: the game's texts and Qt's own buttons.
    InstallTranslations(app, QLocale::system());

    // First the splash, on the screen before anything else loads.
    std::unique_ptr<TFrmSplash> splash = ShowSplash();

    // The pictures the main window reads as it is made are read meanwhile on a thread of their
    // own, while the window's controls are made.
    const QScreen* screen = QGuiApplication::primaryScreen();
    std::optional<TPicturePrefetch> prefetch(std::in_place,
        TForm1::PicturesAtCreation({}, {}, screen ? screen->devicePixelRatio() : 1.0));

    // The application's name and icon.
    QApplication::setApplicationDisplayName(QStringLiteral("Quorvane"));
    QApplication::setWindowIcon(
        QIcon(QPixmap::fromImage(ReadPicture(QStringLiteral(":/art/icon32.png"), "png"))));

    // The windows, in this order. The main window gets the real services here, and only here.
    TForm1 form(RealServices());
    std::unique_ptr<TFrmSobre> about;
    std::unique_ptr<TFrmSalvar> save;
    std::unique_ptr<TFrmAbrir> open;
    form.FrmSobre = Opener(about, [] { return std::make_unique<TFrmSobre>(); });
    form.FrmSalvar = Opener(save, [&form] {
        auto dialog = std::make_unique<TFrmSalvar>(form.ChessBrd1);
        // A slot keeps the game as Copy game writes it.
        dialog->GameText = [&form] { return form.GamePgn(); };
        return dialog;
    });
    form.FrmAbrir = Opener(open, [&form] {
        auto dialog = std::make_unique<TFrmAbrir>(form.ChessBrd1, form.ListBox1);
        dialog->OpenWholeGame = [&form](const TSlotGame& game) { return form.OpenSavedGame(game); };
        return dialog;
    });
    // The splash goes from the screen at once; the window itself is freed once the main window
    // is up, which spares the main window's first show the wait for the window system.
    form.DestroySplash = [&splash] {
        if (splash) splash->hide();
        QTimer::singleShot(0, [&splash] { splash.reset(); });
    };
    prefetch.reset();

    // The message loop, until the main window has closed. A game file named on the
    // command line opens once the window is up.
    form.show();
    if (!command.GameFile.isEmpty()) {
        const QString file = command.GameFile;
        QTimer::singleShot(0, &form, [&form, file] {
            if (auto error = form.OpenGameFile(file))
                ShowMessage(&form, QMessageBox::Warning, QStringLiteral("Quorvane"), *error);
        });
    }
    const int status = app.exec();
    // Before the application object goes.
    warmUp.Wait();
    // Once a sound has played, the process ends here, without the clean-up of the services and
    // of the audio library, which may abort or wait (the library's own threads, or a sound
    // server that stopped answering). The game is done: the settings are written and the windows
    // closed. The sounds go first, so that their thread has let its stream go.
    form.ReleaseSoundService();
    if (AudioLibraryInUse()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

} // namespace quorvane
