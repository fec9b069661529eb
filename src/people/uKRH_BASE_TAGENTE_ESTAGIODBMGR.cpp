/*
 * Queries the integration agents and checks the current one. The Select methods load rows into the
 * manager itself, while the code and key lookups use a separate pooled query, so they do not move
 * the current row that the checks read.
 */
#include "people/uKRH_BASE_TAGENTE_ESTAGIODBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

void TKRH_BASE_TAGENTE_ESTAGIOMGR::Select_Edit(int prCodAgente) {
    std::string sql = "select * from KRH_BASE_TAGENTE_ESTAGIO";
    if (prCodAgente != 0) sql += " where BDCODAGENTEEST = " + IntToStr(prCodAgente);
    CommandText(sql, 0);
}

std::string TKRH_BASE_TAGENTE_ESTAGIOMGR::GetSQLSelect_Consulta() {
    return "select X.*, CID.BDNOMCID, UF.BDSIGLAUF from KRH_BASE_TAGENTE_ESTAGIO X left outer join TCIDADE CID on "
           "(CID.BDCODCID = X.BDCODCID) left outer join TUF UF on (UF.BDCODUF = CID.BDCODUF) ";
}

void TKRH_BASE_TAGENTE_ESTAGIOMGR::Select_Consulta() { CommandText(GetSQLSelect_Consulta(), 0); }

// MAX without a group returns one row even from an empty table, with a null value, so the result
// of 0 then comes from reading that null as an integer and not from the IsEmpty test.
int TKRH_BASE_TAGENTE_ESTAGIOMGR::GetUltimoCodigo() {
    TSQLMGRDoPool q;
    q->CommandText("select MAX(BDCODAGENTEEST) BDCODAGENTEEST from KRH_BASE_TAGENTE_ESTAGIO", 0);
    return q->IsEmpty() ? 0 : q->FieldByName("BDCODAGENTEEST").AsInteger();
}

std::string TKRH_BASE_TAGENTE_ESTAGIOMGR::GetIDKALVOSocial(int prCod) {
    TSQLMGRDoPool q;
    q->CommandText("select BDIDKALVO from KRH_BASE_TAGENTE_ESTAGIO where BDCODAGENTEEST = " + IntToStr(prCod), 0);
    // A missing row and a stored 0 both end as 0 here, and so as an empty text.
    const int id = q->IsEmpty() ? 0 : q->FieldByName("BDIDKALVO").AsInteger();
    return id == 0 ? "" : IntToStr(id);
}

// The base class's method is still run, but its list is dropped in favour of these two labels,
// which GetInconsistenciaRegistroDAO attaches to its errors.
std::vector<std::string> TKRH_BASE_TAGENTE_ESTAGIOMGR::GetArrayCategoryIncParrent() {
    TMgrFamiliaRH::GetArrayCategoryIncParrent();
    return {"Agente de integração: " + IntToStr(GetCODAGENTEEST()), "CNPJ: " + GetCNPJAGENTEEST()};
}

void TKRH_BASE_TAGENTE_ESTAGIOMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {
    TMgrFamiliaRH::GetInconsistenciaRegistroDAO(prLista);
    familia_rh::TValidacaoRegistroRH v(this, prLista, GetArrayCategoryIncParrent());
    // An exception during these checks, such as a failed city query, becomes an error in the list.
    // One raised by the base checks above goes on to the caller.
    try {
        // 14 digits and 4 separators make the 18 characters; only the length is tested here.
        if (GetCNPJAGENTEEST().size() < 18) v.Erro("CNPJ deve ser informado corretamente!");
        // A city code of 0 means none was given, and the lookup is not run for it.
        if (GetCODCID() != 0 && !v.Existe("select * from TCIDADE where BDCODCID = " + IntToStr(GetCODCID())))
            v.Erro("Não existe cidade com o código informado!");
    } catch (const Exception& e) {
        v.Erro(e.Message);
    }
}

}  // namespace ondrel
