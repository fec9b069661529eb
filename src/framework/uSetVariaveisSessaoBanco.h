// The database session variables of the user working in the application: the views that show a
// user only his own companies (VW_EMPRESAS_USU) read them from the attachment.
#pragma once

#include <string>

namespace ondrel {

class TSetVariaveisSessaoBanco {
public:
    // Sets the user's code (W_USUARIO of USER_SESSION) on the attachment of the data module named
    // (the default one when empty).
    static void SetVariaveisSessaoBanco(int prCodUsuario, const std::string& prDataModule = "");
};

}  // namespace ondrel
