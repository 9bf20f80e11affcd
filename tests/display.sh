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
