#pragma once

// The exit status of a command once what it printed is out: a full disk or a
// closed pipe on standard output is a failure, said on standard error.
int StatusWithOutputFlushed(int status);

// Ends the process with `status` (as StatusWithOutputFlushed gives it) without
// tearing down its objects, for a command whose files are all written and that
// holds no store or lock: the kernel takes back a process's memory faster than
// its destructors give it back. With AddressSanitizer it returns, and the
// caller tears down as usual, so that the leak check at exit sees every object.
void EndWithoutTeardown(int status);
