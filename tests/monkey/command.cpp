/*
 * Runs one program and waits for it, turning a failed start, a death by signal or a nonzero exit
 * status into an exception.
 */
#include "command.h"

#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>

extern char** environ;

void runCommand(const std::vector<std::string>& arguments)
{
    // The pointers borrow from arguments, and the list must end in null.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + arguments[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(arguments[0] + " failed");
}
