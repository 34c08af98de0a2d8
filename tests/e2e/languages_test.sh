#!/usr/bin/env bash
# The real game in the desktop's language: under LANG=<locale>.UTF-8 for C, en_US, pt_BR, de_DE,
# fr_FR and es_ES, under a private Xvfb, a private D-Bus session and the accessibility bus, the
# players panel's buttons, captions and group titles read as that language's translation file
# has them (a text not translated yet, and every text under C and English, as its source), the
# help window opened with the Help button shows the language's help document (chess_<lang>.hlp where there is
# one, else the original) under that document's title, and `quorvane --help` prints the
# translated usage line and texts.
#   languages_test.sh PROGRAM TRANSLATIONS_FOLDER
set -euo pipefail
program=$1
translations=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/accessibility_session.sh" languages_test 150 "$@"

fail() {
    echo "FAILED: $*"
    [[ -f $work/app.log ]] && { echo "--- program output"; cat "$work/app.log"; }
    exit 1
}

# Nothing but LANG chooses the language.
unset LC_ALL LC_MESSAGES LANGUAGE

# The texts a locale's player is to see, one "context<TAB>source<TAB>shown" line each: the
# translation where the language's file has it finished, the source otherwise (and under C and
# English, where no file is loaded). The file is the one the program picks: quorvane_pt_BR.ts,
# else quorvane_pt.ts.
expected_texts() {
    /usr/bin/python3 - "$translations" "$1" <<'PY'
import os, sys, xml.etree.ElementTree as ET
folder, locale = sys.argv[1], sys.argv[2]
language = locale.split("_")[0]
path = None
if language not in ("C", "en"):
    for name in (locale, language):
        candidate = os.path.join(folder, "quorvane_%s.ts" % name)
        if os.path.exists(candidate):
            path = candidate
            break
if path is None:
    sys.exit(0)  # no translation: every text is its source, asked for one by one below
for context in ET.parse(path).getroot().iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        shown = source
        if translation is not None and translation.get("type") not in ("unfinished", "vanished", "obsolete"):
            forms = translation.findall("numerusform")
            text = forms[0].text if forms else translation.text
            if text:
                shown = text
        print("%s\t%s\t%s" % (name, source.replace("\n", "\\n"), shown.replace("\n", "\\n")))
PY
}
# shown CONTEXT SOURCE: what the locale's player sees for that text.
shown() {
    local line
    line=$(awk -F'\t' -v c="$1" -v s="$2" '$1 == c && $2 == s { print $3; exit }' "$work/texts")
    printf '%s' "${line:-$2}"
}

# The help document the program opens for the locale, beside the program like the original.
help_document() {
    local folder language=${1%%_*}
    folder=$(dirname "$program")
    for name in "chess_$1.hlp" "chess_$language.hlp"; do
        [[ $language != C && $language != en && -f $folder/$name ]] && { echo "$folder/$name"; return; }
    done
    echo "$folder/chess.hlp"
}

# read_tree: waits for the program on the bus and prints "role<TAB>name" for every node of its
# tree (the board's cells left out).
read_tree() {
    timeout 30 /usr/bin/python3 - "$app" <<'PY'
import sys, time, pyatspi
pid = int(sys.argv[1])
def walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    if node.getRoleName() == "table":
        return
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)
app = None
for _ in range(150):
    desktop = pyatspi.Registry.getDesktop(0)
    app = next((a for a in desktop if a is not None and a.get_process_id() == pid), None)
    if app is not None and app.childCount > 0:
        break
    time.sleep(0.1)
if app is None:
    print("no application")
    sys.exit(1)
for node in walk(app):
    print("%s\t%s" % (node.getRoleName(), node.name))
PY
}

# read_help TITLE: waits for the help window of that title and prints its text, its blanks and
# line breaks made single spaces.
read_help() {
    timeout 30 /usr/bin/python3 - "$app" "$1" <<'PY'
import re, sys, time, pyatspi
pid, title = int(sys.argv[1]), sys.argv[2]
def walk(node, depth=0):
    if node is None or depth > 30:
        return
    yield node
    if node.getRoleName() == "table":
        return
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)
for _ in range(100):
    desktop = pyatspi.Registry.getDesktop(0)
    app = next((a for a in desktop if a is not None and a.get_process_id() == pid), None)
    frames = [f for f in (app or []) if f is not None and f.name == title]
    if frames:
        break
    time.sleep(0.1)
else:
    names = [f.name for f in (app or []) if f is not None]
    print("no help window named %r among %r" % (title, names))
    sys.exit(1)
for node in walk(frames[0]):
    try:
        text = node.queryText()
    except NotImplementedError:
        continue
    words = re.sub(r"\s+", " ", text.getText(0, -1).replace("\u00a0", " ")).strip()
    if len(words) > 200:
        print(words)
        break
PY
}

# The document's title and its first paragraph's words, as a browser shows them.
document_title_and_start() {
    /usr/bin/python3 - "$1" <<'PY'
import html, re, sys
text = open(sys.argv[1], encoding="utf-8").read()
def plain(fragment):
    fragment = re.sub(r"<[^>]+>", "", fragment)
    return re.sub(r"\s+", " ", html.unescape(fragment).replace("\u00a0", " ")).strip()
print(plain(re.search(r"<title>(.*?)</title>", text, re.S).group(1)))
print(plain(re.search(r"<p>(.*?)</p>", text, re.S).group(1)))
PY
}

check_locale() {
    local locale=$1
    expected_texts "$locale" >"$work/texts"
    echo "--- $locale: $(wc -l <"$work/texts") texts in its translation file"

    # --help, before the window: the usage line first, then every text of the command line's own.
    LANG=$locale.UTF-8 "$program" --help >"$work/help.txt" 2>&1 || fail "$locale: --help failed"
    [[ $(head -n1 "$work/help.txt") == "$(shown CommandLine 'Usage: quorvane [options] [FILE]')" ]] \
        || fail "$locale: the usage line is \"$(head -n1 "$work/help.txt")\", not \"$(shown CommandLine 'Usage: quorvane [options] [FILE]')\""
    # The option list wraps its descriptions at the terminal's width: compared with the blanks and
    # line breaks of the output as single blanks.
    local source text flat
    flat=$(tr -s ' \n' '  ' <"$work/help.txt")
    for source in 'Show this help.' 'Show the version of the game.' \
        'A game (.pgn) or a position (.fen) to open at start.' \
        'The settings and the saved games live in ~/.config/Quorvane/.'; do
        text=$(shown CommandLine "$source")
        [[ $flat == *"$text"* ]] || fail "$locale: --help does not say \"$text\""
    done

    LANG=$locale.UTF-8 "$program" >"$work/app.log" 2>&1 &
    app=$!
    read_tree >"$work/tree.txt" || fail "$locale: the program is not on the accessibility bus: $(cat "$work/tree.txt")"
    # The players panel: its buttons (their mnemonics are not part of the name), its captions and
    # the titles of its groups.
    local role
    while IFS='|' read -r role source; do
        text=$(shown TForm1 "$source")
        text=${text//&&/$'\x01'}
        text=${text//&/}
        text=${text//$'\x01'/&}
        # A title's blanks at its end are not read.
        text=${text%"${text##*[! ]}"}
        awk -F'\t' -v r="$role" -v n="$text" \
            '(r == "*" || $1 == r) { sub(/ +$/, "", $2); if ($2 == n) found = 1 } END { exit !found }' \
            "$work/tree.txt" \
            || fail "$locale: no $role \"$text\" (for \"$source\") in the window: $(cut -f2 "$work/tree.txt" | sort -u | tr '\n' '|')"
    done <<'TEXTS'
push button|&Play
push button|&Cancel
push button|&Exit
label|Black
label|White
*|Players
*|Difficulty: 
*|Skin:
TEXTS

    # The Help button opens the help (F1 waits while the players panel is up): the language's
    # document under its own title.
    local document title start
    document=$(help_document "$locale")
    { read -r title; read -r start; } < <(document_title_and_start "$document")
    click 544 17
    read_help "$title" >"$work/helptext.txt" || fail "$locale: $(cat "$work/helptext.txt")"
    grep -qF -- "$start" "$work/helptext.txt" \
        || fail "$locale: the help window does not show $(basename "$document") (\"$start\"): $(cut -c1-200 "$work/helptext.txt")"
    echo "$locale: ok ($(basename "$document"), \"$title\")"

    kill "$app"
    wait "$app" 2>/dev/null || true
    app=
}

for locale in C en_US pt_BR de_DE fr_FR es_ES; do
    check_locale "$locale"
done
echo "languages: ok"
