#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "texts/Texts.h"

// The quiz's constant tables: ten chapters, fifteen places of the board path.

struct TPathPoint {
    std::int32_t X;      // left edge of the figure on the game screen
    std::int32_t Y;      // top edge
    std::int32_t Facing; // 1 right, 2 left
};

enum TJourneyOutcome { joLost, joTimeOut, joWon };

inline constexpr int ChapterCount = 10;
inline constexpr int StartPlace = 6;
inline constexpr int PlaceCount = 15;

// The countdown: a new clock face every period up to the last, and the time-out one short last
// step after it, 12 × 15 s + 2 s = 182 s after the start.
inline constexpr int CountdownPeriodMs = 15000;
inline constexpr int LastFace = 12;
inline constexpr int LastStepMs = 2000;
inline constexpr int TimeOutMs = LastFace * CountdownPeriodMs + LastStepMs;

inline constexpr std::array<std::int32_t, ChapterCount> CorrectAnswers = {1, 2, 1, 3, 2, 2, 1, 3, 3, 2};

// Chapter n's caption is entry n - 1, from the table of texts.
inline const std::array<std::string, ChapterCount> ChapterTitles = [] {
    std::array<std::string, ChapterCount> titles;
    for (int i = 0; i < ChapterCount; ++i)
        titles[i] = Text("chapter." + std::to_string(i + 1));
    return titles;
}();

// Row p - 1 is place p. The forward table is used after a forward move and for the start,
// the backward table after a backward move.
inline constexpr std::array<TPathPoint, PlaceCount> ForwardPath = {{
    {152, 40, 1}, {176, 8, 1},  {240, 0, 1},   {304, 8, 1},   {368, 40, 1},
    {448, 96, 1}, {550, 78, 1}, {598, 46, 1},  {640, 6, 1},   {700, 0, 1},
    {766, 0, 1},  {779, 48, 2}, {742, 112, 2}, {680, 134, 2}, {616, 150, 2},
}};

inline constexpr std::array<TPathPoint, PlaceCount> BackwardPath = {{
    {136, 40, 2},  {160, 0, 2},  {232, 0, 2},   {296, 8, 2},   {352, 40, 2},
    {440, 104, 2}, {544, 96, 2}, {600, 64, 2},  {632, 16, 2},  {696, 0, 2},
    {768, 0, 2},   {800, 64, 1}, {760, 128, 1}, {696, 152, 1}, {616, 184, 1},
}};
