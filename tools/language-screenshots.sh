#!/usr/bin/env bash
# The players panel as the game first shows it, in each language it speaks: the original texts
# (LANG=C) and every shipped translation, each under a private Xvfb display. Writes
# OUTDIR/players-panel-<language>.png (players-panel-C.png for the original texts).
#   tools/language-screenshots.sh [PROGRAM] [OUTDIR]     (defaults: build/bin/quorvane, docs/)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/bin/quorvane}
out=${2:-$here/docs}
mkdir -p "$out"
source "$here/tests/e2e/xvfb_session.sh"
start_xvfb 640x480
export DBUS_SESSION_BUS_ADDRESS=disabled:
mkdir -p "$XDG_CONFIG_HOME/Quorvane"
# Sound and music off, the rest as a first start has it.
printf '[Config]\nSom=0\nMusica=0\n' >"$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"

winx=4 winy=2
for language in C pt_BR de_DE fr_FR es_ES; do
    name=${language%_DE}
    name=${name%_FR}
    name=${name%_ES}
    locale=$language
    [[ $language != C ]] && locale=$language.UTF-8
    LANG=$locale LANGUAGE= LC_ALL= "$program" >/dev/null 2>&1 &
    app=$!
    for _ in $(seq 1 100); do
        xdotool search --onlyvisible --class Quorvane >/dev/null 2>&1 && break
        sleep 0.1
    done
    # The splash gone, the panel drawn, the pointer out of the way.
    sleep 1.5
    xdotool mousemove 630 470
    sleep 0.3
    import -window root -crop "633x457+$winx+$winy" +repage -strip \
        -define png:exclude-chunks=date,time "$out/players-panel-$name.png"
    kill "$app"
    wait "$app" 2>/dev/null || true
done
