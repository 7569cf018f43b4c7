#pragma once

// Memory blocks of 2 MiB and more (a decoded screen picture, its scaled copy) are taken from the
// system and given back to it when freed. By default glibc raises that threshold past the first
// such block freed and keeps them in the heap from then on, where the holes they leave stay the
// program's. Smaller blocks (an answer picture, even at twice its size) stay in the heap, and up
// to as much again is kept free at its top, so a chapter change reuses its memory without page
// faults. Called first thing in main.
void GiveLargeBlocksBackToTheSystem();

// Every thread that allocates gets a malloc arena of its own by default, up to eight per core,
// and each holds 64 MiB of address space: with Qt's threads that is a gigabyte on a large
// computer, and `ulimit -v` would have to allow it. Two arenas serve all threads instead. Called
// first thing in main, before any thread starts.
void ShareArenasBetweenThreads();
