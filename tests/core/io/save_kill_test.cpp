// A save killed at any moment leaves the whole old file or the whole new one, never an empty or
// partial file, and the temporary file it may leave behind goes with the next save.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "core/io/document_file.h"
#include "io_test_support.h"
#include "save_loop_documents.h"

extern char** environ;

namespace kuv {
namespace {

std::set<std::string> folderEntries(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The save loop, started on `path`; returns once it has its documents ready and is about to
// save. -1 when it could not be started.
pid_t startSaveLoop(const std::string& path) {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
    const std::string program = KUV_SAVE_LOOP;
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    char byte = 0;
    ssize_t n = 0;
    do n = ::read(ready[0], &byte, 1);
    while (n < 0 && errno == EINTR);
    ::close(ready[0]);
    if (pid > 0 && n != 1) {  // it ended before it was ready
        ::waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

// KUV_KILL_SEED=<seed> repeats the kill moments of a failed run.
unsigned killSeed() {
    if (const char* fixed = std::getenv("KUV_KILL_SEED"))
        return static_cast<unsigned>(std::strtoul(fixed, nullptr, 10));
    return std::random_device{}();
}

TEST(SaveKill, KilledSaveLeavesWholeOldOrNewFileAndNextSaveClearsItsTemporary) {
    const TempFolder folder;
    const std::string path = folder.file("house.kuv");
    const HouseDocument documents[2] = {saveLoopDocument(0), saveLoopDocument(1)};

    // Saving over each other, the two documents settle into two files (each keeps the keys
    // only the other writes); from then on every save gives one of them. A first round makes
    // them, a second one measures how long a save takes.
    std::string versions[2];
    for (int t = 0; t < 2; ++t) ASSERT_TRUE(saveDocumentFile(documents[t], path).ok());
    const auto before = std::chrono::steady_clock::now();
    for (int t = 0; t < 2; ++t) {
        ASSERT_TRUE(saveDocumentFile(documents[t], path).ok());
        versions[t] = readBytes(path);
    }
    const auto twoSaves = std::chrono::steady_clock::now() - before;
    const long saveMicros =
        std::chrono::duration_cast<std::chrono::microseconds>(twoSaves).count() / 2;
    ASSERT_NE(versions[0].size(), versions[1].size());

    const unsigned seed = killSeed();
    SCOPED_TRACE("kill moments from seed " + std::to_string(seed) +
                 "; KUV_KILL_SEED=" + std::to_string(seed) + " repeats them");
    std::mt19937 random(seed);
    // Up to about three saves into the loop, so that kills land in every step of a save.
    std::uniform_int_distribution<long> delay(0, 3 * std::max<long>(saveMicros, 200));
    int temporariesLeft = 0;
    for (int run = 0; run < 100; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const pid_t child = startSaveLoop(path);
        ASSERT_GT(child, 0) << "the save loop did not start";
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Ended by anything but the kill, a save failed.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

        const std::string bytes = readBytes(path);
        ASSERT_TRUE(bytes == versions[0] || bytes == versions[1])
            << "a killed save left " << bytes.size() << " bytes, neither file ("
            << versions[0].size() << " or " << versions[1].size() << " bytes)";
        if (folderEntries(folder.path()).size() > 1) ++temporariesLeft;

        ASSERT_TRUE(saveDocumentFile(documents[run % 2], path).ok());
        ASSERT_EQ(folderEntries(folder.path()), std::set<std::string>{"house.kuv"});
    }
    RecordProperty("temporaries_left_by_kills", temporariesLeft);
}

}  // namespace
}  // namespace kuv
