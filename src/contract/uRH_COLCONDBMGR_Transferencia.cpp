// The transfer of an employee contract to another company: the contract and the tables around it
// are copied under the destination's code, the origin is closed with a termination row dated the
// day before, the transfer is recorded, and record-card totals, vacations and the leaves in force
// go along. Everything is collected as one list of statements and run as one script, so that
// the destination receives the whole copy or nothing, and the origin is untouched on failure.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// Heads the message for a failed main script and for any exception caught by TransfereColaborador.
const char* const kErroTransferencia = "Erro durante o processo de transferência:";
// A separate heading tells the caller that the repair of the earlier transfer failed, not the
// transfer itself.
const char* const kErroContingencia = "Erro durante o processo de contingência da transferência:";

// One call's values, read by every step.
class TTransferencia {
public:
    // Keeps references to the call's data and to the caller's script list, so both must outlive
    // the object.
    TTransferencia(TComponent* prOwner, const TDadosTransferencia& d, std::vector<std::string>& prScript)
        : D(d), Owner(prOwner), FUltimoScript(prScript) {}

    // Returns an empty text on success and a message otherwise. Meant for one run per object:
    // wSTrans is never cleared, so a second call would append the whole script again.
    std::string Executa();

private:
    // A column and the SQL text that replaces it in a copy. Valor is pasted as it stands, so texts
    // and dates must arrive quoted, and Campo must match the catalogue's spelling exactly.
    struct TFixo {
        std::string Campo, Valor;
    };

    // ---- helpers
    static std::string Int(int v) { return IntToStr(v); }
    // For codes where zero means not informed: 0 becomes NULL and 12 stays 12.
    static std::string finttoNull(int v) { return v == 0 ? "NULL" : IntToStr(v); }
    // Column names are bare and there is no closing semicolon, so that callers can append further
    // conditions or an ORDER BY.
    std::string CondOrigem() const {
        return "where BDCODEMP = " + Int(D.CodEmp) + " AND  BDCODCOL = " + Int(D.CodCol);
    }
    std::string DataSQL(TDateTime prData) const { return TDateTime_QEV::GetDBDataQuoted(prData); }
    // The two replacements that turn an origin row into a destination row; nearly every copy
    // starts from them.
    std::vector<TFixo> Chaves() const {
        return {{"BDCODEMP", Int(D.CodEmpDestino)}, {"BDCODCOL", Int(D.CodColDestino)}};
    }
    // Adds the worker type for tables that store it. It reads wContrCol, which Executa must fill
    // before any step calls this.
    std::vector<TFixo> ChavesEspecie() const {
        auto f = Chaves();
        f.push_back({"BDCONTRCOL", wContrCol});
        return f;
    }
    // False when the destination company is not kept in this database. The copies are then skipped
    // and only the origin's side is written.
    bool Registrada() const { return !D.EmpNaoCadastrada; }
    // Tests the type requested for the destination, not the flag stored in the origin's contract.
    bool Empregado() const { return D.ContrCol == 0; }

    void pTransfereTabela(const std::string& prTabela, const std::vector<TFixo>& prFixos, const std::string& prWhere,
                          std::vector<std::string>& prScript);
    bool fVerificaConverteRefHoras(int prCodEmp);
    bool fVerificaCompPag(int prCodEmp);
    bool fMovimentacao(int prCodTran);
    std::string GeraMatricula(int prContrCol, const std::string& prCPF);

    void OnBeforeTransferencia_ON_CONTINGENCIA();
    void SetProcessoKRH_EMP_TCOL_ADM();
    void SetKRH_EMP_TCOLCON_PARTIDA();
    void SetTabelasReferencia();
    void SetTabelaDiaria(const std::string& prTabela, const std::string& prView, const std::vector<TFixo>& prFixos);
    void SetSalariosDiarios(const std::vector<TFixo>& prFixos);
    void SetDeleteInsertIntoFicha(const std::string& prTabela, const std::string& prSufixo);
    void SetUpdateAndProcessKRHF_EMP_TPLANLANC();
    void SetKRH_EMP_TFERIAS();
    void SetInsertIntoKRH_EMP_TTRANSCOL();
    void SetInsertIntoKRH_EMP_TRESCISAO();
    void SetInsertIntoKRHF_EMP_TPREPFN();

    // A reference to TransfereColaborador's local structure, valid only during that call.
    const TDadosTransferencia& D;
    TComponent* Owner;
    std::vector<std::string>& FUltimoScript;   // the statements run, for the caller to inspect
    // One query object shared by the steps. Each CommandText replaces the previous result, so the
    // fields needed later must be read out first.
    std::unique_ptr<TRH_COLCONMGR> Mgr;
    // Statements in the order they will run; each step only appends, so the order of calls in
    // Executa is the order of the script.
    std::vector<std::string> wSTrans;
    // Stays empty while neither script reports an error. A failure of the main script overwrites a
    // message left by the contingency script.
    std::string wResultado;
    TDateTime wData;          // T
    int wRef = 0;             // M
    // Worker type as SQL text, ready to be pasted into inserts and replacements.
    std::string wContrCol;
    // Zero means that the reason imposes no admission type, and the origin's own is kept.
    int wCodTipoAdm = 0;
    std::string wTransOnus = "FALSE";
    // The origin's number is stored as the previous registration in the admission copy, and the
    // destination's goes into the new contract. They are equal when the reason is a movement.
    std::string wMatriculaOrigem, wMatriculaDestino;
};

// Builds an insert-select over the columns the database catalogue lists for the table, so a column
// added to the table is copied without touching this code. With BDCODEMP fixed to 7 and BDCODCOL
// to 45, a table that also has BDREFCOL gives "select 7, 45, BDREFCOL". A replacement for a column
// the table lacks has no effect. It only appends the statement; nothing runs here.
void TTransferencia::pTransfereTabela(const std::string& prTabela, const std::vector<TFixo>& prFixos,
                                      const std::string& prWhere, std::vector<std::string>& prScript) {
    // Guards every copy made through this method, so callers need no test of their own for an
    // unregistered destination.
    if (D.EmpNaoCadastrada) return;
    TSQLMGRDoPool q;
    q->CommandText("select RDB$FIELD_NAME BDFIELD from rdb$relation_FIELDS r where r.rdb$relation_name = " +
                       QuotedStr(UpperCase(prTabela)),
                   0);
    std::string wCampos, wValores;
    for (q->First(); !q->Eof(); q->Next()) {
        // The catalogue pads names with blanks; untrimmed, they would not equal the names in
        // prFixos.
        const std::string wCampo = Trim(q->FieldByName("BDFIELD").AsString());
        std::string wValor = wCampo;
        // This test comes before the replacements, so an identifier of this kind ends up null even
        // if prFixos gives it a value.
        if (UpperCase(wCampo).find("IDKALVO") != std::string::npos) {
            // Identifiers of the web product belong to the origin's records.
            wValor = "null";
        } else {
            for (const auto& f : prFixos)
                if (f.Campo == wCampo) {
                    // The first replacement for a column wins; a later duplicate in the list is
                    // ignored.
                    wValor = f.Valor;
                    break;
                }
        }
        // Both lists grow in the same pass, which keeps each value under its column.
        wCampos += (wCampos.empty() ? "" : ", ") + wCampo;
        wValores += (wValores.empty() ? "" : ", ") + wValor;
    }
    // prWhere is pasted after the table name as a raw tail, so it must bring its own "where". When
    // it matches no row, the statement simply inserts none.
    prScript.push_back(" insert into " + prTabela + " ( " + wCampos + " ) " + " select " + wValores + " from " +
                       prTabela + " " + prWhere + ";");
}

// Reads the setting from the company's most recent calculation row. A company without such a row
// counts as not converting.
bool TTransferencia::fVerificaConverteRefHoras(int prCodEmp) {
    TSQLMGRDoPool q;
    q->CommandText("select first 1 BDREFHOREMP from KRHF_BASE_TEMPCALC where BDCODEMP = " + Int(prCodEmp) +
                       " order by BDREFEMP desc",
                   0);
    return !q->IsEmpty() && UpperCase(Trim(q->FieldByName("BDREFHOREMP").AsString())) == "TRUE";
}

// The column depends on the requested worker type. Only a stored zero answers true; a null, or a
// company without rows, answers false, which sends the payment date down the other path in
// SetInsertIntoKRH_EMP_TRESCISAO.
bool TTransferencia::fVerificaCompPag(int prCodEmp) {
    const std::string wCampo = D.ContrCol == 0 ? "bdpagemp" : "BDPAGEMPCONTR";
    TSQLMGRDoPool q;
    q->CommandText("select first 1 " + wCampo + " from KRHF_BASE_TEMPCALC where BDCODEMP = " + Int(prCodEmp) +
                       " order by BDREFEMP desc",
                   0);
    if (q->IsEmpty()) return false;
    TField& f = q->FieldByName(wCampo);
    return !f.IsNull() && f.AsInteger() == 0;
}

// Reason code 99 marks a movement, for which the contract keeps its registration number. An
// unknown reason answers false, and a new number is then generated.
bool TTransferencia::fMovimentacao(int prCodTran) {
    TSQLMGRDoPool q;
    q->CommandText("select BDCODMOTESENT from KRH_BASE_TPREPRESC where BDCODPRES = " + Int(prCodTran), 0);
    return !q->IsEmpty() && q->FieldByName("BDCODMOTESENT").AsInteger() == 99;
}

// Joins a prefix by worker type, the CPF digits and a sequence padded to ten places: for an
// employee and sequence 57, "COL", the 11 digits and "0000000057", 24 characters in all. Firebird
// generators are outside transaction control, so a number drawn for a transfer that fails is not
// given back.
std::string TTransferencia::GeraMatricula(int prContrCol, const std::string& prCPF) {
    TSQLMGRDoPool q;
    q->CommandText("select gen_id(GEN_TCOLCON_MATRICULA, 1) BDGENERATOR from RDB$DATABASE", 0);
    const std::string wSeq = q->FieldByName("BDGENERATOR").AsString();
    return std::string(prContrCol == 0 ? "COL" : "CON") + prCPF + TString_QEV::GetPreencheEsquerda(wSeq, 10, '0');
}

// An employee who came by an earlier transfer gets the admission data of that month from the
// earlier origin when his own row of that month is missing.
void TTransferencia::OnBeforeTransferencia_ON_CONTINGENCIA() {
    // Origin and month of the earlier transfer, taken out of the query so that they survive its
    // block.
    int wEmpAnt = 0, wColAnt = 0, wRefAnt = 0;
    {
        TSQLMGRDoPool q;
        // The latest transfer that brought the contract into its company.
        q->CommandText(" SELECT X.BDCODEMPORIG, X.BDCODCOLORIG, X.BDCODEMPDEST, X.BDCODCOLDEST, X.BDREFTRF"
                       " FROM KRH_EMP_TTRANSCOL X  WHERE  X.BDCODEMPDEST = " + Int(D.CodEmp) +
                           " AND  X.BDCODCOLDEST = " + Int(D.CodCol) + " ORDER BY X.BDDATATRF DESC",
                       0);
        // A contract that never came by transfer has nothing to complete.
        if (q->IsEmpty()) return;
        wEmpAnt = q->FieldByName("BDCODEMPORIG").AsInteger();
        wColAnt = q->FieldByName("BDCODCOLORIG").AsInteger();
        wRefAnt = q->FieldByName("BDREFTRF").AsInteger();
    }
    std::vector<std::string> wLista;
    {
        TSQLMGRDoPool q;
        q->CommandText(" SELECT * FROM KRH_EMP_TCOL_ADMREF  WHERE  BDCODEMP = " + Int(D.CodEmp) +
                           " AND BDCODCOL = " + Int(D.CodCol) + " AND BDREFCOL = " + Int(wRefAnt),
                       0);
        // The row of that month exists already, and copying again would duplicate it.
        if (!q->IsEmpty()) return;
    }
    // The view is read with the earlier transfer's month set, not the month of the current one.
    Mgr->SetCompentencia(wRefAnt);
    Mgr->CommandText("select BDREFCOL from VW_KRH_EMP_TCOL_ADMREF where BDCODEMP = " + Int(wEmpAnt) +
                         " AND  BDCODCOL = " + Int(wColAnt),
                     0);
    if (Mgr->IsEmpty()) return;
    // The month of the row found can differ from wRefAnt, so it selects the source row while the
    // copy is stored under wRefAnt.
    const std::string wRefOrigem = Mgr->FieldByName("BDREFCOL").AsString();
    // The target here is the present origin, D.CodEmp and D.CodCol, and the source is the company
    // before it. That is why Chaves, which holds the new destination, is not used.
    pTransfereTabela("KRH_EMP_TCOL_ADMREF",
                     {{"BDCODEMP", Int(D.CodEmp)}, {"BDCODCOL", Int(D.CodCol)}, {"BDREFCOL", Int(wRefAnt)},
                      {"BDCONTRCOL", wContrCol}},
                     " where BDCODEMP = " + Int(wEmpAnt) + " AND  BDCODCOL = " + Int(wColAnt) +
                         " and BDREFCOL = " + wRefOrigem,
                     wLista);
    // pTransfereTabela adds nothing when the destination is unregistered, so the list can be empty
    // even though a source row was found.
    if (wLista.empty()) return;
    // Runs at once and apart from the main script, so its row stays even if the transfer is
    // refused or fails later. An error here is kept in wResultado and does not stop the transfer.
    const std::string wErro = TDAOFactory::Executa_Script(wLista, Mgr->DataModuleName());
    if (!wErro.empty()) wResultado = std::string(kErroContingencia) + "\r" + wErro;
}

void TTransferencia::SetProcessoKRH_EMP_TCOL_ADM() {
    TSQLMGRDoPool q;
    // The previous admission date is the date of the transfer that brought the contract to the
    // origin, if there was one, and otherwise its admission date. The outer join keeps contracts
    // that were never transferred.
    q->CommandText("select adm.bdtipoadmcol, adm.bdficharegcol, coalesce(tra.bddatatrf,col.bddataadmcol) "
                   "bddataadmcol, emp.bdcnpjemp,  (select first 1 BDDOCAUXILIAR from tempresas_ref where BDCODEMP = " +
                       Int(D.CodEmp) +
                       " order by BDREFEMP desc)  from krh_emp_tcol_adm adm "
                       " join krh_emp_tcolcon col on (adm.bdcodemp = col.bdcodemp and adm.bdcodcol = col.bdcodcol) "
                       " join tempresas emp on (adm.bdcodemp = emp.bdcodemp) "
                       " left outer join krh_emp_ttranscol tra on (tra.bdcodempdest = adm.bdcodemp and "
                       "tra.bdcodcoldest = adm.bdcodcol) "
                       " where adm.bdcodemp = " +
                       Int(D.CodEmp) + " and adm.bdcodcol = " + Int(D.CodCol),
                   0);
    // Without an admission row of the origin there is none to carry.
    if (q->IsEmpty()) return;
    const std::string wCNPJ = q->FieldByName("bdcnpjemp").AsString();
    // A CEI (12 digits) is not the employer's document: its auxiliary document is.
    const std::string wDocAnt = SemPontuacao(wCNPJ).size() == 12 ? q->FieldByName("BDDOCAUXILIAR").AsString() : wCNPJ;
    TField& fAdm = q->FieldByName("bddataadmcol");
    // A missing date must be the bare word null in the statement, not a quoted empty text.
    const std::string wDataAdmAnt = fAdm.IsNull() ? "null" : DataSQL(fAdm.AsDateTime());
    // The type imposed by the transfer reason prevails. For example, reason 3 set wCodTipoAdm to
    // 4, so 4 is stored whatever the origin had; with 0 the origin's type goes along.
    const int wTipoAdm = wCodTipoAdm == 0 ? q->FieldByName("bdtipoadmcol").AsInteger() : wCodTipoAdm;
    auto f = ChavesEspecie();
    f.push_back({"BDTIPOADMCOL", Int(wTipoAdm)});
    f.push_back({"BDCNPJEMPANT", QuotedStr(wDocAnt)});
    // Needs the origin's registration number already settled, so Executa resolves the numbers
    // before this step.
    f.push_back({"BDFICHAREGANT", QuotedStr(wMatriculaOrigem)});
    f.push_back({"BDDATAADMANT", wDataAdmAnt});
    f.push_back({"BDCOLSUBST", "null"});
    f.push_back({"BDTRANSONUS", QuotedStr(wTransOnus)});
    // The source is still the origin's own row: columns without a replacement above keep the
    // values they had there.
    pTransfereTabela("KRH_EMP_TCOL_ADM", f, CondOrigem(), wSTrans);
}

void TTransferencia::SetKRH_EMP_TCOLCON_PARTIDA() {
    Mgr->SetCompentencia(wRef);
    // Looks for the salary on the contract's earliest daily row, not the present one. Should that
    // date hold several rows, min takes the lowest salary.
    Mgr->CommandText("select min(BDDATACOL) BDDATACOL, min(BDSALBASECOL) BDSALBASECOL from krh_emp_tcolcon_calcdia "
                     "where BDCODEMP = " + Int(D.CodEmp) + " and BDCODCOL = " + Int(D.CodCol) +
                         " and BDDATACOL = (select min(BDDATACOL) from krh_emp_tcolcon_calcdia where BDCODEMP = " +
                         Int(D.CodEmp) + " and BDCODCOL = " + Int(D.CodCol) + " ) ",
                     0);
    // Zero is the fallback when the query brings no row, so the insert always has a number.
    const double wSalario = Mgr->IsEmpty() ? 0.0 : Mgr->FieldByName("BDSALBASECOL").AsFloat();
    auto f = Chaves();
    f.push_back({"BDCODPLAFUC", Int(D.PlanoFuncao)});
    f.push_back({"BDCODTFUC", Int(D.Funcao)});
    f.push_back({"BDCODQH", Int(D.Quadro)});
    f.push_back({"BDSALINICOL", SQLLiteral(Variant(wSalario))});
    // At the destination, admission and transfer share one date, the transfer date.
    f.push_back({"BDDATAADMCOL", DataSQL(wData)});
    f.push_back({"BDCONTRCOL", wContrCol});
    f.push_back({"BDCODPQUA", Int(D.PlanoQuadro)});
    f.push_back({"BDDATATRFCOL", DataSQL(wData)});
    pTransfereTabela("KRH_EMP_TCOLCON_PARTIDA", f, CondOrigem(), wSTrans);
}

// For each month-based table, finds the row in force in the transfer month and copies that single
// row as the destination's row of the month. If the row in force is from November 2023 and the
// transfer is in March 2024, the copy is stored under March 2024.
void TTransferencia::SetTabelasReferencia() {
    struct TRef {
        const char* Tabela;
        const char* Fonte;   // empty: the latest row of the table itself
        int Quando;          // 0 always, 1 employee only, 2 contributor only
    };
    // The order of this list is the order of the inserts in the script.
    const TRef wTabelas[] = {
        {"KRH_EMP_TCOLCON_CAD", "VW_KRH_EMP_TCOLCON_CAD", 0},
        {"KRH_EMP_TCOLCON_DOCREF", "VW_KRH_EMP_TCOLCON_DOCREF", 0},
        {"KRH_EMP_TCOL_ADMREF", "VW_KRH_EMP_TCOL_ADMREF", 0},
        {"KRH_EMP_TCOLCON_FIS", "", 0},
        {"KRH_EMP_TCOLCON_VINC", "VW_KRH_EMP_TCOLCON_VINC", 0},
        {"KRH_EMP_TCOL_VINC", "VW_KRH_EMP_TCOL_VINC", 1},
        {"KRHF_EMP_TCOLCON_BANCO", "VW_KRHF_EMP_TCOLCON_BANCO", 0},
        {"KRHF_EMP_TCOLCON_FGTSGPS", "VW_KRHF_EMP_TCOLCON_FGTSGPS", 0},
        {"KRHF_EMP_TCON_VINC", "VW_KRHF_EMP_TCON_VINC", 2},
        {"KRHF_EMP_TCOLCON_MVINC", "VW_KRHF_EMP_TCOLCON_MVINC", 0},
        {"KRHF_EMP_TCOL_CALC", "VW_KRHF_EMP_TCOL_CALC", 1},
        {"KRHF_EMP_TCOLCON_CALC", "VW_KRHF_EMP_TCOLCON_CALC", 0},
    };
    for (const auto& t : wTabelas) {
        // Employee tables are skipped for contributors and the other way round, following the
        // requested type.
        if ((t.Quando == 1 && !Empregado()) || (t.Quando == 2 && Empregado())) continue;
        const std::string wTabela = t.Tabela;
        // Set again on every turn, right before the view is read, so each lookup is made for the
        // transfer month.
        Mgr->SetCompentencia(wRef);
        // An empty source marks the one table without a view here. The query below names that
        // table directly, so a second entry with an empty source would need its own text.
        if (*t.Fonte)
            Mgr->CommandText("select BDREFCOL from" + std::string(" ") + t.Fonte + " where BDCODEMP = " + Int(D.CodEmp) +
                                 " AND  BDCODCOL = " + Int(D.CodCol),
                             0);
        else
            Mgr->CommandText("select FIRST 1 BDREFCOL from KRH_EMP_TCOLCON_FIS where BDCODEMP = " + Int(D.CodEmp) +
                                 " AND  BDCODCOL = " + Int(D.CodCol) + " ORDER BY BDREFCOL DESC",
                             0);
        // Without a row at the origin the table is left out, and the destination starts without
        // one.
        if (Mgr->IsEmpty()) continue;
        const std::string wRefOrigem = Mgr->FieldByName("BDREFCOL").AsString();
        auto f = Chaves();
        f.push_back({"BDREFCOL", Int(wRef)});
        // The worker type is not replaced for this table, unlike for the others in the list.
        if (wTabela != "KRHF_EMP_TCOLCON_MVINC") f.push_back({"BDCONTRCOL", wContrCol});
        if (wTabela == "KRH_EMP_TCOLCON_VINC") f.push_back({"BDCODCLA", Int(D.CodClasse)});
        // Zero means no union was chosen, and the origin's union code is then copied unchanged.
        if (wTabela == "KRH_EMP_TCOL_VINC" && D.CodSinTrab != 0) f.push_back({"BDCODSINTRAB", Int(D.CodSinTrab)});
        pTransfereTabela(wTabela, f,
                         " where BDCODEMP = " + Int(D.CodEmp) + " AND  BDCODCOL = " + Int(D.CodCol) +
                             " and BDREFCOL = " + wRefOrigem,
                         wSTrans);
    }
}

// Copies the single daily row that the view reports for the transfer month, with the caller's
// replacements.
void TTransferencia::SetTabelaDiaria(const std::string& prTabela, const std::string& prView,
                                     const std::vector<TFixo>& prFixos) {
    Mgr->SetCompentencia(wRef);
    Mgr->CommandText("select BDDATACOL from " + prView + " where BDCODEMP = " + Int(D.CodEmp) +
                         " AND  BDCODCOL = " + Int(D.CodCol),
                     0);
    // Without a daily row in force the date matches nothing and nothing is copied.
    const std::string wDia = Mgr->IsEmpty() ? "null" : DataSQL(Mgr->FieldByName("BDDATACOL").AsDateTime());
    pTransfereTabela(prTabela, prFixos, CondOrigem() + " and BDDATACOL = " + wDia, wSTrans);
}

// The salary rows go from the date of the row in force at the end of month M (the month's view)
// through the latest date not after M: a raise registered in M to take effect later is carried
// with the salary that rules until it does. Without a row in force, every row dated by M's end.
void TTransferencia::SetSalariosDiarios(const std::vector<TFixo>& prFixos) {
    Mgr->SetCompentencia(wRef);
    Mgr->CommandText("select BDDATACOL from VW_KRH_EMP_TCOLCON_CALCDIA where BDCODEMP = " + Int(D.CodEmp) +
                         " AND  BDCODCOL = " + Int(D.CodCol),
                     0);
    std::string wCond = CondOrigem() + " and BDDATACOL <= " +
                        DataSQL(TDateTime_QEV::GetDataUltimoDia(nullptr, wRef));
    if (!Mgr->IsEmpty()) wCond += " and BDDATACOL >= " + DataSQL(Mgr->FieldByName("BDDATACOL").AsDateTime());
    pTransfereTabela("KRH_EMP_TCOLCON_CALCDIA", prFixos, wCond, wSTrans);
}

void TTransferencia::SetDeleteInsertIntoFicha(const std::string& prTabela, const std::string& prSufixo) {
    // The statements below are written directly, outside pTransfereTabela, so they need their own
    // test for an unregistered destination.
    if (!Registrada()) return;
    const std::string s = prSufixo;
    // Clears the destination's rows first, so that totals left under the same codes do not add to
    // the copied ones. The step thereby discards whatever the destination contract already had in
    // this table.
    wSTrans.push_back("delete from " + prTabela + " where BDCODEMP = " + Int(D.CodEmpDestino) +
                      " and BDCODCOL = " + Int(D.CodColDestino) + ";");
    // Carries totals, not entries: rows are summed by earnings code and month, then stored with
    // type 9999 and cost centre 0. Two entries of 100 and 50 for the same code and month arrive as
    // one row of 150. The suffix completes the column names, so FRV gives BDREFFRV and BDVVALFRV.
    wSTrans.push_back(" insert into " + prTabela + " (  BDCODEMP, BDCODCOL,  BDCODVER, BDREF" + s + ", BDTIPO" + s +
                      ", BDCC" + s + ", BDVREF" + s + ", BDVVAL" + s + ")  select " + Int(D.CodEmpDestino) + " , " +
                      Int(D.CodColDestino) + " , " + " BDCODVER, BDREF" + s + ", 9999 BDTIPO" + s + ", 0 BDCC" + s +
                      ", SUM(BDVREF" + s + ") BDVREF" + s + ", SUM(BDVVAL" + s + ") BDVVAL" + s + " " + " from VW_" +
                      prTabela + " " + " where " + "BDCODEMP = " + Int(D.CodEmp) + " AND  BDCODCOL = " +
                      Int(D.CodCol) + " group by BDCODVER,BDREF" + s + ";");
}

void TTransferencia::SetUpdateAndProcessKRHF_EMP_TPLANLANC() {
    const bool wOrigem = fVerificaConverteRefHoras(D.CodEmp);
    // An unregistered destination counts as not converting, and its settings are not even queried.
    const bool wDestino = Registrada() && fVerificaConverteRefHoras(D.CodEmpDestino);
    // When both companies treat hour references alike, the stored values already suit and nothing
    // is written.
    if (wOrigem == wDestino) return;
    TSQLMGRDoPool q;
    q->CommandText("select LANC.BDREFLANC, REF.BDTIPOREFVER, REF.BDCODVER, LANC.BDDATALANC from KRHF_EMP_TPLANLANC LANC "
                   "inner join VW_TVERBAS_REF REF on (LANC.BDCODVER = REF.BDCODVER) where LANC.BDCODEMP = " +
                       Int(D.CodEmp) + " and LANC.BDCODCOL = " + Int(D.CodCol),
                   0);
    for (q->First(); !q->Eof(); q->Next()) {
        // Only earnings codes of reference type 1 are converted; the others keep their value.
        if (q->FieldByName("BDTIPOREFVER").AsInteger() != 1) continue;
        // Each row once, from its own stored value.
        const double wRefLanc = q->FieldByName("BDREFLANC").AsFloat();
        // The direction follows the origin: if it converts hours, the reference is turned into a
        // value, otherwise a value is turned into hours. The new number is worked out now, from
        // the value read before the script runs.
        const double wNova = wOrigem ? HorasToValor(wRefLanc, false) : ValorToHoras(wRefLanc);
        wSTrans.push_back("update KRHF_EMP_TPLANLANC set BDREFLANC = " + SQLLiteral(Variant(wNova)) +
                          " where BDCODEMP = " + Int(D.CodEmp) + " and BDCODCOL = " + Int(D.CodCol) +
                          " and BDCODVER = " + q->FieldByName("BDCODVER").AsString() +
                          " and BDDATALANC = " + DataSQL(q->FieldByName("BDDATALANC").AsDateTime()) + ";");
    }
}

// Copies the vacations through a written list of columns, not the catalogue. A column added to the
// table is not carried until it is added here too.
void TTransferencia::SetKRH_EMP_TFERIAS() {
    if (!Registrada()) return;
    static const char* const kColunas[] = {
        "BDSALDOINIFE", "BDSALDOFIMFE", "BDBASEIRFE", "BDALIQIRFE", "BDVALORIRFE", "BDBASEINSSFE", "BDALIQINSSFE",
        "BDVALORINSSFE", "BDDEPFE", "BDSALBASEFE", "BDSALBASEHEFE", "BDBASEFGTSFE", "BDVALORFGTSFE",
        "BDVALORFGTSCSFE", "BDMAIORREMFE", "BDBSALFAMFE", "BDSALFAMFE", "BDFALTASFE", "BDBASEIROUTFE",
        "BDVALORIROUTFE", "BDDEPIROUTFE", "BDESTPROVFE", "BDBASEPISFE", "BDBRATAPOFE", "BDCREDITOFE", "BDDEBITOFE",
        "BDLIQUIDO", "BDPERCA13FE", "BDBFGTS13", "BDFGTS13", "BDSALDOFINALSINDFE", "BDQTDGOZOFE", "BDQTDABONOFE",
        "BDDIASLICFE", "BDVALSALMINVIGENTE", "BDIDDEMONSTRATIVO", "BDCODEMP", "BDCODCOL", "BDINIPERAQUISFE",
        "BDCODFE", "BDINIPERGOZOFE", "BDFIMPERAQUISFE", "BDFIMPERGOZOFE", "BDDATAPAGFE", "BDDATABAIXAFE",
        "BDREFPAGABOFE", "BDFERIADOSFE", "BDREFINIFE", "BDREFFIMFE", "BDTIPOA13FE", "BDDATAPROCFE", "BDHORAPROCFE",
        "BDORDEM", "BDDATAAVISO", "BDTEMPOSERVFE", "BDCOLETIVASFE", "BDCOMPETENCIAFE", "BDCALCA13FE",
        "BDENVIOUESOCIAL", "BDENVIOUPGTOESOCIAL", "BDFOLHAAUTOMATICA", "BDISTRANSFERENCIA"};
    std::string wCampos, wValores;
    for (const char* c : kColunas) {
        const std::string n = c;
        std::string v = n;
        // Only the key changes owner; the order and notice date are cleared, and the copy is
        // flagged as coming from a transfer. Every other column is selected under its own name.
        if (n == "BDCODEMP") v = Int(D.CodEmpDestino);
        else if (n == "BDCODCOL") v = Int(D.CodColDestino);
        else if (n == "BDORDEM" || n == "BDDATAAVISO") v = "null";
        else if (n == "BDISTRANSFERENCIA") v = "True";
        wCampos += (wCampos.empty() ? "" : ", ") + n;
        wValores += (wValores.empty() ? "" : ", ") + v;
    }
    wSTrans.push_back("insert into KRH_EMP_TFERIAS (" + wCampos + ") select " + wValores +
                      " from KRH_EMP_TFERIAS where BDCODEMP = " + Int(D.CodEmp) + " and BDCODCOL = " + Int(D.CodCol) +
                      ";");
}

// Written even when the destination is not registered: both destination codes are then null, and
// the CNPJ is what identifies the company. OnBeforeTransferencia_ON_CONTINGENCIA reads this table
// when the contract is transferred again.
void TTransferencia::SetInsertIntoKRH_EMP_TTRANSCOL() {
    wSTrans.push_back("insert into KRH_EMP_TTRANSCOL (BDCODEMPDEST, BDCODEMPORIG, BDCODCOLORIG, BDCODCOLDEST, "
                      "BDCODPTRAN, BDDATATRF, BDCNPJEMP) values (" +
                      (Registrada() ? Int(D.CodEmpDestino) : std::string("null")) + ", " + Int(D.CodEmp) + ", " +
                      Int(D.CodCol) + ", " + (Registrada() ? Int(D.CodColDestino) : std::string("null")) + ", " +
                      Int(D.CodTran) + ", " + DataSQL(wData) + ", " + QuotedStr(D.CNPJEmp) + ");");
}

void TTransferencia::SetInsertIntoKRH_EMP_TRESCISAO() {
    // The origin's last day is the eve of the transfer, so the two contracts do not overlap. A
    // transfer on 1 March 2024 gives a termination on 29 February 2024.
    const TDateTime wRescisao = IncDay(wData, -1);
    TDateTime wPagamento;
    if (fVerificaCompPag(D.CodEmp)) {
        // The 5th working day of the month after the termination.
        TDateTime_QEV wMesSeguinte(nullptr, IncMonth(StartOfTheMonth(wRescisao), 1).Val);
        const int wDia = wMesSeguinte.GetXDiaUtil(D.CodEmp, 5, false);
        // Day zero would not form a date, so it falls back to the 1st.
        wPagamento = EncodeDate(wMesSeguinte.GetAno(), wMesSeguinte.GetMes(), wDia == 0 ? 1 : wDia);
    } else {
        // Otherwise payment falls on the last working day of the month of the termination itself,
        // which can differ from the transfer's month.
        TDateTime_QEV wMes(nullptr, wRescisao.Val);
        wPagamento = wMes.GetUltimoDiaUtil(D.CodEmp, false);
    }
    // Closes the origin, whether or not the destination is registered. The termination code is the
    // transfer reason, and the notification date repeats the termination date.
    wSTrans.push_back("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDCODPRES, BDDATAAVPREVIO, "
                      "BDDATAHOM, BDDATAPAGRESCISAO, BDSALDOFGTS, BDCALCFGTSMESANT, BDMAIORREMUNERACAO, "
                      "BDCHAVEINDENTIFICACAO, BDDATAPAGGRFC, BDREPOSICAOVAGA, BDDISSIDIO, BDDATADISSIDIO, "
                      "BDDESCANSOINDENIZADO, BDDATANOTIF, BDCREDTRABGUIAMENSAL) values (" +
                      Int(D.CodEmp) + ", " + Int(D.CodCol) + ", " + DataSQL(wRescisao) + ", " + Int(D.CodTran) +
                      ", null, null, " + DataSQL(wPagamento) +
                      ", 0.0000, 'FALSE', 0.0000, null, null, 'FALSE', 'FALSE', null, 'FALSE', " +
                      DataSQL(wRescisao) + ", 'TRUE');");
}

void TTransferencia::SetInsertIntoKRHF_EMP_TPREPFN() {
    // Both codes must be informed and the destination registered; otherwise the new contract
    // starts without a cost-centre row.
    if (!(D.PlanoCC > 0 && D.CentroCustos > 0 && Registrada())) return;
    wSTrans.push_back("insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, "
                      "BDDATAENTRADA, BDHORAENTRADA, BDTIPO, BDQTDTEMPO) values (" +
                      Int(D.CodEmpDestino) + ", " + Int(D.CodColDestino) + ", 0, " + Int(D.PlanoCC) + ", " +
                      Int(D.CentroCustos) + ", " + DataSQL(wData) + ", null, 0, null);");
}

std::string TTransferencia::Executa() {
    // 1. The transfer date: a text that is no date stops here, before anything is written.
    if (!TryStrToDate(Trim(D.DataTran), wData) || Trim(D.DataTran).size() != 10)
        return "Data de transferência inválida: " + D.DataTran;
    // The transfer month is the one that every month-based step sets on the manager and writes at
    // the destination.
    wRef = TDateTime_QEV::GetAnoMes(wData);
    // Set before the contingency step, which already uses both the worker type and the manager.
    wContrCol = Int(D.ContrCol);
    // Held by a smart pointer, so it is released on each of the early returns below.
    Mgr.reset(TRH_COLCONMGR::CreateMgr(Owner, false, false));

    // 2. An earlier transfer's missing admission month, in a script of its own.
    OnBeforeTransferencia_ON_CONTINGENCIA();

    // 3.
    if (D.CodTran == 0) return "Não existe código de rescisão informado para esse tipo de transferência";

    // 4. Admission type and onus from the reason.
    Mgr->CommandText("select BDCODMOTESENT, BDCODMRAIS from KRH_BASE_TPREPRESC where BDCODPRES = " + Int(D.CodTran), 0);
    // An unknown reason leaves the defaults, with the admission type taken from the origin and the
    // onus at FALSE.
    if (!Mgr->IsEmpty()) {
        switch (Mgr->FieldByName("BDCODMOTESENT").AsInteger()) {
            case 2: wCodTipoAdm = 3; break;
            case 3: wCodTipoAdm = 4; break;
            case 4: wCodTipoAdm = 5; break;
            case 99: wCodTipoAdm = 7; break;
            // Reasons outside this table impose no type, and SetProcessoKRH_EMP_TCOL_ADM then
            // keeps the origin's.
            default: wCodTipoAdm = 0;
        }
        if (Mgr->FieldByName("BDCODMRAIS").AsInteger() == 30) wTransOnus = "TRUE";
    }

    // 5. Registration numbers. The origin's missing number is the script's first write, so a
    // failed transfer leaves it as it was.
    Mgr->CommandText("select EMP.BDCODEMP, EMP.BDCODMATRIZ, COL.BDCODCOL, COL.BDCPFCOL, COL.BDMATRICULA, "
                     "COL.BDCONTRCOL from KRH_EMP_TCOLCON COL join TEMPRESAS EMP on EMP.BDCODEMP = COL.BDCODEMP "
                     "where EMP.BDCODEMP = " + Int(D.CodEmp) + " and BDCODCOL = " + Int(D.CodCol),
                     0);
    // Stops before any statement is collected, since nothing can be copied without the origin's
    // contract.
    if (Mgr->IsEmpty())
        return "Colaborador " + Int(D.CodCol) + " não encontrado na empresa de origem " + Int(D.CodEmp) + ".";
    wMatriculaOrigem = Trim(Mgr->FieldByName("BDMATRICULA").AsString());
    const std::string wCPF = SemPontuacao(Mgr->FieldByName("BDCPFCOL").AsString());
    // Whatever is not a digit is dropped, so the number built by GeraMatricula holds only the
    // prefix and digits.
    std::string wDigitos;
    for (char c : wCPF)
        if (c >= '0' && c <= '9') wDigitos += c;
    // The number is drawn now because the copies need it, while the update that stores it waits in
    // the script.
    if (wMatriculaOrigem.empty()) {
        wMatriculaOrigem = GeraMatricula(Mgr->FieldByName("BDCONTRCOL").AsInteger(), wDigitos);
        wSTrans.push_back("update KRH_EMP_TCOLCON set BDMATRICULA = " + QuotedStr(wMatriculaOrigem) + " " +
                          "where BDCODEMP = " + Int(D.CodEmp) + " and BDCODCOL = " + Int(D.CodCol) + ";");
    }
    // The number is kept by default; the test below replaces it when the reason is not a movement.
    wMatriculaDestino = wMatriculaOrigem;
    Mgr->CommandText("select EMP.BDCODEMP, EMP.BDCODMATRIZ, COL.BDCONTRCOL from KRH_EMP_TCOLCON COL join TEMPRESAS "
                     "EMP on EMP.BDCODEMP = COL.BDCODEMP where EMP.BDCODEMP = " + Int(D.CodEmp) +
                         " and BDCODCOL = " + Int(D.CodCol),
                     0);
    const int wContrOrigem = Mgr->FieldByName("BDCONTRCOL").AsInteger();
    // The prefix of the new number follows the origin's worker type, read just above, and not the
    // requested one.
    if (!fMovimentacao(D.CodTran)) wMatriculaDestino = GeraMatricula(wContrOrigem, wDigitos);

    // 7. The copy.
    Mgr->CommandText("select * from KRH_EMP_TCOLCON where BDCODEMP = " + Int(D.CodEmp) + " and BDCODCOL = " +
                         Int(D.CodCol),
                     0);
    if (Mgr->IsEmpty())
        return "Colaborador " + Int(D.CodCol) + " não encontrado na empresa de origem " + Int(D.CodEmp) + ".";
    const std::string wOrig = CondOrigem();
    {
        auto f = ChavesEspecie();
        f.push_back({"BDMATRICULA", QuotedStr(wMatriculaDestino)});
        f.push_back({"BDIDKALVO", "null"});
        // The contract goes ahead of the tables that hang on its key.
        pTransfereTabela("KRH_EMP_TCOLCON", f, wOrig, wSTrans);                              // 1
    }
    // The only copy here that also depends on the destination's contract code being positive.
    if (D.CodColDestino > 0) pTransfereTabela("KRH_EMP_TCOLCON_QC", Chaves(), wOrig, wSTrans);   // 2
    // The steps that test Empregado follow the requested type, so a change of type in the transfer
    // decides which tables go along.
    if (Empregado()) pTransfereTabela("KRH_EMP_TCOL_HIST", ChavesEspecie(), wOrig, wSTrans);     // 3
    pTransfereTabela("KRHF_EMP_TCOL_HIST", ChavesEspecie(), wOrig, wSTrans);                     // 4
    if (!Empregado()) pTransfereTabela("KRH_EMP_TCON_DOC", ChavesEspecie(), wOrig, wSTrans);     // 5
    pTransfereTabela("KRH_EMP_TCOL_DOC", ChavesEspecie(), wOrig, wSTrans);                       // 6
    pTransfereTabela("KRH_EMP_TCOLCON_DOC", ChavesEspecie(), wOrig, wSTrans);                    // 7
    if (Empregado()) pTransfereTabela("KRH_EMP_TCOL_PARENT", ChavesEspecie(), wOrig, wSTrans);   // 8
    pTransfereTabela("KRH_EMP_TDEP", Chaves(), wOrig, wSTrans);                                  // 9
    // Dependents were inserted by the previous step and their monthly rows follow. The ORDER BY
    // can be added because the text goes in raw at the end of the select.
    pTransfereTabela("KRH_EMP_TDEP_REF", Chaves(), wOrig + "  order by bdcoddpn,bdrefdpn desc", wSTrans);  // 10
    if (Empregado()) pTransfereTabela("KRH_EMP_TCOL_FIS", ChavesEspecie(), wOrig, wSTrans);      // 11
    pTransfereTabela("KRHF_EMP_TCOL_ANO", Chaves(), wOrig, wSTrans);                             // 12
    // Employees only; the step settles its own type, document and date before copying.
    if (Empregado()) SetProcessoKRH_EMP_TCOL_ADM();                                               // 13
    pTransfereTabela("KRHF_EMP_TVSCOL", Chaves(), wOrig, wSTrans);                               // 14
    pTransfereTabela("KRHF_EMP_TVNCOL", Chaves(), wOrig, wSTrans);                               // 15
    // 16: beneficiaries paid through another one come after the one they name.
    pTransfereTabela("KRH_EMP_TCOLCON_BENEF", Chaves(), wOrig + " and BDCODBENEFRESPBAN is null", wSTrans);
    pTransfereTabela("KRH_EMP_TCOLCON_BENEF", Chaves(), wOrig + " and BDCODBENEFRESPBAN is not null", wSTrans);
    pTransfereTabela("KRH_EMP_TDEP_PENSAO", Chaves(), wOrig, wSTrans);                           // 17
    // Reads the first salary itself, then copies the starting row with the function and staffing
    // codes of the call.
    SetKRH_EMP_TCOLCON_PARTIDA();                                                                 // 18
    pTransfereTabela("KRH_EMP_TCOLCON_IMG", Chaves(), wOrig, wSTrans);                           // 19
    pTransfereTabela("KRH_EMP_TDEP_IMG", Chaves(), wOrig, wSTrans);                              // 20
    {
        // 21: the leaves in force on the transfer date.
        auto f = Chaves();
        // The event codes of the leave's start and end are not carried; the copy begins without
        // them.
        f.push_back({"BDCODEVTINICIO", "null"});
        f.push_back({"BDCODEVTFIM", "null"});
        f.push_back({"BDIDKALVO", "null"});  // the web product knows the leave under the origin company
        const std::string t = DataSQL(wData);
        // A leave must have begun by the transfer date and end after it, or be open. With a
        // transfer on 15 March, a leave ending on the 15th stays behind and one ending on the 16th
        // goes along.
        pTransfereTabela("KRH_EMP_TSITCOL", f,
                         wOrig + " and " + t + " >= BDDATAINISEFIP and ((BDDATAFIMSIT > " + t +
                             " ) or (BDDATAFIMSIT is null))",
                         wSTrans);
    }
    // The month's base row is inserted before the month tables of the next step, which are stored
    // under the same month. Being written directly, it needs its own test for a registered
    // destination.
    if (Registrada())                                                                             // 22
        wSTrans.push_back("insert into KRH_EMP_TCOLCON_REF (BDCODEMP,BDCODCOL,BDREFCOL,BDCONTRCOL) values (" +
                          Int(D.CodEmpDestino) + "," + Int(D.CodColDestino) + "," + Int(wRef) + "," + wContrCol +
                          ");");
    SetTabelasReferencia();                                                                       // 23-34
    // Same idea for the days: the base row of the transfer date precedes the daily tables that
    // follow.
    if (Registrada())                                                                             // 35
        wSTrans.push_back("insert into KRH_EMP_TCOLCON_DIA(BDCODEMP,BDCODCOL,BDDATACOL,BDCONTRCOL) values (" +
                          Int(D.CodEmpDestino) + "," + Int(D.CodColDestino) + "," + DataSQL(wData) + "," + wContrCol +
                          ");");
    {
        auto f = Chaves();
        f.push_back({"BDDATACOL", DataSQL(wData)});
        f.push_back({"BDCONTRCOL", wContrCol});
        SetSalariosDiarios(f);                                                                    // 36
        if (Empregado()) {                                                                        // 37
            // These are added only after the salary step has used the list, because they belong to
            // the employee table alone. A code of zero is stored as NULL and does not fall back to
            // the origin's code.
            f.push_back({"BDCODPLAFUC", finttoNull(D.PlanoFuncao)});
            f.push_back({"BDCODTFUC", finttoNull(D.Funcao)});
            f.push_back({"BDCODQH", finttoNull(D.Quadro)});
            f.push_back({"BDCODPQUA", finttoNull(D.PlanoQuadro)});
            SetTabelaDiaria("KRH_EMP_TCOL_VINCDIA", "VW_KRH_EMP_TCOL_VINCDIA", f);
        }
    }
    // The suffix must be the one used in the table's own column names, as it is pasted into each
    // of them.
    SetDeleteInsertIntoFicha("KRHF_EMP_TFICHARV", "FRV");                                        // 38
    SetUpdateAndProcessKRHF_EMP_TPLANLANC();                                                      // 39
    SetDeleteInsertIntoFicha("KRHF_EMP_TFICHAHE", "FHE");                                        // 40
    SetDeleteInsertIntoFicha("KRHF_EMP_TFICHAOUTRAS", "FOT");                                    // 41
    SetDeleteInsertIntoFicha("KRHF_EMP_TFICHAHN", "FHN");                                        // 42
    SetKRH_EMP_TFERIAS();                                                                         // 43
    // With an unregistered destination the script shrinks to the origin's side: its registration
    // number if it was missing, reference conversions, this record and the termination.
    SetInsertIntoKRH_EMP_TTRANSCOL();                                                             // 44
    SetInsertIntoKRH_EMP_TRESCISAO();                                                             // 45
    // Last statement of the script; anything added after it still belongs to the same
    // all-or-nothing run.
    SetInsertIntoKRHF_EMP_TPREPFN();                                                              // 46

    // 8, 9.
    if (IsProjectDebug()) {
        // The text is saved before the script runs, so it is on disk even when the run fails.
        std::string wTexto;
        for (const auto& s : wSTrans) wTexto += s + "\n";
        SalvaTextoArquivoProjeto("C:\\SQLProject\\SQLTransferencia.sql", wTexto);
    }
    // Copied before the run, so the caller can inspect the statements after a failure too. On the
    // early returns above, the list stays empty.
    FUltimoScript = wSTrans;
    // The first moment at which the collected statements touch the database; until here the main
    // transfer has only read and drawn numbers.
    const std::string wErro = TDAOFactory::Executa_Script(wSTrans, Mgr->DataModuleName());
    // The heading and the database's message are separated by a carriage return.
    if (!wErro.empty()) wResultado = std::string(kErroTransferencia) + "\r" + wErro;
    return wResultado;
}

}  // namespace

std::string TRH_COLCONMGR::TransfereColaborador(TComponent* prOwner, int CodEmp, int CodEmpDestino, int CodCol,
                                                int CodColDestino, const std::string& prDataTran, int prCodTran,
                                                int prContrCol, int prCodClasse, bool prTransferenciaSemOnus,
                                                int prPlanoFuncao, int prPlanoQuadro, int prFuncao, int prQuadro,
                                                int prPlanoCC, int prCentroCustos, bool prEmpNaoCadastrada,
                                                const std::string& prCNPJEmp, int prCodSinTrab) {
    // The fields are filled by position, and many neighbours are plain integers: two of them
    // swapped would still compile, so the order must match the declaration of TDadosTransferencia.
    TDadosTransferencia d{CodEmp,       CodEmpDestino, CodCol,       CodColDestino, prDataTran,
                          prCodTran,    prContrCol,    prCodClasse,  prTransferenciaSemOnus,
                          prPlanoFuncao, prPlanoQuadro, prFuncao,    prQuadro,      prPlanoCC,
                          prCentroCustos, prEmpNaoCadastrada, prCNPJEmp, prCodSinTrab};
    // Emptied first, so a call that stops early does not leave the previous transfer's statements
    // on show.
    FUltimoScriptTransferencia.clear();
    // Callers get each failure as text. An exception raised while collecting the statements ends
    // here before the main script has run.
    try {
        TTransferencia t(prOwner, d, FUltimoScriptTransferencia);
        return t.Executa();
    } catch (const std::exception& e) {
        return std::string(kErroTransferencia) + "\r" + e.what();
    } catch (...) {
        // Without a standard exception there is no message to add, so only the heading is
        // returned, which still is not the empty text of success.
        return std::string(kErroTransferencia) + "\r";
    }
}

}  // namespace ondrel
