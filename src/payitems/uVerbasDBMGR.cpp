/*
 * Queries the pay-item catalogue, works out the code of a new pay item and composes the SQL of the
 * INSS and FGTS bases. The searches run one statement on the manager through CommandText and read
 * the current row with getters such as GetCLAVER, so each new query replaces the rows of the one
 * before. The searches on the month view set the connection's competence first.
 * RetornaSQLBasesInssFgts stands apart: it joins one select per payroll source into a text and
 * returns it without opening it. The report datasets live in owning fields, freed on
 * reinitialisation and destruction.
 */
#include "payitems/uVerbasDBMGR.h"

#include "core/uCheckListBox_TipoCalculo_RH.h"
#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uQevLink.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// The pay items (classifications longer than a level-4 title) under a classification, in
// classification order.
std::string SQLVerbasSob(const std::string& prClass, bool prDecrescente) {
    // Titles have at most 9 characters and a pay item such as 0.001.0.0.001 has 13, so the length
    // test drops the titles that the prefix also matches. The direction decides whether the first
    // row is the lowest or the highest pay item.
    return "select BDCLAVER from KRH_BASE_TVERBAS where BDCLAVER like " + QuotedStr(prClass + "%") +
           " and STRLEN(BDCLAVER) > " + IntToStr(9) + (prDecrescente ? " order by BDCLAVER DESC" : " order by BDCLAVER");
}

// One select of the bases union: its table under the alias fn, the month column, the two bases
// and the worker column, filtered by the month.
std::string SelectBases(const std::string& prTabela, const std::string& prMes, const std::string& prINSS,
                        const std::string& prFGTS, const std::string& prFiltro, const std::string& prCompetencia,
                        const std::string& prColaborador = "fn.bdcodcol") {
    // UNION ALL matches columns by position, so every select must keep these five in this order.
    // The month expression is repeated in the filter because a where clause cannot use the alias
    // bdref.
    return "select fn.bdcodemp, " + prColaborador + ", " + prMes + " bdref, " + prINSS + " bdbaseinss, " +
           prFGTS + " bdbasefgts from " + prTabela + " fn" + prFiltro + (prFiltro.empty() ? " where " : " and ") +
           prMes + " = " + prCompetencia;
}

// yyyymm of a date column of the alias fn.
std::string AnoMesDe(const std::string& prColuna) {
    // The column name comes without a prefix, since fn. is added here. A date cast to text reads
    // yyyy-mm-dd, so 2024-03-15 gives 2024 and 03, joined as the integer 202403, comparable with
    // the month columns of the other tables.
    return "CAST((SUBSTRING(CAST(fn." + prColuna + " AS VARCHAR(10)) FROM 1 FOR 4)||SUBSTRING(CAST(fn." + prColuna +
           " AS VARCHAR(10)) FROM 6 FOR 2)) AS INTEGER)";
}

// Null and negative amounts both become 0: -50 gives 0, 120 stays 120.
std::string NaoNegativo(const std::string& prColuna) {
    return "case when coalesce(" + prColuna + ", 0) < 0 then 0 else coalesce(" + prColuna + ", 0) end";
}

}  // namespace

TVerbasMGR::~TVerbasMGR() { LiberaDataSets(); }

TVerbasMGR* TVerbasMGR::CreateBasesMgr(TComponent* prOwner) {
    return familia_rh::CriaMgr<TVerbasMGR>(prOwner, familia_rh::ModuloCatalogo(false), "tbVerbas_Bases", kTabela,
                                           tpTable);
}

TVerbasMGR* TVerbasMGR::CreateMediasMgr(TComponent* prOwner) {
    return familia_rh::CriaMgr<TVerbasMGR>(prOwner, familia_rh::ModuloCatalogo(false), "tbVerbasMedias", kTabela,
                                           tpTable);
}

// Runs from both Inicializa and the destructor; a field that is already empty is left so. Pointers
// obtained earlier from the dataset getters are invalid afterwards.
void TVerbasMGR::LiberaDataSets() {
    FReportInstanceFactory.reset();
    FReportInstanceFactoryAux.reset();
    FReportInstanceFactoryTotal.reset();
    FClientDataSet.reset();
    FReportDataSource.reset();
}

bool TVerbasMGR::Inicializa() {
    TVerbas::Inicializa();
    LiberaDataSets();
    return true;
}

namespace {
// Resetting a unique_ptr to the pointer it already holds would delete the object and keep a
// dangling pointer, hence the test. Null frees the current dataset and empties the field. One
// dataset must not be given to two fields, or it would be deleted twice.
void Troca(std::unique_ptr<TClientDataSet>& prCampo, TClientDataSet* prValor) {
    if (prCampo.get() != prValor) prCampo.reset(prValor);
}
}  // namespace

void TVerbasMGR::SetClientDataSet(TClientDataSet* prValor) { Troca(FClientDataSet, prValor); }
void TVerbasMGR::SetReportInstanceFactory(TClientDataSet* prValor) { Troca(FReportInstanceFactory, prValor); }
void TVerbasMGR::SetReportInstanceFactoryAux(TClientDataSet* prValor) { Troca(FReportInstanceFactoryAux, prValor); }
void TVerbasMGR::SetReportInstanceFactoryTotal(TClientDataSet* prValor) { Troca(FReportInstanceFactoryTotal, prValor); }

bool TVerbasMGR::SearchVerba(int prCodVerba) {
    CommandText("select * from KRH_BASE_TVERBAS where BDCODVER = " + IntToStr(prCodVerba), 0);
    return !IsEmpty();
}

bool TVerbasMGR::SearchVerbaRef(int prVerba, int prRef) {
    // The view is queried without a month, so the competence has to be set before it opens. It
    // stays set on the connection after the call.
    SetCompentencia(prRef);
    CommandText("select * from VW_KRH_BASE_TVERBAS_REF where BDCODVER = " + IntToStr(prVerba), 0);
    return !IsEmpty();
}

std::string TVerbasMGR::GetDescVerba(int prVerba) {
    // This opens a one-column result on the same manager, so rows left by an earlier search are
    // lost; a caller still walking them needs another manager.
    CommandText("select BDDESCVER from " + TableName() + " where bdCODVER = " + IntToStr(prVerba), 0);
    return IsEmpty() ? std::string() : GetDESCVER();
}

std::string TVerbasMGR::SelectNewClassificacao(const std::string& prClass) {
    CommandText(SQLVerbasSob(prClass, false), 0);
    if (IsEmpty()) {
        // Nothing under it yet: the first pay item below the code, by the code's level.
        std::string wClass = Trim(prClass);
        switch (Length(wClass)) {
            case 1: return wClass + ".001.0.0.001";
            case 5: return wClass + ".0.0.001";
            case 7: return wClass + ".0.001";
            case 9: return wClass + ".001";
            default: return "";
        }
    }
    // The level-4 class of the lowest pay item under the code, and its highest pay item.
    std::string wClasse4 = Copy(GetCLAVER(), 1, 9);
    CommandText(SQLVerbasSob(wClasse4, true), 0);
    std::string wMaior = GetCLAVER();
    // Positions 1 to 9 hold the level-4 class and 10 the point, so the sequence starts at 11.
    // Being zero-padded, sequences sort as text in numeric order, which makes the first descending
    // row the highest.
    std::string wSeq = Copy(wMaior, 11, 3);
    if (!IsDigitStr(wSeq)) throw EConvertError("'" + wSeq + "' não é um valor inteiro válido");
    int wProxima = StrToInt(wSeq) + 1;
    // A sequence of 1000 would need a fourth digit, which the three-character read above would cut
    // to 100.
    if (wProxima > 999)
        throw Exception("A classificação " + Copy(wMaior, 1, 9) +
                        " está completa: a sequência 999 já está em uso e não há código para uma nova verba.");
    return Copy(wMaior, 1, 9) + "." + TString_QEV::GetPreencheEsquerda(IntToStr(wProxima), 3, '0');
}

void TVerbasMGR::Select_ClassificacoesAcima(const std::string& prClasseVerba) {
    std::string wIn;
    // For 0.001.0.0.001 the prefixes are 0, 0.001, 0.001.0 and 0.001.0.0. A shorter code yields
    // repeated entries, which do no harm in an in list. Each ancestor is shorter than its
    // descendants, so ordering by length puts the top title first.
    for (int n : {1, 5, 7, 9}) wIn += QuotedStr(Copy(prClasseVerba, 1, n)) + ", ";
    wIn += QuotedStr(prClasseVerba);
    CommandText("select BDCODVER, BDCLAVER, BDDESCVER from KRH_BASE_TVERBAS where BDCLAVER in (" + wIn +
                    ") order by StrLen(BDCLAVER),BDCODVER",
                0);
}

bool TVerbasMGR::GetTipoCheckedSelecionados(TTipoCheckListBoxCalc prTipoCalc,
                                            const TTiposCheckListBoxCalc& prTiposCalcSelecionados) const {
    return prTiposCalcSelecionados.Contains(prTipoCalc);
}

std::string TVerbasMGR::RetornaSQLBasesInssFgts(const std::string& prEmpresas, const std::string& prColaboradores,
                                                const std::string& prAutonomos, const std::string& prCompetencia,
                                                const TCheckListBox_TipoCalculo_RH* prCheckListBoxTipoCalculoRH) {
    std::string wFiltro, wFiltroAut;
    if (!Trim(prEmpresas).empty()) wFiltro = " where " + StrTran(prEmpresas, "BDCODEMP", "fn.BDCODEMP");
    // Copied before the employee condition is added: services identify the worker by BDCODTER, so
    // they share only the company condition.
    wFiltroAut = wFiltro;
    if (!Trim(prColaboradores).empty())
        wFiltro += (wFiltro.empty() ? " where " : " and ") + QualificaCampoExterno(prColaboradores, "BDCODCOL", "fn.BDCODCOL");
    if (!Trim(prAutonomos).empty())
        wFiltroAut += (wFiltroAut.empty() ? " where " : " and ") + StrTran(prAutonomos, "BDCODTER", "fn.BDCODTER");

    TTiposCheckListBoxCalc wTipos;
    if (prCheckListBoxTipoCalculoRH) wTipos = prCheckListBoxTipoCalculoRH->GetItemsSelecionados();
    auto marcado = [&](TTipoCheckListBoxCalc prTipo) { return GetTipoCheckedSelecionados(prTipo, wTipos); };

    std::string wUnion;
    // UNION ALL keeps equal rows, which a plain UNION would merge: two payrolls with a base of
    // 1000 each must add up to 2000.
    auto add = [&](const std::string& prSelect) { wUnion += (wUnion.empty() ? "" : " UNION ALL ") + prSelect; };
    const std::string& c = prCompetencia;
    // Both kinds read the same sources, with the vacation bases already inside the sums; one test
    // for the two keeps them from being added twice when both are ticked.
    if (marcado(clbFolhaNormal) || marcado(clbFerias)) {
        const std::string inssFN = "fn.bdbinssfn + fn.bdbinss13fn + fn.bdbinssfefolfn";
        const std::string fgtsFN = "fn.bdbfgtsfn + fn.bdbfgts13fn + fn.BDBFGTSFEFN";
        // Each month once, stored whole or split by service taker.
        add(SelectBases("vw_folha_normal_mes", "fn.bdreffn", inssFN, fgtsFN, wFiltro, c));
        add(SelectBases("vw_folha_int_mes", "fn.bdreffn", inssFN, fgtsFN, wFiltro, c));
    }
    if (marcado(clbFolhaComplementar)) {
        const std::string inss = "fn.bdbinssfc + fn.bdbinss13fc", fgts = "fn.bdbfgtsfc + fn.bdbfgts13fc";
        add(SelectBases("vw_folha_comp_mes", "fn.bdrefcomp", inss, fgts, wFiltro, c));
    }
    if (marcado(clbAd13Salario)) add(SelectBases("krhf_emp_ta13sal", "fn.bdrefa13", "0", "fn.bdbasefgtsa13", wFiltro, c));
    if (marcado(clb13Salario))
        add(SelectBases("krhf_emp_t13sal", "fn.bdref13", "fn.bdbaseinss13", "fn.bdbasefgts13", wFiltro, c));
    // A negative complement base is raised to 0, so it does not reduce the bases that the outer
    // sum gathers from the other kinds.
    if (marcado(clbComp13Salario))
        add(SelectBases("krhf_emp_tc13sal", "fn.bdref13", NaoNegativo("fn.bdbaseinssc13"), NaoNegativo("fn.bdbasefgtsc13"),
                        wFiltro, c));
    if (marcado(clbPLR))
        add(SelectBases("krhf_emp_tfolhaavulsa", AnoMesDe("BDDATAFA"), "fn.bdbinss13fa", "fn.bdbfgts13fa", wFiltro, c));
    // The alias bdcodcol matters when this is the first select, because a union takes its column
    // names from there and the outer query groups by that name.
    if (marcado(clbServicos))
        add(SelectBases("KRHF_BASE_CALC_TERC", "fn.BDREFINSSSERV", "fn.BDBASEINSS", "0", wFiltroAut, c, "fn.BDCODTER bdcodcol"));
    // Salary advances add no base, but their rows still bring the employee and month into the
    // result with zeros.
    if (marcado(clbAdSalario)) add(SelectBases("KRHF_EMP_TADSAL", AnoMesDe("BDDATAAD"), "0", "0", wFiltro, c));

    // Collapses the payroll kinds into one row per company, worker and month.
    std::string wSQL = "select bdcodemp, bdcodcol, bdref, sum(bdbaseinss) bdbaseinss, sum(bdbasefgts) bdbasefgts from (" +
                       wUnion + ") bases group BY bdcodemp, bdcodcol, bdref";
    SalvaTextoArquivoProjeto("RelVerbasPeriodicoBases.sql", wSQL);
    return wSQL;
}

// The total must already be in decimal hours when prRefHorEmp is set: 2.0 plus a value of 1.30,
// one hour and thirty minutes, gives 3.5.
double TVerbasMGR::fSomaHora(bool prRefHorEmp, double prTotal, double prValor) const {
    if (prRefHorEmp) return prTotal + HorasToValor(prValor, false);
    return prTotal + prValor;
}

void TVerbasMGR::SelectAllVerbas(int prAnoMes) {
    // As in SearchVerbaRef, the month must be set before the view opens, and later reads of the
    // view on this connection see it too.
    SetCompentencia(prAnoMes);
    CommandText("select * from VW_KRH_BASE_TVERBAS_REF order by BDCODVER", 0);
}

}  // namespace ondrel
