# Sourced by the scripts that run Windows programs under Wine, with WINEPREFIX exported:
#   wineserver_start   one persistent wineserver for the prefix, shared by every program that
#                      follows with the same TMPDIR (set it for the call when theirs differs)
#   wineserver_stop    ends the prefix's wineserver (for TMPDIR as it is) and waits until it is
#                      gone, having written the prefix's registry back
#
# Why a persistent one: a server that a program starts because it finds none (Debian's
# wineserver wrapper passes -p0) closes its socket the moment no program is left, and a program
# whose connection is pending just then fails at once with "wine client error:0: recvmsg:
# Connection reset by peer"; the next ones start a server and Wine's services again (2 to 4 s).
# `wineserver -p` starts only while no other server holds the prefix, and otherwise exits with
# status 2: a new prefix's wineboot leaves one shutting its services down for seconds, and an
# interrupted run may leave one behind, so wineserver_start ends whichever there is first.
# Debian's Wine keeps the server's socket under $TMPDIR: a program run with another TMPDIR does
# not find this server and starts one of its own.
wineserver_start() {
  wineserver_stop
  if ! setsid -w /usr/lib/wine/wineserver -p </dev/null >/dev/null 2>&1; then
    echo "$(basename "$0"): could not start a wineserver for $WINEPREFIX" >&2
    return 1
  fi
}

wineserver_stop() {
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  /usr/lib/wine/wineserver -w
}
