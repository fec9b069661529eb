// The RCONF_* variables of the configurable report: each positions the competence's dataset on the
// current person by key and sums the person's consecutive rows. A dataset that the analysis of the
// formulas did not load (a variable used outside the forms the analysis recognises) is loaded for
// the competence on its first use, never read unopened.
#include <map>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "parser/uParserRCONF.h"
#include "people/uTercDBMGR.h"

namespace ondrel {

namespace {

// Payroll kinds (TTabelaCalculoRH ordinals).
enum : int { tAdto13, t13, tComp13, tAdto, tAvulsa, tFerias, tNormal, tInt, tTom, tTomInt, tComp, tCompInt, tCompTom, tServ };
// These masks are sets of payroll kinds, joined with | and tested by RcContem. The monthly group
// is the base that most of the wider sets below build on, so adding a kind here also changes them.
constexpr TTabelasRCONF RcMensais = TabCalc(tNormal) | TabCalc(tInt) | TabCalc(tTom) | TabCalc(tTomInt);
constexpr TTabelasRCONF RcComps = TabCalc(tComp) | TabCalc(tCompInt) | TabCalc(tCompTom);
constexpr TTabelasRCONF RcDoMes = RcMensais | RcComps;
// Differs from RcNormaisSemAdto by tAdto alone. The FGTS columns are summed with the advance
// included, while the IRRF variables leave it out because the advance has its own variable and
// would otherwise count twice in the IRRF total.
constexpr TTabelasRCONF RcNormais = TabCalc(tAdto) | RcMensais | TabCalc(tServ);
constexpr TTabelasRCONF RcNormaisSemAdto = RcMensais | TabCalc(tServ);
constexpr TTabelasRCONF RcNormaisComp = TabCalc(tAdto) | RcMensais | RcComps | TabCalc(tServ);
// Leaves out ordinals 0 to 3 and ordinal 13: the three 13th-salary kinds, tAdto and tServ. It
// serves the BDBASEIRRF13 and BDVALORIRRF13 columns.
constexpr TTabelasRCONF RcSemAdto13 = TabCalc(tAvulsa) | TabCalc(tFerias) | RcMensais | RcComps;
// Fourteen bits set, one for each ordinal from 0 to 13. A new payroll kind needs a wider mask here
// and a higher limit in RcContem.
constexpr TTabelasRCONF RcTodas = 0x3FFF;

// The range is checked before TabCalc is called, so a row carrying an ordinal outside 0 to 13
// counts as not contained instead of reaching the mask arithmetic.
bool RcContem(TTabelasRCONF s, int t) { return t >= 0 && t < 14 && (s & TabCalc(t)); }

// The person and group codes are kept as text, while the dataset keys are integers. Blank or
// non-numeric text becomes 0, so it searches for key 0 rather than raising an error.
int RcInt(const std::string& s) { return StrToIntDef(Trim(s), 0); }

// A null amount counts as zero, so a row with an empty column does not disturb the sum it takes
// part in.
Currency RcMoeda(TField& f) { return f.IsNull() ? Currency() : f.AsCurrency(); }

// A null date gives empty text, not the formatted zero date.
std::string RcData(TField& f) {
    if (f.IsNull()) return "";
    return FormatDateTime("dd/mm/yyyy", f.AsDateTime());
}

// The 127 variables, answered through the scanner's name table (case as the formula language
// ignores it).
const char* const RcNomesVariaveis[] = {
    "RCONF_BASEFGTS_13", "RCONF_BASEFGTS_ADT13", "RCONF_BASEFGTS_COMP", "RCONF_BASEFGTS_COMP13",
    "RCONF_BASEFGTS_NORMAL", "RCONF_BASEFGTS_TOT", "RCONF_BASEINSS_13", "RCONF_BASEINSS_COMP13",
    "RCONF_BASEINSS_NORMAL", "RCONF_BASEINSS_TOT", "RCONF_BASEIRRF_13", "RCONF_BASEIRRF_ADTO",
    "RCONF_BASEIRRF_AVULSA", "RCONF_BASEIRRF_COMP", "RCONF_BASEIRRF_COMP_13", "RCONF_BASEIRRF_FER",
    "RCONF_BASEIRRF_NORMAL", "RCONF_BASEIRRF_TOT", "RCONF_CCUSTO", "RCONF_CODIGO",
    "RCONF_COD_CCUSTO", "RCONF_COD_FUNCAO", "RCONF_COD_SETOR", "RCONF_CPF",
    "RCONF_DATA_ADMISSAO", "RCONF_DATA_INICIO", "RCONF_FUNCAO", "RCONF_GPS",
    "RCONF_INSSPATRONAL", "RCONF_INSSPATRONALCOL", "RCONF_INSSPATRONALEMP", "RCONF_INSSPATRONAL_13",
    "RCONF_INSSPATRONAL_COMP", "RCONF_INSSPATRONAL_COMP_13", "RCONF_INSSPATRONAL_FOL", "RCONF_LIQUIDO",
    "RCONF_LIQUIDO_AVULSA", "RCONF_LIQUIDO_AVULSA_PLR", "RCONF_LIQUIDO_COMP", "RCONF_LIQUIDO_COMP_ATIVOS",
    "RCONF_LIQUIDO_NORM", "RCONF_LIQUIDO_NORM_ATIVOS", "RCONF_LIQUIDO_SERV", "RCONF_MULTAFGTS",
    "RCONF_NOME", "RCONF_NUM_PIS", "RCONF_PIS", "RCONF_PROVISAO_13",
    "RCONF_PROVISAO_13_ENCARG", "RCONF_PROVISAO_FER", "RCONF_PROVISAO_FER_ENCARG", "RCONF_RAT",
    "RCONF_RAT_13", "RCONF_RAT_APO", "RCONF_RAT_APO_13", "RCONF_RAT_APO_COMP",
    "RCONF_RAT_APO_COMP_13", "RCONF_RAT_APO_FOL", "RCONF_RAT_COMP", "RCONF_RAT_COMP_13",
    "RCONF_RAT_FOL", "RCONF_SALBASE", "RCONF_SALBRUTO", "RCONF_SALFAM",
    "RCONF_SALFAM_13", "RCONF_SALFAM_NORM", "RCONF_SALMAT", "RCONF_SALMAT_13",
    "RCONF_SALMAT_NORM", "RCONF_SETOR", "RCONF_TERC", "RCONF_TERC_13",
    "RCONF_TERC_COMP", "RCONF_TERC_COMP_13", "RCONF_TERC_FOL", "RCONF_TODAS_VERBAS_DESC",
    "RCONF_TODAS_VERBAS_INFOR_DESC", "RCONF_TODAS_VERBAS_INFOR_PROV", "RCONF_TODAS_VERBAS_PROV", "RCONF_TODAS_VERBAS_REM_DES_INC",
    "RCONF_TOTAL_VERBAS_DESC", "RCONF_TOTAL_VERBAS_INFOR_DESC", "RCONF_TOTAL_VERBAS_INFOR_PROV", "RCONF_TOTAL_VERBAS_PROV",
    "RCONF_TOTAL_VERBAS_REM_DES_INC", "RCONF_TOTDESC", "RCONF_TOTDESC_COMP", "RCONF_TOTDESC_NORM",
    "RCONF_TOTDESC_SERV", "RCONF_TOTPROV", "RCONF_TOTPROV_13", "RCONF_TOTPROV_ADTO",
    "RCONF_TOTPROV_AVULSA", "RCONF_TOTPROV_AVULSA_PLR", "RCONF_TOTPROV_COMP", "RCONF_TOTPROV_COMP_13",
    "RCONF_TOTPROV_FER", "RCONF_TOTPROV_NORM", "RCONF_TOTPROV_SERV", "RCONF_VAL13SALARIO",
    "RCONF_VALABONOFERIAS", "RCONF_VALFERIAS", "RCONF_VALORFGTS", "RCONF_VALORFGTS_13",
    "RCONF_VALORFGTS_13_DEM", "RCONF_VALORFGTS_ADT13", "RCONF_VALORFGTS_COMP", "RCONF_VALORFGTS_COMP13",
    "RCONF_VALORFGTS_NORMAL", "RCONF_VALORFGTS_RESC", "RCONF_VALORFGTS_RESC_7186", "RCONF_VALORHE",
    "RCONF_VALORINSS", "RCONF_VALORINSS_13", "RCONF_VALORINSS_COMP13", "RCONF_VALORINSS_NORMAL",
    "RCONF_VALORIRRF", "RCONF_VALORIRRF_13", "RCONF_VALORIRRF_ADTO", "RCONF_VALORIRRF_AVULSA",
    "RCONF_VALORIRRF_COMP", "RCONF_VALORIRRF_COMP_13", "RCONF_VALORIRRF_FER", "RCONF_VALORIRRF_NORMAL",
    "RCONF_VALRESCISAO", "RCONF_VALUMTERCOABONO", "RCONF_VALUMTERCORESC"};

// Built once, on the first call. The number stored with a name is its position in
// RcNomesVariaveis, and GetValue uses that number to index the array again, so both must keep the
// same order.
const TTabelaNomes& RcTabelaVariaveis() {
    static const TTabelaNomes t = [] {
        TTabelaNomes n;
        int i = 0;
        for (const char* v : RcNomesVariaveis) n.Add(v, i++);
        return n;
    }();
    return t;
}

}  // namespace

// ---------------------------------------------------------------- keys

bool TParserRCONF::SearchKeyDadosDao(TDAOFactory* prDao) {
    // Leaves the dataset on a row of the current person, from where the summing loops read
    // forward. A null or closed dataset reports not found; nothing is loaded here, so callers that
    // want loading on first use do it beforehand.
    if (!prDao || !prDao->Active()) return false;
    return prDao->SearchKey("BDCODEMP;BDCODCOL;BDCODTER", {RcInt(FCodEmp), RcInt(FCodCol), RcInt(FCodAut)});
}
// Same search narrowed to the current group. CodCCSetor is text and goes through RcInt, while
// CodSetor is already a number. Loops that start from this search must also stop when either of
// these two columns changes, or they would run into the person's next group.
bool TParserRCONF::SearchKeyDadosDaoCC(TDAOFactory* prDao) {
    if (!prDao || !prDao->Active()) return false;
    return prDao->SearchKey("BDCODEMP;BDCODCOL;BDCODTER;BDCODTPCC;BDCODSETOR",
                            {RcInt(FCodEmp), RcInt(FCodCol), RcInt(FCodAut), RcInt(CodCCSetor), CodSetor});
}
// The third-party register is keyed by the person's code alone, without company or collaborator
// code.
bool TParserRCONF::SearchKeyDadosDaoTerc(TDAOFactory* prDao) {
    if (!prDao || !prDao->Active()) return false;
    return prDao->SearchKey("BDCODTER", {RcInt(FCodAut)});
}
bool TParserRCONF::SearchKeyDadosDaoTipoCol(TDAOFactory* prDao) {
    if (!prDao || !prDao->Active()) return false;
    // The comparison is on text: a code of exactly "0" means the person has no collaborator
    // record, and type 2 is searched instead of 0.
    const int wTipo = FCodCol != "0" ? 0 : 2;
    // When grouping by sector, CodCCSetor holds the sector code, so it is matched against
    // BDCODSETOR. In the other groupings it holds the cost centre and CodSetor holds the sector.
    if (AgrupaPor == ttaSetor)
        return prDao->SearchKey("BDCODEMP;BDTIPOCOL;BDCODCOL;BDCODSETOR",
                                {RcInt(FCodEmp), wTipo, RcInt(FCodCol), RcInt(CodCCSetor)});
    return prDao->SearchKey("BDCODEMP;BDTIPOCOL;BDCODCOL;BDCODTPCC;BDCODSETOR",
                            {RcInt(FCodEmp), wTipo, RcInt(FCodCol), RcInt(CodCCSetor), CodSetor});
}

// ---------------------------------------------------------------- summing routines

double TParserRCONF::CalculaVerba(TSQLMGR* prDao, const std::string& prClaVer, TTabelasRCONF prTabelasCalc,
                                  bool prRefPgto, bool prRetornaBase, bool prApenasProventos,
                                  bool prSomarInformativas, int prCalcTipoAvulsa) {
    // The classification decides which dataset is read. Both branches below replace prDao with the
    // dataset they choose, so passing a different one does not change the result.
    const bool wComp13 = fEhClaComp13(prClaVer);
    // The trace describes the latest call alone. A caller that adds several classifications, such
    // as GetSALMAT_TiposFolha, ends up with the trace of its last one.
    LogCalc.clear();
    if (wComp13) {
        // The load comes before the pointer is copied, because the member may still be null at
        // this point and the copy would stay null.
        if (!DAOVerbasCalcComp13 || !DAOVerbasCalcComp13->Active()) CarregaDaoVerbasComp13();
        prDao = DAOVerbasCalcComp13;
        if (!ColPossuiDAOVerbasCalcComp13) return 0;
    } else {
        if (!DAOVerbasCalc || !DAOVerbasCalc->Active()) CarregaDaoVerbas(false);
        prDao = DAOVerbasCalc;
        if (!ColPossuiDAOVerbasCalc) return 0;
    }
    const bool wAgrupa = AgrupaPor != ttaEmpresa;
    // The key used here must match the stop conditions of the loop: person plus group when
    // grouping, person alone otherwise. No row found gives 0 with an empty trace.
    if (!(wAgrupa ? SearchKeyDadosDaoCC(prDao) : SearchKeyDadosDao(prDao))) return 0;
    // Keys are converted and fields looked up once, before the loop, so that no name search or
    // text conversion is repeated per row. The field references follow the current row as Next
    // moves.
    const int emp = RcInt(FCodEmp), col = RcInt(FCodCol), ter = RcInt(FCodAut), cc = RcInt(CodCCSetor);
    TField& fEmp = prDao->FN("BDCODEMP");
    TField& fCol = prDao->FN("BDCODCOL");
    TField& fTer = prDao->FN("BDCODTER");
    TField& fTpcc = prDao->FN("BDCODTPCC");
    TField& fSetor = prDao->FN("BDCODSETOR");
    TField& fTipo = prDao->FN("BDTIPOCODVER");
    TField& fRef = prDao->FN("BDREF");
    TField& fRefPg = prDao->FN("BDREFPGTO");
    TField& fTab = prDao->FN("TABCALC");
    TField& fCla = prDao->FN("BDCLAVER");
    TField& fCod = prDao->FN("BDCODVER");
    // With prRetornaBase the same filters and signs apply, but the amount comes from the item's
    // BDREFAUXV column instead of its value.
    TField& fVal = prDao->FN(prRetornaBase ? "BDREFAUXV" : "BDVALV");
    // This column is optional, hence FindField. If it is absent and the caller asks for a given
    // type, the filter in the loop rejects the rows instead of ignoring the request.
    TField* fAvulsa = prDao->FindField("BDCODCTP_CALCTIPO_AVULSA");
    // Accumulates the raw integer of Currency, so the additions are exact; the conversion to
    // double happens once, at the end.
    int64_t soma = 0;
    for (; !prDao->Eof(); prDao->Next()) {
        // Rows of one person are consecutive, so a different key ends the reading. The filters
        // further down use continue instead, since a rejected row may be followed by one that
        // counts.
        if (fEmp.AsInteger() != emp || fCol.AsInteger() != col || fTer.AsInteger() != ter) break;
        if (wAgrupa && (fTpcc.AsInteger() != cc || fSetor.AsInteger() != CodSetor)) break;
        const int tipo = fTipo.AsInteger();
        // Lets type 0 through, plus the informative types 2 and 3 when they were asked for. Type 1
        // is dropped here: with items of 1000 in type 0 and 100 in type 1, the result is 1000 with
        // this flag and 900 without it.
        if (prApenasProventos && tipo != 0 && !(prSomarInformativas && (tipo == 2 || tipo == 3))) continue;
        if ((prRefPgto ? fRefPg.AsInteger() : fRef.AsInteger()) != RefAtual) continue;
        // An empty mask means no filter by payroll kind. CalculaCampoFolha treats the same value
        // the opposite way, where an empty mask matches nothing.
        if (prTabelasCalc && !RcContem(prTabelasCalc, fTab.AsInteger())) continue;
        if (prCalcTipoAvulsa != 0 && (!fAvulsa || fAvulsa->AsInteger() != prCalcTipoAvulsa)) continue;
        const std::string cla = fCla.AsString();
        // Matches by prefix: "0.006" takes "0.006.0" as well as deeper levels. A caller that adds
        // several prefixes must keep them from containing one another, or an item is summed twice.
        if (cla.compare(0, prClaVer.size(), prClaVer) != 0) continue;
        const Currency v = RcMoeda(fVal);
        // Type 0 adds, type 1 subtracts, and types 2 and 3 add only on request and leave no line
        // in the trace. Other types pass the filters without changing the sum.
        if (tipo == 0) {
            soma += v.Raw();
            LogCalc += "\r\n  - " + cla + " - Cod Ver: " + fCod.AsString() + "\r\n           + " + CurrToStr(v) +
                       "\r\n           Tipo folha: " + fTab.AsString();
        } else if (tipo == 1) {
            soma -= v.Raw();
            LogCalc += "\r\n          " + cla + " - Cod Ver: " + fCod.AsString() + "\r\n           - " + CurrToStr(v) +
                       "\r\n           Tipo folha: " + fTab.AsString();
        } else if (prSomarInformativas && (tipo == 2 || tipo == 3)) {
            soma += v.Raw();
        }
    }
    // The sign is kept: when deductions exceed earnings under the classification, the result is
    // negative.
    return Currency::FromRaw(soma).ToDouble();
}

// Narrows CalculaVerba to the tAvulsa payroll kind and to one calculation type, reading by BDREF.
// Without prApenasProventos the deductions are subtracted, which turns the total into a net
// amount.
double TParserRCONF::CalculaVerbaAvulsa(const std::string& prClaVer, int prCalcTipoAvulsa, bool prApenasProventos) {
    return CalculaVerba(DAOVerbasCalc, prClaVer, TabCalc(tAvulsa), false, false, prApenasProventos, false,
                        prCalcTipoAvulsa);
}

// Sums one column of the payroll results over the current person's rows, or over the person's rows
// in the current group. prCampoFolha has to name a real column, because it is fetched with FN and
// not probed with FindField.
Currency TParserRCONF::CalculaCampoFolha(TTabelasRCONF prTabelasCalculo, const std::string& prCampoFolha,
                                         bool prFormulasIRRF, bool prRefPagtoSempre, bool prApenasRescisao) {
    if (!DAOFolhasCalc || !DAOFolhasCalc->Active()) CarregaDaoFolhas();
    TSQLMGR* d = DAOFolhasCalc;
    const bool wAgrupa = AgrupaPor != ttaEmpresa;
    if (!(wAgrupa ? SearchKeyDadosDaoCC(d) : SearchKeyDadosDao(d))) return Currency();
    // Read from whatever row the registration dataset is on, so a caller that passes
    // prApenasRescisao must position that dataset first, as ValorVariavel does through
    // PosicionaCadastro. If the dataset is closed or empty the limit stays 0.
    int wRefResc = 0;
    if (prApenasRescisao && FDAODadosCadastraisCol && FDAODadosCadastraisCol->Active() &&
        !FDAODadosCadastraisCol->IsEmpty())
        wRefResc = FDAODadosCadastraisCol->FN("BDREFRESCISAO").AsInteger();
    const int emp = RcInt(FCodEmp), col = RcInt(FCodCol), ter = RcInt(FCodAut), cc = RcInt(CodCCSetor);
    // Outside the IRRF formulas the period is the competence, BDREF. For IRRF it is BDREF only
    // when IRPorCompetencia is on and prRefPagtoSempre is off; otherwise it is the payment period,
    // BDREFPGTO. The vacation variables pass prRefPagtoSempre as true, so they go by payment even
    // under IRPorCompetencia.
    const bool wPorComp = (IRPorCompetencia && !prRefPagtoSempre) || !prFormulasIRRF;
    TField& fEmp = d->FN("BDCODEMP");
    TField& fCol = d->FN("BDCODCOL");
    TField& fTer = d->FN("BDCODTER");
    TField& fTpcc = d->FN("BDCODTPCC");
    TField& fSetor = d->FN("BDCODSETOR");
    // The period column is chosen once here, so the loop compares RefAtual with a single field
    // whichever rule applies.
    TField& fRef = d->FN(wPorComp ? "BDREF" : "BDREFPGTO");
    TField& fTab = d->FN("TABCALC");
    TField& fRefFN = d->FN("BDREFFN");
    TField& fCampo = d->FN(prCampoFolha);
    Currency soma;
    for (; !d->Eof(); d->Next()) {
        if (fEmp.AsInteger() != emp || fCol.AsInteger() != col || fTer.AsInteger() != ter) break;
        if (wAgrupa && (fTpcc.AsInteger() != cc || fSetor.AsInteger() != CodSetor)) break;
        if (fRef.AsInteger() != RefAtual) continue;
        // The mask is mandatory here: a value of 0 would reject every row.
        if (!RcContem(prTabelasCalculo, fTab.AsInteger())) continue;
        // Keeps rows whose BDREFFN is equal to or later than the termination reference; earlier
        // ones belong to payrolls before the termination.
        if (prApenasRescisao && fRefFN.AsInteger() < wRefResc) continue;
        soma += RcMoeda(fCampo);
    }
    return soma;
}

// Totals pay items by type, without regard to classification. The flags choose which types enter,
// and earnings and deductions requested together are netted: 1000 and 300 reach the end as 700.
Currency TParserRCONF::RetornaTOTAL_TodasVerbas(bool prProventos, bool prDescontos, bool prApenasIncidInssFgts,
                                                TTabelasRCONF prTabelasCalc, bool prApenasInforProv,
                                                bool prApenasInforDesc) {
    if (!ColPossuiDAOVerbasCalc) return Currency();
    if (!DAOVerbasCalc || !DAOVerbasCalc->Active()) CarregaDaoVerbas(false);
    TSQLMGR* d = DAOVerbasCalc;
    const bool wAgrupa = AgrupaPor != ttaEmpresa;
    const int emp = RcInt(FCodEmp), col = RcInt(FCodCol), ter = RcInt(FCodAut), cc = RcInt(CodCCSetor);
    // The reference is part of this key, placed right after the company, so the rows of RefAtual
    // for the person are read as one block and the loop may stop at the first different reference.
    // The other routines search without it and skip foreign references row by row.
    const bool achou = wAgrupa ? d->SearchKey("BDCODEMP;BDREF;BDCODCOL;BDCODTER;BDCODTPCC;BDCODSETOR",
                                              {emp, RefAtual, col, ter, cc, CodSetor})
                               : d->SearchKey("BDCODEMP;BDREF;BDCODCOL;BDCODTER", {emp, RefAtual, col, ter});
    if (!achou) return Currency();
    TField& fEmp = d->FN("BDCODEMP");
    TField& fRef = d->FN("BDREF");
    TField& fCol = d->FN("BDCODCOL");
    TField& fTer = d->FN("BDCODTER");
    TField& fTpcc = d->FN("BDCODTPCC");
    TField& fSetor = d->FN("BDCODSETOR");
    TField& fTab = d->FN("TABCALC");
    TField& fTipo = d->FN("BDTIPOCODVER");
    TField& fInss = d->FN("BDINSSVER");
    TField& fGps = d->FN("BDBASEGPSVER");
    TField& fVal = d->FN("BDVALV");
    Currency soma;
    for (; !d->Eof(); d->Next()) {
        if (fEmp.AsInteger() != emp || fRef.AsInteger() != RefAtual || fCol.AsInteger() != col ||
            fTer.AsInteger() != ter)
            break;
        if (wAgrupa && (fTpcc.AsInteger() != cc || fSetor.AsInteger() != CodSetor)) break;
        // As in CalculaVerba, 0 means every payroll kind; the general totals rely on it.
        if (prTabelasCalc && !RcContem(prTabelasCalc, fTab.AsInteger())) continue;
        // An item counts when either condition holds: a positive BDINSSVER or the text TRUE in
        // BDBASEGPSVER, compared without regard to case or surrounding blanks.
        if (prApenasIncidInssFgts && !(fInss.AsInteger() > 0 || UpperCase(Trim(fGps.AsString())) == "TRUE")) continue;
        const int tipo = fTipo.AsInteger();
        const Currency v = RcMoeda(fVal);
        // The chain lets a row enter at most once, through the branch of its own type. Types 2 and
        // 3 are informative and stay out of the ordinary totals.
        if (prApenasInforProv && tipo == 2)
            soma += v;
        else if (prApenasInforDesc && tipo == 3)
            soma += v;
        else if (prProventos && tipo == 0)
            soma += v;
        else if (prDescontos && tipo == 1)
            soma -= v;
    }
    // Deductions requested alone arrive here negative: 80 and 20 give -100. The net pay variables
    // subtract the deduction total from the earnings total, so they depend on this call handing it
    // back as a positive amount.
    return fValorPositivo(soma);
}

// Adds six classification prefixes, none of which contains another, so no item is counted twice.
// Deductions under these prefixes reduce the result, since prApenasProventos is false.
Currency TParserRCONF::GetSALMAT_TiposFolha(TTabelasRCONF prTabelasCalc) {
    double s = 0;
    for (const char* c : {"0.610", "4.010", "5.010", "6.010", "7.070", "8.005"})
        s += CalculaVerba(DAOVerbasCalc, c, prTabelasCalc, false, false, false, false, 0);
    return Currency(s);
}

// The two first terms include the advance and tServ and obey prApenasRescisao. The 13th-salary
// column takes the narrower monthly mask and passes false, so the termination limit does not apply
// to it.
Currency TParserRCONF::GetVALORFGTSFolhaNor(bool prApenasRescisao) {
    return CalculaCampoFolha(RcNormais, "BDVALORFGTS", false, false, prApenasRescisao) +
           CalculaCampoFolha(RcNormais, "BDVALORFGTSFERIAS", false, false, prApenasRescisao) +
           CalculaCampoFolha(RcMensais, "BDVALORFGTS13", false, false, false);
}

// Unlike the normal payroll version, both columns obey the termination limit.
Currency TParserRCONF::GetVALORFGTSFolhaComp(bool prApenasRescisao) {
    return CalculaCampoFolha(RcComps, "BDVALORFGTS", false, false, prApenasRescisao) +
           CalculaCampoFolha(RcComps, "BDVALORFGTS13", false, false, prApenasRescisao);
}

// Sums one column of the IRRF dataset for the person. The loop tests the person but not the
// reference, so the rows loaded for the person all take part.
Currency TParserRCONF::GetCampoDaoIRRFBaseBruta(const std::string& prCampo) {
    if (!ColPossuiDaoIRRF) return Currency();
    if (!DaoIRRF || !DaoIRRF->Active()) CarregaDaoIRRF();
    if (!SearchKeyDadosDao(DaoIRRF)) return Currency();
    const int emp = RcInt(FCodEmp), col = RcInt(FCodCol), ter = RcInt(FCodAut);
    // A column name the dataset does not have yields zero rather than an error.
    TField* f = DaoIRRF->FindField(prCampo);
    if (!f) return Currency();
    Currency soma;
    for (; !DaoIRRF->Eof(); DaoIRRF->Next()) {
        if (DaoIRRF->FN("BDCODEMP").AsInteger() != emp || DaoIRRF->FN("BDCODCOL").AsInteger() != col ||
            DaoIRRF->FN("BDCODTER").AsInteger() != ter)
            break;
        const Currency v = RcMoeda(*f);
        // Negative amounts are left out instead of subtracted: rows of 500, -200 and 100 give 600.
        if (v > Currency()) soma += v;
    }
    return soma;
}

Currency TParserRCONF::TotalizaCampoDaoProcCustos(const std::string& prCampo) {
    if (!ColPossuiDAOProcCustos) return Currency();
    if (!DAOProcCustos || !DAOProcCustos->Active()) CarregaDAOProcCustos();
    // The key combines the person's type with a single code: the collaborator's when there is one,
    // otherwise the third party's. The type keeps equal numbers from the two registers apart.
    const int tipo = RcInt(TipoCol);
    const int cod = RcInt(FCodCol) > 0 ? RcInt(FCodCol) : RcInt(FCodAut);
    if (!DAOProcCustos->SearchKey("BDCODEMP;BDTIPOCOL;BDCODCOL", {RcInt(FCodEmp), tipo, cod})) return Currency();
    TField* f = DAOProcCustos->FindField(prCampo);
    if (!f) return Currency();
    Currency soma;
    for (; !DAOProcCustos->Eof(); DAOProcCustos->Next()) {
        if (DAOProcCustos->FN("BDTIPOCOL").AsInteger() != tipo || DAOProcCustos->FN("BDCODCOL").AsInteger() != cod) break;
        soma += RcMoeda(*f);
    }
    return soma;
}

// Gives the share of an amount that falls to the current cost centre. It moves the registration
// dataset to the person's row for that group, so a field needed from the previous row has to be
// read before the call.
Currency TParserRCONF::AplicaRateioCCusto(Currency prValor) {
    if (!ColPossuiDAODadosCadastraisCol || !FDAODadosCadastraisCol || !SearchKeyDadosDaoCC(FDAODadosCadastraisCol))
        return prValor;
    TField* p = FDAODadosCadastraisCol->FindField("PERCENT");
    // Without a usable percentage the whole amount is returned, not zero. That covers a person
    // with no row for the group, a missing or null column, and a zero or negative share.
    if (!p || p->IsNull() || !(p->AsCurrency() > Currency())) return prValor;
    // The percentage multiplies directly, so it must be stored as a fraction: 1000.00 with 0.3333
    // gives 333.30. Rounding is done per group, so the shares may differ from the whole by some
    // cents.
    return RoundTo(prValor * p->AsCurrency(), -2);
}

Currency TParserRCONF::RetornaValorCdsGPS(TClientDataSet* prCdsGps, const std::string& prCampo, bool prTotalizador,
                                          const TStringList* prSLCampos, const std::string& prExtCampo) {
    // The GPS datasets are not loaded on demand; while one is null or closed, the variables that
    // read it get zero from it.
    if (!prCdsGps || !prCdsGps->Active()) return Currency();
    const int emp = RcInt(FCodEmp), col = RcInt(FCodCol), ter = RcInt(FCodAut);
    const int reg = prTotalizador ? 0 : 9;
    // FindKey compares its values with the index fields in order, so the index has to be this one.
    // It is reassigned only when different, which avoids indexing again on each variable.
    if (prCdsGps->IndexFieldNames() != "BDCODEMP;BDTIPOREG;BDCODCOL;BDCODTER")
        prCdsGps->SetIndexFieldNames("BDCODEMP;BDTIPOREG;BDCODCOL;BDCODTER");
    if (!prCdsGps->FindKey({emp, reg, col, ter})) return Currency();
    // The cost centre is not part of the index, so it is filtered row by row, and just when
    // grouping by cost centre with a code other than "0".
    const bool wCC = EhAgrupamentoCC() && CodCCSetor != "0";
    Currency soma;
    for (; !prCdsGps->Eof(); prCdsGps->Next()) {
        if (prCdsGps->FieldByName("BDCODEMP").AsInteger() != emp || prCdsGps->FieldByName("BDTIPOREG").AsInteger() != reg ||
            prCdsGps->FieldByName("BDCODCOL").AsInteger() != col || prCdsGps->FieldByName("BDCODTER").AsInteger() != ter)
            break;
        if (wCC) {
            TField* t = prCdsGps->FindField("BDCODTPCC");
            // Under that filter, a dataset without the BDCODTPCC column contributes nothing,
            // rather than giving the person's full amount to each cost centre.
            if (!t || t->AsInteger() != RcInt(CodCCSetor)) continue;
        }
        // With a list, each entry is a name stem completed by prExtCampo, and prCampo is ignored.
        // Names that do not exist in the dataset are skipped, so one list can serve datasets with
        // different columns.
        if (prSLCampos) {
            for (int i = 0; i < prSLCampos->Count(); ++i)
                if (TField* f = prCdsGps->FindField((*prSLCampos)[i] + prExtCampo)) soma += RcMoeda(*f);
        } else if (TField* f = prCdsGps->FindField(prCampo)) {
            soma += RcMoeda(*f);
        }
    }
    return soma;
}

Currency TParserRCONF::SomaProvisao(bool prFerias, const TStringList* prCampos) {
    // Provisions are summed for collaborators alone; a person identified just by the third-party
    // code gets zero.
    if (RcInt(FCodCol) <= 0 || !prCampos) return Currency();
    // Opens just the dataset of the requested kind, so a report that uses vacation provisions does
    // not load the 13th-salary ones.
    if (prFerias ? !DAOProvFer || !DAOProvFer->Active() : !DAOProv13 || !DAOProv13->Active())
        prFerias ? CarregaDaoProvFer() : CarregaDaoProv13();
    TSQLMGR* d = prFerias ? DAOProvFer : DAOProv13;
    const std::string wLinha = prFerias ? "BDLINHAPFER" : "BDLINHAP13";
    // Two lines of the provision statement are summed: 4 and 5 for vacation, 6 and 7 for the 13th
    // salary.
    const int l1 = prFerias ? 4 : 6, l2 = prFerias ? 5 : 7;
    const int emp = RcInt(FCodEmp), col = RcInt(FCodCol), cc = RcInt(CodCCSetor);
    // The line number closes the key, so the search lands on the first wanted line and the loop
    // reads on to the second. Without a row for the first line the result is zero.
    if (!d->SearchKey("BDCODEMP;BDCODCOL;BDCODTPCC;BDCODSETOR;" + wLinha, {emp, col, cc, CodSetor, l1})) return Currency();
    Currency soma;
    for (; !d->Eof(); d->Next()) {
        if (d->FN("BDCODEMP").AsInteger() != emp || d->FN("BDCODCOL").AsInteger() != col ||
            d->FN("BDCODTPCC").AsInteger() != cc || d->FN("BDCODSETOR").AsInteger() != CodSetor)
            break;
        const int l = d->FN(wLinha).AsInteger();
        // Other lines of the same person and group are passed over without ending the loop, which
        // goes on until the key changes.
        if (l != l1 && l != l2) continue;
        // One row may feed several columns, as listed by the caller: with two columns, both lines
        // together contribute four amounts.
        for (int i = 0; i < prCampos->Count(); ++i) soma += RcMoeda(d->FN((*prCampos)[i]));
    }
    return soma;
}

// Warns that a provision used by the formulas has no row for this person in the current reference.
// It loads nothing: a dataset that is not open counts as a missing provision, so it should run
// after the datasets are opened.
void TParserRCONF::VerificaLancaInconsistenciaProvisoes() {
    if (RcInt(FCodCol) <= 0) return;
    const int emp = RcInt(FCodEmp), col = RcInt(FCodCol);
    // The use of the formulas is tested first, so a report without vacation provisions raises no
    // warning about them.
    const bool wFer = ExisteUsoFormulasProvFer() &&
                      !(DAOProvFer && DAOProvFer->Active() &&
                        DAOProvFer->SearchKey("BDCODEMP;BDCODCOL;BDREFPFER", {emp, col, RefAtual}));
    const bool w13 = ExisteUsoFormulasProv13() &&
                     !(DAOProv13 && DAOProv13->Active() &&
                       DAOProv13->SearchKey("BDCODEMP;BDCODCOL;BDREFP13", {emp, col, RefAtual}));
    if (!wFer && !w13) return;
    // Assembled in pieces so that one message covers both cases. With both missing for
    // collaborator 12 it reads "Provisão de férias e de 13° salário não apuradas para o
    // colaborador: 12", preceded by the reference; with one missing, the "e" and the plural "s"
    // are left out.
    std::string m = StrRefAtual + " - Provisão";
    if (wFer) m += " de férias";
    if (wFer && w13) m += " e";
    if (w13) m += " de 13° salário";
    m += " não apurada";
    if (wFer && w13) m += "s";
    m += " para o colaborador: " + FCodCol;
    // The shared list is created on the first warning if nobody has set one yet, and later
    // warnings are added to that same list.
    if (!Inconsistencia_QEV()) SetInconsistencia_QEV(new TInconsistencias_QEV(this));
    Inconsistencia_QEV()->Add_Atencao(m);
}

// ---------------------------------------------------------------- the variables

bool TParserRCONF::PosicionaCadastro() {
    // Besides answering whether the person is registered, it leaves the registration dataset on
    // that person's row, and callers read their fields from there. It searches by person without
    // the group and does not load the dataset.
    return ColPossuiDAODadosCadastraisCol && FDAODadosCadastraisCol && SearchKeyDadosDao(FDAODadosCadastraisCol);
}

// Searches with the group key whatever the grouping, so CodCCSetor and CodSetor must match a row
// even in a report by company. The row it lands on is of no use to the callers, since
// CalculaCampoFolha searches again.
bool TParserRCONF::EncontradoFolhasCC() {
    if (!ColPossuiDAOFolhasCalc) return false;
    if (!DAOFolhasCalc || !DAOFolhasCalc->Active()) CarregaDaoFolhas();
    return SearchKeyDadosDaoCC(DAOFolhasCalc);
}

// Drops tax below the minimum of the first bracket; an amount equal to the minimum is kept. With a
// minimum of 10.00, 9.99 becomes zero and 10.00 stays. An empty table imposes no minimum.
Currency TParserRCONF::MinimoIRRF(Currency prValor) {
    if (!FDaoIrFaixasMGR || !FDaoIrFaixasMGR->Active()) CarregaDaoIrFaixa();
    if (!FDaoIrFaixasMGR->IsEmpty()) {
        // The dataset is shared and may have been left on another bracket, so it is moved back to
        // the first row before the minimum is read.
        FDaoIrFaixasMGR->First();
        if (prValor < RcMoeda(FDaoIrFaixasMGR->FN("BDDESCMINIR"))) return Currency();
    }
    return prValor;
}

// For each suffix, adds the whole field list with that suffix appended. Every suffix is a new
// search and a new pass over the person's rows, so suffixes must not repeat.
Currency TParserRCONF::GPSCampos(TClientDataSet* prCds, const std::vector<std::string>& prSufixos, bool prPatronal) {
    Currency s;
    for (const std::string& suf : prSufixos)
        s += RetornaValorCdsGPS(prCds, "", false, prPatronal ? FSLCamposPATRONAL : FSLCamposTERC, suf);
    return s;
}

// The third-party side of GPSCampos, which uses FSLCamposTERC as its stems.
Currency TParserRCONF::GPSTerc(TClientDataSet* prCds, const std::vector<std::string>& prSufixos) {
    return GPSCampos(prCds, prSufixos, false);
}

// Separates vacation from 13th salary by the payroll table recorded in the item, not by the
// payroll kind or a classification list as CalculaVerba does.
Currency TParserRCONF::SomaVerbasFerias13(bool prDecimo) {
    LogCalc.clear();
    if (!ColPossuiDAOVerbasCalc) return Currency();
    if (!DAOVerbasCalc || !DAOVerbasCalc->Active()) CarregaDaoVerbas(false);
    TSQLMGR* d = DAOVerbasCalc;
    if (!SearchKeyDadosDaoCC(d)) return Currency();
    const int emp = RcInt(FCodEmp), col = RcInt(FCodCol), ter = RcInt(FCodAut);
    Currency soma;
    for (; !d->Eof(); d->Next()) {
        if (d->FN("BDCODEMP").AsInteger() != emp || d->FN("BDCODCOL").AsInteger() != col ||
            d->FN("BDCODTER").AsInteger() != ter)
            break;
        // The search key has no reference, so rows of other periods appear among the person's rows
        // and are skipped.
        if (d->FN("BDREF").AsInteger() != RefAtual) continue;
        // The table is compared as literal text, brackets included, so surrounding blanks are
        // trimmed first.
        const std::string tab = Trim(d->FN("BDTABFOLHA").AsString());
        const int tipo = d->FN("BDTIPOCODVER").AsInteger();
        const Currency v = RcMoeda(d->FN("BDVALV"));
        const std::string cla = d->FN("BDCLAVER").AsString();
        if (prDecimo) {
            // Items of the vacation table whose classification begins with 4 count as 13th salary
            // and are added whatever their type. In the 13th-salary tables type 0 adds, type 1
            // subtracts and the rest count as zero.
            if (tab == "[KRHF_EMP_TVERBAFE]" && !cla.empty() && cla[0] == '4')
                soma += v;
            else if (tab == "[KRHF_EMP_TVERBA13]" || tab == "[KRHF_EMP_TVERBAA13]" || tab == "[KRHF_EMP_TVERBAC13]")
                soma += tipo == 0 ? v : tipo == 1 ? -v : Currency();
        } else if (tab == "[KRHF_EMP_TVERBAFE]") {
            // The trace is written for vacation alone, with the amount unsigned, so a deduction
            // appears there as a positive figure although it was subtracted.
            soma += tipo == 0 ? v : tipo == 1 ? -v : Currency();
            LogCalc += "\r\n          " + cla + " - Cod Ver: " + d->FN("BDCODVER").AsString() + "  " + CurrToStr(v);
        }
    }
    return soma;
}

std::string TParserRCONF::ValorVariavelString(const std::string& n) {
    // Type "2" is a third party: its code comes from FCodAut, and its documents from the
    // third-party register instead of the collaborator's.
    const bool wAut = TipoCol == "2";
    if (n == "RCONF_CODIGO") return wAut ? FCodAut : FCodCol;
    if (n == "RCONF_NOME") return Nome;
    // The small readers below position their dataset on every call, because another variable may
    // have moved it. A missing person, column or value gives empty text.
    auto cad = [&](const char* campo) -> std::string {
        if (!PosicionaCadastro()) return "";
        TField* f = FDAODadosCadastraisCol->FindField(campo);
        return f && !f->IsNull() ? f->AsString() : "";
    };
    auto cadData = [&](const char* campo) -> std::string {
        if (!PosicionaCadastro()) return "";
        TField* f = FDAODadosCadastraisCol->FindField(campo);
        return f ? RcData(*f) : "";
    };
    auto terc = [&](const char* campo) -> std::string {
        if (!FDAODadosCadastraisTerc || !SearchKeyDadosDaoTerc(FDAODadosCadastraisTerc)) return "";
        TField* f = FDAODadosCadastraisTerc->FindField(campo);
        return f && !f->IsNull() ? f->AsString() : "";
    };
    // A code of "0" stands for none and is printed as blank.
    auto semZero = [](const std::string& s) { return s == "0" ? std::string() : s; };
    // Third parties have no admission date; the start date below uses their registration date
    // instead.
    if (n == "RCONF_DATA_ADMISSAO") return wAut ? "" : cadData("BDDATAADMCOL");
    if (n == "RCONF_DATA_INICIO") {
        if (wAut) {
            // Read from the row that the people dataset is already on, without a search, so the
            // report must have it on the current person.
            if (!DaoColaboradores || !DaoColaboradores->Active() || DaoColaboradores->IsEmpty()) return "";
            TField* f = DaoColaboradores->FindField("BDDATACADTER");
            return f ? RcData(*f) : "";
        }
        return cadData("BDDATAENTRADA");
    }
    if (n == "RCONF_COD_FUNCAO") return cad("BDCODTFUC");
    if (n == "RCONF_FUNCAO") return cad("BDDESCTFUC");
    if (n == "RCONF_NUM_PIS") return wAut ? terc("BDPISTER") : cad("BDPISCOL");
    if (n == "RCONF_CPF") return wAut ? terc("BDCGCTER") : cad("BDCPFCOL");
    // Under cost centre grouping the code is that of the group being printed, which may differ
    // from the one in the person's registration.
    if (n == "RCONF_COD_CCUSTO") return semZero(EhAgrupamentoCC() ? CodCCSetor : cad("BDCODTPCC_CC"));
    if (n == "RCONF_CCUSTO") {
        std::string s;
        if (EhAgrupamentoCC()) {
            // The name comes from the row of the current group, hence the search with the group
            // key; cad would stop on the person without regard to the group.
            if (ColPossuiDAODadosCadastraisCol && FDAODadosCadastraisCol && SearchKeyDadosDaoCC(FDAODadosCadastraisCol))
                s = FDAODadosCadastraisCol->FN("BDNOMTPCC_RAT").AsString();
        } else {
            s = cad("BDNOMTPCC_CC");
        }
        // When no cost centre name was found, the company name takes its place.
        if (s.empty() && DaoColaboradores && DaoColaboradores->Active() && !DaoColaboradores->IsEmpty())
            if (TField* f = DaoColaboradores->FindField("BDNOMEMP")) s = f->AsString();
        return s;
    }
    if (n == "RCONF_COD_SETOR") {
        // The sector sits in CodCCSetor when grouping by sector and in CodSetor when grouping by
        // cost centre and sector. In other groupings it is the person's registered sector.
        if (AgrupaPor == ttaSetor) return semZero(CodCCSetor);
        if (AgrupaPor == ttaCCustoSetor) return semZero(std::to_string(CodSetor));
        return semZero(cad("BDCODTPCC_SET"));
    }
    if (n == "RCONF_SETOR") {
        // In a sector group the description comes with the group; code "0" is the group of people
        // without one and gets the same text as an unregistered sector.
        if (AgrupaPor == ttaSetor) return CodCCSetor == "0" ? "Sem setor" : DescCCSetor;
        const std::string s = cad("BDNOMTPCC_SET");
        return s.empty() ? "Sem setor" : s;
    }
    return "";
}

Currency TParserRCONF::ValorVariavel(const std::string& n) {
    // The variables are resolved by comparing names in sequence, and totals call this method again
    // with the names of their parts, so a change to a part reaches its total. A name that matches
    // nothing falls to the zero at the end.
    const Currency Z;
    // The short forms fix the flags of the summing routines. F reads by competence; FI follows the
    // IRRF period rule, with pag forcing the payment period; V sums a classification prefix, over
    // every payroll kind by default.
    auto F = [&](TTabelasRCONF t, const char* c) { return CalculaCampoFolha(t, c, false, false, false); };
    auto FI = [&](TTabelasRCONF t, const char* c, bool pag = false) { return CalculaCampoFolha(t, c, true, pag, false); };
    auto V = [&](const char* cla, TTabelasRCONF t = RcTodas, bool prov = false) {
        return Currency(CalculaVerba(DAOVerbasCalc, cla, t, false, false, prov, false, 0));
    };
    // Used for amounts that exist once per person; under cost centre grouping each group receives
    // its share, or the full amount would repeat in every group.
    auto rateio = [&](Currency v) { return EhAgrupamentoCC() ? AplicaRateioCCusto(v) : v; };
    // Skips the summing when the person has no payroll results in the current group.
    auto semFolhas = [&]() { return !EncontradoFolhasCC(); };
    auto bruta = [&](std::initializer_list<const char*> campos) {
        Currency s;
        for (const char* c : campos) s += GetCampoDaoIRRFBaseBruta(c);
        return s;
    };
    // When set, the IRRF bases come from the gross base columns of the IRRF dataset instead of the
    // payroll results.
    const bool T = BasesIRRFBruto;
    // INSS
    if (n == "RCONF_BASEINSS_NORMAL")
        return semFolhas() ? Z : F(RcNormaisComp, "BDBASEINSS") + F(RcNormaisComp, "BDBASEINSSFERIAS") + F(RcNormaisComp, "BDBASEINSS13");
    // Each 13th-salary payroll keeps its base in BDBASEINSS. The BDBASEINSS13 column read for the
    // normal variable is the 13th salary paid inside the monthly, complementary and other ordinary
    // payrolls, so the parts do not overlap.
    if (n == "RCONF_BASEINSS_13") return semFolhas() ? Z : F(TabCalc(t13), "BDBASEINSS");
    if (n == "RCONF_BASEINSS_COMP13") return semFolhas() ? Z : F(TabCalc(tComp13), "BDBASEINSS");
    if (n == "RCONF_BASEINSS_TOT")
        return semFolhas() ? Z : ValorVariavel("RCONF_BASEINSS_NORMAL") + ValorVariavel("RCONF_BASEINSS_13") + ValorVariavel("RCONF_BASEINSS_COMP13");
    if (n == "RCONF_VALORINSS_NORMAL")
        return semFolhas() ? Z : F(RcNormaisComp, "BDVALORINSS") + F(RcNormaisComp, "BDVALORINSSFERIAS") + F(RcNormaisComp, "BDVALORINSS13");
    if (n == "RCONF_VALORINSS_13") return semFolhas() ? Z : F(TabCalc(t13), "BDVALORINSS");
    if (n == "RCONF_VALORINSS_COMP13") return semFolhas() ? Z : F(TabCalc(tComp13), "BDVALORINSS");
    if (n == "RCONF_VALORINSS")
        return semFolhas() ? Z : ValorVariavel("RCONF_VALORINSS_NORMAL") + ValorVariavel("RCONF_VALORINSS_13") + ValorVariavel("RCONF_VALORINSS_COMP13");
    // FGTS
    if (n == "RCONF_BASEFGTS_NORMAL")
        return semFolhas() ? Z : F(RcNormais, "BDBASEFGTS") + F(RcNormais, "BDBASEFGTSFERIAS") + F(RcNormais, "BDBASEFGTS13");
    if (n == "RCONF_BASEFGTS_COMP") return semFolhas() ? Z : F(RcComps, "BDBASEFGTS") + F(RcComps, "BDBASEFGTS13");
    if (n == "RCONF_BASEFGTS_ADT13") return semFolhas() ? Z : F(TabCalc(tAdto13), "BDBASEFGTS");
    if (n == "RCONF_BASEFGTS_13") return semFolhas() ? Z : F(TabCalc(t13), "BDBASEFGTS");
    if (n == "RCONF_BASEFGTS_COMP13") return semFolhas() ? Z : F(TabCalc(tComp13), "BDBASEFGTS");
    if (n == "RCONF_BASEFGTS_TOT")
        // Reads payroll results: guarded by their flag, as every payroll-results variable.
        return semFolhas() ? Z
                           : ValorVariavel("RCONF_BASEFGTS_NORMAL") + ValorVariavel("RCONF_BASEFGTS_COMP") +
                                 ValorVariavel("RCONF_BASEFGTS_ADT13") + ValorVariavel("RCONF_BASEFGTS_13") +
                                 ValorVariavel("RCONF_BASEFGTS_COMP13");
    if (n == "RCONF_VALORFGTS_NORMAL") return semFolhas() ? Z : GetVALORFGTSFolhaNor(false);
    if (n == "RCONF_VALORFGTS_COMP") return semFolhas() ? Z : GetVALORFGTSFolhaComp(false);
    if (n == "RCONF_VALORFGTS_ADT13") return semFolhas() ? Z : F(TabCalc(tAdto13), "BDVALORFGTS");
    if (n == "RCONF_VALORFGTS_13") return semFolhas() ? Z : F(TabCalc(t13), "BDVALORFGTS");
    if (n == "RCONF_VALORFGTS_COMP13") return semFolhas() ? Z : F(TabCalc(tComp13), "BDVALORFGTS");
    if (n == "RCONF_VALORFGTS")
        return semFolhas() ? Z
                           : ValorVariavel("RCONF_VALORFGTS_NORMAL") + ValorVariavel("RCONF_VALORFGTS_COMP") +
                                 ValorVariavel("RCONF_VALORFGTS_ADT13") + ValorVariavel("RCONF_VALORFGTS_13") +
                                 ValorVariavel("RCONF_VALORFGTS_COMP13");
    if (n == "RCONF_VALORFGTS_13_DEM" || n == "RCONF_VALORFGTS_RESC" || n == "RCONF_VALORFGTS_RESC_7186") {
        // These amounts exist for dismissed people with a positive BDGRRFPRES. The order of the
        // tests matters: PosicionaCadastro must succeed before the field is read, and it also
        // leaves the row from which CalculaCampoFolha takes the termination reference.
        if (!Demitido || !PosicionaCadastro() || !(FDAODadosCadastraisCol->FN("BDGRRFPRES").AsInteger() > 0)) return Z;
        if (n == "RCONF_VALORFGTS_13_DEM") return semFolhas() ? Z : F(TabCalc(t13), "BDVALORFGTS");
        if (n == "RCONF_VALORFGTS_RESC") return semFolhas() ? Z : GetVALORFGTSFolhaNor(true) + GetVALORFGTSFolhaComp(true);
        return ValorVariavel("RCONF_VALORFGTS");
    }
    // IRRF
    struct TIr {
        const char* Base;
        std::initializer_list<const char*> Bruta;
    };
    // The payroll branch joins two columns over different masks: the ordinary base without the
    // advance, and the 13th-salary base found in payrolls that are not 13th-salary ones.
    if (n == "RCONF_BASEIRRF_NORMAL")
        return T ? bruta({"bdbasefn", "bdbaseresc"}) : FI(RcNormaisSemAdto, "BDBASEIRRF") + FI(RcSemAdto13, "BDBASEIRRF13");
    if (n == "RCONF_BASEIRRF_ADTO") return T ? bruta({"BDBASEADSAL"}) : FI(TabCalc(tAdto), "BDBASEIRRF");
    // Vacation passes true for pag, so it is taken by payment period regardless of
    // IRPorCompetencia.
    if (n == "RCONF_BASEIRRF_FER") return T ? bruta({"BDBASEFERIAS"}) : FI(TabCalc(tFerias), "BDBASEIRRF", true);
    if (n == "RCONF_BASEIRRF_13") return T ? bruta({"BDBASE13SAL"}) : FI(TabCalc(tAdto13) | TabCalc(t13), "BDBASEIRRF");
    if (n == "RCONF_BASEIRRF_COMP_13") return T ? bruta({"BDBASERESC13"}) : FI(TabCalc(tComp13), "BDBASEIRRF");
    if (n == "RCONF_BASEIRRF_AVULSA") return T ? bruta({"BDBASEPLR"}) : FI(TabCalc(tAvulsa), "BDBASEIRRF");
    if (n == "RCONF_BASEIRRF_COMP") return T ? bruta({"BDBASECOMPL"}) : FI(RcComps, "BDBASEIRRF");
    if (n == "RCONF_BASEIRRF_TOT") {
        // The gross bases do not depend on the payroll results, so a person without them is turned
        // away only in the other mode.
        if (!T && semFolhas()) return Z;
        Currency s;
        for (const char* v : {"RCONF_BASEIRRF_NORMAL", "RCONF_BASEIRRF_ADTO", "RCONF_BASEIRRF_FER", "RCONF_BASEIRRF_13",
                              "RCONF_BASEIRRF_COMP_13", "RCONF_BASEIRRF_AVULSA", "RCONF_BASEIRRF_COMP"})
            s += ValorVariavel(v);
        return s;
    }
    // The minimum applies to the sum of both columns, not to each one.
    if (n == "RCONF_VALORIRRF_NORMAL")
        return MinimoIRRF(FI(RcNormaisSemAdto, "BDVALORIRRF") + FI(RcSemAdto13, "BDVALORIRRF13"));
    if (n == "RCONF_VALORIRRF_ADTO") return MinimoIRRF(FI(TabCalc(tAdto), "BDVALORIRRF"));
    if (n == "RCONF_VALORIRRF_FER") return MinimoIRRF(FI(TabCalc(tFerias), "BDVALORIRRF", true));
    // The two 13th-salary variables are not subject to the minimum.
    if (n == "RCONF_VALORIRRF_13") return FI(TabCalc(tAdto13) | TabCalc(t13), "BDVALORIRRF");
    if (n == "RCONF_VALORIRRF_COMP_13") return FI(TabCalc(tComp13), "BDVALORIRRF");
    if (n == "RCONF_VALORIRRF_AVULSA") return MinimoIRRF(FI(TabCalc(tAvulsa), "BDVALORIRRF"));
    if (n == "RCONF_VALORIRRF_COMP") return MinimoIRRF(FI(RcComps, "BDVALORIRRF"));
    if (n == "RCONF_VALORIRRF") {
        if (semFolhas()) return Z;
        Currency s;
        // The minimum has already been applied part by part: with a minimum of 10.00, 6.00 on the
        // normal payroll and 7.00 on the advance total zero, not 13.00.
        for (const char* v : {"RCONF_VALORIRRF_NORMAL", "RCONF_VALORIRRF_ADTO", "RCONF_VALORIRRF_FER",
                              "RCONF_VALORIRRF_13", "RCONF_VALORIRRF_COMP_13", "RCONF_VALORIRRF_AVULSA",
                              "RCONF_VALORIRRF_COMP"})
            s += ValorVariavel(v);
        return s;
    }
    // Pay items by classification
    if (n == "RCONF_SALBRUTO") {
        if (!ColPossuiDAOVerbasCalc) return Z;
        Currency s;
        // No prefix here contains another, and none overlaps those of GetSALMAT_TiposFolha, so
        // adding maternity pay afterwards counts nothing twice. Deductions are ignored in this
        // list but still reduce the maternity part.
        for (const char* c : {"0.001.0", "0.001.1", "0.001.2", "0.001.3", "0.001.4", "0.001.5", "0.002.0", "0.003.0",
                              "0.004.0.5", "0.004.0.6", "0.005.0", "0.006.0", "0.007.1", "0.020.0", "0.040.0",
                              "7.001.0", "0.800.0.0", "0.800.1.0"})
            s += V(c, RcTodas, true);
        return s + ValorVariavel("RCONF_SALMAT");
    }
    if (n == "RCONF_SALMAT") return GetSALMAT_TiposFolha(RcTodas);
    if (n == "RCONF_SALMAT_NORM") return GetSALMAT_TiposFolha(RcDoMes);
    if (n == "RCONF_SALMAT_13") return GetSALMAT_TiposFolha(TabCalc(t13) | TabCalc(tComp13));
    if (n == "RCONF_SALFAM") return V("9.050.0");
    if (n == "RCONF_SALFAM_NORM") return V("9.050.0", RcDoMes);
    if (n == "RCONF_SALFAM_13") return V("9.050.0", TabCalc(t13) | TabCalc(tComp13));
    // A three-digit second level covers its whole branch, including the "0.006.0" items that also
    // enter the gross salary.
    if (n == "RCONF_VALORHE") return V("0.006");
    if (n == "RCONF_VALABONOFERIAS") return V("3.003") + V("3.007");
    if (n == "RCONF_VALUMTERCOABONO") return V("3.002") + V("3.004") + V("3.006") + V("3.008");
    if (n == "RCONF_VALUMTERCORESC") return V("7.012") + V("7.021") + V("7.031") + V("7.033");
    // The choice of dataset depends on fEhClaComp13 recognising "6", not on the argument passed.
    if (n == "RCONF_TOTPROV_COMP_13")
        return Currency(CalculaVerba(DAOVerbasCalcComp13, "6", RcTodas, false, false, true, false, 0));
    if (n == "RCONF_VAL13SALARIO") return SomaVerbasFerias13(true);
    if (n == "RCONF_VALFERIAS") return SomaVerbasFerias13(false);
    // Totals and net pay
    auto tot = [&](bool p, bool d, TTabelasRCONF t) { return RetornaTOTAL_TodasVerbas(p, d, false, t, false, false); };
    // Narrower than RcMensais, as tTomInt is not in it; the normal earnings, deductions and net
    // amounts share it so that they agree with one another.
    const TTabelasRCONF wNorm = TabCalc(tNormal) | TabCalc(tInt) | TabCalc(tTom);
    if (n == "RCONF_TOTPROV") return tot(true, false, 0);
    if (n == "RCONF_TOTDESC") return tot(false, true, 0);
    if (n == "RCONF_TOTPROV_NORM") return tot(true, false, wNorm);
    if (n == "RCONF_TOTDESC_NORM") return tot(false, true, wNorm);
    if (n == "RCONF_TOTPROV_SERV") return tot(true, false, TabCalc(tServ));
    if (n == "RCONF_TOTDESC_SERV") return tot(false, true, TabCalc(tServ));
    if (n == "RCONF_TOTPROV_FER") return tot(true, false, TabCalc(tFerias));
    if (n == "RCONF_TOTPROV_13") return tot(true, false, TabCalc(tAdto13) | TabCalc(t13));
    if (n == "RCONF_TOTPROV_ADTO") return tot(true, false, TabCalc(tAdto));
    if (n == "RCONF_TOTPROV_COMP") return tot(true, false, RcComps);
    if (n == "RCONF_TOTDESC_COMP") return tot(false, true, RcComps);
    if (n == "RCONF_TOTAL_VERBAS_PROV") return tot(true, false, 0);
    if (n == "RCONF_TOTAL_VERBAS_DESC") return tot(false, true, 0);
    // Earnings less deductions, restricted to items that bear on INSS or the GPS base.
    if (n == "RCONF_TOTAL_VERBAS_REM_DES_INC") return RetornaTOTAL_TodasVerbas(true, true, true, 0, false, false);
    if (n == "RCONF_TOTAL_VERBAS_INFOR_PROV") return RetornaTOTAL_TodasVerbas(false, false, false, 0, true, false);
    if (n == "RCONF_TOTAL_VERBAS_INFOR_DESC") return RetornaTOTAL_TodasVerbas(false, false, false, 0, false, true);
    if (n == "RCONF_TOTPROV_AVULSA" || n == "RCONF_TOTPROV_AVULSA_PLR" || n == "RCONF_LIQUIDO_AVULSA" ||
        n == "RCONF_LIQUIDO_AVULSA_PLR") {
        if (!ColPossuiDAOVerbasCalc) return Z;
        // The variable's own name selects the calculation type: 7 when it contains PLR, 1
        // otherwise. In the same way, TOTPROV in the name limits the sum to earnings, while the
        // net forms subtract deductions.
        const int plano = n.find("PLR") != std::string::npos ? 7 : 1;
        return Currency(CalculaVerbaAvulsa("", plano, n.find("TOTPROV") != std::string::npos));
    }
    // Two passes over the same rows, one for each side, and the deductions come back positive to
    // be subtracted.
    if (n == "RCONF_LIQUIDO") return ColPossuiDAOVerbasCalc ? tot(true, false, 0) - tot(false, true, 0) : Z;
    if (n == "RCONF_LIQUIDO_NORM") return ColPossuiDAOVerbasCalc ? tot(true, false, wNorm) - tot(false, true, wNorm) : Z;
    if (n == "RCONF_LIQUIDO_SERV")
        return ColPossuiDAOVerbasCalc ? tot(true, false, TabCalc(tServ)) - tot(false, true, TabCalc(tServ)) : Z;
    if (n == "RCONF_LIQUIDO_COMP") return ColPossuiDAOVerbasCalc ? tot(true, false, RcComps) - tot(false, true, RcComps) : Z;
    // For active people only: a dismissed person gets zero here, while the plain net variable
    // still shows the amount.
    if (n == "RCONF_LIQUIDO_NORM_ATIVOS") return Demitido ? Z : fValorPositivo(tot(true, false, wNorm) - tot(false, true, wNorm));
    if (n == "RCONF_LIQUIDO_COMP_ATIVOS") return Demitido ? Z : fValorPositivo(tot(true, false, RcComps) - tot(false, true, RcComps));
    // Terminations, base salary, FGTS fine
    if (n == "RCONF_MULTAFGTS") {
        Currency s;
        const int emp = RcInt(FCodEmp), col = RcInt(FCodCol);
        // Both termination datasets are loaded if needed, then tested again before the search, so
        // a load that leaves one closed adds nothing.
        if (!DAOGRRFNormal || !DAOGRRFNormal->Active()) CarregaDaoGRRFNormal();
        if (!DAOGRRFComp || !DAOGRRFComp->Active()) CarregaDaoGRRFComp();
        // The normal termination contributes one row; complementary ones may be several, and the
        // loop below adds them until the collaborator changes.
        if (DAOGRRFNormal && DAOGRRFNormal->Active() && DAOGRRFNormal->SearchKey("BDCODEMP;BDCODCOL", {emp, col}))
            s += RcMoeda(DAOGRRFNormal->FN("BDFGTS40"));
        if (DAOGRRFComp && DAOGRRFComp->Active() && DAOGRRFComp->SearchKey("BDCODEMP;BDCODCOL", {emp, col}))
            for (; !DAOGRRFComp->Eof(); DAOGRRFComp->Next()) {
                if (DAOGRRFComp->FN("BDCODEMP").AsInteger() != emp || DAOGRRFComp->FN("BDCODCOL").AsInteger() != col) break;
                s += RcMoeda(DAOGRRFComp->FN("BDFGTS40"));
            }
        return s > Z ? rateio(s) : s;
    }
    if (n == "RCONF_VALRESCISAO") return rateio(TotalizaCampoDaoProcCustos("BDVALRESCISAO"));
    // The salary is read once per person from the registration and then shared among cost centres
    // when grouping by them.
    if (n == "RCONF_SALBASE") return rateio(PosicionaCadastro() ? RcMoeda(FDAODadosCadastraisCol->FN("BDSALBASECOL")) : Z);
    // GPS
    auto G = [&](TClientDataSet* c, const char* f) { return RetornaValorCdsGPS(c, f, false, nullptr, ""); };
    // Decides where the 13th-salary contribution found in the monthly GPS belongs. For dismissed
    // or intermittent people it goes into the payroll variable, and the complementary 13th
    // variable returns zero; for others it is the reverse. The employer total therefore includes
    // it once.
    const bool wDemInt = Demitido || fEhIntermitente();
    if (n == "RCONF_GPS") {
        Currency s;
        // Family allowance and maternity pay are taken off the net value of each GPS; the
        // complementary GPS does not take part.
        for (TClientDataSet* c : {CdsGps, CdsGps13})
            s += G(c, "bdvalorliquido") - G(c, "bdsalfam") - G(c, "BDSALMATERNIDADE");
        return s;
    }
    if (n == "RCONF_PIS") return G(CdsGps, "bdvalorpis5011") + G(CdsGps13, "bdvalorpis5011");
    if (n == "RCONF_INSSPATRONAL_FOL") {
        Currency s = GPSCampos(CdsGps, {"FN", "FERFN"}, true) + G(CdsGps, "BDVALPROEMP") + G(CdsGps, "BDVALAUTEMP");
        if (wDemInt) s += GPSCampos(CdsGps, {"13FN"}, true);
        return s;
    }
    if (n == "RCONF_INSSPATRONAL_13") return GPSCampos(CdsGps13, {"13"}, true);
    if (n == "RCONF_INSSPATRONAL_COMP_13") return wDemInt ? Z : GPSCampos(CdsGps, {"13FN"}, true);
    if (n == "RCONF_INSSPATRONAL_COMP") return GPSCampos(CdsGpsComp, {"FC", "13FC", "ferFC"}, true);
    if (n == "RCONF_INSSPATRONAL")
        return ValorVariavel("RCONF_INSSPATRONAL_FOL") + ValorVariavel("RCONF_INSSPATRONAL_COMP") +
               ValorVariavel("RCONF_INSSPATRONAL_13") + ValorVariavel("RCONF_INSSPATRONAL_COMP_13");
    if (n == "RCONF_INSSPATRONALCOL") {
        Currency s;
        // The same column names are requested from the three datasets. Where a column does not
        // exist it adds zero, so no test per dataset is needed.
        for (TClientDataSet* c : {CdsGps, CdsGps13, CdsGpsComp}) s += G(c, "bdvalfunempFN") + G(c, "bdvalfunemp13");
        return s + G(CdsGpsComp, "bdvalfunempFC") + G(CdsGpsComp, "bdvalfunemp13FC") + G(CdsGpsComp, "bdvalfunempferFC") +
               G(CdsGps, "bdvalfunemp13FN");
    }
    if (n == "RCONF_INSSPATRONALEMP") return G(CdsGps, "bdvalproemp") + G(CdsGps13, "bdvalproemp");
    if (n == "RCONF_RAT_FOL") return G(CdsGps, "BDVALRATEMPFN") + G(CdsGps, "BDVALRATEMPFERFN") + G(CdsGps, "BDVALRATEMP13FN");
    if (n == "RCONF_RAT_13") return G(CdsGps13, "bdvalratemp13");
    if (n == "RCONF_RAT_COMP_13") return G(CdsGps, "bdvalratempC13");
    if (n == "RCONF_RAT_COMP")
        return G(CdsGpsComp, "bdvalratempFC") + G(CdsGpsComp, "bdvalratempferFC") + G(CdsGpsComp, "bdvalratemp13FC");
    if (n == "RCONF_RAT")
        return ValorVariavel("RCONF_RAT_FOL") + ValorVariavel("RCONF_RAT_COMP") + ValorVariavel("RCONF_RAT_13") +
               ValorVariavel("RCONF_RAT_COMP_13");
    // The general figure of the monthly GPS plus the 13th-salary and complementary columns. The
    // complementary 13th is not added on its own, yet RCONF_RAT_APO_FOL subtracts it, so that
    // variable treats it as part of the general figure.
    if (n == "RCONF_RAT_APO")
        return G(CdsGps, "bdvalorratapo") + G(CdsGps13, "bdvalratapoemp13") + G(CdsGpsComp, "bdvalratapoempfc") +
               G(CdsGpsComp, "bdvalratapoempferfc");
    if (n == "RCONF_RAT_APO_13") return G(CdsGps13, "bdvalratapoemp13");
    if (n == "RCONF_RAT_APO_COMP_13") return G(CdsGps, "bdvalratapoempC13");
    if (n == "RCONF_RAT_APO_COMP") return G(CdsGpsComp, "bdvalratapoempfc") + G(CdsGpsComp, "bdvalratapoempferfc");
    // Obtained by difference. The 13th and complementary parts cancel out, leaving bdvalorratapo
    // less bdvalratapoempC13: with 100 and 20 in those columns, the result is 80.
    if (n == "RCONF_RAT_APO_FOL")
        return ValorVariavel("RCONF_RAT_APO") - ValorVariavel("RCONF_RAT_APO_COMP") - ValorVariavel("RCONF_RAT_APO_13") -
               ValorVariavel("RCONF_RAT_APO_COMP_13");
    // These suffixes begin with "emp", unlike the employer ones, because they complete the stems
    // of a different list.
    if (n == "RCONF_TERC_FOL") return GPSTerc(CdsGps, {"empFN", "empferFN", "emp13FN"});
    if (n == "RCONF_TERC_13") return GPSTerc(CdsGps13, {"emp13"});
    if (n == "RCONF_TERC_COMP_13") return GPSTerc(CdsGps, {"empC13"});
    if (n == "RCONF_TERC_COMP") return GPSTerc(CdsGpsComp, {"empFC", "empferFC", "emp13FC"});
    if (n == "RCONF_TERC")
        return ValorVariavel("RCONF_TERC_FOL") + ValorVariavel("RCONF_TERC_COMP") + ValorVariavel("RCONF_TERC_13") +
               ValorVariavel("RCONF_TERC_COMP_13");
    // Provisions
    if (n == "RCONF_PROVISAO_FER") return SomaProvisao(true, FSLCamposProvFer);
    if (n == "RCONF_PROVISAO_FER_ENCARG") return SomaProvisao(true, FSLCamposProvFerEncarg);
    if (n == "RCONF_PROVISAO_13") {
        // The 13th-salary provision itself is a single column, so a local list is enough;
        // SomaProvisao uses it just during the call.
        TStringList l;
        l.Add("BDVLR13SALP13");
        return SomaProvisao(false, &l);
    }
    if (n == "RCONF_PROVISAO_13_ENCARG") return SomaProvisao(false, FSLCamposProv13Encarg);
    return Z;   // the all-pay-items variables and any other RCONF_ name
}

// Entry point from the formula evaluator. Names outside the table go to the base parser; a name in
// the table is answered here and reported as resolved even if its value is zero or empty.
bool TParserRCONF::GetValue(const TParserIdent& Identifer, Variant& Value, TArgs& Args) {
    const int id = RcTabelaVariaveis().Find(Identifer);
    if (id < 0) return TParserImpostoQEV::GetValue(Identifer, Value, Args);
    const std::string n = RcNomesVariaveis[id];
    // fEhFormulaString must agree with the names handled by ValorVariavelString. A text variable
    // sent to the numeric side would come out as zero, and a numeric one sent to the text side
    // would come out empty.
    if (fEhFormulaString(n))
        Value = Variant(ValorVariavelString(n));
    else
        Value = Variant(ValorVariavel(n));
    return true;
}

}  // namespace ondrel
