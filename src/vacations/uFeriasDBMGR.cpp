/*
 * Composes Firebird statements about vacations as text and opens them in the manager's own
 * dataset, so each CommandText on it replaces the rows of the one before. Employees are chosen by
 * integer keys or by filter text, which is passed quoted to a stored procedure or appended to a
 * where clause, usually after its columns get a table alias. TemVerbaCongelada and
 * fTemFolhaCalculada use a query object of their own and leave the current rows alone; TemCalculo
 * and Select_TemSituacao do not. ExcluiCalc deletes a vacation with its detail rows.
 */
#include "vacations/uFeriasDBMGR.h"

#include <memory>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"
#include "leaves/DatasSQL.h"

namespace ondrel {

namespace {

// A date inlined into a statement: month/day/year, quoted.
std::string DataSQL(TDateTime prData) {
    // Firebird reads a date literal with slashes as month first, so 03/05/2024 means 5 March.
    return QuotedStr(TDateTime_QEV::GetParseToStr(prData, MMDDYYYY_SEP, tdDataBrasil));
}

// The columns of a vacation row read through the acquisition-period procedures, each as
// "max(X) X" (the rows are grouped by their key).
std::string Maximos(const std::vector<const char*>& prColunas, const char* prFuncao = "max") {
    std::string s;
    for (const char* c : prColunas) {
        if (!s.empty()) s += ", ";
        // The alias repeats the column name, so the result can still be read by that name. The
        // columns BDFALTASFE and BDFERIADOSFE with "sum" give "sum(BDFALTASFE) BDFALTASFE,
        // sum(BDFERIADOSFE) BDFERIADOSFE".
        s += std::string(prFuncao) + "(" + c + ") " + c;
    }
    return s;
}

// A filter inside a quoted procedure argument, or the word null when it is blank.
std::string FiltroOuNull(const std::string& prFiltro) { return Trim(prFiltro).empty() ? "null" : QuotedStr(prFiltro); }

// Every factory method below ends here; they vary the data module, the dataset name and the
// posting type, while the table stays KRH_EMP_TFERIAS.
TFeriasMGR* Cria(TComponent* prOwner, const char* prModulo, const char* prDataSet, TTypePost prPost) {
    return TDAOFactory::Create<TFeriasMGR>(prOwner, std::string(prModulo), std::string(prDataSet),
                                           std::string("KRH_EMP_TFERIAS"), dtFireBird, prPost, std::string());
}

const char* Modulo(bool prCad) { return prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"; }

}  // namespace

TFeriasMGR* TFeriasMGR::CreateMgr(TComponent* prOwner, bool prCad) { return Cria(prOwner, Modulo(prCad), "tbFerias", tpTable); }
TFeriasMGR* TFeriasMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return Cria(prOwner, Modulo(prCad), "tbFerias", tpFirst0);
}
TFeriasMGR* TFeriasMGR::CreatePerAquiMgr(TComponent* prOwner) {
    return Cria(prOwner, "dmRHEmpresaConsulta", "tbFerias_PerAqui", tpFirst0);
}
TFeriasMGR* TFeriasMGR::CreateCompMgr(TComponent* prOwner) {
    return Cria(prOwner, "dmRHEmpresaConsulta", "tbFerias_Comp", tpTable);
}
TFeriasMGR* TFeriasMGR::CreateIntCalcMgr(TComponent* prOwner) {
    return Cria(prOwner, "dmRHEmpresaConsulta", "tbFerias_IntCalc", tpTable);
}
TFeriasMGR* TFeriasMGR::CreateMediasMgr(TComponent* prOwner) {
    return Cria(prOwner, "dmRHEmpresaConsulta", "tbFeriasMedias", tpTable);
}
TFeriasMGR* TFeriasMGR::CreateRelMediasMgr(TComponent* prOwner) {
    return Cria(prOwner, "dmRHEmpresaConsulta", "tbFeriasRelMedias", tpTable);
}

bool TFeriasMGR::Inicializa() {
    TCalculoPadraoMGR::Inicializa();
    return true;
}

// ---------------------------------------------------------------- vacations per period

void TFeriasMGR::Select_PeriodoAqu(const std::string& prEmp, const std::string& prCol, int prRef,
                                   const std::string& prDataFimPrevResc) {
    // Grouping by the full key gives one row per vacation even if the procedure returns it several
    // times. A column added to this list must also be one that the procedure returns.
    std::string wSQL =
        "select BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, " +
        Maximos({"BDINIPERGOZOFE", "BDFIMPERAQUISFE", "BDFIMPERGOZOFE", "BDDATAPAGFE", "BDQTDGOZOFE", "BDQTDABONOFE",
                 "BDSALDOINIFE", "BDSALDOFIMFE", "BDBASEIRFE", "BDALIQIRFE", "BDVALORIRFE", "BDBASEINSSFE",
                 "BDALIQINSSFE", "BDVALORINSSFE", "BDDEPFE", "BDSALBASEFE", "BDSALBASEHEFE", "BDDATABAIXAFE",
                 "BDCOLETIVASFE", "BDREFPAGABOFE", "BDFALTASFE", "BDFERIADOSFE", "BDVALSALMINVIGENTE", "BDMIGRACAO",
                 "BDPAGO", "BDQTDGOZORECIBOFE", "BDISTRANSFERENCIA"}) +
        " from KRH_SP_FERIAS_PER_AQUIS(" + QuotedStr(prEmp) + ", " + QuotedStr(prCol) + ", " + IntToStr(prRef);
    // Without a date the last argument is left out altogether, not sent as null, so the procedure
    // falls back on the default of that parameter.
    if (!prDataFimPrevResc.empty()) wSQL += ", " + datas_sql::DataMDA(prDataFimPrevResc);
    wSQL += ") group by BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE order by BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE ";
    CommandText(wSQL, 0);
}

void TFeriasMGR::Select_PeriodoAqu_Rescisao(const std::string& prEmp, const std::string& prCol, int prRef,
                                            int prProvisao) {
    // The alias written into the filter text depends on the procedure that receives it: FE here,
    // FER in Select_PeriodoAqu_Escala and Select_Consulta.
    const std::string wEmp =
        Trim(prEmp).empty() ? "null" : QuotedStr(AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", "FE.BDCODEMP"));
    const std::string wCol = Trim(prCol).empty() ? "null" : QuotedStr(QualificaCampoExterno(prCol, "BDCODCOL", "FE.BDCODCOL"));
    // The modes 1 and 2 are also told to the procedure as a last argument; for 0 the argument is
    // omitted and its default applies.
    const std::string wProc = "KRH_SP_FERIAS_PER_AQUIS_RESC(" + wEmp + ", " + wCol + ", " + IntToStr(prRef) +
                              (prProvisao == 1 ? ",1" : prProvisao == 2 ? ",2" : "") + ") ";
    const std::vector<const char*> wColunas = {
        "BDINIPERGOZOFE", "BDFIMPERAQUISFE", "BDFIMPERGOZOFE", "BDDATAPAGFE", "BDQTDGOZOFE", "BDQTDABONOFE",
        "BDSALDOINIFE", "BDSALDOFIMFE", "BDBASEIRFE", "BDALIQIRFE", "BDVALORIRFE", "BDBASEINSSFE", "BDALIQINSSFE",
        "BDVALORINSSFE", "BDDEPFE", "BDSALBASEFE", "BDSALBASEHEFE", "BDDATABAIXAFE", "BDCOLETIVASFE",
        "BDREFPAGABOFE", "BDFALTASFE", "BDFERIADOSFE", "BDMIGRACAO", "BDPAGO", "BDFERIASMES", "BDQTDGOZORECIBOFE"};
    std::string wSQL;
    // Mode 0 gives one row per period with the highest vacation number, mode 1 one row per
    // vacation, and 2 one row per period with totals. For 2 the inner query first reduces each
    // vacation to a single row, otherwise repeated rows would be added twice. Vacations of 10 and
    // 20 days with final balances of 20 and 0 then come out as 30 days and balance 0.
    if (prProvisao <= 1) {
        wSQL = "select BDCODEMP, BDCODCOL, BDINIPERAQUISFE, " +
               std::string(prProvisao == 0 ? "max(BDCODFE) BDCODFE, " : "BDCODFE, ") + Maximos(wColunas) + " from " +
               wProc + "group by BDCODEMP, BDCODCOL, BDINIPERAQUISFE" + (prProvisao == 1 ? ", BDCODFE" : "");
    } else {
        // Every vacation of a period counts together: days and amounts added up, the lowest final
        // balance, the latest of the rest.
        wSQL = "select BDCODEMP, BDCODCOL, BDINIPERAQUISFE, max(BDCODFE) BDCODFE, " +
               Maximos({"BDINIPERGOZOFE", "BDFIMPERAQUISFE", "BDFIMPERGOZOFE", "BDDATAPAGFE", "BDDATABAIXAFE",
                        "BDSALDOINIFE", "BDALIQIRFE", "BDALIQINSSFE", "BDDEPFE", "BDSALBASEFE", "BDSALBASEHEFE",
                        "BDCOLETIVASFE", "BDREFPAGABOFE", "BDMIGRACAO", "BDPAGO", "BDFERIASMES", "BDQTDGOZORECIBOFE"}) +
               ", " +
               Maximos({"BDQTDGOZOFE", "BDQTDABONOFE", "BDBASEIRFE", "BDVALORIRFE", "BDBASEINSSFE", "BDVALORINSSFE",
                        "BDFALTASFE", "BDFERIADOSFE"},
                       "sum") +
               ", min(BDSALDOFIMFE) BDSALDOFIMFE from (select BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, " +
               Maximos(wColunas) + " from " + wProc +
               "group by BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE) FER group by BDCODEMP, BDCODCOL, BDINIPERAQUISFE";
    }
    CommandText(wSQL, 0);
}

void TFeriasMGR::Select_PeriodoAqu_Escala(const std::string& prEmp, const std::string& prCol, int prRef,
                                          bool prFerAgendadas) {
    const std::string wEmp = FiltroOuNull(StrTran(prEmp, "BDCODEMP", "FER.BDCODEMP"));
    const std::string wCol = FiltroOuNull(QualificaCampoExterno(prCol, "BDCODCOL", "FER.BDCODCOL"));
    // The month goes to the procedure three ways, as the number and as its first and last day.
    // Both days are derived from prRef, so the three agree: 202402 gives 02/01/2024 and
    // 02/29/2024.
    TReferencia_QEV wRef(nullptr, prRef);
    const std::string wSQL = "select * from SP_CONS_FERIAS_PER_AQUIS_ESCALA(" + wEmp + ", " + wCol + ", " +
                             IntToStr(prRef) + ", " + QuotedStr(wRef.GetPriDiaToStr(MMDDYYYY_SEP)) + ", " +
                             QuotedStr(wRef.GetUltDiaToStr(MMDDYYYY_SEP)) + ", " + (prFerAgendadas ? "1" : "0") + ")";
    // Saved before the query opens, so the text of a statement that fails is on file too.
    SalvaTextoArquivoProjeto("Rel_Escala_ferias_SomaFerias.sql", wSQL);
    CommandText(wSQL, 0);
}

// ---------------------------------------------------------------- overlap and cover

void TFeriasMGR::Select_FerPeriodo(int prEmp, int prCol, const std::string& prPriDia, const std::string& prUltDia) {
    // Two ranges overlap when each starts no later than the other ends. For 06/01 to 06/30 a
    // vacation from 05/20 to 06/10 is found, since 05/20 <= 06/30 and 06/10 >= 06/01, while one
    // ending on 05/31 is not. Rows with a null enjoyment date fail the comparison and stay out.
    CommandText("select * from KRH_EMP_TFERIAS where (BDCODEMP = " + IntToStr(prEmp) + ") and (BDCODCOL = " +
                    IntToStr(prCol) + ") and (BDINIPERGOZOFE <= " + datas_sql::DataMDA(prUltDia) +
                    ") and (BDFIMPERGOZOFE >= " + datas_sql::DataMDA(prPriDia) + ") order by BDINIPERGOZOFE",
                0);
}

void TFeriasMGR::Select_FeriasInterrompidas(int prEmp, int prCol, TDateTime prData) {
    const std::string wData = QuotedStr(TDateTime_QEV::GetDBData(prData));
    // The inner query finds the spans that cover the date, taking the receipt dates where present,
    // but testing the end against the enjoyment end. The join then brings back every vacation of
    // that period with the same span. Two vacations share the receipt 06/01 to 06/30 and are
    // enjoyed until 06/10 and 06/30: for 06/20 only the second covers the date, yet both are
    // returned. Without the distinct, two covering vacations would return each row twice.
    CommandText(
        "select FER.* from (select distinct BDCODEMP, BDCODCOL, BDINIPERAQUISFE, COALESCE(BDINIGOZORECIBOFE, "
        "BDINIPERGOZOFE) as BDINIGOZO, COALESCE(BDFIMGOZORECIBOFE, BDFIMPERGOZOFE) as BDFIMGOZO from KRH_EMP_TFERIAS "
        "where (BDCODEMP = " + IntToStr(prEmp) + ") and (BDCODCOL = " + IntToStr(prCol) + ") and (" + wData +
            " between COALESCE(BDINIGOZORECIBOFE, BDINIPERGOZOFE) and BDFIMPERGOZOFE)) PER left join KRH_EMP_TFERIAS "
            "FER on (FER.BDCODEMP = PER.BDCODEMP and FER.BDCODCOL = PER.BDCODCOL and FER.BDINIPERAQUISFE = "
            "PER.BDINIPERAQUISFE and COALESCE(FER.BDINIGOZORECIBOFE, FER.BDINIPERGOZOFE) = PER.BDINIGOZO and "
            "COALESCE(FER.BDFIMGOZORECIBOFE, FER.BDFIMPERGOZOFE) = PER.BDFIMGOZO) order by BDCODEMP, BDCODCOL, "
            "BDINIPERAQUISFE, BDCODFE",
        0);
}

bool TFeriasMGR::Select_TemSituacao(int prEmp, int prCol, TDateTime prDataSit) {
    const std::string wData = DataSQL(prDataSit);
    // Both end days count as covered, and the receipt dates play no part here, unlike in
    // Select_FeriasInterrompidas.
    CommandText("select * from KRH_EMP_TFERIAS where BDCODEMP = " + IntToStr(prEmp) + "   and BDCODCOL = " +
                    IntToStr(prCol) + "   and BDINIPERGOZOFE <= " + wData + "   and BDFIMPERGOZOFE >= " + wData,
                0);
    // After a true result the covering vacation is the current row and the caller can read its
    // columns.
    return !Eof();
}

void TFeriasMGR::SelectTodosOsPeridos(int prEmp, int prCol, TDateTime prDataLimite) {
    // The inner query makes one row per acquisition period and the outer one counts those rows, so
    // three vacations spread over two periods give BDTOTPERCALC 2.
    std::string wSQL = "select COUNT(*) BDTOTPERCALC from (select BDINIPERAQUISFE, COUNT(*) BDTOTPERCALC from "
                       "KRH_EMP_TFERIAS where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " + IntToStr(prCol);
    // The limit is exclusive: a period starting on prDataLimite itself is not counted. A zero date
    // sets no limit.
    if (prDataLimite.Val != 0) wSQL += " and BDINIPERAQUISFE < " + DataSQL(prDataLimite);
    CommandText(wSQL + " group by BDINIPERAQUISFE)", 0);
}

// ---------------------------------------------------------------- positioning and existence

bool TFeriasMGR::SearchCol(int prCodEmp, int prCodCol) {
    // No query is run here, so the answer depends on the rows already loaded. The values must
    // follow the order of the names in the key.
    return SearchKey("BDCODEMP;BDCODCOL", {Variant(prCodEmp), Variant(prCodCol)});
}

bool TFeriasMGR::SearchCalculo(int prEmp, int prCol, const std::string& prIniPerAquis, int prCodFer) {
    const std::string wData = datas_sql::DataMDA(prIniPerAquis);   // refuses a text that is no date
    // Rows that are already open are searched first, which saves a query and keeps them loaded.
    // The cuts below count on two-digit month and day: 03/05/2024 becomes 05/03/2024, still 5
    // March.
    if (Active()) {
        // The month/day/year text read as day/month/year.
        const std::string wDMA = prIniPerAquis.substr(3, 2) + "/" + prIniPerAquis.substr(0, 2) + "/" +
                                 prIniPerAquis.substr(6, 4);
        if (SearchKey("BDCODEMP;BDCODCOL;BDINIPERAQUISFE;BDCODFE",
                      {Variant(prEmp), Variant(prCol), Variant(LeData(wDMA, DDMMYYYY_SEP)), Variant(prCodFer)}))
            return true;
    }
    // On a miss the open rows are replaced by the single vacation asked for, or by none, so a
    // caller that was walking through them loses its place.
    CommandText("select * from KRH_EMP_TFERIAS where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " +
                    IntToStr(prCol) + " and BDINIPERAQUISFE = " + wData + " and BDCODFE = " + IntToStr(prCodFer),
                0);
    return !IsEmpty();
}

void TFeriasMGR::Select_Calc_Periodo(int prEmp, int prCol, int prCodFer, const std::string& prIniPerAquis) {
    std::string wSQL = "select * from KRH_EMP_TFERIAS where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " +
                       IntToStr(prCol) + " and BDINIPERAQUISFE = " + datas_sql::DataMDA(prIniPerAquis);
    // With a number the result is that vacation alone. With 0 it is every vacation of the period,
    // highest number first, so the first row is the latest one.
    wSQL += prCodFer != 0 ? " and BDCODFE = " + IntToStr(prCodFer) : std::string(" order by BDCODFE DESC ");
    CommandText(wSQL, 0);
}

bool TFeriasMGR::TemCalculo(int prEmp, int prCol, int prCodFe, TDateTime prIniPerAquis) {
    // The answer costs the manager its current rows: afterwards the dataset holds just the two key
    // columns selected here.
    CommandText("select BDCODEMP,BDCODCOL from KRH_EMP_TFERIAS where BDCODEMP = " + IntToStr(prEmp) +
                    " and BDCODCOL = " + IntToStr(prCol) + " and BDCODFE = " + IntToStr(prCodFe) +
                    " and BDINIPERAQUISFE = " + DataSQL(prIniPerAquis),
                0);
    return !Eof();
}

bool TFeriasMGR::TemVerbaCongelada(int prEmp, int prCol, int prCodFerias, TDateTime prIniPerAquis) {
    // Created without an owner, so the unique_ptr is what frees it.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // One row with one of the three flags set is enough. The flags are stored as text: a null
    // counts as FALSE, and the upper makes "true" and "True" equal to "TRUE".
    q->CommandText("select BDCODEMP, BDCODCOL from KRHF_EMP_TVERBAFE  where BDCODEMP = " + IntToStr(prEmp) +
                       " and BDCODCOL = " + IntToStr(prCol) + " and BDCODFE = " + IntToStr(prCodFerias) + " " +
                       " and BDINIPERAQUISFE = " + DataSQL(prIniPerAquis) + " and " +
                       "((upper(coalesce(BDIGNREFVFE, 'FALSE')) = 'TRUE') or " +
                       "(upper(coalesce(BDIGNVALVFE, 'FALSE')) = 'TRUE') or " +
                       "(upper(coalesce(BDIGNREFAVFE, 'FALSE')) = 'TRUE'))",
                   0);
    return !q->Eof();
}

bool TFeriasMGR::fTemFolhaCalculada(int prEmp, int prCol, int prCodFe, const std::string& prIniPerAquis, int prRef) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // The first two arguments are conditions sent as text, such as 'FE.BDCODEMP = 7', and
    // therefore carry the alias and the quotes. A calculation exists when the procedure returns at
    // least one row.
    q->CommandText("select * from SPRH_CALC_FERIAS(" + QuotedStr("FE.BDCODEMP = " + IntToStr(prEmp)) + ", " +
                       QuotedStr("FE.BDCODCOL = " + IntToStr(prCol)) + ", " + IntToStr(prCodFe) + ", " +
                       datas_sql::DataMDA(prIniPerAquis) + ", " + IntToStr(prRef) + ")",
                   0);
    return !q->Eof();
}

void TFeriasMGR::ExcluiCalc(int prEmp, int prCol, int prCodFe, const std::string& prIniPerAquis) {
    // One where clause serves all the deletes because the six tables name these four key columns
    // alike.
    const std::string wChave = " where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " + IntToStr(prCol) +
                               " and BDCODFE = " + IntToStr(prCodFe) +
                               " and BDINIPERAQUISFE = " + datas_sql::DataMDA(prIniPerAquis);
    // The vacation row goes last, so the rows in the other five tables that carry its key are
    // removed before it.
    const std::vector<std::string> wScript = {
        "delete from KRH_EMP_TFERIASREF" + wChave,        "delete from KRHF_EMP_TVERBARFE" + wChave,
        "delete from KRHF_EMP_TVERBAFE" + wChave,         "delete from KRH_EMP_TFERIAS_BCALC" + wChave,
        "delete from KRH_EMP_TFERIAS_COLETIVAS" + wChave, "delete from KRH_EMP_TFERIAS" + wChave};
    // The script reports a failure as text, and an empty text means success. Raising it keeps the
    // caller from carrying on as if the vacation were deleted.
    const std::string wErro = Executa_Script(wScript, DataModuleName());
    if (!wErro.empty()) throw Exception(wErro);
}

// ---------------------------------------------------------------- procedure readers

void TFeriasMGR::SelectFerRef(const std::string& prCodEmp, const std::string& prCodCol, const std::string& prDatIni,
                              const std::string& prDatFim) {
    // The four arguments may be sent as null here, whereas Select_Calc passes its dates through
    // DataMDA, which refuses a text that is no date.
    CommandText("select * from KRH_SP_DADOS_FERIAS(" + StrNull(prCodEmp) + "," + StrNull(prCodCol) + "," +
                    datas_sql::DataMDAOuNull(prDatIni) + "," + datas_sql::DataMDAOuNull(prDatFim) + ")",
                0);
}

void TFeriasMGR::Select_Calc(const std::string& prEmp, const std::string& prCol, const std::string& prDataIni,
                             const std::string& prDataFim) {
    // The filters go in without an alias. QuotedStr doubles the quotes inside them, so a filter
    // that itself contains a quoted value stays one argument.
    CommandText("select * from KRHF_SP_CONS_CALC_FERIAS(" + QuotedStr(prEmp) + ", " + QuotedStr(prCol) + ", " +
                    datas_sql::DataMDA(prDataIni) + ", " + datas_sql::DataMDA(prDataFim) + ")",
                0);
}

void TFeriasMGR::Select_Consulta(const std::string& prEmp, const std::string& prCol, bool prCriarCampoRescisao) {
    // A blank filter is sent as the word null, not as an empty string.
    const std::string wEmp = FiltroOuNull(AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", "FER.BDCODEMP"));
    const std::string wCol = FiltroOuNull(QualificaCampoExterno(prCol, "BDCODCOL", "FER.BDCODCOL"));
    std::string wSQL = "select FER.*, RESC.BDDATARESCISAO ";
    // The column comes back null in every row; the cast gives it a type and room for five
    // characters, so that a value can be put there later.
    if (prCriarCampoRescisao) wSQL += ", CAST(null as VARCHAR(5)) as BDRESC";
    // The reference month is taken from GetRefMicro, not from the caller. The outer join keeps
    // employees without a termination, with BDDATARESCISAO null, and the newest period and
    // vacation number come first.
    wSQL += " from KRH_SP_CONS_FERIAS_PER_AQUIS(" + wEmp + ", " + wCol + ", " + IntToStr(GetRefMicro()) +
            ") FER left outer join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = FER.BDCODEMP and RESC.BDCODCOL = "
            "FER.BDCODCOL) order by FER.BDCODEMP, FER.BDCODCOL, FER.BDINIPERAQUISFE DESC, FER.BDCODFE DESC ";
    CommandText(wSQL, 0);
}

// ---------------------------------------------------------------- months

void TFeriasMGR::Select_CalculoGeral(const std::string& prEmp, const std::string& prCol, int prRef) {
    // The month is tested on the vacation (BDREFINIFE), but the rows returned are those of
    // KRHF_EMP_TVERBAFE, so a vacation without such rows does not appear.
    std::string wSQL = "select FER.* from KRHF_EMP_TVERBAFE FER join KRH_EMP_TFERIAS FE on (FE.BDCODEMP = "
                       "FER.BDCODEMP and FE.BDCODCOL = FER.BDCODCOL and FE.BDINIPERAQUISFE = FER.BDINIPERAQUISFE and "
                       "FE.BDCODFE = FER.BDCODFE) where FE.BDREFINIFE = " + IntToStr(prRef);
    // The employee filter counts only together with a company filter; given alone it is left out
    // and the month's rows of all companies are returned. The upper case lets the column name be
    // found however the caller typed it.
    if (!Trim(prEmp).empty()) {
        wSQL += " and " + AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", "FER.BDCODEMP");
        if (!Trim(prCol).empty()) wSQL += " and " + QualificaCampoExterno(UpperCase(prCol), "BDCODCOL", "FER.BDCODCOL");
    }
    CommandText(wSQL, 0);
}

void TFeriasMGR::Select_FeriasDescontarPeriodoSeguinte(const std::string& prEmp, const std::string& prCol, int prRef,
                                                       TTipoComboOrdenacao prOrdenacao) {
    TReferencia_QEV wRef(nullptr, prRef);
    // BDLIQUIDOA13 takes precedence over BDLIQUIDO whenever it is not null, even if it is zero.
    std::string wSQL =
        "select FER.BDCODEMP, EMP.BDNOMEMP, EMP.BDNOMREDUZEMP, FER.BDCODCOL, COL.BDNOMCOL, FER.BDDATAPAGFE, "
        "FER.BDINIPERAQUISFE, FER.BDFIMPERAQUISFE, FER.BDCODFE, FER.BDINIPERGOZOFE, FER.BDFIMPERGOZOFE, "
        "coalesce(FER.BDLIQUIDOA13,FER.BDLIQUIDO) BDLIQUIDO, FER.BDREFINIFE, FER.BDREFFIMFE, COL.BDNOMCOLUPPER "
        "FROM KRH_EMP_TFERIAS FER "
        "JOIN VW_TEMPRESAS_REF EMP ON (EMP.BDCODEMP = FER.BDCODEMP) "
        "JOIN VW_KRH_EMP_TCOLCON_CAD COL ON (COL.BDCODEMP = FER.BDCODEMP AND COL.BDCODCOL = FER.BDCODCOL) "
        "LEFT JOIN KRH_EMP_TTRANSCOL TRANSF ON (TRANSF.BDCODEMPDEST = FER.BDCODEMP AND TRANSF.BDCODCOLDEST = "
        "FER.BDCODCOL) WHERE ";
    // Each filter brings its own closing AND, which is valid because the fixed conditions follow
    // in every case. The parentheses keep an "or" inside the filter from reaching the other
    // conditions.
    if (!Trim(prEmp).empty())
        wSQL += "(" + AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", "FER.BDCODEMP") + ") AND ";
    if (!Trim(prCol).empty()) wSQL += "(" + QualificaCampoExterno(UpperCase(prCol), "BDCODCOL", "FER.BDCODCOL") + ") AND ";
    const std::string r = IntToStr(prRef);
    // A paid vacation belongs to the month if its payment date, its first or its last reference
    // falls there; a payment on 15 March 2024 gives 2024 * 100 + 3 = 202403. An employee
    // transferred in 202404 is left out for 202403 and included from 202404 on. The null test
    // keeps those without a transfer.
    wSQL += "FER.BDDATAPAGFE is not null AND ((EXTRACT(YEAR FROM FER.BDDATAPAGFE) * 100 + EXTRACT(MONTH FROM "
            "FER.BDDATAPAGFE) = " + r + ") OR (FER.BDREFINIFE = " + r + ") OR (FER.BDREFFIMFE = " + r +
            ")) AND ((TRANSF.BDREFTRF is null) OR (TRANSF.BDREFTRF <= " + r + ")) ";
    // The employee code comes last in the order by name, so that two people with the same name in
    // a company are not mixed.
    wSQL += prOrdenacao == coAlfabetica ? "ORDER BY FER.BDCODEMP, COL.BDNOMCOLUPPER, FER.BDCODCOL"
                                        : "ORDER BY FER.BDCODEMP, FER.BDCODCOL";
    SetCompentencia(wRef.GetAnoMesDB());
    CommandText(wSQL, 0);
}

void TFeriasMGR::Select_FeriasDescontarPeriodoSeguinteSoma(const std::string& prEmp, const std::string& prCol,
                                                           int prRef) {
    // Entries of type 0 add and those of type 1 subtract. Any other type, or a code absent from
    // VW_TVERBAS_REF, gives null, which sum skips: 1000 of type 0, 110 of type 1 and 50 of type 2
    // total 890. A vacation with no entry of type 0 or 1 still returns a row, with a null total.
    std::string wSQL =
        "select VERFE.BDCODEMP, VERFE.BDCODCOL, VERFE.BDREFFE as BDREFFOL, VERFE.BDINIPERAQUISFE, FER.BDFIMPERAQUISFE, "
        "VERFE.BDCODFE, sum(case when (VERREF.BDTIPOCODVER = 0) then VERFE.BDVALVRFE when (VERREF.BDTIPOCODVER = 1) "
        "then -VERFE.BDVALVRFE end) as BDVALDESCMES from KRHF_EMP_TVERBARFE VERFE join KRH_EMP_TFERIAS FER on "
        "(FER.BDCODEMP = VERFE.BDCODEMP and FER.BDCODCOL = VERFE.BDCODCOL and FER.BDINIPERAQUISFE = "
        "VERFE.BDINIPERAQUISFE and FER.BDCODFE = VERFE.BDCODFE) left outer join VW_TVERBAS_REF VERREF on "
        "VERREF.BDCODVER = VERFE.BDCODVER where VERFE.BDREFFE = " + IntToStr(prRef) + " ";
    if (!Trim(prEmp).empty())
        wSQL += "and (" + AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", "VERFE.BDCODEMP") + ") ";
    if (!Trim(prCol).empty()) wSQL += "and (" + QualificaCampoExterno(UpperCase(prCol), "BDCODCOL", "VERFE.BDCODCOL") + ") ";
    // BDREFFE is fixed by the where clause and is grouped just because it is selected, so the
    // result has one row per vacation.
    wSQL += "group by VERFE.BDCODEMP, VERFE.BDCODCOL, VERFE.BDINIPERAQUISFE, FER.BDFIMPERAQUISFE, VERFE.BDCODFE, "
            "VERFE.BDREFFE ";
    SetCompentencia(prRef);
    CommandText(wSQL, 0);
}

// ---------------------------------------------------------------- last vacation

void TFeriasMGR::Select_UltimaFeriasColetivas(int prCodEmp, int prCodCol) {
    // Company and employee are fixed by the where clause, so BDINIFER descending decides which row
    // comes first: the collective vacation that started last. Without one the dataset is empty.
    CommandText("select first 1 BDINIPERAQUISFE,BDINIFER,BDFIMFER from KRH_EMP_TFERIAS_COLETIVAS where BDCODEMP = " +
                    IntToStr(prCodEmp) + " and BDCODCOL = " + IntToStr(prCodCol) +
                    " order by BDCODEMP, BDCODCOL, BDINIFER desc ",
                0);
}

void TFeriasMGR::Select_UltimoPeriodoAquisitivo(int prCodEmp, int prCodCol, bool prSoAviso) {
    const std::string wEmp = IntToStr(prCodEmp), wCol = IntToStr(prCodCol);
    const std::string wColunas =
        "BDINIPERAQUISFE,BDINIPERGOZOFE,BDFIMPERGOZOFE,BDREFPAGABOFE,BDCODFE,BDINIGOZORECIBOFE,BDFIMGOZORECIBOFE";
    // Without prSoAviso the calculated vacations alone are searched; the highest vacation number
    // of the latest period wins.
    if (!prSoAviso) {
        CommandText("select first 1 " + wColunas + " from KRH_EMP_TFERIAS where BDCODEMP = " + wEmp +
                        " and BDCODCOL = " + wCol + " order by BDCODEMP, BDCODCOL, BDINIPERAQUISFE desc, BDCODFE desc",
                    0);
        return;
    }
    // With prSoAviso the notices are added to the calculated vacations, and the latest of both is
    // taken. A union pairs columns by position and names them after the first select, so BDPERAQUI
    // is read as BDINIPERAQUISFE and the order of both lists must match. Notices have null in the
    // two receipt columns. If the last calculated period starts in 2022 and a notice exists for
    // 2023, the notice is returned.
    CommandText("select first 1 " + wColunas + " from (select " + wColunas + " from KRH_EMP_TFERIAS where BDCODEMP = " +
                    wEmp + " and BDCODCOL = " + wCol +
                    " union all select BDPERAQUI, BDINIGOZO, BDFIMGOZO, BDREFABONO, BDCODFE, null as "
                    "BDINIGOZORECIBOFE, null as BDFIMGOZORECIBOFE from KRH_EMP_TDET_AVISOFERIAS where BDCODEMP = " +
                    wEmp + " and BDCODCOL = " + wCol + ") order by BDINIPERAQUISFE desc, BDCODFE desc",
                0);
}

void TFeriasMGR::CarregaDadosTemporarioKalvo() {
    // Loads the whole table without a filter; the order keeps the rows of one employee together.
    CommandText("select * from KRHF_EMP_KALVO_PERIODO_FERIAS order by BDCODEMP, BDCODCOL", 0);
}

}  // namespace ondrel
