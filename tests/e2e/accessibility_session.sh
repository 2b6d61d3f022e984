# Sourced by the tests that read a program through the desktop's accessibility bus.
# enter_accessibility_session "$0" "$@" runs the calling script again inside a D-Bus session of
# its own, which starts the accessibility bus on demand, and there starts a private X server with
# a runtime folder of its own and makes Qt offer its accessibility tree to the bus.
enter_accessibility_session() {
  if [ -z "${MOVEFORM_IN_DBUS_SESSION:-}" ]; then
    # Settings in memory, for the bus and everything the session starts: each run begins with
    # the desktop's defaults (accessibility off), and none is written to the user's own.
    export GSETTINGS_BACKEND=memory
    MOVEFORM_IN_DBUS_SESSION=1 exec dbus-run-session -- "$@" \
      2> >(grep -v 'Failed to set fd limit\|Activating service\|Successfully activated' >&2)
  fi
  . "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"
  start_xvfb 1024x768x24
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  # The accessibility bus keeps its socket in the runtime folder: it gets this test's own, so
  # that tests running side by side share none, and the test's home, as all the bus starts.
  dbus-update-activation-environment XDG_RUNTIME_DIR HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME
}
