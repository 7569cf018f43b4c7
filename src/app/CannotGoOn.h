#pragma once

// Where the program cannot go on (a thread or a pipe that Qt or GLib needs cannot be made, as
// under a low `ulimit -n` or `ulimit -v`, or an exception that nothing catches), it ends with
// status 1 and one line on stderr that says why, never by a signal or a hang. Installed first
// thing in main; the program's own threads do without, where they can (PictureDecoders).
void EndWithOneLineWhenNothingCanGoOn();

// Below 16 open files (`ulimit -n`) or 128 MiB of address space (`ulimit -v`) Qt cannot show the
// window at all, and with too few files it would hang; it ends the program at once, with status
// 1 and one line. Called before the display is opened.
void EndWhenLimitsLeaveTooLittleForTheDisplay();
