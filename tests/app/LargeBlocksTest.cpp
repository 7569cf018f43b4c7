#include "app/LargeBlocks.h"

#include <QImage>

#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

long ResidentBytes()
{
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
            picture.fill(Qt::red);
            withIt = ResidentBytes();
        }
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
        faults = PageFaults() - before;
    }
    EXPECT_LT(faults, 16);
}

} // namespace
