#pragma once

// How the command line asks the game to start. The defaults are the plain start a desktop
// launcher gives.
struct StartOptions {
    // The window fills the screen from the first showing.
    bool fullScreen = false;
    // Music and sounds start switched off, their menu marks unchecked.
    bool mute = false;
    // The read-aloud switch starts on: the game reads its texts aloud.
    bool readAloud = false;
};
