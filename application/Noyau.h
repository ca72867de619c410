// The single-instance test of the start-up and the message processing long
// treatments call between their steps.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Types.h"

// Whether another copy of the program runs for this user under that name
// (the product name; empty: the program's own). When one does, the
// argument (the base named on the command line, possibly empty) is handed
// to it, which brings its main window to the front and opens that base;
// the caller then stops silently. Otherwise this copy becomes the one that
// others find, for as long as it runs. Never fails: a runtime folder that
// cannot be used counts as no other copy. The window class of the original
// design is not needed to find the other copy and is ignored.
bool EstDejaLance(const std::string& nomInstance, const std::string& classeFenetre,
                  const std::string& argument = "");
// The socket on which later copies call this one (-1 when this copy did not
// take the name), for the main loop to watch, and the arguments they
// handed over since the last call.
int DescripteurAutresCopies();
std::vector<std::string> ArgumentsAutresCopies();
// Lets the name go (tests; the program keeps it until it ends).
void LibererInstanceUnique();

// Lets the widget application process every pending message, between the
// two optional hooks (no module installs them).
void TraiterMessages(Integer argument);
extern std::function<void(Integer argument)> AvantTraiterMessages;
extern std::function<void()> ApresTraiterMessages;
// The widget application's processing of its pending messages; empty (no
// interface): nothing to process.
extern std::function<void()> TraiterMessagesHook;
