// TSavedGames: the twenty titled slots of the saved-games file, without any widget.
//
// Section "Save" holds the keys Game0 ... Game19 with the slot titles; section "Game" holds each
// title as a key with the 64-character position text as its value. A slot exists when its key
// exists; two slots with the same title (names compare without regard to case) share one
// position; an entry in "Game" goes only through Delete.
//
// A third section, "Pgn", after those two, keeps each slot's whole game under the slot's key
// (Game0 ... Game19): the half-move the board showed, a blank, and the game's PGN with "%", CR
// and LF written as "%25", "%0D" and "%0A". A reader that knows only the first two sections finds
// the positions where it always did; a slot without a game there, or with one that does not come
// to the slot's position, is a position only.
//
// Every call reads the file afresh; errors of a write come back naming the file. Window thread
// only.
#pragma once

#include "chess/Pgn.h"
#include "profile/ProfileFile.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

// A game to keep with a slot: its PGN and the half-move shown, counted from the game's first
// position (0 there).
struct TGameToSave {
    QString Pgn;
    int ShownPly = 0;
};

// A slot's whole game as read back: the game and the half-move to show.
struct TSlotGame {
    PgnGame Game;
    int ShownPly = 0;
};

class TSavedGames {
public:
    static constexpr int SlotCount = 20;
    // What the settings file's reader gives for a slot never used.
    static const QString EmptySlot;
    // What the save dialog shows for a slot never used: "Empty" in the player's language.
    static QString EmptySlotText();

    // An empty path means the program's file, TProfileFile::ProfilePath(SavedGamesFileName).
    explicit TSavedGames(QString filePath = {});
    const QString& FilePath() const { return FIni.FilePath(); }

    // "Game" + slot number: the slot's key in "Save".
    static QString SlotKey(int slot);
    // The title of a slot, def when the slot is not used.
    QString SlotTitle(int slot, const QString& def) const;

    // The save dialog's twenty lines: line n is slot n's title, EmptySlotText() when unused.
    QStringList SaveListLines() const;
    // The open dialog's lines: the titles of the used slots in slot order, empty titles left
    // out (the line index is not the slot number).
    QStringList OpenListTitles() const;
    // The slot of each of those lines, in the same order.
    std::vector<int> OpenListSlots() const;

    // The title the save query proposes for a line: its text, or "Game" + (slot + 1) for an
    // unused one (EmptySlot or EmptySlotText()), "Game" in the player's language.
    static QString ProposedTitle(int slot, const QString& lineText);
    // Why a title cannot be stored as a key of the file, or nothing when it can. Refused: an
    // equals sign, a line break, a leading "[" or ";", leading or trailing blanks. An empty
    // title and "Empty" are fine.
    static std::optional<QString> TitleProblem(const QString& title);

    // The position saved under a title; nothing when there is none (or it is empty).
    std::optional<std::string> PositionOf(const QString& title) const;

    // Saves a position into a slot under a title: the slot's key and the position under the
    // title go into the file in one atomic replace, so a crash at any moment leaves the file
    // before the save or after it, whole. The title is expected to pass TitleProblem; a title
    // that does not is refused by the file and nothing is written.
    // With a game, the slot's game goes into the same replace, after the two sections; a game
    // whose text would take more than LargestGameText bytes in the file is not kept (the slot
    // keeps no game then).
    std::optional<ProfileError> Save(int slot, const QString& title, const std::string& position,
        const std::optional<TGameToSave>& game = std::nullopt);
    // The most a slot's game takes in the file: twenty of them leave the file well below the
    // largest profile file that is read.
    static constexpr int LargestGameText = 32 * 1024;
    // The slot's whole game, when its text reads as a game the board takes, its shown half-move
    // lies in it and the position there is the position saved under the slot's title.
    // Nothing otherwise (no game, a damaged one, one saved for another position).
    std::optional<TSlotGame> GameOf(int slot) const;
    // Called when the saved file is written but has not yet replaced the old one. For tests
    // that end the process there.
    std::function<void()> BeforeReplace;

    // Deletes the first slot whose title equals the text exactly, the title's position and the
    // slot's game.
    // Nothing happens when no slot has that title.
    std::optional<ProfileError> Delete(const QString& title);

private:
    TProfileFile FIni;
};

} // namespace quorvane
