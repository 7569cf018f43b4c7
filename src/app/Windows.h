#pragma once

class TStartGameForm;
class TGameForm;
class TEndGameForm;
class TEncyMenuForm;
class TEncyDetailForm;

// The global instances of the journey's and the encyclopedia's screens, set by Program before
// each one's creation handler runs. Only the program's own units use them: a screen reaches the
// others through its shell.
extern TStartGameForm* StartGameForm;
extern TGameForm* GameForm;
extern TEndGameForm* EndGameForm;
extern TEncyMenuForm* EncyMenuForm;
extern TEncyDetailForm* EncyDetailForm;
