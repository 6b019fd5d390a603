// Another program started by the launcher: what it is handed, and how long it is waited for.
#include <poll.h>
#include <unistd.h>

#include "ChildProcess.h"

namespace {

// A library of this program reads a pipe to its end, which comes only when every copy of the writing end is closed.
TEST(ChildProcess, HoldsNoDescriptorOfThisProgramButItsOwnThree) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    {
        desktop::ChildProcess cat({"/bin/cat"});
        close(pipeEnds[1]);
        pollfd end{.fd = pipeEnds[0], .events = POLLIN};
        constexpr int kPatienceMs = 2000;
        ASSERT_EQ(poll(&end, 1, kPatienceMs), 1) << "the child holds the pipe open";
        char byte;
        EXPECT_EQ(read(pipeEnds[0], &byte, 1), 0);

        cat.writeLine("still there");
        EXPECT_EQ(cat.readLine(), "still there");
    }
    close(pipeEnds[0]);
}

TEST(ChildProcess, AnAnswerThatDoesNotComeInTimeIsNone) {
    desktop::ChildProcess cat({"/bin/cat"});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(cat.readLine(start + std::chrono::milliseconds(200)), std::nullopt);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    cat.writeLine("late");
    EXPECT_EQ(cat.readLine(std::chrono::steady_clock::now() + std::chrono::seconds(10)), "late");
}

}  // namespace
