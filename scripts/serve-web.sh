#!/usr/bin/env bash
# Builds the browser program, installs its site into build/web-site (the
# site's files and nothing of the build) and serves that folder, printing the
# address to open; Ctrl+C stops the server. HOST=0.0.0.0 (or one of this
# machine's addresses) serves it to the local network; PORT picks the port.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
cmake --preset web >/dev/null
cmake --build --preset web --target gravliths
site=build/web-site
rm -rf "$site"
cmake --install build/web --prefix "$site" >/dev/null
host=${HOST:-127.0.0.1}
port=${PORT:-8000}
shown=$host
if [[ $host == 0.0.0.0 ]]; then
  # The address others on the network reach this machine by.
  shown=$(ip -4 route get 192.0.2.1 2>/dev/null | sed -n 's/.* src \([0-9.]*\).*/\1/p' || true)
  [[ -n $shown ]] || shown=$(hostname -I 2>/dev/null | cut -d' ' -f1 || true)
  [[ -n $shown ]] || shown=$host
fi
if [[ $shown == *:* ]]; then shown="[$shown]"; fi  # an IPv6 address
echo "Gravliths in the browser: http://$shown:$port/"
if [[ $host != 127.* && $host != localhost ]]; then
  echo "Warning: anyone who can reach this machine on the network can open the game while this runs."
fi
exec /usr/bin/python3 -m http.server "$port" --bind "$host" --directory "$site"
