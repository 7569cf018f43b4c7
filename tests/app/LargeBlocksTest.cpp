/*
 * Checks the effect of two allocator settings on the running process by measuring its resident
 * memory, page faults and address space around real allocations. The settings apply to the whole
 * process, so each test calls the one it needs before it allocates anything to be measured.
 */
#include "app/LargeBlocks.h"

#include "support/AddressSpace.h"

#include <QImage>

#include <barrier>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

namespace {

long ResidentBytes()
{
    // The first two fields are the total and the resident size, both in pages, hence the
    // multiplication by the page size.
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

long PageFaults()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// glibc on its own keeps such a block in the heap from the second one on.
TEST(LargeBlocks, AScreenPictureGoesBackToTheSystemEachTimeItIsFreed)
{
    GiveLargeBlocksBackToTheSystem();
    for (int round = 0; round < 3; ++round) {
        long withIt = 0;
        {
            QImage picture(1024, 768, QImage::Format_RGB32);
            // Writing every pixel makes the pages resident; untouched ones would not show up in
            // the measurement.
            picture.fill(Qt::red);
            withIt = ResidentBytes();
        }
        // The picture takes 1024 * 768 * 4 = 3145728 bytes. A tenth is allowed for other changes
        // in the process meanwhile.
        EXPECT_GT(withIt - ResidentBytes(), 1024 * 768 * 4 * 9 / 10) << "round " << round;
    }
}

// An answer picture at twice its size, decoded again at every chapter change.
TEST(LargeBlocks, ASmallerPictureReusesTheHeapsMemoryWithoutPageFaults)
{
    GiveLargeBlocksBackToTheSystem();
    long faults = 0;
    for (int round = 0; round < 4; ++round) {
        const long before = PageFaults();
        QImage picture(530, 590, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        // Each round overwrites the count, so only the last one is judged, after the heap has had
        // time to grow. The picture's 1250800 bytes span about 306 pages of 4 KiB, far above the
        // limit of 16.
        faults = PageFaults() - before;
    }
    EXPECT_LT(faults, 16);
}

// Each thread costs its stack, not another arena of 64 MiB besides.
TEST(LargeBlocks, ThreadsThatAllocateShareArenasSoTheAddressSpaceGrowsOnlyByTheirStacks)
{
    ShareArenasBetweenThreads();
    constexpr int Threads = 12;
    // The main thread takes part too, hence one more than the threads. Between the two barriers
    // all twelve are alive and hold a block while the measurement is taken.
    std::barrier allAllocated(Threads + 1);
    std::barrier measured(Threads + 1);
    std::vector<std::thread> threads;
    const long before = AddressSpaceInUse();
    for (int i = 0; i < Threads; ++i)
        threads.emplace_back([&] {
            // Volatile keeps the compiler from dropping an allocation whose block is not otherwise
            // used.
            void* volatile block = std::malloc(1024);
            allAllocated.arrive_and_wait();
            measured.arrive_and_wait();
            std::free(block);
        });
    allAllocated.arrive_and_wait();
    const long grown = AddressSpaceInUse() - before;
    measured.arrive_and_wait();
    for (std::thread& thread : threads)
        thread.join();
    constexpr long MiB = 1024 * 1024;
    // The limit is 12 * 9 + 64 = 172 MiB, whereas twelve separate arenas would reserve 768 MiB on
    // their own.
    EXPECT_LT(grown, Threads * 9 * MiB + 64 * MiB) << grown / MiB << " MiB";
}

} // namespace
