/*
 * Checks the current permit row against the database and adds each problem to the caller's list.
 * The family's common checks run first, then a validator that files its errors under the company
 * and employee labels.
 */
#include "people/uProcessosJudAlvaraColDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

std::vector<std::string> TProcessosJudAlvaraColMGR::GetArrayCategoryIncParrent() {
    // The inherited result is dropped; the labels below replace it.
    TMgrFamiliaRH::GetArrayCategoryIncParrent();
    return familia_rh::ChavesEmpresaColaborador(GetCODEMP(), GetCODCOL());
}

void TProcessosJudAlvaraColMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {
    TMgrFamiliaRH::GetInconsistenciaRegistroDAO(prLista);
    familia_rh::TValidacaoRegistroRH v(this, prLista, GetArrayCategoryIncParrent());
    try {
        const int emp = GetCODEMP(), col = GetCODCOL();
        if (!v.Empresa(emp)) return;
        // Under tpIntegracao a zero code goes on to the later checks.
        if (col == 0 && GetTypePost() != tpIntegracao) {
            v.Erro("Código do colaborador não informado!");
            return;
        }
        if (col > 0 && !v.Existe("select * from KRH_EMP_TCOLCON where BDCODEMP = " + IntToStr(emp) + " and BDCODCOL =" +
                                 IntToStr(col)))
            v.Erro("Colaborador informado não existe na base de dados!");
        // Any stored permit of the employee counts, so the check suits new rows only.
        if (v.Existe("select * from KRH_EMP_TCOL_ALVARA where BDCODEMP = " + IntToStr(emp) + " and BDCODCOL =" +
                     IntToStr(col)))
            v.Erro("Já existe um alvará judicial cadastrado para esse colaborador!");
        if (GetCODINDDEC() != 0 &&
            !v.Existe("select * from KRH_BASE_TINDDECISAO where BDCODINDDEC = " + IntToStr(GetCODINDDEC())))
            v.Erro("Indicativo de decisão informado não existe na base de dados!");
        if (GetCODAUTORIA() != 0 &&
            !v.Existe("select * from KRH_BASE_TTIPOAUTORIA where BDCODAUTORIA = " + IntToStr(GetCODAUTORIA())))
            v.Erro("Tipo de autoria informada não existe na base de dados!");
    } catch (const Exception& e) {
        // A failed query becomes an error in the list, and the remaining checks don't run.
        v.Erro(e.Message);
    }
}

}  // namespace ondrel
