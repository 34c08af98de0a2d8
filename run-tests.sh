#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./install-deps.sh

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 0700 "$XDG_RUNTIME_DIR"
jobs=$(nproc)
# Leak reports judge our own code only.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# The memory and undefined-behaviour checks run over the same tests in a build of their own.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORVANE_SANITIZE=address \
    -DQUORVANE_BUILD_BENCH=OFF -DQUORVANE_WERROR=ON >/dev/null
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"

# The threads of the board, the engine's command-line face and its background score, the
# start-up's picture and music threads, and the sound threads, under the thread sanitizer.
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_SANITIZE=thread \
    -DQUORVANE_BUILD_BENCH=OFF -DQUORVANE_WERROR=ON >/dev/null
cmake --build build-tsan -j "$jobs" --target board_thread_test uci_test position_score_test \
    frame_windows_test services_test computer_opponent_test fake_uci_engine
for t in board_thread_test uci_test "position_score_test --gtest_filter=BackgroundScore.*" \
    "frame_windows_test --gtest_filter=PicturePrefetch.*" \
    "services_test --gtest_filter=FluidMusicPlayer.*"; do
    read -r -a command <<<"$t"
    TSAN_OPTIONS="halt_on_error=1" QT_QPA_PLATFORM=offscreen "build-tsan/bin/${command[0]}" \
        "${command[@]:1}" --gtest_brief=1
done
# The window handing the game from an outside engine to the board's search thread and back. Qt
# starts an engine by a vfork-like clone whose child runs in this process's memory until its
# exec: the sanitizer takes that for a fork of a threaded process (hence die_after_fork=0), and
# a child whose exec fails (a program that cannot be started) runs the sanitizer's own code
# there and spoils its view of the window thread, so that case is left to the other builds.
TSAN_OPTIONS="halt_on_error=1 die_after_fork=0 suppressions=$PWD/tests/tsan.supp" QT_QPA_PLATFORM=offscreen \
    build-tsan/bin/computer_opponent_test --gtest_brief=1 \
    "--gtest_filter=Window/EngineBehaviour.*:ComputerOpponent.ChoosingTheBuiltInComputer*:ComputerOpponent.AnotherEngineChosen*"
# The sound thread, the tune's stream and the audio library's own threads, against a private
# PipeWire server.
TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/tests/tsan.supp" QT_QPA_PLATFORM=offscreen bash tests/e2e/with_pipewire_server.sh \
    build-tsan/bin/services_test \
    "--gtest_filter=ServerWaveOutput.SoundsInQuickSuccession*:RenderedTuneTest.PlaysToItsEnd*" \
    --gtest_brief=1

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
