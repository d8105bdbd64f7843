// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's side of the results folder: choosing it, and what waits on this computer.
#pragma once
#include <string>
#include <vector>

// Names the results folder in the user's settings file (other lines of it stay); "" takes the
// user's choice away again. Returns "" when saved, otherwise why it could not be.
std::string SaveResultsFolder(const std::string& folder);

// Records that could not reach the results folder and wait on this computer.
struct WaitingRecords {
    int Records = 0;
    std::vector<std::string> Notes;   // "since <time>: <folder>: <why>", one for each machine and user
};
WaitingRecords ReadWaitingRecords();

// The folders the page reads: the results folder, and this computer's own folder and waiting
// folder when the results folder is another one.
std::vector<std::string> FoldersToRead();
