#pragma once

// The names the desktop knows the game by, set before the QApplication exists: the desktop
// entry's name cz.lagunov.Lagunov as the X window's class and the Wayland application id, so
// docks link the window to its launcher; "Lagunov" wherever a person reads or hears the name,
// screen readers included.
void SetApplicationIdentity();

inline constexpr const char* AppId = "cz.lagunov.Lagunov";
