/*
 * Starts a program with posix_spawn, its standard output sent into a pipe that the parent drains
 * to end of file. It then reaps the child and records the elapsed time, the end time on the steady
 * clock, the output and the exit status; valueIn pulls a number out of such output by its line
 * key.
 */
#include "bench/scale/ChildProcess.h"

#include <chrono>
#include <cstdlib>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

ChildRun runChild(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int pipeEnds[2];
    // Without a pipe nothing is spawned, and the default run with status -1 is returned.
    if (pipe(pipeEnds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);

    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end so that read sees end of file once the child exits;
    // otherwise the loop would never end.
    close(pipeEnds[1]);
    char buffer[4096];
    ssize_t got = 0;
    while (error == 0 && (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        run.output.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    // A failed spawn or reap returns a default run and drops any output read.
    if (error != 0 || waitpid(child, &status, 0) != child)
        return {};
    const auto end = std::chrono::steady_clock::now();
    run.seconds = std::chrono::duration<double>(end - start).count();
    run.endedAt = std::chrono::duration<double>(end.time_since_epoch()).count();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

double valueIn(const std::string& output, const std::string& key) {
    std::istringstream lines(output);
    std::string line;
    // Only a line that starts with the key and a space matches, and the first match wins. For
    // example, "rss 123456" with key "rss" gives 123456.
    while (std::getline(lines, line))
        if (line.rfind(key + " ", 0) == 0)
            return std::strtod(line.c_str() + key.size() + 1, nullptr);
    return 0;
}
