# A failed test keeps what it saw, to be read afterwards: sourced, then
# keep_failed FOLDER [LEFT_OUT...] copies the test's scratch FOLDER (its
# screenshots, the sound it captured, the game's output), but for the
# entries LEFT_OUT (a Wine prefix), with the list of processes running at
# the end, into a new folder under GRAVLITHS_FAILED_TESTS (the build
# folder's failed-tests, which CTest hands over; failed-tests here when run
# by hand), and prints its path. Called last, so that the path is the last
# line the test prints.
keep_failed() {
  local from=$1 kept entry left_out=()
  shift
  kept=${GRAVLITHS_FAILED_TESTS:-$PWD/failed-tests}/$(basename "$0" .sh)-$(date -u +%Y%m%d-%H%M%S)-$$
  mkdir -p "$kept" || return
  for entry in "$@"; do left_out+=(--exclude="./$entry"); done
  tar -C "$from" "${left_out[@]}" -cf - . | tar -C "$kept" -xf - || echo "could not copy all of $from" >&2
  ps -eo pid,ppid,stat,etime,time,args --forest >"$kept/processes.txt"
  echo "the failed test's files are kept in $kept" >&2
}
