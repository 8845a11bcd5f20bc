// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/entry.h"

// Runs the program without a started step; its result is the exit code.
int main(int argc, char **argv)
{
    return rytm::Run_Program(argc, argv);
}
