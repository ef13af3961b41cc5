# The one way the project's shell scripts give up: sourced, then fail
# MESSAGE... says "FAIL: MESSAGE" on stderr and ends the script with status
# 1. A script that speaks to users rather than to a test run sets FAIL_AS to
# the word its messages begin with (its own name) before it fails.
fail() {
  echo "${FAIL_AS:-FAIL}: $*" >&2
  exit 1
}
