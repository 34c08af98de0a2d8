// TUciEngine: the engine behind the Universal Chess Interface, one command line at a time.
//
// The position is kept by the rules core (moves are played through ExecuteMove); searches run
// on a thread of their own, so "isready" and "stop" are answered while one runs. Output lines
// go to the stream given at construction, whole lines at a time from either thread.
#pragma once

#include "chess/ChessGame.h"
#include "engine/ChessEngine.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quorvane {

class TUciEngine {
public:
    static constexpr int DefaultDepth = 5;
    static constexpr int DeepestGoDepth = 60;

    explicit TUciEngine(std::ostream& out);
    ~TUciEngine();
    TUciEngine(const TUciEngine&) = delete;
    TUciEngine& operator=(const TUciEngine&) = delete;

    // Handles one command line. Returns false after "quit".
    bool Handle(const std::string& line);
    // Reads commands until "quit" or the end of the input; at the end of the input a running
    // search is allowed to finish.
    void Run(std::istream& in);
    // Waits until a running search has finished by itself (an infinite one is stopped).
    void WaitForSearch();

    const TChessGame& Game() const { return FGame; }

private:
    void Say(const std::string& line);
    // A fresh engine reading this session's position and depth option.
    void NewEngine();
    void StopSearch();
    void Position(const std::vector<std::string>& words);
    void Go(const std::vector<std::string>& words);
    void SetOption(const std::vector<std::string>& words);
    void StartSearch(int depth, bool infinite);
    void SearchThread(int depth);
    void PerftRoot(int depth);
    void Bench(const std::vector<std::string>& words);
    void Eval();
    void Legal();
    void Display();
    std::string FallbackMove() const;

    std::ostream& FOut;
    std::mutex FOutMutex;
    TChessGame FGame;
    std::unique_ptr<TChessEngine> FEngine;
    std::int32_t FDepthOption = DefaultDepth;
    std::thread FSearch;
    std::chrono::steady_clock::time_point FSearchStart;
    std::uint32_t FCompletedBest = 0; // the best move of the last completed iteration
    // "go infinite": the best move is held back until "stop".
    bool FInfinite = false;
    std::mutex FStopMutex;
    std::condition_variable FStopSignal;
    bool FStopped = false;
};

// "e2e4", "e7e8q": an engine move code in coordinate notation.
std::string MoveText(std::uint32_t code);

// A score in UCI terms: "cp 35" or "mate 2" / "mate -1".
std::string ScoreText(std::int32_t score);

} // namespace quorvane
