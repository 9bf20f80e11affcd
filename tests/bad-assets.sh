#!/usr/bin/env bash
# Starts the real game, and the driver, on damaged copies of the built assets. Each must end at once with one message
# that names the cause and a failing status: no crash, no hang, no flood of errors. Run it under a display:
#   tests/on-display.sh 1280x720 tests/bad-assets.sh build/release
set -euo pipefail
build=$(realpath "$1")
export XDG_DATA_HOME ALSOFT_DRIVERS=null
# A checked build's leak report still counts as something said, but not the list of suppressions that it used.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0
work=$(mktemp -d)
XDG_DATA_HOME=$work/data
trap 'rm -rf "$work"' EXIT
failed=0

# A game installed beside a copy of the assets whose files are links to the built ones, so that a case may replace one.
install() {
    rm -rf "$work/game"
    mkdir -p "$work/game/bin" "$work/game/share"
    ln "$build/bin/mirefold" "$work/game/bin/" 2>/dev/null || cp "$build/bin/mirefold" "$work/game/bin/"
    cp -rs "$build/share/mirefold" "$work/game/share/"
    assets=$work/game/share/mirefold
}

# replace FILE: turns a link into a copy that the case may change.
replace() { cp --remove-destination "$(readlink "$assets/$1")" "$assets/$1"; }

# expect STATUS PATTERN LOG: the program failed by itself, and said nothing but one line that PATTERN, a glob, matches.
expect() {
    local status=$1 message=$2 log=$3 said
    said=$(grep -v '^warning: ' "$log" || true)
    if ((status == 0 || status >= 124)); then
        echo "bad assets, $case: ended with status $status" >&2
    elif [[ $said != *$message* || $(wc -l <<<"$said") -ne 1 ]]; then
        echo "bad assets, $case: expected one line like '$message'" >&2
    else
        return 0
    fi
    cat "$log" >&2
    failed=1
}

# check CASE PATTERN: runs the game, and the driver up to a picture of the menu, on the assets as the case left them.
check() {
    case=$1
    local status=0
    timeout 60 "$work/game/bin/mirefold" 2>"$work/log" || status=$?
    expect $status "Mirefold: $2" "$work/log"
    status=0
    printf 'idle\nshot %s\n' "$work/menu.png" |
        timeout 60 "$build/bin/mirefold-drive" script - --assets "$assets" >/dev/null 2>"$work/log" || status=$?
    expect $status "mirefold-drive: *$2" "$work/log"
}

install
rm -r "$assets/Image"
check "no pictures" "There is no picture \"Image/*\" in $assets"

install
replace Image/Screens/Title.png
truncate -s 2000 "$assets/Image/Screens/Title.png"
check "a picture cut short" "$assets/Image/Screens/Title.png: the picture is damaged: the file is cut short"

install
replace Image/UI/Button.png
printf 'GIF89a' | dd of="$assets/Image/UI/Button.png" conv=notrunc status=none
check "a picture of another kind" "$assets/Image/UI/Button.png: not a PNG or JPEG picture"

install
replace Shader/Glitch.frag
printf 'vec4 Shade(vec2 uv) { return nothing; }\n' >"$assets/Shader/Glitch.frag"
check "a damaged shader" "$assets/Shader/Glitch.frag: the shader does not compile: *"

install
rm "$assets/Shader/InkCover.frag"
check "a missing shader" "There is no shader \"Shader/InkCover\" in $assets"

install
rm -r "$assets/Font"
check "no font" "The font Font/Main is missing or damaged in $assets"

install
replace CardConfig/Advance.json
printf '{"cardUsageConfig": 3' >"$assets/CardConfig/Advance.json"
check "a broken definition" "CardConfig/Advance.json:"

install
rm -r "${assets:?}"/*
check "an empty asset folder" "The asset folder $assets holds no definitions"

install
rm -r "$assets"
check "no asset folder" "Cannot read the asset folder $assets"

exit $failed
