/*
 * Builds the SQL for the institution table and runs it on one of two paths. The Select_ methods
 * open the result on the manager itself, while the look-ups by code borrow a pooled query and so
 * leave the manager's open rows alone. The static builders only return text, and the filtered one
 * extends the plain one. The row check collects its findings in the caller's list.
 */
#include "people/uKRH_BASE_TINST_ESTAGIODBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

void TKRH_BASE_TINST_ESTAGIOMGR::Select_Edit(int prCodInst) {
    std::string sql = "select * from KRH_BASE_TINST_ESTAGIO";
    if (prCodInst != 0) sql += " where BDCODINSTEST = " + IntToStr(prCodInst);
    CommandText(sql, 0);
}

std::string TKRH_BASE_TINST_ESTAGIOMGR::GetSQLSelect_Consulta() {
    return "select X.*, CID.BDNOMCID, UF.BDSIGLAUF from KRH_BASE_TINST_ESTAGIO X left outer join TCIDADE CID on "
           "(CID.BDCODCID = X.BDCODCID) left outer join TUF UF on (UF.BDCODUF = CID.BDCODUF) ";
}

std::string TKRH_BASE_TINST_ESTAGIOMGR::GetSQLSelect_Consulta_Filtrado() {
    // The base text has no where clause and ends in a blank, so the condition can follow directly.
    // A null flag counts as 'FALSE', and upper lets 'true' match too.
    return GetSQLSelect_Consulta() +
           "where coalesce(upper(X.BDSEMFINSLUCRATIVOS), 'FALSE') = 'TRUE' or "
           "coalesce(upper(X.BDPRATICADESPORTIVA), 'FALSE') = 'TRUE'";
}

void TKRH_BASE_TINST_ESTAGIOMGR::Select_Consulta() { CommandText(GetSQLSelect_Consulta(), 0); }

void TKRH_BASE_TINST_ESTAGIOMGR::Select_Consulta_Filtrado() { CommandText(GetSQLSelect_Consulta_Filtrado(), 0); }

int TKRH_BASE_TINST_ESTAGIOMGR::GetUltimoCodigo() {
    TSQLMGRDoPool q;
    q->CommandText("select max(BDCODINSTEST) BDCODINSTEST from KRH_BASE_TINST_ESTAGIO", 0);
    // max without group by yields one row even from an empty table, so the 0 there rests on
    // AsInteger reading null as 0.
    return q->IsEmpty() ? 0 : q->FieldByName("BDCODINSTEST").AsInteger();
}

std::string TKRH_BASE_TINST_ESTAGIOMGR::GetIDKALVOSocial(int prCod) {
    TSQLMGRDoPool q;
    q->CommandText("select BDIDKALVO from KRH_BASE_TINST_ESTAGIO where BDCODINSTEST = " + IntToStr(prCod), 0);
    const int id = q->IsEmpty() ? 0 : q->FieldByName("BDIDKALVO").AsInteger();
    return id == 0 ? "" : IntToStr(id);
}

std::vector<std::string> TKRH_BASE_TINST_ESTAGIOMGR::GetArrayCategoryIncParrent() {
    TMgrFamiliaRH::GetArrayCategoryIncParrent();
    return {"Instutuição de ensino: " + IntToStr(GetCODINSTEST())};
}

void TKRH_BASE_TINST_ESTAGIOMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {
    TMgrFamiliaRH::GetInconsistenciaRegistroDAO(prLista);
    familia_rh::TValidacaoRegistroRH v(this, prLista, GetArrayCategoryIncParrent());
    try {
        // 18 is 14 digits plus the four punctuation marks, so 14 bare digits are reported; only
        // the length is tested.
        if (GetCNPJINSTEST().size() < 18) v.Erro("CNPJ deve ser informado corretamente!");
        if (GetCODCID() != 0 && !v.Existe("select * from TCIDADE where BDCODCID = " + IntToStr(GetCODCID())))
            v.Erro("Não existe cidade com o código informado!");
    } catch (const Exception& e) {
        // A failed query becomes an error in the list instead of leaving the method.
        v.Erro(e.Message);
    }
}

}  // namespace ondrel
