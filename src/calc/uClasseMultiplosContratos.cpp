/*
 * Keeps the stored contract rows of each CPF in memory and answers sums over them, row by row,
 * without applying rates or ceilings. The controller finds or creates a registry per CPF. The
 * registry reads a competence from the database once and files each row under its sequence and
 * under an INSS and an IRRF key. The CarregaApuracao calls load the rows and set the current CPF
 * and competence, which the sums then read as shared state, all through one filtered walk. After a
 * contract is stored or dropped, AtualizaRegistroMemoria and RemoveRegistroMemoria bring memory
 * into line, so that later sums and sequence numbers take it into account.
 */
#include "calc/uClasseMultiplosContratos.h"

#include <algorithm>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// Which competence decides whether a row belongs to the walk.
enum class TMCApuracao { INSS, IRRF };

// A sum over the rows before the asked contract: prLista walked from the start, rows of another
// competence skipped, rows failing prPassa skipped, the asked contract's first passing row ending
// the walk uncounted.
template <class P, class V>
Currency MCSomaAnteriores(const TStringList* prLista, TMCApuracao prApuracao, int prRef, int prEmpresa,
                          int prTerceiro, int prContrato, P&& prPassa, V&& prValor) {
    // With passing rows of sequence 1, 2 and 3 worth 100, 200 and 400, asking for the contract of
    // sequence 3 gives 300. If the asked contract has no row yet, nothing ends the walk and all
    // passing rows of the competence are summed, 700 here, which is what a contract about to be
    // calculated needs.
    Currency soma;
    for (int i = 0; i < prLista->Count(); ++i) {
        const auto* d = static_cast<const TDadosMultiplosContratos*>(prLista->Objects(i));
        // Tested on the row's own field and not on the list key, so a list ordered by one
        // competence can be filtered by the other. Rows of the asked competence may then lie apart
        // in the list, which is why a mismatch skips the row instead of ending the walk.
        if ((prApuracao == TMCApuracao::INSS ? d->BDREFAPUINSS : d->BDREFAPUIRRF) != prRef) continue;
        if (!prPassa(*d)) continue;
        // Stands after prPassa on purpose of the rule above: a row of the asked contract that the
        // filter rejects does not stop the walk. Swapping the two tests changes the totals.
        if (d->EhContrato(prEmpresa, prTerceiro, prContrato)) break;
        soma = soma + prValor(*d);
    }
    return soma;
}

// The registration test: the same registration, or only the others.
bool MCMesmoCadastro(const TDadosMultiplosContratos& d, int prTerceiro, bool prMesmo) {
    // False does not mean "no restriction": it leaves the asked registration out. The two settings
    // therefore split the rows into two groups with none in common.
    return prMesmo ? d.BDCODTER == prTerceiro : d.BDCODTER != prTerceiro;
}

// Fills a row from the query's or a dataset's current row: every column of the table.
template <class F>
void MCPreencheTudo(TDadosMultiplosContratos* d, F&& fn) {
    // fn returns the field for a column name, so the source of the row stays open. BDCODLOTACAO is
    // not set here, because it comes from the case expression in the load query and not from the
    // table's own columns.
    d->BDCPF = fn("BDCPF").AsString();
    d->BDSEQUENCIAL = fn("BDSEQUENCIAL").AsInteger();
    d->BDDATA = fn("BDDATA").AsDateTime();
    d->BDDATAPAGAMENTO = fn("BDDATAPAGAMENTO").AsDateTime();
    d->BDTIPOCALC = fn("BDTIPOCALC").AsInteger();
    d->BDCODEMP = fn("BDCODEMP").AsInteger();
    d->BDCODCOL = fn("BDCODCOL").AsInteger();
    d->BDCODTER = fn("BDCODTER").AsInteger();
    d->BDREFERENCIA = fn("BDREFERENCIA").AsInteger();
    d->BDORDEM = fn("BDORDEM").AsInteger();
    d->BDREFCOMPLEMENTAR = fn("bdREFCOMPLEMENTAR").AsInteger();
    d->BDCODCONTRATO = fn("BDCODCONTRATO").AsInteger();
    d->BDREFAPUINSS = fn("BDREFAPUINSS").AsInteger();
    d->BDREFAPUIRRF = fn("BDREFAPUIRRF").AsInteger();
    d->BDBASEINSS = fn("BDBASEINSS").AsCurrency();
    d->BDVALORINSS = fn("BDVALORINSS").AsCurrency();
    d->BDBASEBRUTAIR = fn("BDBASEBRUTAIR").AsCurrency();
    d->BDVALORIR = fn("BDVALORIR").AsCurrency();
    d->BDDEPENDENTES = fn("BDDEPENDENTES").AsCurrency();
    d->BDPENSAO = fn("BDPENSAO").AsCurrency();
    d->BDBASEINSS13 = fn("bdBASEINSS13").AsCurrency();
    d->BDVALORINSS13 = fn("bdVALORINSS13").AsCurrency();
    d->BDBASEIRRFBRUTA13 = fn("bdBASEIRRFBRUTA13").AsCurrency();
    d->BDVALORIRRF13 = fn("bdVALORIRRF13").AsCurrency();
    d->BDDEPENDENTES13 = fn("bdDEPENDENTES13").AsCurrency();
    d->BDPENSAOALIM13 = fn("bdPENSAOALIM13").AsCurrency();
    d->BDVALSEST = fn("BDVALSEST").AsCurrency();
    d->BDVALSENAT = fn("BDVALSENAT").AsCurrency();
}

}  // namespace

// ---- row

std::string TDadosMultiplosContratos::ChaveINSS() const {
    // Competence 202403 and sequence 7 give "202403.0000000007". The lists sort as text, and
    // without the padding sequence 10 would come before sequence 9 and the sums would take the
    // wrong rows as earlier ones.
    return IntToStr(BDREFAPUINSS) + "." + TString_QEV::GetStrZero(int64_t(BDSEQUENCIAL), 10);
}

// Needs a key of its own because the same contract may be assessed for IRRF in another competence
// than for INSS, and so stands at another place in that list.
std::string TDadosMultiplosContratos::ChaveIRRF() const {
    return IntToStr(BDREFAPUIRRF) + "." + TString_QEV::GetStrZero(int64_t(BDSEQUENCIAL), 10);
}

// ---- registry of one CPF

TControleRegistrosMultiplosContratos::TControleRegistrosMultiplosContratos(TComponent* prOwner)
    : TComponent(prOwner),
      wListaRegistros(new TStringList()),
      wListaOrdenadaINSS(new TStringList()),
      wListaOrdenadaIRRF(new TStringList()),
      wListaReferenciasCarregadas(new TStringList()) {
    // Sorting makes Find usable and sets the order of the walks. With dupIgnore, adding a key
    // already present changes nothing, so the first row filed under a key keeps its place.
    for (TStringList* l : {wListaRegistros, wListaOrdenadaINSS, wListaOrdenadaIRRF, wListaReferenciasCarregadas}) {
        l->SetSorted(true);
        l->SetDuplicates(dupIgnore);
    }
}

TControleRegistrosMultiplosContratos::~TControleRegistrosMultiplosContratos() {
    // Must run before the deletes, since it still uses the four lists.
    ClearListas();
    delete wListaRegistros;
    delete wListaOrdenadaINSS;
    delete wListaOrdenadaIRRF;
    delete wListaReferenciasCarregadas;
}

// The lists only point at the rows, so they are emptied together with them. The loaded competences
// must go too: if they stayed marked, CarregaCompetencia would return at once and the registry
// would remain empty.
void TControleRegistrosMultiplosContratos::ClearListas() {
    wListaRegistros->Clear();
    wListaOrdenadaINSS->Clear();
    wListaOrdenadaIRRF->Clear();
    wListaReferenciasCarregadas->Clear();
    // The rows are the registry's components: every one goes, also one whose sequence another row
    // already held in wListaRegistros.
    DestroyComponents();
}

// The row needs its sequence and both competences filled in before it comes here, because the keys
// are made now and are not made again when the fields change later.
void TControleRegistrosMultiplosContratos::AdicionaListas(TDadosMultiplosContratos* prDados) {
    wListaRegistros->AddObject(IntToStr(prDados->BDSEQUENCIAL), prDados);
    wListaOrdenadaINSS->AddObject(prDados->ChaveINSS(), prDados);
    wListaOrdenadaIRRF->AddObject(prDados->ChaveIRRF(), prDados);
}

void TControleRegistrosMultiplosContratos::RemoveRegistro(TDadosMultiplosContratos* prDados) {
    // By the object, not by a key made again from its fields: a refreshed row keeps the keys it
    // was filed under while its competences may have changed, and a row left in a list after it
    // is freed would be read by the next sum.
    for (TStringList* l : {wListaRegistros, wListaOrdenadaINSS, wListaOrdenadaIRRF}) {
        int i = l->IndexOfObject(prDados);
        // A row may be absent from a list, for instance when its key was already taken and
        // dupIgnore left it out.
        if (i >= 0) l->Delete(i);
    }
    delete prDados;
}

TDadosMultiplosContratos* TControleRegistrosMultiplosContratos::BuscaContrato(int prEmpresa, int prTerceiro,
                                                                              int prContrato) const {
    // Goes through every row, in text order of the sequence, and the first match wins. The
    // registry keeps ownership of the result, which is no longer valid after RemoveRegistro or
    // ClearListas.
    for (int i = 0; i < wListaRegistros->Count(); ++i) {
        auto* d = static_cast<TDadosMultiplosContratos*>(wListaRegistros->Objects(i));
        if (d->EhContrato(prEmpresa, prTerceiro, prContrato)) return d;
    }
    return nullptr;
}

void TControleRegistrosMultiplosContratos::CarregaCompetencia(int prCompetencia) {
    const std::string ref = IntToStr(prCompetencia);
    int idx = 0;
    // Competences that returned no rows are marked as well, so they are not queried again.
    if (wListaReferenciasCarregadas->Find(ref, idx)) return;
    // The CPF is outside input: quoted. One without digits reads nothing.
    const bool semDigitos = TString_QEV::GetRetornaSoNumeros(wCPF).empty();
    // One query serves both taxes, as a row comes in if either competence matches. The outer joins
    // keep contracts that have no service record or service taker, and the case then falls back to
    // the next source of the lotação. A company without BDCODMATRIZ counts as its own head office.
    // The competence goes in unquoted because it is made from an int.
    const std::string s =
        "select " + std::string(semDigitos ? " first 0 " : "") + "MC.*, " + "case " +
        "when (TPCC.BDCODLOT > 0 and coalesce(TPCC.BDCODLOTACAO, '') <> '') then TPCC.BDCODLOTACAO " +
        "when (coalesce(EMPLOT.BDCODLOTACAO, null) is not null and coalesce(EMPLOT.BDCODLOTACAO, '') <> '') then "
        "EMPLOT.BDCODLOTACAO " +
        "else MAT.BDCODLOTACAO " + "end BDCODLOTACAO " + "from KRHF_EMP_MV_AUT_CALC MC " +
        "left outer join KRH_BASE_TSERVTERC SERV on (SERV.BDCODSERV = MC.BDCODCONTRATO and SERV.BDCODEMP = "
        "MC.BDCODEMP and SERV.BDCODTER = MC.BDCODTER) " +
        "left outer join KRHF_SP_TOMADOR(SERV.BDCODTPCC, SERV.BDCODCENTRO) TPCC on (TPCC.BDCODCENCUS = "
        "SERV.BDCODTPCC and TPCC.BDCODCENTRO = SERV.BDCODCENTRO) " +
        "left outer join TEMPRESAS EMPLOT on (MC.BDCODEMP = EMPLOT.BDCODEMP)  " +
        "left outer join TEMPRESAS MAT on MAT.BDCODEMP = coalesce(EMPLOT.BDCODMATRIZ, EMPLOT.BDCODEMP) " +
        "where MC.BDCPF = " + QuotedStr(wCPF) + " and " + "(MC.BDREFAPUINSS = " + ref + " or MC.BDREFAPUIRRF = " +
        ref + ") " + "order by MC.BDCPF, MC.BDSEQUENCIAL";
    TSQLMGRDoPool q;
    q->CommandText(s, 0);
    // Marked only after the query has run: if CommandText throws, the competence stays unmarked
    // and a later call tries again.
    wListaReferenciasCarregadas->Add(ref);
    for (q->First(); !q->Eof(); q->Next()) {
        const std::string seq = IntToStr(q->FN("BDSEQUENCIAL").AsInteger());
        // A row can arrive twice: one with INSS in 202401 and IRRF in 202402 matches the load of
        // either competence. The copy in memory may also have been refreshed since. Testing before
        // the new avoids creating a second object for the same sequence.
        if (wListaRegistros->Find(seq, idx)) continue;
        auto* d = new TDadosMultiplosContratos(this);
        MCPreencheTudo(d, [&](const char* c) -> TField& { return q->FN(c); });
        d->BDCODLOTACAO = q->FN("BDCODLOTACAO").AsString();
        AdicionaListas(d);
    }
}

// ---- controller

TControleMultiplosContratos::TControleMultiplosContratos(TComponent* prOwner)
    : TComponent(prOwner), wListaCPF(new TStringList()), wListaUltimoSequencial(new TStringList()) {}

TControleMultiplosContratos::~TControleMultiplosContratos() {
    // The registries have no owner component, so they are freed here. FIndiceCPF holds the same
    // pointers and must not free them again.
    for (int i = 0; i < wListaCPF->Count(); ++i) delete wListaCPF->Objects(i);
    delete wListaCPF;
    delete wListaUltimoSequencial;
}

// Finds or creates, so the result is never null, but a new registry is empty until
// CarregaCompetencia runs on it. wListaCPF and FIndiceCPF must hold the same registries: the first
// is used to free and to scan them, the second to look them up by key.
TControleRegistrosMultiplosContratos* TControleMultiplosContratos::Registro(const std::string& prChave,
                                                                            const std::string& prCPF, int prMatriz) {
    auto it = FIndiceCPF.find(prChave);
    if (it != FIndiceCPF.end()) return it->second;
    auto* r = new TControleRegistrosMultiplosContratos(nullptr);
    r->wCPF = prCPF;
    r->wMatriz = prMatriz;
    wListaCPF->AddObject(prChave, r);
    FIndiceCPF.emplace(prChave, r);
    return r;
}

// The CPF text is the key just as given, so callers must always write the same CPF in the same
// way, or they get two registries for one person.
TControleRegistrosMultiplosContratos* TControleMultiplosContratos::getObjCPF(const std::string& prCPF) {
    return Registro(prCPF, prCPF, 0);
}

// The "|" keeps this key apart from the plain CPF. The sums look up the plain CPF, so rows loaded
// into this registry take no part in them.
TControleRegistrosMultiplosContratos* TControleMultiplosContratos::GetObjCPF_Matriz(const std::string& prCPF,
                                                                                    int prMatriz) {
    return Registro(prCPF + "|" + IntToStr(prMatriz), prCPF, prMatriz);
}

void TControleMultiplosContratos::CarregaReferencia(const std::string& prCPF, int prReferencia) {
    getObjCPF(prCPF)->CarregaCompetencia(prReferencia);
}

// Sets the CPF, registration and INSS competence only after the load has succeeded. wRefIRRFAtu
// keeps its former value, so after a change of CPF the IRRF sums still need CarregaApuracaoIRRF.
void TControleMultiplosContratos::CarregaApuracaoINSS(const std::string& prCPF, int prRefApuINSS, int prCodTerceiro) {
    CarregaReferencia(prCPF, prRefApuINSS);
    wCPFAtual = prCPF;
    wCodTerAtual = prCodTerceiro;
    wREFINSSAtu = prRefApuINSS;
}

// Leaves wREFINSSAtu alone, so it can follow CarregaApuracaoINSS for the same CPF and both kinds
// of sums then work side by side.
void TControleMultiplosContratos::CarregaApuracaoIRRF(const std::string& prCPF, int prRefApuIRRF, int prCodTerceiro) {
    CarregaReferencia(prCPF, prRefApuIRRF);
    wCPFAtual = prCPF;
    wCodTerAtual = prCodTerceiro;
    wRefIRRFAtu = prRefApuIRRF;
}

void TControleMultiplosContratos::CarregaMultiplosContratosINSS(int prEmp, int prTerceiro, int prCodServ,
                                                                Currency& prBaseINSSMV, Currency& prValorINSSMV) {
    const TStringList* l = RegistroAtual()->wListaOrdenadaINSS;
    // Tests the company only, so earlier contracts under every registration of the CPF count.
    auto passa = [&](const TDadosMultiplosContratos& d) { return d.BDCODEMP == prEmp; };
    // Adds and does not assign, so the caller must start from meaningful values: with 500 passed
    // in and earlier bases of 1000 and 300, the base becomes 1800.
    prBaseINSSMV = prBaseINSSMV + MCSomaAnteriores(l, TMCApuracao::INSS, wREFINSSAtu, prEmp, prTerceiro, prCodServ,
                                                   passa, [](const auto& d) { return d.BDBASEINSS; });
    prValorINSSMV = prValorINSSMV + MCSomaAnteriores(l, TMCApuracao::INSS, wREFINSSAtu, prEmp, prTerceiro, prCodServ,
                                                     passa, [](const auto& d) { return d.BDVALORINSS; });
}

Currency TControleMultiplosContratos::getBaseMultiplosVinculosINSS(int prEmpresa, int prTerceiro, int prContrato,
                                                                   const std::string& prCodLot,
                                                                   bool prRetornarApenasCasdastroAtual) {
    return MCSomaAnteriores(
        RegistroAtual()->wListaOrdenadaINSS, TMCApuracao::INSS, wREFINSSAtu, prEmpresa, prTerceiro, prContrato,
        [&](const TDadosMultiplosContratos& d) {
            // The lotação is compared exactly, and "*" switches that test off. An empty prCodLot
            // is no wildcard: it matches rows whose lotação is empty.
            return d.BDCODEMP == prEmpresa && (prCodLot == "*" || d.BDCODLOTACAO == prCodLot) &&
                   MCMesmoCadastro(d, prTerceiro, prRetornarApenasCasdastroAtual);
        },
        [](const auto& d) { return d.BDBASEINSS; });
}

Currency TControleMultiplosContratos::getValorMultiplosVinculosINSS(int prEmpresa, int prTerceiro, int prContrato,
                                                                    bool prRetornaApenasMesmoCadastro) {
    return MCSomaAnteriores(
        RegistroAtual()->wListaOrdenadaINSS, TMCApuracao::INSS, wREFINSSAtu, prEmpresa, prTerceiro, prContrato,
        [&](const TDadosMultiplosContratos& d) {
            return d.BDCODEMP == prEmpresa && MCMesmoCadastro(d, prTerceiro, prRetornaApenasMesmoCadastro);
        },
        [](const auto& d) { return d.BDVALORINSS; });
}

Currency TControleMultiplosContratos::getValorINSSAnterioresAutonomos(int prEmpresa, int prTerceiro, int prContrato,
                                                                      bool prIgnorarOutrosCadastros, bool prIr) {
    // With prIr the rows are picked by the IRRF competence but still walked in the INSS list, and
    // the amount summed is the INSS in both cases.
    return MCSomaAnteriores(
        RegistroAtual()->wListaOrdenadaINSS, prIr ? TMCApuracao::IRRF : TMCApuracao::INSS,
        prIr ? wRefIRRFAtu : wREFINSSAtu, prEmpresa, prTerceiro, prContrato,
        [&](const TDadosMultiplosContratos& d) {
            // Unlike MCMesmoCadastro, false here lets in the asked registration and the others
            // together.
            return d.BDCODEMP == prEmpresa && (!prIgnorarOutrosCadastros || d.BDCODTER == prTerceiro);
        },
        [](const auto& d) { return d.BDVALORINSS; });
}

Currency TControleMultiplosContratos::getBaseMultiplosVinculosIRRF(int prEmpresa, int prTerceiro, int prContrato,
                                                                   bool prRetornaApenasMesmoCadastro,
                                                                   bool prRetornarBaseLiquido) {
    return MCSomaAnteriores(
        RegistroAtual()->wListaOrdenadaIRRF, TMCApuracao::IRRF, wRefIRRFAtu, prEmpresa, prTerceiro, prContrato,
        [&](const TDadosMultiplosContratos& d) {
            return d.BDCODEMP == prEmpresa && MCMesmoCadastro(d, prTerceiro, prRetornaApenasMesmoCadastro);
        },
        [&](const TDadosMultiplosContratos& d) {
            // A gross base of 3000 with INSS of 330 and alimony of 500 counts as 2170 when net.
            // Dependents are not deducted here, and a row whose deductions exceed its gross base
            // lowers the sum.
            return prRetornarBaseLiquido ? d.BDBASEBRUTAIR - d.BDVALORINSS - d.BDPENSAO : d.BDBASEBRUTAIR;
        });
}

Currency TControleMultiplosContratos::getDeducoesVinculosIRRF(int prEmpresa, int prTerceiro, int prContrato,
                                                              bool prRetornaApenasMesmoCadastro) {
    // Uses the same list, competence and filter as getBaseMultiplosVinculosIRRF, so for equal
    // arguments the gross sum minus this one equals the net sum. Keep the two in step.
    return MCSomaAnteriores(
        RegistroAtual()->wListaOrdenadaIRRF, TMCApuracao::IRRF, wRefIRRFAtu, prEmpresa, prTerceiro, prContrato,
        [&](const TDadosMultiplosContratos& d) {
            return d.BDCODEMP == prEmpresa && MCMesmoCadastro(d, prTerceiro, prRetornaApenasMesmoCadastro);
        },
        [](const auto& d) { return d.BDVALORINSS + d.BDPENSAO; });
}

Currency TControleMultiplosContratos::getValorMultiplosVinculosIRRF(int prEmpresa, int prTerceiro, int prContrato,
                                                                    bool prRetornaApenasMesmoCadastro) {
    return MCSomaAnteriores(
        RegistroAtual()->wListaOrdenadaIRRF, TMCApuracao::IRRF, wRefIRRFAtu, prEmpresa, prTerceiro, prContrato,
        [&](const TDadosMultiplosContratos& d) {
            // The same filter as for the bases, so that the tax returned belongs to the same rows
            // as the base it is set against.
            return d.BDCODEMP == prEmpresa && MCMesmoCadastro(d, prTerceiro, prRetornaApenasMesmoCadastro);
        },
        [](const auto& d) { return d.BDVALORIR; });
}

Currency TControleMultiplosContratos::getBaseIRRFAnterior(int prEmpresa, int prTerceiro, int prContrato,
                                                          bool prEstrangeiroNaoResidente) {
    return MCSomaAnteriores(
        RegistroAtual()->wListaOrdenadaIRRF, TMCApuracao::IRRF, wRefIRRFAtu, prEmpresa, prTerceiro, prContrato,
        [&](const TDadosMultiplosContratos& d) { return d.BDCODEMP == prEmpresa && d.BDCODTER == prTerceiro; },
        [&](const TDadosMultiplosContratos& d) {
            // The flag works the other way round from prRetornarBaseLiquido: true gives the gross
            // base. A row of 3000 with INSS of 330 and alimony of 500 counts as 3000 when it is
            // set and as 2170 otherwise.
            return prEstrangeiroNaoResidente ? d.BDBASEBRUTAIR : d.BDBASEBRUTAIR - (d.BDVALORINSS + d.BDPENSAO);
        });
}

Currency TControleMultiplosContratos::getBaseIRRFAnterior_SemDesconto(int prEmpresa, int prTerceiro, int prContrato) {
    // Gives the same sum as getBaseIRRFAnterior with prEstrangeiroNaoResidente set.
    return MCSomaAnteriores(
        RegistroAtual()->wListaOrdenadaIRRF, TMCApuracao::IRRF, wRefIRRFAtu, prEmpresa, prTerceiro, prContrato,
        [&](const TDadosMultiplosContratos& d) { return d.BDCODEMP == prEmpresa && d.BDCODTER == prTerceiro; },
        [](const auto& d) { return d.BDBASEBRUTAIR; });
}

Currency TControleMultiplosContratos::getValorIRRFAnterior(int prEmpresa, int prTerceiro, int prContrato) {
    // Gives the same sum as getValorMultiplosVinculosIRRF restricted to the same registration.
    return MCSomaAnteriores(
        RegistroAtual()->wListaOrdenadaIRRF, TMCApuracao::IRRF, wRefIRRFAtu, prEmpresa, prTerceiro, prContrato,
        [&](const TDadosMultiplosContratos& d) { return d.BDCODEMP == prEmpresa && d.BDCODTER == prTerceiro; },
        [](const auto& d) { return d.BDVALORIR; });
}

bool TControleMultiplosContratos::fExisteCalculoIRRF(const std::string& prCPF, int /*prEmpresa*/,
                                                     int /*prTerceiro*/, int /*prContrato*/, int prRef) {
    // Looks only in memory, in the registry of the CPF passed in and not the current one. False
    // can therefore also mean that the competence was not loaded. Any contract of the CPF counts,
    // whatever its company or registration.
    const TStringList* l = getObjCPF(prCPF)->wListaRegistros;
    for (int i = 0; i < l->Count(); ++i)
        if (static_cast<const TDadosMultiplosContratos*>(l->Objects(i))->BDREFAPUIRRF == prRef) return true;
    return false;
}

int TControleMultiplosContratos::getSequencial(int prEmpresa, int prTerceiro, int prContrato, bool prRetornaProximo) {
    const TStringList* l = RegistroAtual()->wListaRegistros;
    int maior = 0;
    // Zero stands for "not found", which relies on stored sequences starting at 1.
    int achado = 0;
    for (int i = 0; i < l->Count(); ++i) {
        const auto* d = static_cast<const TDadosMultiplosContratos*>(l->Objects(i));
        maior = std::max(maior, d->BDSEQUENCIAL);
        if (d->EhContrato(prEmpresa, prTerceiro, prContrato)) {
            achado = d->BDSEQUENCIAL;
            break;
        }
    }
    if (achado != 0 || !prRetornaProximo) return achado;
    // The next free sequence is above every row in memory, not only those the walk passed (the
    // list runs in text order): a sequence is never given twice.
    for (int i = 0; i < l->Count(); ++i)
        maior = std::max(maior, static_cast<const TDadosMultiplosContratos*>(l->Objects(i))->BDSEQUENCIAL);
    // Memory may be ahead of the stored number, which is read once per CPF, so the higher of the
    // two counts. With 9 and 10 in memory, a stored 12 gives 13 and a stored 8 gives 11. The
    // number is not reserved: it counts as taken once AtualizaRegistroMemoria has put the row in
    // memory.
    return std::max(getUltimoSequencial(), maior) + 1;
}

int TControleMultiplosContratos::getUltimoSequencial() {
    // Works on wCPFAtual, so one of the CarregaApuracao calls must have set the CPF first.
    int i = wListaUltimoSequencial->IndexOfName(wCPFAtual);
    if (i >= 0) {
        wUltimoSequencialGravado = StrToIntDef(wListaUltimoSequencial->ValueFromIndex(i), 0);
        return wUltimoSequencialGravado;
    }
    TSQLMGRDoPool q;
    q->CommandText("select first 1 BDSEQUENCIAL from KRHF_EMP_MV_AUT_CALC where bdcpf = " + QuotedStr(wCPFAtual) +
                       " order by bdcpf,BDSEQUENCIAL desc",
                   0);
    // A CPF with no stored rows gives 0, which makes 1 its first sequence when memory holds none
    // either. The 0 is remembered too, so the query is not repeated.
    wUltimoSequencialGravado = q->IsEmpty() ? 0 : q->FN("BDSEQUENCIAL").AsInteger();
    wListaUltimoSequencial->Add(wCPFAtual + "=" + IntToStr(wUltimoSequencialGravado));
    return wUltimoSequencialGravado;
}

void TControleMultiplosContratos::AtualizaRegistroMemoria(TDAOFactory* prMgr) {
    AtualizaRegistroMemoria(prMgr->GetInstanceFactory());
}

void TControleMultiplosContratos::AtualizaRegistroMemoria(TClientDataSet* prDataSet) {
    auto fn = [&](const char* c) -> TField& { return prDataSet->FieldByName(c); };
    TControleRegistrosMultiplosContratos* r = getObjCPF(fn("BDCPF").AsString());
    // Both competences are loaded before the search, so that a row already stored is found and
    // refreshed instead of being built a second time. When the two are equal, the second call
    // returns at once.
    r->CarregaCompetencia(fn("BDREFAPUINSS").AsInteger());
    r->CarregaCompetencia(fn("BDREFAPUIRRF").AsInteger());
    TDadosMultiplosContratos* d =
        r->BuscaContrato(fn("BDCODEMP").AsInteger(), fn("BDCODTER").AsInteger(), fn("BDCODCONTRATO").AsInteger());
    const bool novo = d == nullptr;
    // Owned by the registry, which frees it in ClearListas.
    if (novo) d = new TDadosMultiplosContratos(r);
    // Overwrites the row in place, so pointers held by the lists stay valid. Columns not named
    // here keep the values they had.
    d->BDCPF = fn("BDCPF").AsString();
    d->BDSEQUENCIAL = fn("BDSEQUENCIAL").AsInteger();
    d->BDDATAPAGAMENTO = fn("BDDATAPAGAMENTO").AsDateTime();
    d->BDTIPOCALC = fn("BDTIPOCALC").AsInteger();
    d->BDCODEMP = fn("BDCODEMP").AsInteger();
    d->BDCODTER = fn("BDCODTER").AsInteger();
    d->BDCODCONTRATO = fn("BDCODCONTRATO").AsInteger();
    d->BDREFAPUINSS = fn("BDREFAPUINSS").AsInteger();
    d->BDBASEINSS = fn("BDBASEINSS").AsCurrency();
    d->BDVALORINSS = fn("BDVALORINSS").AsCurrency();
    d->BDREFAPUIRRF = fn("BDREFAPUIRRF").AsInteger();
    d->BDBASEBRUTAIR = fn("BDBASEBRUTAIR").AsCurrency();
    d->BDVALORIR = fn("BDVALORIR").AsCurrency();
    d->BDDEPENDENTES = fn("BDDEPENDENTES").AsCurrency();
    d->BDVALSEST = fn("BDVALSEST").AsCurrency();
    d->BDVALSENAT = fn("BDVALSENAT").AsCurrency();
    // Comes after the fields are filled, since the keys are made from them. A refreshed row must
    // not be added again: under a changed competence it would stand twice in a list, and
    // RemoveRegistro, which takes out one entry per list, would leave a pointer to a freed row.
    if (novo) r->AdicionaListas(d);
}

void TControleMultiplosContratos::RemoveRegistroMemoria(int prEmpresa, int prTerceiro, int prCodServico) {
    // No CPF is given, so the registries are searched one by one up to the first that holds the
    // contract. The competence stays marked as loaded, so a later CarregaCompetencia does not
    // bring the row back.
    for (int i = 0; i < wListaCPF->Count(); ++i) {
        auto* r = static_cast<TControleRegistrosMultiplosContratos*>(wListaCPF->Objects(i));
        if (TDadosMultiplosContratos* d = r->BuscaContrato(prEmpresa, prTerceiro, prCodServico)) {
            r->RemoveRegistro(d);
            return;
        }
    }
}

}  // namespace ondrel
