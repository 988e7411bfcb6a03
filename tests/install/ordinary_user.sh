# Sourced by the install tests: ordinary_user.sh HOME makes HOME an ordinary user's home and
# defines asUser COMMAND..., which runs COMMAND there as that user, with a cleared environment.
# Root writes anywhere, so as root the user is nobody. A sanitizer build's options go along; its
# suppressions are copied where that user can read them.
userHome=$1
mkdir -p "$userHome/run" && chmod 700 "$userHome/run"
userLsan=${LSAN_OPTIONS:-}
if [[ $userLsan =~ suppressions=([^:]*) ]]; then
  cp "${BASH_REMATCH[1]}" "$userHome/lsan.supp" && chmod 644 "$userHome/lsan.supp"
  userLsan=${userLsan/${BASH_REMATCH[1]}/$userHome/lsan.supp}
fi
[ "$(id -u)" -eq 0 ] && chown -R 65534:65534 "$userHome"
asUser() {
  local drop=()
  [ "$(id -u)" -eq 0 ] && drop=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  env -i PATH="$PATH" HOME="$userHome" XDG_RUNTIME_DIR="$userHome/run" QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" LSAN_OPTIONS="$userLsan" \
    "${drop[@]}" "$@"
}
