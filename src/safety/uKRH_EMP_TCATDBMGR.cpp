/*
 * Builds the statements of the accident-report consultation and of the print, and tests for
 * duplicate reports. The print starts from the screen's edits, which are read when the SQL is
 * built, so they must be set before GetSQLCAT is called. That method either opens the report
 * procedure in a new manager or reads the witness rows and folds them into a client dataset with
 * one row per report. The consultation works from a text condition instead and does not touch the
 * edits.
 */
#include "safety/uKRH_EMP_TCATDBMGR.h"

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDataSnapUtil.h"
#include "framework/uDateTime_QEV.h"
#include "safety/uSSTUtil.h"

namespace ondrel {

namespace {
// Removes the first occurrence of prTexto and trims what is left.
void CatRemoveTrecho(std::string& prWhere, const std::string& prTexto) {
    // The search is case-sensitive, so the caller has to pass text that is already in upper case.
    size_t p = prWhere.find(prTexto);
    if (p == std::string::npos) return;
    prWhere = Trim(prWhere.erase(p, prTexto.size()));
}

std::string CatTroca(const std::string& s, const std::string& de, const std::string& para) {
    return StringReplace(s, de, para, {rfReplaceAll});
}

// The witness columns of a report's print, first and second witness.
constexpr const char* kCatCamposTestemunha[] = {"BDNOMETES", "BDLOGRTES", "BDENDTES", "BDNUMTES", "BDBAITES",
                                                "BDCEPTES",  "BDDDDTES",  "BDFONETES", "BDNOMCID", "BDSIGLAUF"};
// Runs parallel to kCatCamposTestemunha by position: the length of each text column, with 0
// marking an integer column (BDDDDTES). A column added to one array needs its entry at the same
// place in the other.
constexpr int kCatTamanhoTestemunha[] = {100, 15, 60, 11, 50, 9, 0, 15, 40, 2};
}  // namespace

// The witness dataset is created without an owner, so it has to be freed here. FDataSetCAT is left
// to the owner it was created with.
TKRH_EMP_TCATMGR::~TKRH_EMP_TCATMGR() { delete FDataSetCAT_TestemunhaCAT2; }

bool TKRH_EMP_TCATMGR::Inicializa() {
    TKRH_EMP_TCAT::Inicializa();
    FCodEmp = nullptr;
    FCodCol = nullptr;
    FChaveCAT = nullptr;
    FDataSetCAT = nullptr;
    FDataSetCAT_Testemunha = nullptr;
    FDataSetCAT_TestemunhaCAT2 = nullptr;
    return true;
}

std::string TKRH_EMP_TCATMGR::GetSQLConsultaCAT(const std::string& prWhere) {
    // Upper case comes first because the removals and replacements that follow compare exact text.
    std::string where = UpperCase(Trim(prWhere));
    // Code 0 means no restriction, so its test is cut out: "where BDCODEMP = 0 and BDCODCOL = 0"
    // shrinks to "WHERE BDCODEMP = 0", then to a lone "WHERE", which is cleared so that the
    // statement stays valid.
    CatRemoveTrecho(where, "AND BDCODCOL = 0");
    CatRemoveTrecho(where, "BDCODEMP = 0");
    if (where == "WHERE") where.clear();
    where = CatTroca(where, "BDCODEMP", "TCAT.BDCODEMP");
    where = CatTroca(where, "BDCODCOL", "TCAT.BDCODCOL");
    where = CatTroca(where, "BDCHAVE", "TCAT.BDCHAVE");
    // The condition's columns had to be qualified because TCATOR is the same table again, joined
    // to fetch the number and issue date of the report named in BDCATORIGEM. For that reason
    // prWhere must bring bare column names: "TCAT.BDCHAVE" would end up with the alias twice. The
    // subselect on KRH_ESOCIAL_TARQUIVO picks the highest BDCODIGO, since joining the files
    // directly would repeat a report once per file.
    return "select TCAT.BDCODEMP, TCAT.BDCODCOL, TCAT.BDCHAVE, TCAT.BDDATAEMISSAO, TCAT.BDDATAULTIMODIA, "
           "TCAT.BDEMITENTE, TCAT.BDAFASTAMENTO, TCAT.BDNRCAT, TCAT.BDTIPOCAT, TCAT.BDREGPOLICIAL, "
           "TCAT.BDAREAACIDENTE, TCAT.BDREMUNMENSAL, TCAT.BDHOUVEOBITO, TCAT.BDDATAOBITO, TCAT.BDDATAACIDENTE, "
           "TCAT.BDHORAACIDENTE, TCAT.BDTIPOAFAST, TCAT.BDLOCALACIDENTE, TCAT.BDESPLOCALACIDENTE, TCAT.BDCODCID, "
           "TCID.BDNOMCID, UF.BDSIGLAUF, TCAT.BDOBJETOCAUSADORACID, TCAT.BDDESCACIDENTE, TCAT.BDPARTESATINGIDAS, "
           "TCAT.BDINICIATIVA, TCAT.BDCODACIDTRAB, TCAT.BDCATORIGEM, TCATOR.BDNRCAT BDNUMCATORIGEM, "
           "TCATOR.BDDATAEMISSAO BDDTCATORIGEM, TCAT.BDCODAUTPUB, AUT.BDNOMEAUTPUB, TCAT.BDDPNCOL, DEP.BDNOMEDPN, "
           "TCAT.BDMEDASSI, MED.BDNOMMED, ACID.BDDESCACIDTRAB, TCAT.BDCODPOST, TCAT.BDLOGRADLOCACID, "
           "TCAT.BDENDLOCACID, TCAT.BDNUMLOCACID, TCAT.BDCODSITGER, SIT.BDDESCSITGERACTRAB, TCAT.BDCEPCAT, "
           "TCAT.BDCOMPLCAT, TCAT.BDBAICAT, TCAT.BDGEROUEVT, TCAT.BDRECIBOESOC, TCAT.BDRECIBORETEXC, "
           "TCAT.BDEXCLUIDO, ARQ.BDSTATUS BDSTATUS_ES "
           "from KRH_EMP_TCAT TCAT "
           "left outer join TCIDADE TCID on (TCID.BDCODCID = TCAT.BDCODCID) "
           "left outer join TUF UF on (UF.BDCODUF = TCID.BDCODUF) "
           "left outer join KRH_EMP_TCAT TCATOR on (TCATOR.BDCODEMP = TCAT.BDCODEMP and TCATOR.BDCODCOL = "
           "TCAT.BDCODCOL and TCATOR.BDCHAVE = TCAT.BDCATORIGEM) "
           "left outer join TCAT_ACIDTRAB ACID on (ACID.BDCODACIDTRAB = TCAT.BDCODACIDTRAB) "
           "left outer join KRH_BASE_TAUT_PUBLICA AUT on (AUT.BDCODAUTPUB = TCAT.BDCODAUTPUB) "
           "left outer join VW_KRH_EMP_TDEP_REF DEP on (DEP.BDCODEMP = TCAT.BDCODEMP and DEP.BDCODCOL = "
           "TCAT.BDCODCOL and DEP.BDCODDPN = TCAT.BDDPNCOL) "
           "left outer join KRH_BASE_TMEDICOS MED on (MED.BDCODMED = TCAT.BDMEDASSI) "
           "left outer join TCAT_SITGERACTRAB SIT on (SIT.BDCODSITGER = TCAT.BDCODSITGER) "
           "left outer join KRH_ESOCIAL_TARQUIVO ARQ on (ARQ.BDCODIGO = (select max(A2.BDCODIGO) from "
           "KRH_ESOCIAL_TARQUIVO A2 where A2.BDCODEMP = TCAT.BDCODEMP and A2.BDCODCOL = TCAT.BDCODCOL and "
           "A2.BDCHAVECAT = TCAT.BDCHAVE and A2.BDCODTIPO = 27)) " +
           where + " order by TCAT.BDCODEMP, TCAT.BDCODCOL, TCAT.BDCHAVE";
}

void TKRH_EMP_TCATMGR::GetConsultaCAT(const std::string& prWhere) { CommandText(GetSQLConsultaCAT(prWhere)); }

std::string TKRH_EMP_TCATMGR::GetSQLCATRelatorio() const {
    // Year and month come as one number: 202403 splits into 2024 and 3, which makes ultimo 31
    // March 2024. Without the edit ref is 0 and no date is encoded.
    const int ref = FRefCAT ? FRefCAT->GetAnoMes() : 0;
    TDateTime ultimo = 0;
    if (ref > 0) ultimo = EncodeDate(ref / 100, ref % 100, DaysInAMonth(ref / 100, ref % 100));
    // A report number identifies a report only together with its employee, so it is passed on only
    // when both edits are filled; otherwise the procedure receives null.
    const bool comNumero = FCodCol && FCodCol->ValorInformado() && FChaveCAT && FChaveCAT->ValorInformado();
    // The two filters are arguments of the procedure, passed as quoted text with bare column
    // names, not conditions of this select.
    return "select * from KRH_SP_RELATORIO_CAT2(" +
           QuotedStr(FCodEmp ? FCodEmp->GetSQLMultiSelectString("BDCODEMP") : "") + "," +
           QuotedStr(FCodCol ? FCodCol->GetSQLMultiSelectString("BDCODCOL") : "") + "," +
           (comNumero ? std::to_string(FChaveCAT->ValorInteger()) : std::string("null")) + "," +
           QuotedStr(FormataData(ultimo, MMDDYYYY_SEP)) + "," + std::to_string(ref) + ")";
}

std::string TKRH_EMP_TCATMGR::GetSQLCATTestemunhas() const {
    const int ref = FRefCAT ? FRefCAT->GetAnoMes() : 0;
    // The left join starts from the report, so one without witnesses still gives a row. Coalesce
    // turns the null witness columns into 0 or empty text for the copy in GetSQLCAT.
    std::string sql =
        "select CAT.BDCODEMP, CAT.BDCODCOL, CAT.BDCHAVE, coalesce(Tes.BDORDEM, 0) BDORDEM, "
        "coalesce(Tes.BDCODCID, 0) BDCODCID, coalesce(Tes.BDNUMTES, 0) BDNUMTES, coalesce(Tes.BDDDDTES, 0) BDDDDTES, "
        "coalesce(Tes.BDNOMETES, '') BDNOMETES, coalesce(Tes.BDLOGRTES, '') BDLOGRTES, "
        "coalesce(Tes.BDENDTES, '') BDENDTES, coalesce(Tes.BDBAITES, '') BDBAITES, "
        "coalesce(Tes.BDCEPTES, '') BDCEPTES, coalesce(Tes.BDFONETES, '') BDFONETES, "
        "coalesce(cid.BDNOMCID, '') BDNOMCID, coalesce(UF.BDSIGLAUF, '') BDSIGLAUF "
        "from KRH_EMP_TCAT CAT "
        "left join KRH_EMP_TCAT_TESTEMUNHA Tes on (Tes.BDCODEMP = CAT.BDCODEMP and Tes.BDCODCOL = CAT.BDCODCOL and "
        "Tes.BDCHAVE = CAT.BDCHAVE) "
        "left join TCIDADE cid on (cid.BDCODCID = Tes.BDCODCID) "
        "left join TUF UF on (UF.BDCODUF = cid.BDCODUF)";
    const std::string filtroEmp = FCodEmp ? FCodEmp->GetSQLMultiSelectString("CAT.BDCODEMP") : "";
    // Employee and report number narrow the select only inside a company filter; without one they
    // are ignored and the month alone decides.
    if (!filtroEmp.empty()) {
        sql += " where " + filtroEmp;
        const std::string filtroCol = FCodCol ? FCodCol->GetSQLMultiSelectString("CAT.BDCODCOL") : "";
        if (!filtroCol.empty()) sql += " and " + filtroCol;
        if (FChaveCAT && FChaveCAT->ValorInformado())
            sql += " and CAT.BDCHAVE = " + std::to_string(FChaveCAT->ValorInteger());
        // The month applies even when a report number is given, so a number from another month
        // finds nothing. Without a month edit the comparison is with 0.
        sql += " and CAT.BDREFCAT = " + std::to_string(ref);
    } else {
        sql += " where CAT.BDREFCAT = " + std::to_string(ref);
    }
    // BDORDEM decides which witness becomes the first and which the second in GetSQLCAT.
    return sql + " order by Tes.BDCODEMP,Tes.BDCODCOL,Tes.BDCHAVE,Tes.BDORDEM ";
}

void TKRH_EMP_TCATMGR::MontaCDSTestemunha() {
    // An existing dataset is emptied, not rebuilt, so a pointer obtained from
    // GetDataSetTestemunhaCAT stays valid from one print to the next.
    if (FDataSetCAT_TestemunhaCAT2) {
        FDataSetCAT_TestemunhaCAT2->EmptyDataSet();
        return;
    }
    FDataSetCAT_TestemunhaCAT2 = new TClientDataSet(nullptr);
    TClientDataSet* cds = FDataSetCAT_TestemunhaCAT2;
    cds->AddFieldDef("BDCODEMP", ftInteger);
    cds->AddFieldDef("BDCODCOL", ftInteger);
    cds->AddFieldDef("BDCHAVE", ftInteger);
    // Both witnesses get the same ten columns, BDNOMETES1 to BDSIGLAUF1 and then BDNOMETES2 to
    // BDSIGLAUF2, which makes 23 fields with the three keys.
    for (const char* sufixo : {"1", "2"})
        for (size_t i = 0; i < std::size(kCatCamposTestemunha); ++i) {
            const std::string nome = std::string(kCatCamposTestemunha[i]) + sufixo;
            if (kCatTamanhoTestemunha[i] == 0)
                cds->AddFieldDef(nome, ftInteger);
            else
                cds->AddFieldDef(nome, ftString, kCatTamanhoTestemunha[i]);
        }
    cds->AddIndex("iCODTES", "BDCODEMP;BDCODCOL;BDCHAVE", ixCaseInsensitive);
    // Fields and index have to be defined before this call, which builds the dataset from them.
    cds->CreateDataSet();
    // FindKey in GetSQLCAT searches through the active index, so these fields must keep the order
    // of the values in its chave vector.
    cds->SetIndexFieldNames("BDCODEMP;BDCODCOL;BDCHAVE");
}

void TKRH_EMP_TCATMGR::GetSQLCAT(TComponent* prOwner, bool prTestemunhas) {
    if (!prTestemunhas) {
        FDataSetCAT = new TDAOFactory(prOwner, "dmRHEmpresaConsulta", "TBKRH_EMP_TCAT", "KRH_EMP_TCAT", dtFireBird,
                                      tpTable);
        FDataSetCAT->CommandText(GetSQLCATRelatorio());
        return;
    }
    std::unique_ptr<TDAOFactory> tes(new TDAOFactory(prOwner, "dmRHEmpresaConsulta", "TBKRH_EMP_TCAT_TESTEMUNHA",
                                                     "KRH_EMP_TCAT_TESTEMUNHA", dtFireBird, tpTable));
    // Only borrowed: tes owns this manager and destroys it when the method ends.
    FDataSetCAT_Testemunha = tes.get();
    // Has to run before cds is read from the member, since the first call creates the dataset;
    // later calls clear the rows of the previous print.
    MontaCDSTestemunha();
    TClientDataSet* cds = FDataSetCAT_TestemunhaCAT2;
    tes->CommandText(GetSQLCATTestemunhas());
    for (tes->First(); !tes->Eof(); tes->Next()) {
        const std::vector<Variant> chave = {Variant(tes->FN("BDCODEMP").AsInteger()),
                                            Variant(tes->FN("BDCODCOL").AsInteger()),
                                            Variant(tes->FN("BDCHAVE").AsInteger())};
        auto copia = [&](const char* sufixo) {
            for (size_t i = 0; i < std::size(kCatCamposTestemunha); ++i) {
                TField& destino = cds->FieldByName(std::string(kCatCamposTestemunha[i]) + sufixo);
                const TField& origem = tes->FN(kCatCamposTestemunha[i]);
                // Size 0 selects the integer accessors, matching the field types chosen in
                // MontaCDSTestemunha.
                if (kCatTamanhoTestemunha[i] == 0)
                    destino.SetAsInteger(origem.AsInteger());
                else
                    destino.SetAsString(origem.AsString());
            }
        };
        // For three named witnesses of one report, the first appends the row, the second finds it
        // by key and fills the columns ending in 2, and the third is skipped. Rows are found by
        // key, so a report's witnesses need not be adjacent.
        if (cds->FindKey(chave)) {
            if (!cds->FieldByName("BDNOMETES2").AsString().empty()) continue;   // two witnesses shown at most
            cds->Edit();
            copia("2");
            cds->Post();
        } else {
            cds->Append();
            cds->FieldByName("BDCODEMP").SetAsInteger(chave[0].AsInteger());
            cds->FieldByName("BDCODCOL").SetAsInteger(chave[1].AsInteger());
            cds->FieldByName("BDCHAVE").SetAsInteger(chave[2].AsInteger());
            copia("1");
            for (size_t i = 0; i < std::size(kCatCamposTestemunha); ++i)
                if (kCatTamanhoTestemunha[i] != 0)
                    cds->FieldByName(std::string(kCatCamposTestemunha[i]) + "2").SetAsString("");
            // BDNUMTES2 is a text field and was just blanked by the loop, so its "0" must come
            // afterwards. It matches the 0 that the select gives for a missing number.
            cds->FieldByName("BDNUMTES2").SetAsString("0");
            cds->FieldByName("BDDDDTES2").SetAsInteger(0);
            cds->Post();
        }
    }
    // Cleared before tes goes out of scope, so that the member does not keep the address of a
    // destroyed manager.
    FDataSetCAT_Testemunha = nullptr;
}

TClientDataSet* TKRH_EMP_TCATMGR::GetDataSetCAT() const {
    // Null until GetSQLCAT has run without witnesses, and again after SetClientDataSetNil.
    return FDataSetCAT ? FDataSetCAT->GetInstanceFactory() : nullptr;
}

// Destroys the manager as well as clearing the pointer, so nothing may go on using that manager
// after this call.
void TKRH_EMP_TCATMGR::SetClientDataSetNil() { FreeAndNil(FDataSetCAT); }

bool TKRH_EMP_TCATMGR::GetLancamentoDuplicado(int prCODEMP, int prCODCOL, int prTIPOCAT,
                                              const std::string& prDATAACIDENTE) {
    if (Trim(prDATAACIDENTE).empty()) return false;
    // The result is put into the statement without added quotes, so it has to be a complete SQL
    // date literal already.
    const std::string data = DataTextoSQLSST(prDATAACIDENTE);
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select CAT.BDCODEMP, CAT.BDEXCLUIDO from KRH_EMP_TCAT cat  where (cat.bdcodemp = " +
                   std::to_string(prCODEMP) + ") and  (cat.bdCODCOL = " + std::to_string(prCODCOL) +
                   ") and  (cat.bdTIPOCAT = " + std::to_string(prTIPOCAT) + ") and  (cat.bdDATAACIDENTE = " + data +
                   ")");
    // Any live report counts, whatever order the rows come in.
    for (q->First(); !q->Eof(); q->Next())
        if (q->FN("BDEXCLUIDO").AsString() != "TRUE") return true;
    // Reached when no row matches or when each one is marked "TRUE"; an empty flag counts as a
    // live report.
    return false;
}

int TKRH_EMP_TCATMGR::GetCHAVE_Servidor(int prCodEmp, int prCodCol) {
    auto cliente = TDataSnapUtil::CriaMetodosClient(GetConexaoQEV());
    return cliente->GetChaveCAT(prCodEmp, prCodCol);
}

}  // namespace ondrel
