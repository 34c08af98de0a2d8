// The fixture of the saved-games tests: a saved-games file in a temporary folder, a main board in
// its panel with a move list, both dialogs on that file, a scripted input query and a recorder
// of the error messages.
#pragma once

#include "board/ChessBoard.h"
#include "savedgames/OpenDialog.h"
#include "savedgames/SaveDialog.h"

#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace quorvane::test {

inline const std::string StartText = "rnbqkbnrpppppppp" + std::string(32, ' ') + "PPPPPPPPRNBQKBNR";
// a8 and h1 empty: the text begins and ends with a blank.
inline const std::string EdgeBlankText
    = " nbqkbnrpppppppp" + std::string(32, ' ') + "PPPPPPPPRNBQKBN ";

inline QByteArray Slurp(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll();
}

inline void Spit(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class SavedGamesFixture : public ::testing::Test {
public:
    QTemporaryDir Dir;
    QString Path = Dir.filePath(QStringLiteral("quorvane.sav"));
    QWidget Panel; // the main window's board panel
    TChessBrd* Board = new TChessBrd(&Panel);
    QListWidget MoveList;
    TFrmSalvar Save { Board, nullptr, Path };
    TFrmAbrir Open { Board, &MoveList, nullptr, Path };
    TSavedGames Games { Path };

    std::deque<std::optional<QString>> Answers; // what the query answers, in turn
    std::vector<QString> Proposed; // the initial text of every query shown
    std::vector<QString> Errors;

    SavedGamesFixture()
    {
        Save.InputQuery = [this](const QString& caption, const QString& prompt,
                              const QString& initial) -> std::optional<QString> {
            EXPECT_EQ(caption, "Salvar");
            EXPECT_EQ(prompt, "Informe um nome descritivo:");
            Proposed.push_back(initial);
            if (Answers.empty()) return std::nullopt;
            const bool ok = Answers.front().has_value();
            const QString text = ok ? *Answers.front() : QString();
            Answers.pop_front();
            if (!ok) return std::nullopt;
            return text;
        };
        Save.ShowError = [this](const QString& m) { Errors.push_back(m); };
        Open.ShowError = [this](const QString& m) { Errors.push_back(m); };
    }

    // Chooses a line of the save dialog (-1: none) and presses Save, the query answering in
    // turn. Whether the dialog closed.
    bool SaveLine(int line, std::vector<std::optional<QString>> answers)
    {
        Answers.assign(answers.begin(), answers.end());
        Proposed.clear();
        Save.setResult(0);
        Save.FormShow();
        if (line >= 0) Save.ListBox1->setCurrentRow(line);
        Save.SpeedButton1Click();
        return Save.result() == QDialog::Accepted;
    }
    bool SaveLine(int line, const QString& title)
    {
        return SaveLine(line, std::vector<std::optional<QString>> { title });
    }

    QStringList Lines(const QListWidget* list) const
    {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    QStringList SaveLines()
    {
        Save.FormShow();
        return Lines(Save.ListBox1);
    }
    QStringList OpenLines()
    {
        Open.FormShow();
        return Lines(Open.ListBox1);
    }

    // Shows the open dialog's list and clicks line `row`.
    void ClickOpenLine(int row)
    {
        Open.setResult(0);
        Open.FormShow();
        Open.ListBox1->setCurrentRow(row);
        Open.ListBox1Click();
    }
    bool Opened() const { return Open.result() == QDialog::Accepted; }
};

} // namespace quorvane::test
