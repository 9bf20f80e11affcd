# Sourced by the tests that open the real window. start_display WxH starts a virtual display of that size and exports
# DISPLAY once it answers a client; the server's process is then `display_server`. The server picks a free number
# itself: a number chosen first and taken after, as by looking for a free one, can be taken twice by tests started side
# by side, which then see each other's windows. Nor does the server start afresh whenever its last client leaves, as
# it would between two short-lived clients, where a third connecting in that moment is turned away.
start_display() {
    local number
    number=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$number" 2>/dev/null &
    display_server=$!
    for _ in $(seq 600); do
        [[ -s $number ]] && break
        kill -0 $display_server 2>/dev/null || break
        sleep 0.1
    done
    if [[ ! -s $number ]]; then
        rm -f "$number"
        echo "display: the server did not start" >&2
        return 1
    fi
    export DISPLAY=:$(<"$number")
    rm -f "$number"
    for _ in $(seq 100); do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "display: $DISPLAY answers no client" >&2
    return 1
}

# The window of the game process $1 once it shows, and its size once two looks half a second apart agree: sets
# `window` and `size` (WxH), and the window's geometry as xdotool tells it, or returns 1 when no window opens within
# a minute.
find_game_window() {
    window=$(timeout 60 xdotool search --sync --all --pid "$1" --name '^Mirefold$') || return 1
    size=
    for _ in $(seq 20); do
        eval "$(xdotool getwindowgeometry --shell "$window")"
        [[ $size == "${WIDTH}x$HEIGHT" ]] && break
        size=${WIDTH}x$HEIGHT
        sleep 0.5
    done
}
