/*
 * Supplies the physician manager's selects, the server-issued code, and the texts that identify a
 * row or its council.
 */
#include "safety/uMedicosDBMGR.h"

#include "framework/uDataSnapUtil.h"
#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

void TMedicosMGR::Select_Consulta() {
    // The outer join keeps physicians whose state code has no match in TUF; their BDSIGLAUF comes
    // back null.
    CommandText("select X.*, Y.BDSIGLAUF from KRH_BASE_TMEDICOS X left outer join TUF Y on (Y.BDCODUF = X.BDCODUF) "
                "order by X.BDCODMED");
}
void TMedicosMGR::Select_Edit(int prCodigo) {
    CommandText("select * from KRH_BASE_TMEDICOS where BDCODMED = " + std::to_string(prCodigo));
}
int TMedicosMGR::GetCHAVE_Servidor() {
    auto cliente = TDataSnapUtil::CriaMetodosClient(GetConexaoQEV());
    return cliente->GetChaveMedico();
}
std::vector<std::string> TMedicosMGR::GetArrayCategoryIncParrent() {
    // The inherited result is discarded; the two entries below take its place.
    TMedicos::GetArrayCategoryIncParrent();
    return {"Médico: " + std::to_string(GetCODMED()), "Número: " + GetNUMMED()};
}
void TMedicosMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {
    TMedicos::GetInconsistenciaRegistroDAO(prLista);
}
std::string TMedicosMGR::GetDescOrgaoClasse(int prOrgao) {
    static const char* const kTextos[] = {"CRM", "RMS", "CRO", "CREA", "Outros"};
    // The range test guards the array index: 3 gives "CREA", while -1 or 5 gives "Não informado".
    return prOrgao >= 0 && prOrgao <= 4 ? kTextos[prOrgao] : "Não informado";
}

}  // namespace ondrel
