# Sourced by the scripts that run Windows programs under Wine.
# /usr/bin/wine asks for a 32-bit Wine at every call; the programs here are 64-bit only.
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
export WINEDEBUG=-all
# Wine has no use for the .NET and HTML engines it offers to download while making a prefix. A
# caller's own overrides are kept.
export WINEDLLOVERRIDES="mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"

# wine_settings: the registry settings of a new prefix, as regedit reads them.
wine_settings() {
  local key='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes'
  printf 'Windows Registry Editor Version 5.00\r\n\r\n'
  printf '[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"DragFullWindows"="1"\r\n\r\n'
  printf '[%s]\r\n' "$key"
  printf '"ＭＳ Ｐゴシック"="IPAPGothic"\r\n"ＭＳ ゴシック"="IPAGothic"\r\n'
  printf '"ＭＳ Ｐ明朝"="IPAPMincho"\r\n"ＭＳ 明朝"="IPAMincho"\r\n'
  printf '"MS PGothic"="IPAPGothic"\r\n"MS Gothic"="IPAGothic"\r\n'
  printf '"MS PMincho"="IPAPMincho"\r\n"MS Mincho"="IPAMincho"\r\n\r\n'
}

# ensure_wine_prefix <prefix>: makes the prefix unless it exists. Programs started at once by a
# parallel test run wait for the one that makes it.
ensure_wine_prefix() {
  local prefix=$1
  [ -f "$prefix/system.reg" ] && return 0
  mkdir -p "$(dirname "$prefix")"
  (
    flock 9
    [ -f "$prefix/system.reg" ] && exit 0
    local staging=$prefix.new log=$prefix.log
    rm -rf "$staging"
    {
      WINEPREFIX=$staging "$WINE" wineboot -i &&
        wine_settings | iconv -f UTF-8 -t UTF-16 >"$staging/settings.reg" &&
        WINEPREFIX=$staging "$WINE" regedit /S "Z:${staging//\//\\}\\settings.reg" &&
        WINEPREFIX=$staging "$WINESERVER" -w
    } >"$log" 2>&1 || { cat "$log" >&2; echo "wine: could not make the prefix $prefix" >&2; exit 1; }
    rm -f "$staging/settings.reg" "$log"
    mv "$staging" "$prefix"
  ) 9>"$prefix.lock"
}

# use_own_wine_prefix <the build tree's prefix>: a clean copy of it for a test of its own, made
# in a second, as $WINEPREFIX, with one Wine server kept running for all the test's programs, as
# one Windows session runs every program: a program started as the last one ends then neither
# waits for the server to end nor starts a new one. Both go at exit (at_exit, from xvfb.sh), the
# copy after Wine's helper processes have ended.
use_own_wine_prefix() {
  local folder
  ensure_wine_prefix "$1"
  folder=$(mktemp -d)
  WINEPREFIX=$folder/wine-prefix
  export WINEPREFIX
  at_exit '"$WINESERVER" -k 2>/dev/null || true; rm -rf "'"$folder"'"'
  cp -a "$1" "$WINEPREFIX"
  "$WINESERVER" -p </dev/null >/dev/null 2>&1
}

# wine_setting <key> <name> <value> [type]: sets a value (a string unless type says otherwise,
# REG_DWORD say) in the registry of $WINEPREFIX.
wine_setting() {
  "$WINE" reg add "$1" /v "$2" /t "${4:-REG_SZ}" /d "$3" /f >/dev/null 2>&1
}

# run_wine <program> [argument...]: runs it in $WINEPREFIX with its output and status passed
# on. Wine's helper processes inherit the program's output and outlive it by seconds, so the
# output goes to files, which nobody waits on, rather than to whoever reads this script's.
run_wine() {
  local out err status=0
  out=$(mktemp)
  err=$(mktemp)
  "$WINE" "$@" >"$out" 2>"$err" || status=$?
  cat "$out"
  cat "$err" >&2
  rm -f "$out" "$err"
  return "$status"
}
