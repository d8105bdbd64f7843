// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes and browser calls, recorded.
#include "platform/fake/fake_platform.h"
#include "platform/fake/fake_reset.h"
#include "platform/messages.h"

namespace {
// Messages and addresses are kept in call order until ResetFakeMessages.
std::vector<RecordedMessage> Messages;
std::vector<std::string> Addresses;
std::string Profile;
bool BrowserAvailable = true;
}  // namespace

void ResetFakeMessages() {
    Messages.clear();
    Addresses.clear();
    Profile.clear();
    BrowserAvailable = true;
}

std::vector<RecordedMessage>& FakeMessages() { return Messages; }
std::vector<std::string>& FakeOpenedAddresses() { return Addresses; }
void FakeSetProfileFolder(const std::string& folder) { Profile = folder; }
void FakeSetBrowserAvailable(bool available) { BrowserAvailable = available; }

// Nothing is shown; the title and text are only appended for FakeMessages.
void ShowMessageBox(const std::string& title, const std::string& text) { Messages.push_back({title, text}); }

bool OpenWebAddress(const std::string& address) {
    // The address is recorded even when no browser is available; the return tells whether it
    // opened.
    Addresses.push_back(address);
    return BrowserAvailable;
}

// Empty until a test sets a folder.
std::string ProfileFolder() { return Profile; }
