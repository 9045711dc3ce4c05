#!/usr/bin/env bash
# Our layer against the real platform's implementation in Wine: script/conformance draws the
# conformance picture on both and compares them region by region.
# Usage: conformance_test.sh SOURCE_DIR LINUX_BUILD_DIR. Exit status 77: Wine or mingw-w64 is
# not installed.
set -u
exec "$1/script/conformance" "$2"
