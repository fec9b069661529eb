/*
 * Asks the user whether to cancel; any answer other than mrYes counts as no.
 */
#include "esocial/uImportaQualCadWebMirto.h"

#include "framework/uDialogs_QEV.h"

namespace ondrel {

bool TImportaQualCadWebMirto::GetConfirmaCancelamento() {
    return DlgConfSimNao("Deseja realmente cancelar o processo?") == mrYes;
}

}  // namespace ondrel
