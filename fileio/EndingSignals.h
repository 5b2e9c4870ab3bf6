#pragma once

namespace vorlentia {

// Makes each signal that ends a program by default and is no fault of the program's
// own (SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU,
// SIGXFSZ) remove the live temporary files, then end the program as it would have, so
// that its status names the signal. A signal the program was started with ignored stays
// ignored, as nohup and the shell's background jobs have it.
void RemoveTemporariesOnEndingSignals();

} // namespace vorlentia
