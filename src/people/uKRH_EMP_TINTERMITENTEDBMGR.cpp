#include "people/uKRH_EMP_TINTERMITENTEDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

std::string TKRH_EMP_TINTERMITENTEMGR::GetSQLCalculo(const std::string& prEmp, const std::string& prCol,
                                                     TDateTime prDataIni, TDateTime prDataFim, int prCodContrato) {
    std::string sql =
        "select CONT.* from KRH_EMP_TINTERMITENTE CONT join KRH_EMP_TINTERMITENTE_ACEI ACEITE on (ACEITE.BDCODEMP = "
        "CONT.BDCODEMP and ACEITE.BDCODCOL = CONT.BDCODCOL and ACEITE.BDCODCONTTI = CONT.BDCODCONTTI) where "
        "COALESCE(ACEITE.BDSTATUSACEITETI, 0) = " +
        std::string("2") + " and CONT.BDDATAINISERVTI <= " + SQLLiteral(Variant(DateOf(prDataFim))) +
        " and CONT.BDDATAFIMSERVTI >= " + SQLLiteral(Variant(DateOf(prDataIni)));
    if (!Trim(prEmp).empty()) {
        sql += " and " + AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", "CONT.BDCODEMP");
        if (!Trim(prCol).empty()) {
            if (UpperCase(prCol).find("TEMP_FILTRO_COLCON_REL") == std::string::npos)
                sql += " and " + QualificaCampoExterno(UpperCase(prCol), "BDCODCOL", "CONT.BDCODCOL");
            else
                sql += " and CONT." + prCol;
        }
    }
    if (prCodContrato != 0) sql += " and CONT.BDCODCONTTI = " + IntToStr(prCodContrato);
    return sql;
}

void TKRH_EMP_TINTERMITENTEMGR::Select_Calculo(const std::string& prEmp, const std::string& prCol,
                                               TDateTime prDataIni, TDateTime prDataFim, int prCodContrato) {
    CommandText(GetSQLCalculo(prEmp, prCol, prDataIni, prDataFim, prCodContrato), 0);
}

void TKRH_EMP_TINTERMITENTE_QHDIASMGR::Select_Consulta(int prCodEmp, int prCodFun, int prContrato) {
    CommandText("select DIAS.*, CONTRATO.BDDESCCONTRATOTI, QH.BDDESQHH from KRH_EMP_TINTERMITENTE_QHDIAS DIAS join "
                "KRH_EMP_TINTERMITENTE CONTRATO on (CONTRATO.BDCODEMP = DIAS.BDCODEMP and CONTRATO.BDCODCOL = "
                "DIAS.BDCODCOL and CONTRATO.BDCODCONTTI = DIAS.BDCODCONTTI) left outer join KRH_BASE_TQH_HORARIO QH "
                "on (QH.BDCODQHH = DIAS.BDCODQHH) where DIAS.BDCODEMP = " +
                    IntToStr(prCodEmp) + " and DIAS.BDCODCOL = " + IntToStr(prCodFun) +
                    " and DIAS.BDCODCONTTI = " + IntToStr(prContrato),
                0);
}

void TKRH_EMP_TINTERMITENTE_QHDIASMGR::Select_Calculo(const std::string& prEmp, const std::string& prCol,
                                                      TDateTime prDataIni, TDateTime prDataFim, int prCodContrato) {
    CommandText("select Q.*, H.BDQHHSENT, H.BDQHHSSAI, H.BDCODQHHS from (" +
                    TKRH_EMP_TINTERMITENTEMGR::GetSQLCalculo(prEmp, prCol, prDataIni, prDataFim, prCodContrato) +
                    ") I join KRH_EMP_TINTERMITENTE_QHDIAS Q on (Q.BDCODEMP = I.BDCODEMP and Q.BDCODCOL = I.BDCODCOL "
                    "and Q.BDCODCONTTI = I.BDCODCONTTI) left outer join KRH_BASE_TQH_HORAS H on (H.BDCODQHH = "
                    "Q.BDCODQHH) order by Q.BDCODEMP, Q.BDCODCOL, Q.BDCODCONTTI, Q.BDDATADTI, H.BDCODQHHS",
                0);
}

}  // namespace ondrel
