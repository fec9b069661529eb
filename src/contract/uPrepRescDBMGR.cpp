/*
 * Runs the family's initialisation for the settings manager and adds nothing.
 */
#include "contract/uPrepRescDBMGR.h"

namespace ondrel {

bool TPrepRescMGR::Inicializa() {
    TMgrFamiliaRH::Inicializa();
    return true;
}

}  // namespace ondrel
