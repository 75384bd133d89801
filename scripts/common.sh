# Shared by the scripts in this folder: where things are, and the package check.
# shellcheck shell=bash
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${VELMORA_JOBS:-$(nproc)}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths under the checkout are hashed relative to it, so every clone shares the cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}"

step() { printf '\033[1;35m==>\033[0m %s\n' "$*"; }

# Installs whatever in scripts/packages.txt is missing; sudo only when not root.
ensure_packages() {
  local wanted missing=()
  mapfile -t wanted < <(grep -v '^\s*#' "$ROOT/scripts/packages.txt" | grep -v '^\s*$')
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]} == 0)) && return 0
  step "installing ${#missing[@]} packages: ${missing[*]}"
  local sudo=()
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_resources() {
  step "building resources"
  python3 "$ROOT/tools/resbuild/build.py" --src "$ROOT/resources" --out "$ROOT/build/resources" -j "$JOBS"
}

# build_preset NAME [TARGET...]: configure (so that a new library folder is seen), then build
# everything, or only the targets named.
build_preset() {
  local preset="$1" targets=()
  shift
  (($# > 0)) && targets=(--target "$@")
  step "building ($preset${*:+: $*})"
  (cd "$ROOT" && cmake --preset "$preset" >/dev/null)
  cmake --build "$ROOT/build/$preset" -j "$JOBS" "${targets[@]}"
}
