#!/usr/bin/env bash
# Fails when a source includes a project header from a layer above its own, and when the window
# (app) includes a service's back end instead of its interface.
# Layers, lowest first: chess <- engine <- board <- savedgames <- app <- startup, with profile and
# frame beside (each uses nothing of the others; savedgames and app may use both); opponents above
# chess beside engine; services (the interfaces, with one folder per back end) use profile only,
# and app and startup use them.
set -u
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || exit 2

declare -A allowed=(
    [chess]="chess"
    [engine]="chess engine"
    [opponents]="chess opponents"
    [board]="chess engine board"
    [profile]="profile"
    [frame]="frame"
    [savedgames]="chess engine board profile frame savedgames"
    [services]="profile services"
    [app]="chess engine opponents board profile frame savedgames services app"
    [startup]="chess engine opponents board profile frame savedgames services app startup"
)

status=0
for layer in "${!allowed[@]}"; do
    [ -d "$layer" ] || continue
    while IFS= read -r hit; do
        file=${hit%%:*}
        rest=${hit#*:}
        line=${rest%%:*}
        header=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' <<<"${rest#*:}")
        [ -n "$header" ] || continue
        case "$header" in
            */*) target=${header%%/*} ;;
            *) target=$layer ;; # a header beside the source
        esac
        # Anything that is not one of the project's layer folders (a generated header, say) is
        # not a layer question.
        [ -n "${allowed[$target]+set}" ] || continue
        if [[ " ${allowed[$layer]} " != *" $target "* ]]; then
            echo "$file:$line: the $layer layer includes \"$header\" from the $target layer above it"
            status=1
        elif [ "$layer" = app ] && [[ "$header" == services/*/* ]]; then
            echo "$file:$line: the window includes the back end \"$header\": it sees services/ interfaces only"
            status=1
        fi
    done < <(grep -rn --include='*.h' --include='*.cpp' -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$layer")
done
[ $status -eq 0 ] && echo "layers: every include points down"
exit $status
