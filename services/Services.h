// The services of the game window: sounds, music, printing and help. Each sits behind a small
// interface so that a test can stand in a recording double; the real ones are in the folders
// beside this file (sound/SoundPlayer.h, music/MusicPlayer.h, print/MovePrinter.h,
// help/HelpViewer.h), which only the start-up builds. All are used on the window thread only.
#pragma once

#include "services/ScoreSheet.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace quorvane {

class TSoundService {
public:
    virtual ~TSoundService() = default;
    // Plays a WAV file and returns once it has ended, bounded by the clip's own length (never
    // by a player's "is playing" state). A missing or unreadable file plays nothing. No audio
    // device: returns at once, silently.
    virtual void PlaySync(const QString& path) = 0;
    // Starts a WAV file and returns at once; a sound still playing is cut off. A missing or
    // unreadable file plays the desktop's default beep instead. No audio device: silence, no
    // error.
    virtual void PlayAsync(const QString& path) = 0;
};

class TMusicService {
public:
    virtual ~TMusicService() = default;
    // Starts the tune of a standard MIDI file from its beginning, also when it is playing or has
    // ended. It plays once and is not repeated. A missing or broken file, no soundfont or no
    // audio device: silence, no message.
    virtual void PlayFromStart(const QString& midiPath) = 0;
    // Stops the tune; nothing happens when none plays.
    virtual void Stop() = 0;
    // Between Hold and Release the calls are taken at once and kept in order, but nothing is
    // loaded or sounds: the window holds the music from its creation until its first frame is on
    // the screen, so that the tune's loading does not compete with that frame for the processor.
    // A Release without a Hold, or a second one, does nothing. A service with nothing to load may
    // ignore both.
    virtual void Hold() { }
    virtual void Release() { }
};

class TPrintService {
public:
    // Called on the window thread once a print job has gone as far as it will: with the error to
    // show, or with nothing when the print service has taken the job.
    using TPrintDone = std::function<void(const std::optional<QString>& error)>;

    virtual ~TPrintService() = default;
    // Prints the lines, one per printed line, over the page area and onto further pages as
    // needed, on the default printer, without a dialog, as one job of the given title. An empty
    // list prints one blank page. Returns at once: the job is handed to the print service away
    // from the window thread, and done is called later with the error to show when there is no
    // printer, the print service cannot be reached or does not answer, or the printer refuses
    // the job (the print service's own words). Done is never called once the service is gone.
    virtual void PrintLines(const QStringList& lines, const QString& jobTitle, TPrintDone done) = 0;
    // Prints the game as a score sheet (a heading, the moves numbered in columns, page numbers)
    // over as many pages as it needs, by the same road as PrintLines and with the same answers.
    // A service that has no sheet to offer (a test's double made for the lines) drops the job:
    // done is not called.
    virtual void PrintScoreSheet(const TScoreSheet& sheet, const QString& jobTitle, TPrintDone done)
    {
    }
};

class THelpService {
public:
    virtual ~THelpService() = default;
    // Shows the help document at the path in a help window of the program. A missing file is
    // not reported: nothing opens, and an open help window stays as it was.
    virtual void ShowHelp(const QString& path) = 0;
};

// The services of a window made without them: nothing sounds, prints or opens.
class TSilentSound : public TSoundService {
public:
    void PlaySync(const QString&) override { }
    void PlayAsync(const QString&) override { }
};

class TSilentMusic : public TMusicService {
public:
    void PlayFromStart(const QString&) override { }
    void Stop() override { }
};

// Drops every job; done is never called.
class TSilentPrinter : public TPrintService {
public:
    void PrintLines(const QStringList&, const QString&, TPrintDone) override { }
    void PrintScoreSheet(const TScoreSheet&, const QString&, TPrintDone) override { }
};

class TSilentHelp : public THelpService {
public:
    void ShowHelp(const QString&) override { }
};

} // namespace quorvane
