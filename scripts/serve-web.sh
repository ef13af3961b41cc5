#!/usr/bin/env bash
# Builds the browser program into build/web and serves that folder on
# 127.0.0.1, printing the address to open; Ctrl+C stops the server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web --target gravliths
port=${PORT:-8000}
echo "Gravliths in the browser: http://127.0.0.1:$port/"
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
