/*
 * Builds the SQL text for the employee situations and runs it on the manager itself, so after a
 * selection the rows are read through the inherited record class. Statements that return rows go
 * out with 0 as the last argument of CommandText, those that change rows with 1. Dates pass
 * through DataMDA before they enter a statement. The entry screen and the consultations share two
 * helper groups: one for the full row with its receipts, one for the arguments of
 * KRH_SP_CONSULTA_SITUACAO.
 */
#include "leaves/uSitColDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uReferencia_QEV.h"
#include "leaves/DatasSQL.h"

namespace ondrel {

using datas_sql::DataMDA;

// ------------------------------------------------------------------ factories and state

TSitColMGR* TSitColMGR::CreateIntCalcMgr(TComponent* prOwner) {
    return CriaNoDataSet(prOwner, false, "tbSitCol_IntCalc", tpTable);
}

TSitColMGR* TSitColMGR::CreateMediasMgr(TComponent* prOwner) {
    return CriaNoDataSet(prOwner, false, "tbSitColMedias", tpTable);
}

TSitColMGR* TSitColMGR::CreateRelMediasMgr(TComponent* prOwner) {
    return CriaNoDataSet(prOwner, false, "tbSitColRelMedias", tpTable);
}

bool TSitColMGR::Inicializa() {
    TSitCol::Inicializa();
    // A second initialisation replaces the dataset and frees the former one, so a pointer taken
    // earlier from GetDataSetTotais must not be kept across it.
    FDataSetTotais = std::make_unique<TClientDataSet>();
    return true;
}

// ------------------------------------------------------------------ rows of one employee

void TSitColMGR::PrepareCommit() { CommandText("select * from KRH_EMP_TSITCOL where BDCODEMP is null", 0); }

// Runs no SQL: the two column names pair in order with the two values, and the rows must already
// be open.
bool TSitColMGR::SearchCol(int prCodEmp, int prCodCol) {
    return SearchKey("BDCODEMP;BDCODCOL", {Variant(prCodEmp), Variant(prCodCol)});
}

// The selection becomes the manager's open result, so a true answer also leaves the matching row
// ready to read. Whatever was open before is replaced; ExisteSituacaoData avoids that by using
// another manager.
bool TSitColMGR::ExisteSituacao(int prEmp, int prCol, const std::string& prDataIniSefip) {
    CommandText("select * from KRH_EMP_TSITCOL where BDCODEMP = " + IntToStr(prEmp) + " and " + "BDCODCOL" + " = " +
                    IntToStr(prCol) + " and " + "BDDATAINISEFIP" + " = " + DataMDA(prDataIniSefip),
                0);
    return !IsEmpty();
}

// Uses the same three key columns as ExisteSituacao. A key that matches no row deletes nothing,
// and no count is returned.
void TSitColMGR::DeleteSituacao(int prEmp, int prCol, const std::string& prDataIniSefip) {
    CommandText("delete from KRH_EMP_TSITCOL where BDCODEMP = " + IntToStr(prEmp) + " and " + "BDCODCOL" + " = " +
                    IntToStr(prCol) + " and " + "BDDATAINISEFIP" + " = " + DataMDA(prDataIniSefip),
                1);
}

namespace {

// A situation touches the day D: it starts (SEFIP) on or before D and ends on or after D or is open.
std::string TocaData(const std::string& D) {
    // The null test is needed because in SQL a comparison with null is not true, so an open leave
    // would fail the end test alone. The inner parentheses keep the "or" from escaping the start
    // condition.
    return std::string("BDDATAINISEFIP") + " <= " + D + " and (" + "BDDATAFIMSIT" + " >= " + D + " or " +
           "BDDATAFIMSIT" + " is null )";
}

}  // namespace

bool TSitColMGR::ExisteSituacaoData(TComponent* prOwner, int prEmp, int prCodcol, const std::string& prDataIni,
                                    const std::string& prDataFim) {
    std::string wSQL = "select * from KRH_EMP_TSITCOL where BDCODEMP = " + IntToStr(prEmp) + " and " + "BDCODCOL" +
                       " = " + IntToStr(prCodcol);
    // A text of blanks counts as no date, so it adds no condition and never reaches DataMDA.
    const bool temIni = !Trim(prDataIni).empty(), temFim = !Trim(prDataFim).empty();
    if (temIni && temFim) {
        const std::string I = DataMDA(prDataIni), F = DataMDA(prDataFim);
        // Three cases cover the overlap. For 10 to 20 March, a leave from 5 to 12 touches the
        // first day and one from 12 to 25, or open since 12, touches the last. A leave from 12 to
        // 15 touches neither, and only the third test, an end strictly between the two days, finds
        // it. The outer parentheses keep all three under the company and employee conditions.
        wSQL += " and ((" + TocaData(I) + ") or (" + TocaData(F) + ") or (" + "BDDATAFIMSIT" + " > " + I + " and " +
                "BDDATAFIMSIT" + " < " + F + "))";
    } else if (temIni || temFim) {
        // With a single date it does not matter which of the two texts carries it: the question is
        // whether a leave covers that day.
        wSQL += " and " + TocaData(DataMDA(temIni ? prDataIni : prDataFim));
    }
    std::unique_ptr<TSitColMGR> wSit(CreateMgr(prOwner, true, false));
    wSit->CommandText(wSQL, 0);
    return !wSit->IsEmpty();
}

// True when at least one leave of the employee is open; that row, or rows, stay loaded.
bool TSitColMGR::NaoTemDataFimSituacao(int prEmp, int prCol) {
    CommandText("select * from KRH_EMP_TSITCOL where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " +
                    IntToStr(prCol) + " and BDDATAFIMSIT is null",
                0);
    return !IsEmpty();
}

// Compares the exact day, not the month: for 03/31/2024 a leave that ended on 03/30/2024 does not
// count.
bool TSitColMGR::IsMesFimContrato(int prEmp, int prCol, const std::string& prDataFim) {
    CommandText("select * from KRH_EMP_TSITCOL where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " +
                    IntToStr(prCol) + " and " + "      BDDATAFIMSIT = " + DataMDA(prDataFim),
                0);
    return !IsEmpty();
}

// Both references must equal the code. With code 40, a row holding 40 and 40 is cleared, while a
// row holding 40 and 41 keeps both.
void TSitColMGR::AtualizadaEvtSituacao(int prEmp, int prCol, int prCodEvt) {
    CommandText("update KRH_EMP_TSITCOL set BDCODEVTINICIO = null, BDCODEVTFIM = null where BDCODEMP = " +
                    IntToStr(prEmp) + " and BDCODCOL = " + IntToStr(prCol) + " and BDCODEVTINICIO = " +
                    IntToStr(prCodEvt) + " and BDCODEVTFIM = " + IntToStr(prCodEvt),
                1);
}

void TSitColMGR::SelectProcessoExcluirSituacao(const std::string& prEmp, const std::string& prCol) {
    // An employee filter counts also without a company filter: a deletion process must never see
    // the leaves of every company because only the employee was chosen.
    std::string wSQL = " select * from KRH_EMP_TSITCOL";
    if (!prEmp.empty()) wSQL += " where " + prEmp;
    if (!prCol.empty()) wSQL += (prEmp.empty() ? " where " : " and ") + prCol;
    CommandText(wSQL, 0);
}

// ------------------------------------------------------------------ entry screen and consultations

void TSitColMGR::Select_LancaSituacao(int prEmp, int prCol) {
    // The outer joins keep a leave whose type is not found or whose start or end event has no
    // receipt; those columns then come null. ARQINI and ARQFIM are the same table joined twice,
    // once per event code. The newest SEFIP start comes first.
    CommandText(
        "select ST.BDCODSIT, ST.BDCODEMP, ST.BDCODCOL, ST.BDDATAINISEFIP, ST.BDDATAINISIT, ST.BDDATAFIMSIT, "
        "ST.BDDIASSIT, ST.BDNBENEFICIOSIT, ST.BDDATAPERICIASIT, ST.BDDATAPARTOSIT, ST.BDCODEVTINICIO, ST.BDCODEVTFIM, "
        "PST.BDDESCSIT, ARQINI.BDRECIBO BDRECIBOESOCIALINICIO, ARQFIM.BDRECIBO BDRECIBOESOCIALFIM from "
        "KRH_EMP_TSITCOL ST left outer join KRH_BASE_TPREPSIT PST on  PST.BDCODSIT = ST.BDCODSIT left outer join "
        "KRH_ESOCIAL_TARQUIVO ARQINI on ARQINI.BDCODEMP = ST.BDCODEMP and ARQINI.BDCODCOL = ST.BDCODCOL and "
        "ARQINI.BDCODIGO = ST.BDCODEVTINICIO left outer join KRH_ESOCIAL_TARQUIVO ARQFIM on ARQFIM.BDCODEMP = "
        "ST.BDCODEMP and ARQFIM.BDCODCOL = ST.BDCODCOL and ARQFIM.BDCODIGO = ST.BDCODEVTFIM where ST.BDCODEMP = " +
            IntToStr(prEmp) + " and ST." + "BDCODCOL" + " = " + IntToStr(prCol) + " " + "order by ST." +
            "BDDATAINISEFIP" + " DESC ",
        0);
}

namespace {

// The full situation rows of the entry screen: the stored columns with the stability end of the
// consultation procedure for the competence and the receipts of the eSocial records.
std::string SQLSituacaoCompleta(int prEmp, int prCol, int prRef) {
    const std::string e = IntToStr(prEmp), c = IntToStr(prCol);
    // The procedure receives its company and employee conditions as quoted texts, such as
    // 'SIT.BDCODEMP = 5', and the competence as a number. Its join is an inner one, so a leave the
    // procedure does not return is dropped even if it is stored. The text must end in the where
    // clause, because the callers append their own " and SIT." conditions to it.
    return "select SIT.BDCODSIT,SIT.BDCODEMP,SIT.BDCODCOL,SIT.BDDATAINISEFIP,SIT.BDDATAINISIT,SIT.BDDATAFIMSIT,"
           "SIT.BDDIASSIT,SIT.BDNBENEFICIOSIT,SIT.BDDATAPERICIASIT,SIT.BDDATAPARTOSIT,SIT.BDCODDOE,SIT.BDTIPOACID,"
           "SIT.BDCODMED,SIT.BDCODSINTRAB,SIT.BDOBSERVACAO,S2.BDDATAESTAB, SIT.BDINFONUSREMUN, SIT.bdDIASATESTADO, "
           "ARQINI.BDRECIBO BDRECIBOESOCIALINICIO, ARQFIM.BDRECIBO BDRECIBOESOCIALFIM, SIT.BDCODEVTINICIO, "
           "SIT.BDCODEVTFIM, SIT.BDCOVID19, SIT.BDCODSITAUX, SIT.BDDATAINIATESTADOAUX, SIT.BDDATAFIMATESTADOAUX, "
           "SIT.BDDATAINIAFASTAUX, SIT.BDDATAFIMAFASTAUX, SIT.BDDIASDOCUMENTO, SIT.BDDIASATESTADOAUX, "
           "SIT.BDDIASAFASTAUX, SIT.BDBENEFDEFERIDO from KRH_EMP_TSITCOL SIT join "
           "KRH_SP_CONSULTA_SITUACAO('SIT.BDCODEMP = " +
           e + "', 'SIT.BDCODCOL = " + c + "', " + IntToStr(prRef) +
           ") S2 on S2.BDCODEMP = SIT.BDCODEMP and S2.BDCODCOL = SIT.BDCODCOL and S2.BDCODSIT = SIT.BDCODSIT and "
           "S2.BDDATAINISEFIP = SIT.BDDATAINISEFIP " +
           "left outer join KRH_ESOCIAL_TARQUIVO ARQINI on ARQINI.BDCODEMP = SIT.BDCODEMP and ARQINI.BDCODCOL = "
           "SIT.BDCODCOL and ARQINI.BDCODIGO = SIT.BDCODEVTINICIO " +
           "left outer join KRH_ESOCIAL_TARQUIVO ARQFIM on ARQFIM.BDCODEMP = SIT.BDCODEMP and ARQFIM.BDCODCOL = "
           "SIT.BDCODCOL and ARQFIM.BDCODIGO = SIT.BDCODEVTFIM " +
           "where SIT." + "BDCODEMP" + " = " + e + " and SIT." + "BDCODCOL" + " = " + c;
}

}  // namespace

void TSitColMGR::Select_Situacao_Data(int prEmp, int prCol, const std::string& prData) {
    const std::string wData = DataMDA(prData);
    // The competence is taken from the same date as the key, so the stability end is the one seen
    // in the month the leave starts.
    CommandText(SQLSituacaoCompleta(prEmp, prCol, datas_sql::CompetenciaDeMDA(prData)) + " and SIT." +
                    "BDDATAINISEFIP" + " = " + wData,
                0);
}

void TSitColMGR::Seletc_Calculo2(int prEmp, int prCol, const std::string& prPriDiaMes,
                                 const std::string& prUltDiaMes) {
    const std::string wPri = DataMDA(prPriDiaMes), wUlt = DataMDA(prUltDiaMes);
    // Here the overlap uses BDDATAINISIT, not the SEFIP start, and the competence is that of the
    // last day. For March, a leave from 20 February to 1 March is kept, one that ended on 29
    // February is not, and an open one is kept if it started by 31 March.
    CommandText(SQLSituacaoCompleta(prEmp, prCol, datas_sql::CompetenciaDeMDA(prUltDiaMes)) + " and SIT." +
                    "BDDATAINISIT" + " <= " + wUlt + " and (SIT." + "BDDATAFIMSIT" + " is null or (SIT." +
                    "BDDATAFIMSIT" + " >= " + wPri + "))",
                0);
}

void TSitColMGR::Select_SitMaternidade(int prEmp, int prCol, int prSituacao) {
    SetCompentencia(WP_REFERENCIA);
    // Nothing ties the two tables to each other: each is filtered by its own code and the rows are
    // paired. If either code is not found, the result is empty.
    CommandText(
        "select col.bdsexocol, sit.bdgruposit, sit.BDINTERROMPEFERIASSIT from VW_KRH_EMP_TCOLCON_CAD col, "
        "KRH_BASE_TPREPSIT sit  where col.bdcodemp = " +
            IntToStr(prEmp) + " and col.bdcodcol = " + IntToStr(prCol) + " and sit.bdcodsit = " + IntToStr(prSituacao),
        0);
}

namespace {

// The company and employee arguments of the consultation procedure: the filter qualified with
// SIT and quoted, or null.
std::string ArgEmpresa(const std::string& prFiltro) {
    // A filter "BDCODEMP = 5" goes as the quoted text 'SIT.BDCODEMP = 5'. Without a filter the
    // bare word null is sent, not a quoted one.
    return prFiltro.empty() ? std::string("null") : StrNull(AnsiReplaceStrEmpresa(prFiltro, "BDCODEMP", "SIT.BDCODEMP"));
}
std::string ArgColaborador(const std::string& prFiltro) {
    return prFiltro.empty() ? std::string("null") : StrNull(QualificaCampoExterno(prFiltro, "BDCODCOL", "SIT.BDCODCOL"));
}

}  // namespace

void TSitColMGR::getConsultaSituacoes(const std::string& CODEMP, const std::string& CODCOL, int prRef,
                                      bool prRetornaTransferidos) {
    // The fourth argument is sent only here; the other calls of this procedure stop at three and
    // take its default.
    CommandText("select * from KRH_SP_CONSULTA_SITUACAO(" + ArgEmpresa(CODEMP) + ", " + ArgColaborador(CODCOL) + ", " +
                    IntToStr(prRef) + (prRetornaTransferidos ? ", 1" : ", 0") + ")",
                0);
}

void TSitColMGR::getConsultaSuspensao(const std::string& CODEMP, const std::string& CODCOL, int prRef) {
    // The inner join keeps only the leaves whose type has BDSUSPMP equal to 'TRUE'; a null mark
    // drops the row.
    CommandText("select SIT.* from KRH_SP_CONSULTA_SITUACAO(" + ArgEmpresa(CODEMP) + ", " + ArgColaborador(CODCOL) +
                    ", " + IntToStr(prRef) + ") SIT " +
                    "join KRH_BASE_TPREPSIT PREP on PREP.BDCODSIT = SIT.BDCODSIT and PREP.BDSUSPMP = 'TRUE' ",
                0);
}

bool TSitColMGR::GetImpressaoSituacao(const std::string& prEmpresa, const std::string& prColaborador, int prRef) {
    TReferencia_QEV wRef(nullptr, prRef);
    // This procedure takes a day instead of a competence: the last day of the reference, month
    // first. Its filters are passed without the SIT qualifier.
    CommandText("select * from KRH_SP_TSITCOL( " + StrNull(prEmpresa) + ", " + StrNull(prColaborador) + ", " +
                    QuotedStr(wRef.GetUltDiaToStr(MMDDYYYY_SEP)) + ") ",
                0);
    return !IsEmpty();
}

// The open selection must carry the column. Select_SitMaternidade brings BDGRUPOSIT, but not the
// columns of the two readers below.
TGruPSit TSitColMGR::GetGrupoSit() { return TGruPSit(Coluna(FColGrupoSit, "BDGRUPOSIT").AsInteger()); }

int TSitColMGR::GetVerbaCarencia() { return Coluna(FColVerbaCarencia, "BDCODVER15DIAS").AsInteger(); }

int TSitColMGR::GetVerbaDesconto() { return Coluna(FColVerbaDesconto, "BDCODVER").AsInteger(); }

// ------------------------------------------------------------------ hooks

std::vector<std::string> TSitColMGR::GetArrayCategoryIncParrent() {
    TSitCol::GetArrayCategoryIncParrent();
    // The codes come from the current row, so the cursor must stand on the row being reported.
    return {"Empresa: " + IntToStr(GetCODEMP()), "Colaborador: " + IntToStr(GetCODCOL())};
}

void TSitColMGR::BeforeFieldValuesLog(const TFieldLogItem& prFLI, std::string& prLabel, std::string& prValue) {
    // The base hook runs first, so the replacement below works on the text it leaves.
    TSitCol::BeforeFieldValuesLog(prFLI, prLabel, prValue);
    // A date control without a date holds the zero date: the log shows an empty date instead.
    if (prFLI.Control && prValue == "30/12/1899") prValue = "  /  /    ";
}

}  // namespace ondrel
