#pragma once
// The texts of the dialogs recorded so far, oldest first.
#include <string>
#include <vector>

#include "framework/uDialogs_QEV.h"

inline std::vector<std::string> Dialogos() {
    std::vector<std::string> r;
    for (const ondrel::TDialogRequest& d : ondrel::DialogosRegistrados()) r.push_back(d.Texto);
    return r;
}
