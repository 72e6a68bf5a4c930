# Polls a command every 50 ms until it succeeds, for up to POLL_SECONDS
# seconds (10 unless set).
poll() {
  for _ in $(seq $((${POLL_SECONDS:-10} * 20))); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}
