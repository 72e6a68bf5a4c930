#pragma once

#include <linux/capability.h>

// While it lives, the calling thread is held to file modes as an ordinary
// user is, also when it runs as the administrator: the rights to override
// them are lowered and given back at the end. An ordinary user's thread has
// none of them anyway.
class WithoutFileRights {
public:
    WithoutFileRights();
    ~WithoutFileRights();
    WithoutFileRights(const WithoutFileRights&) = delete;
    WithoutFileRights& operator=(const WithoutFileRights&) = delete;

private:
    __user_cap_data_struct saved_[2]{};
};
