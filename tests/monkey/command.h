#pragma once

#include <string>
#include <vector>

// Runs a program to its end; throws when it cannot be started or does not succeed.
void runCommand(const std::vector<std::string>& arguments);
