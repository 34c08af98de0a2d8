#!/usr/bin/env bash
# The real game under a dark desktop theme, as GNOME gives it (Qt's GTK platform theme with
# Adwaita-dark), looks as it does under the default theme: the players panel, the options panel
# the save dialog and a message box are the same pixel for pixel. Skipped (77) when the GTK platform theme is
# not installed.
#   dark_theme_test.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_session.sh"
source "$here/game_mouse.sh"
deadline=$((SECONDS + 60))

fail() {
    echo "FAILED: $*"
    [[ -f $work/app.log ]] && { echo "--- program output"; cat "$work/app.log"; }
    exit 1
}
step() { echo "-- $*"; ((SECONDS < deadline)) || fail "out of time at: $*"; }

qt_plugins=$(qtpaths6 --plugin-dir 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
if [[ ! -f $qt_plugins/platformthemes/libqgtk3.so || ! -d /usr/share/themes/Adwaita-dark ]]; then
    echo "dark_theme_test: skipped (qt6-gtk-platformtheme or gnome-themes-extra missing)"
    exit 77
fi

start_xvfb 640x480
mkdir -p "$XDG_CONFIG_HOME/Quorvane"
printf '[Config]\nSom=0\nMusica=0\n' >"$XDG_CONFIG_HOME/Quorvane/Quorvane.ini"

shot() { # file x y w h, in window coordinates
    import -window root -crop "$4x$5+$((winx + $2))+$((winy + $3))" +repage "$1"
}
rest_mouse() { xdotool mousemove $((winx + 300)) $((winy + 12)); sleep 0.3; }

window_at() { # WIDTHxHEIGHT: a window of that size is mapped; its place in found_x, found_y
    local line
    line=$(xwininfo -root -tree 2>/dev/null | grep -o " $1+[0-9]*+[0-9]*" | head -n1) || return 1
    [[ -n $line ]] || return 1
    found_x=$(cut -d+ -f2 <<<"$line")
    found_y=$(cut -d+ -f3 <<<"$line")
}

message_box_up() { # the window over the main window, in $message
    message=$(xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vx "$window" | head -n1)
    [[ -n $message ]]
}

# Starts the game with the environment given, takes the players panel, then the options panel,
# the save dialog and a message box, and ends the game. Files: $work/NAME-players.png,
# NAME-options.png, NAME-save.png, NAME-message.png.
take_panels() { # name [VARIABLE=VALUE...]
    local name=$1
    shift
    launch_game env "$@" "$program"
    rest_mouse
    shot "$work/$name-players.png" 48 96 321 217
    click 304 193 # Play
    click 544 73 # Options
    rest_mouse
    shot "$work/$name-options.png" 418 16 177 289
    click 574 303 # OK
    click 520 295 # Save game
    wait_for 10 "the save dialog" window_at 217x297
    sleep 0.3
    import -window root -crop "217x297+$found_x+$found_y" +repage "$work/$name-save.png"
    xdotool key Escape
    wait_for 10 "the save dialog to close" eval '! window_at 217x297'
    # A message box: the one about a pasted text that is no position.
    printf '%s' 'not a position' | xclip -selection clipboard
    xdotool windowfocus --sync "$window"
    sleep 0.2
    xdotool key ctrl+v
    wait_for 10 "the message box" message_box_up
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$message")"
    import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$work/$name-message.png"
    xdotool key Return
    if [[ $name == dark ]]; then
        # The desktop's theme was really in use: the GTK platform theme is loaded.
        grep -q libqgtk3 "/proc/$app/maps" || fail "the GTK platform theme was not loaded"
    fi
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=
}

step "the panels under the default theme"
take_panels light

step "the panels under Adwaita-dark"
take_panels dark QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark XDG_CURRENT_DESKTOP=GNOME

step "compare"
for part in players options save message; do
    differing=$(compare -metric AE "$work/light-$part.png" "$work/dark-$part.png" null: 2>&1 || true)
    echo "   $part: $differing differing pixels"
    if [[ $differing != 0 ]]; then
        cp "$work/light-$part.png" "${TMPDIR:-/tmp}/quorvane-theme-light-$part.png"
        cp "$work/dark-$part.png" "${TMPDIR:-/tmp}/quorvane-theme-dark-$part.png"
        fail "the $part differs under the dark theme (saved as ${TMPDIR:-/tmp}/quorvane-theme-*-$part.png)"
    fi
done
echo "dark_theme_test: passed"
