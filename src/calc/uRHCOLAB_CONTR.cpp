#include "calc/uRHCOLAB_CONTR.h"

#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

TRHCOLAB_CONTR* TRHCOLAB_CONTR::CreateMgr(TComponent* prOwner) {
    return TDAOFactory::Create<TRHCOLAB_CONTR>(prOwner, std::string("dmRHEmpresaConsulta"), std::string("tbColCon_RH"),
                                               std::string("KRH_EMP_TCOLCON"), dtFireBird, tpTable, std::string());
}

void TRHCOLAB_CONTR::Select_Sp_ColCon(int prRef, const std::string& prEmpresa, const std::string& prColaborador,
                                      const std::string& prSindicato, const std::string& /*prClasse*/,
                                      const std::string& /*prFuncao*/, const std::string& /*prCentroCusto*/,
                                      TTabelasCalculo* /*prTabelas*/, TParCalculo* prParCalculo,
                                      TSituacaoFuncionario prSituacao, bool, bool, TDateTime) {
    FReferencia = prRef;
    const std::string wRef = IntToStr(prRef);
    std::string wSQL =
        "select VINC.* from (select C.BDCODEMP, C.BDCODCOL, C.BDCONTRCOL, C.BDDATAADMCOL, C.BDREFADMCOL, "
        "C.BDDATAADICCOL, C.BDDATAINIAQUICOL, C.BDDATANASCCOL, "
        "coalesce((select first 1 V.BDCODSINTRAB from KRH_EMP_TCOL_VINC V where V.BDCODEMP = C.BDCODEMP and "
        "V.BDCODCOL = C.BDCODCOL and V.BDREFCOL <= " + wRef + " order by V.BDREFCOL desc), 0) BDCODSINTRAB, "
        "(select first 1 CL.BDGRUPOCLA from KRH_EMP_TCOLCON_VINC CV join KRH_BASE_TCLASSE CL on "
        "(CL.BDCODCLA = CV.BDCODCLA) where CV.BDCODEMP = C.BDCODEMP and CV.BDCODCOL = C.BDCODCOL and CV.BDREFCOL <= " +
        wRef + " order by CV.BDREFCOL desc) BDGRUPOCLA from KRH_EMP_TCOLCON C";
    std::string wWhere;
    if (!Trim(prEmpresa).empty()) AddCondWhere(wWhere, AnsiReplaceStrEmpresa(prEmpresa, "BDCODEMP", "C.BDCODEMP"));
    if (!Trim(prColaborador).empty())
        AddCondWhere(wWhere, AnsiReplaceStrEmpresa(prColaborador, "BDCODCOL", "C.BDCODCOL"));
    if (prParCalculo && prParCalculo->wFiltraRescisoes != 99)
        AddCondWhere(wWhere, "not exists (select 1 from KRH_EMP_TRESCISAO R where R.BDCODEMP = C.BDCODEMP and "
                             "R.BDCODCOL = C.BDCODCOL and R.BDDATARESCISAO < '" +
                                 TDateTime_QEV::GetDBData(TDateTime_QEV::GetDataPrimeiroDia(nullptr, prRef)) + "')");
    if (prParCalculo && prParCalculo->wFiltraTransferencias != 99)
        AddCondWhere(wWhere, "not exists (select 1 from KRH_EMP_TTRANSCOL T where T.BDCODEMPORIG = C.BDCODEMP and "
                             "T.BDCODCOLORIG = C.BDCODCOL and T.BDDATATRF < '" +
                                 TDateTime_QEV::GetDBData(TDateTime_QEV::GetDataPrimeiroDia(nullptr, prRef)) + "')");
    if (prSituacao != tcTodosFuncionarios) {
        const std::string wFiltro =
            GetFiltroColaboradores(prSituacao, TDateTime_QEV::GetDBData(TDateTime_QEV::GetDataPrimeiroDia(nullptr, prRef)),
                                   TDateTime_QEV::GetDBData(TDateTime_QEV::GetDataUltimoDia(nullptr, prRef)));
        if (!Trim(wFiltro).empty())
            AddCondWhere(wWhere, "exists (select 1 from " + wFiltro +
                                     " SF where SF.BDCODEMP = C.BDCODEMP and SF.BDCODCOL = C.BDCODCOL)");
    }
    wSQL += (wWhere.empty() ? "" : " " + wWhere) + ") VINC";
    if (!Trim(prSindicato).empty()) wSQL += " where (" + prSindicato + ")";
    CommandText(wSQL + " order by VINC.BDCODEMP, VINC.BDCODCOL", 0);
}

int TRHCOLAB_CONTR::GetCodSind() const {
    const TField* f = const_cast<TRHCOLAB_CONTR*>(this)->FindField("BDCODSINTRAB");
    return f && !f->IsNull() ? int(f->AsInteger()) : 0;
}

std::string TRHCOLAB_CONTR::GetDescSind() const {
    const int wSind = GetCodSind();
    if (wSind <= 0) return "";
    TSQLMGRDoPool q;
    q->Open("select BDDESCSINTRAB from KRH_BASE_TSINDTRAB where BDCODSINTRAB = ?", {Variant(wSind)});
    return q->Eof() ? std::string() : q->FN("BDDESCSINTRAB").AsString();
}

TClasseFunc TRHCOLAB_CONTR::GetClasse() const {
    const TField* f = const_cast<TRHCOLAB_CONTR*>(this)->FindField("BDGRUPOCLA");
    return f && !f->IsNull() ? TClasseFunc(f->AsInteger()) : TClasseFunc(0);
}

}  // namespace ondrel
