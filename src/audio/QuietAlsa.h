#pragma once

// ALSA prints its own complaints (about a card that is not there, a server that does not
// answer) while SDL tries its driver. Once the first try has said so, later tries say nothing
// new: this keeps ALSA's messages back from then on. Does nothing where ALSA is not loaded.
void QuietAlsa();
