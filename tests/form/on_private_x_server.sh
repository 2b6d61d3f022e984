#!/usr/bin/env bash
# Runs a test program on a private X server, for tests that need a real desktop's settings.
# Usage: on_private_x_server.sh <program> [arguments...]
set -euo pipefail
. "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb
"$@"
