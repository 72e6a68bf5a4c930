#pragma once

#include "ui/platform/MessageRequest.h"

#include <functional>

// Every message box of the program is shown through showMessageBox. A test
// installs a handler that answers the boxes instead of the user, so no modal
// loop ever waits for it.
class MessageBoxSeam {
public:
    using Handler = std::function<int(const MessageRequest&)>;

    static void setHandler(Handler handler);
    static void clear();
};

// The answer of the handler when one is installed, else of the modal box.
int showMessageBox(const MessageRequest& request);

// How many boxes wait for their answer at this moment (one inside another
// when a box opens while another one's event loop runs).
int messageBoxesOpen();
