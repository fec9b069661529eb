/*
 * Keeps one callback for each question in a function-local static, which the registering functions
 * fill and the asking functions call. A later registration replaces the earlier one.
 */
#include "terminations/uRegistroRescisaoSuperior.h"

namespace ondrel {

namespace {

TRescisaoTrabalhaSabado& RegRescSupSabado() {
    // Built on first use, so a registration made during another file's static initialisation finds
    // a constructed object whatever the order.
    static TRescisaoTrabalhaSabado f;
    return f;
}

TRescisaoEstabDataBase& RegRescSupDataBase() {
    static TRescisaoEstabDataBase f;
    return f;
}

}  // namespace

void RegistraRescisaoTrabalhaSabado(TRescisaoTrabalhaSabado prFuncao) { RegRescSupSabado() = std::move(prFuncao); }

bool RescisaoTrabalhaSabado(TComponent* prOwner, int prEmp, int prCol, int prRef) {
    return RegRescSupSabado() ? RegRescSupSabado()(prOwner, prEmp, prCol, prRef) : false;
}

void RegistraRescisaoEstabDataBase(TRescisaoEstabDataBase prFuncao) { RegRescSupDataBase() = std::move(prFuncao); }

std::string RescisaoEstabDataBase(TComponent* prOwner, int prCodSind, TDateTime prDataResc, TDateTime prDataAviso) {
    return RegRescSupDataBase() ? RegRescSupDataBase()(prOwner, prCodSind, prDataResc, prDataAviso) : "";
}

}  // namespace ondrel
