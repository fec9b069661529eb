/*
 * Builds the selector texts, copies rows between datasets and runs the row checks shared by the
 * people managers. A validation run files its messages through one TValidacaoRegistroRH, which
 * holds the key labels and a lookup manager reused from check to check. ValidaEmpresaColaborador
 * sets the order: company first, then employee, with a zero company code ending the run.
 */
#include "people/uRH_FamiliaDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uPublicas.h"

namespace ondrel::familia_rh {

// Equality fixes company and employee, so only BDREFCOL decides the order, and the first row is
// the latest not after prRefCol. With rows at 202401 and 202405, asking for 202403 gives 202401;
// asking for 202312 gives no row.
std::string GetSQLSelectNearest(const std::string& prTabela, int prCodEmp, int prCodCol, int prRefCol) {
    return "select first 1 * from " + prTabela + " where (BDCODEMP = " + IntToStr(prCodEmp) + ")" +
           " and (BDCODCOL = " + IntToStr(prCodCol) + ")" + " and (BDREFCOL <= " + IntToStr(prRefCol) + ")" +
           " order by BDCODEMP DESC, BDCODCOL DESC, BDREFCOL DESC";
}

std::string GetSQLSelectNearestTerc(const std::string& prTabela, int prCodTer, int prRefTerc) {
    return "select first 1 * from " + prTabela + " where (BDCODTER = " + IntToStr(prCodTer) + ")" +
           " and (BDREFTERC <= " + IntToStr(prRefTerc) + ")" + " order by BDCODTER DESC, BDREFTERC DESC";
}

void Select_Nearest(TDAOFactory* prMgr, int prCodEmp, int prCodCol, int prRefCol) {
    prMgr->CommandText(GetSQLSelectNearest(prMgr->TableName(), prCodEmp, prCodCol, prRefCol), 0);
}

void DefineCompetencia(TDAOFactory* prMgr, int prAnoMes) {
    // Negative values fall back to the current month too, not just 0.
    prMgr->SetCompentencia(prAnoMes > 0 ? prAnoMes : WP_REFERENCIA);
}

void AddCondicaoNoAlias(std::string& prWhere, const std::string& prCondicao, const std::string& prCampo,
                        const std::string& prCampoAlias) {
    if (Trim(prCondicao).empty()) return;
    const std::string c = AnsiContainsText(prCondicao, "TEMP_FILTRO_COLCON_REL")
                              ? prCondicao
                              : AnsiReplaceStrEmpresa(prCondicao, prCampo, prCampoAlias);
    // The parentheses keep an "or" inside the condition from absorbing the conditions already in
    // the text.
    prWhere += (prWhere.empty() ? " where (" : " and (") + c + ")";
}

void AcrescentaCopiaRegistro(TDAOFactory* prDestino, TDAOFactory* prOrigem) {
    TClientDataSet* origem = prOrigem->GetInstanceFactory();
    prDestino->Append();
    for (int i = 0; i < origem->FieldCount(); ++i) {
        TField& f = origem->Fields(i);
        // Columns that the destination lacks are skipped, so the two datasets may come from
        // different selects.
        if (TField* d = prDestino->FindField(f.FieldName())) d->SetAsVariant(f.AsVariant());
    }
    prDestino->Post();
}

std::vector<std::string> ChavesEmpresaColaborador(int prCodEmp, int prCodCol) {
    return {"Empresa: " + IntToStr(prCodEmp), "Colaborador: " + IntToStr(prCodCol)};
}

// ------------------------------------------------------------------ TValidacaoRegistroRH

TValidacaoRegistroRH::TValidacaoRegistroRH(TDAOFactory* prMgr, TInconsistencias_QEV* prLista,
                                           std::vector<std::string> prChaves)
    : FMgr(prMgr), FLista(prLista), FChaves(std::move(prChaves)) {}

void TValidacaoRegistroRH::Erro(const std::string& prMensagem) {
    // Without a list the message is dropped, but the checks still run and answer the same.
    if (FLista) FLista->Add_Erro(prMensagem, FChaves, true, nullptr, ciNenhum, "", "");
}

bool TValidacaoRegistroRH::Existe(const std::string& prSQL) {
    // The lookups share one plain manager, created on the first lookup (a run that ends before
    // any lookup opens nothing).
    if (!FSQL) FSQL.reset(TSQLMGR::CreateMgr(FMgr));
    FSQL->CommandText(prSQL, 0);
    return !FSQL->IsEmpty();
}

bool TValidacaoRegistroRH::Empresa(int prCodEmp) {
    if (prCodEmp == 0) {
        Erro("Código da empresa não informado!");
        return false;
    }
    // A missing company doesn't end the run, so one pass can report both an unknown company and an
    // unknown employee.
    if (!Existe("select * from TEMPRESAS where BDCODEMP = " + IntToStr(prCodEmp)))
        Erro("Empresa informada não existe na base de dados!");
    return true;
}

bool TValidacaoRegistroRH::Colaborador(int prCodEmp, int prCodCol, bool prContinuaSemCodigo,
                                       const std::string& prMsgNaoInformado, const std::string& prMsgNaoExiste) {
    if (prCodCol == 0) {
        Erro(prMsgNaoInformado);
        return prContinuaSemCodigo;
    }
    if (!Existe("select * from KRH_EMP_TCOLCON where BDCODEMP = " + IntToStr(prCodEmp) +
                " and BDCODCOL = " + IntToStr(prCodCol)))
        Erro(prMsgNaoExiste);
    return true;
}

void ValidaEmpresaColaborador(TDAOFactory* prMgr, TInconsistencias_QEV* prLista,
                              const std::vector<std::string>& prChaves, int prCodEmp, int prCodCol) {
    // Declared outside the try so that the handler can still file the database error under the
    // same keys.
    TValidacaoRegistroRH v(prMgr, prLista, prChaves);
    try {
        if (!v.Empresa(prCodEmp)) return;
        v.Colaborador(prCodEmp, prCodCol);
    } catch (const Exception& e) {
        v.Erro(e.Message);
    }
}

}  // namespace ondrel::familia_rh
