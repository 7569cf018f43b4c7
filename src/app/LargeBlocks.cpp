/*
 * Tunes glibc's malloc through mallopt; setting a threshold also switches off its automatic
 * adjustment.
 */
#include "app/LargeBlocks.h"

#include <malloc.h>

void GiveLargeBlocksBackToTheSystem()
{
    constexpr int Large = 2 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, Large);
    mallopt(M_TRIM_THRESHOLD, Large);
}

void ShareArenasBetweenThreads()
{
    mallopt(M_ARENA_MAX, 2);
}
