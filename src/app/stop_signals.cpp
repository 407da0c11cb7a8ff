/*
 * Records the first stop signal in a flag the frame loops poll, and lets a second one of the
 * three, the same or another, take its default action.
 */
#include "app/stop_signals.h"

#include <signal.h>

#include <csignal>

namespace engine {

namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

}  // namespace

volatile std::sig_atomic_t StopSignals::caught_ = 0;

void StopSignals::install() {
  struct sigaction action = {};
  action.sa_handler = &StopSignals::handle;
  sigemptyset(&action.sa_mask);
  for (const int signal : kStopSignals) sigaction(signal, &action, nullptr);
}

int StopSignals::caught() { return caught_; }

const char* StopSignals::name(int signal) {
  switch (signal) {
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "a signal";
  }
}

// Only async-signal-safe calls here: a flag the first time, then the default action.
void StopSignals::handle(int signal) {
  if (caught_ == 0) {
    caught_ = signal;
    return;
  }
  // The signal is blocked while its own handler runs, so the raised one is delivered, and ends the
  // process, once the handler returns.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace engine
