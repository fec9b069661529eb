/*
 * Finds the accounts and history that a net value is posted with. The first search reads the rows
 * of one chart into FLinhas, and later searches filter and rank them in memory until
 * SetPlanoOnline names another chart or Recarrega is called. The chart starts as 0, so
 * SetPlanoOnline has to come before getConfiguracao. The lookup by key queries the database
 * instead, and the from-to manager ends in it once it has translated the old key. A successful
 * search hands back a new object built by ConfContasResposta.
 */
#include "framework/uConfContasOnlineMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

namespace {
// A formula as configurations compare it: without blanks, in capitals.
std::string ConfContasFormulaNormal(const std::string& prFormula) {
    // For example "liqfn( 1 )" becomes "LIQFN(1)". Stored and searched formulas both pass through
    // here, so the search can compare them directly.
    std::string r;
    for (char c : prFormula)
        if (c != ' ' && c != '\t') r += c;
    return UpperCase(r);
}

// Whether configuration class prConf serves class prClass: the same class, or one above it (a
// prefix that ends where prClass has a ".").
bool ConfContasClasseServe(const std::string& prConf, const std::string& prClass) {
    if (prConf.empty()) return true;
    if (prClass.size() < prConf.size() || prClass.compare(0, prConf.size(), prConf) != 0) return false;
    // Class "1.2" serves "1.2" and "1.2.5" but not "1.20", where a "0" follows the prefix. The
    // length test comes first, so the index is used only when a character follows.
    return prClass.size() == prConf.size() || prClass[prConf.size()] == '.';
}
}  // namespace

TCONF_CONTAS_ONLINEMGR* TCONF_CONTAS_ONLINEMGR::CreateMgr(TComponent* prOwner) {
    return TDAOFactory::Create<TCONF_CONTAS_ONLINEMGR>(prOwner, std::string("dmQEV"), std::string("tbConfContasOnline"),
                                                       std::string("TCONF_CONTAS_ONLINE"), dtFireBird, tpTable,
                                                       std::string());
}

void TCONF_CONTAS_ONLINEMGR::SetPlanoOnline(int prPlano) {
    // Only a real change of chart discards the rows, so setting the same chart before each search
    // costs no query.
    if (prPlano != FPlano) FCarregado = false;
    FPlano = prPlano;
}

void TCONF_CONTAS_ONLINEMGR::CarregaConfContas() {
    FLinhas.clear();
    Open("select * from TCONF_CONTAS_ONLINE where BDCODPLANOONLINE = ? order by BDCHAVE", {Variant(FPlano)});
    for (First(); !Eof(); Next()) {
        TConfLinha l;
        l.Chave = GetCHAVE();
        l.Plano = GetCODPLANOONLINE();
        l.Formula = ConfContasFormulaNormal(GetFORMULA());
        l.TipoTitulo = GetTIPOTITULO();
        l.PlanoCC = GetCODCENTRO();
        l.ClassCC = Trim(GetCTALON());
        l.Inicio = GetDATAINICIAL().Val;
        l.Debito = GetDEBITO();
        l.Credito = GetCREDITO();
        l.Hist = GetCODHIST();
        l.TipoHist = GetCODTPHI();
        FLinhas.push_back(std::move(l));
    }
    // Set last: if the query raises, the flag stays false and the next search reads again instead
    // of using a partial list.
    FCarregado = true;
}

// wChave and wComplemento keep their defaults here: getConfiguracao adds the complement itself,
// and an answer found by key has it empty.
std::unique_ptr<TConf_Online_Lista> TCONF_CONTAS_ONLINEMGR::ConfContasResposta(const TConfLinha& prLinha) {
    auto r = std::make_unique<TConf_Online_Lista>();
    r->wChaveConfig = prLinha.Chave;
    r->wDebitoPgto = prLinha.Debito;
    r->wCreditoPgto = prLinha.Credito;
    r->wPlanoOnline = prLinha.Plano;
    r->wHistorico = prLinha.Hist;
    r->wTipoHistorico = prLinha.TipoHist;
    r->wTipoTitulo = prLinha.TipoTitulo;
    r->wFormula = prLinha.Formula;
    return r;
}

std::unique_ptr<TConf_Online_Lista> TCONF_CONTAS_ONLINEMGR::getConfiguracao(const std::string& prFormula,
                                                                            TDateTime prData, int prTipoTitulo,
                                                                            const std::string& prComplemento,
                                                                            int prPlanoCC, const std::string& prClassCC,
                                                                            bool /*prMostraMensagem*/, int prChave) {
    if (!FCarregado) CarregaConfContas();
    const std::string wFormula = ConfContasFormulaNormal(prFormula);
    const std::string wClass = Trim(prClassCC);
    // Points into FLinhas, which the loop does not alter; the answer is a copy and so outlives a
    // reload.
    const TConfLinha* wMelhor = nullptr;
    // Rank: a cost-centre limit that serves the part, the deepest class, then the latest start,
    // then the highest key.
    auto wMaior = [](const TConfLinha& a, const TConfLinha& b) {
        const bool la = a.PlanoCC > 0, lb = b.PlanoCC > 0;
        if (la != lb) return la;
        // Limited lines compared here serve the same class, so both codes are prefixes of it and
        // the longer one is the deeper: for "1.2.5", "1.2" beats "1" even when "1" started later.
        if (a.ClassCC.size() != b.ClassCC.size()) return a.ClassCC.size() > b.ClassCC.size();
        if (a.Inicio != b.Inicio) return a.Inicio > b.Inicio;
        return a.Chave > b.Chave;
    };
    for (const TConfLinha& l : FLinhas) {
        // A given key narrows the search without overriding it: the line must still pass the tests
        // below.
        if (prChave > 0 && l.Chave != prChave) continue;
        if (l.Formula != wFormula || l.TipoTitulo != prTipoTitulo || l.Inicio > prData.Val) continue;
        if (l.PlanoCC > 0 && (l.PlanoCC != prPlanoCC || !ConfContasClasseServe(l.ClassCC, wClass))) continue;
        // A class without its plan cannot be matched, so such a line is passed over rather than
        // treated as unlimited.
        if (l.PlanoCC <= 0 && !l.ClassCC.empty()) continue;
        if (!wMelhor || wMaior(l, *wMelhor)) wMelhor = &l;
    }
    if (!wMelhor) return nullptr;
    auto r = ConfContasResposta(*wMelhor);
    r->wComplemento = prComplemento;
    return r;
}

std::unique_ptr<TConf_Online_Lista> TCONF_CONTAS_ONLINEMGR::getConfiguracaoChave(int prChave, TDateTime prData) {
    Open("select * from TCONF_CONTAS_ONLINE where BDCHAVE = ?", {Variant(prChave)});
    if (Eof() || GetDATAINICIAL().Val > prData.Val) return nullptr;
    // The cost-centre limit and the start date are not filled in, because ConfContasResposta does
    // not read them.
    TConfLinha l;
    l.Chave = GetCHAVE();
    l.Plano = GetCODPLANOONLINE();
    l.Formula = ConfContasFormulaNormal(GetFORMULA());
    l.TipoTitulo = GetTIPOTITULO();
    l.Debito = GetDEBITO();
    l.Credito = GetCREDITO();
    l.Hist = GetCODHIST();
    l.TipoHist = GetCODTPHI();
    return ConfContasResposta(l);
}

TVINT_BASE_TINTCONFCONTASONLINEMGR* TVINT_BASE_TINTCONFCONTASONLINEMGR::CreateMgr(TComponent* prOwner) {
    return TDAOFactory::Create<TVINT_BASE_TINTCONFCONTASONLINEMGR>(
        prOwner, std::string("dmQEV"), std::string("tbIntConfContasOnline"), std::string("TINTCONFCONTASONLINE"),
        dtFireBird, tpTable, std::string());
}

std::unique_ptr<TConf_Online_Lista> TVINT_BASE_TINTCONFCONTASONLINEMGR::GetConfiguracaoDePara(int prPlanoDe,
                                                                                              int prChaveDe,
                                                                                              TDateTime prData) {
    // With rows starting on 1 January and 1 June, a posting of 15 March takes the January one.
    Open("select first 1 BDCHAVE_PARA from TINTCONFCONTASONLINE where BDCODPLANOONLINE_DE = ? and BDCHAVE_DE = ? "
         "and BDDATAINICIAL <= ? order by BDDATAINICIAL desc",
         {Variant(prPlanoDe), Variant(prChaveDe), Variant(DateOf(prData))});
    if (Eof()) return nullptr;
    const int wPara = GetCHAVE_PARA();
    if (!FConf) FConf = TCONF_CONTAS_ONLINEMGR::CreateMgr(this);
    // When the configuration named is not in force at prData the answer is null; no earlier
    // from-to row is tried.
    return FConf->getConfiguracaoChave(wPara, prData);
}

}  // namespace ondrel
