/*
 * Reads, deletes and validates the pay-item plan of intermittent contracts. Static builders
 * produce the SQL, and thin methods run it on the manager's own dataset. For an import, the
 * integrating form of CreateMgr prepares the helper managers, GetInicioProcessoInconsistencia then
 * loads the stored rows of the current company, and GetInconsistenciaRegistroDAO checks the
 * current row against the database and those stored rows. Findings go into the caller's list, and
 * the replace flag decides whether a duplicate is reported or queued for deletion.
 */
#include "people/uKRH_BASE_TPLA_TCONTRATODBMGR.h"

#include "framework/DateUtils.h"
#include "framework/StdCtrls.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

namespace {

// The filter lines of the plan selectors: " WHERE " before the first condition, " AND" before
// each later one.
void FiltroPlanContrato(std::string& prSQL, const std::vector<std::pair<int, std::string>>& prConds) {
    // The flag changes only when a condition is really written, so skipped ones never leave a
    // stray AND. Company 5, employee 0 and contract 7 give WHERE F_LANC.BDCODEMP = 5 AND
    // F_LANC.BDCODCONTTI = 7.
    bool wPrimeiro = true;
    for (const auto& [v, c] : prConds) {
        // Zero or a negative code means no restriction on that column; with no positive code at
        // all the select returns the whole table.
        if (v <= 0) continue;
        prSQL += std::string("\n") + (wPrimeiro ? " WHERE " : " AND") + "\n" + c + IntToStr(v);
        wPrimeiro = false;
    }
}

// Shared select of the two plan queries; prConsulta adds the entry type's description and changes
// the spelling of the type captions. The text ends without a where clause so that
// FiltroPlanContrato can append one.
std::string SelectPlanContrato(bool prConsulta) {
    std::string s = " SELECT\n     F_LANC.BDCODEMP,\n     F_LANC.BDCODCOL,\n     F_LANC.BDCODCONTTI,\n"
                    "     F_LANC.BDCODVER,\n     F_LANC.BDREFERENCIA,\n     F_LANC.BDVALOR,\n         CASE\n";
    // The two forms differ in letter case, so code comparing BDTIPOCODVER must know which query
    // filled it. The view is left joined: a pay item missing from it has a null type, matches
    // neither branch and yields null.
    s += prConsulta ? "             WHEN LJ_VERREF.BDTIPOCODVER <> 1 THEN 'Provento'\n"
                      "             WHEN LJ_VERREF.BDTIPOCODVER = 1 THEN  'Desconto'\n"
                    : "             WHEN LJ_VERREF.BDTIPOCODVER <> 1 THEN 'PROVENTO'\n"
                      "             WHEN LJ_VERREF.BDTIPOCODVER = 1 THEN  'DESCONTO'\n";
    s += "         END AS BDTIPOCODVER,\n";
    s += prConsulta ? "     LJ_BASE_VERB.BDDESCVER,\n     TP_PAD.BDDESCRICAO BDDESCTIPO\n"
                    : "     LJ_BASE_VERB.BDDESCVER\n";
    s += " FROM      KRH_BASE_TPLA_TCONTRATO F_LANC\n"
         " LEFT JOIN VW_KRH_BASE_TVERBAS_REF LJ_VERREF    ON (LJ_VERREF.BDCODVER    = F_LANC.BDCODVER)\n"
         " LEFT JOIN KRH_BASE_TVERBAS        LJ_BASE_VERB ON (LJ_BASE_VERB.BDCODVER = F_LANC.BDCODVER)";
    // This join supplies the TP_PAD alias named in the column list above, so both must depend on
    // the same flag.
    if (prConsulta)
        s += "\n LEFT OUTER JOIN TIPOS_LANCAMENTOS_PADRAO TP_PAD ON (TP_PAD.BDCODTIPO = F_LANC.BDCODTIPO) ";
    return s;
}

}  // namespace

// ------------------------------------------------------------------ creation and state

TKRH_BASE_TPLA_TCONTRATOMGR* TKRH_BASE_TPLA_TCONTRATOMGR::CreateMgr(TComponent* prOwner, bool prCad,
                                                                   bool prIntegracao) {
    TKRH_BASE_TPLA_TCONTRATOMGR* wMgr = TMgrFamiliaRH::CreateMgr(prOwner, prCad, prIntegracao);
    if (prIntegracao) {
        // Built through CriaMgr and not through this CreateMgr, which in integrating mode would
        // create yet another helper, without end. The owner is null because the unique_ptr alone
        // must free it.
        wMgr->FDAOImp.reset(familia_rh::CriaMgr<TKRH_BASE_TPLA_TCONTRATOMGR>(nullptr, Modulo(prCad), kDataSet, kTabela,
                                                                             tpIntegracao));
        wMgr->FDAOAux.reset(TSQLMGR::CreateMgr(nullptr));
    }
    return wMgr;
}

// Frees the import manager before the SQL manager; left to the language, the members would go in
// the reverse order. FDAOPlanContrExistente is not freed here because it was created with this
// manager as its owner.
TKRH_BASE_TPLA_TCONTRATOMGR::~TKRH_BASE_TPLA_TCONTRATOMGR() {
    FDAOImp.reset();
    FDAOAux.reset();
}

// Puts the import state back to its start: replacing is off until SetSubstituirImportacao is
// called again, and the next load of stored rows creates a new manager. The helpers made by
// CreateMgr are left untouched.
bool TKRH_BASE_TPLA_TCONTRATOMGR::Inicializa() {
    TKRH_BASE_TPLA_TCONTRATO::Inicializa();
    FEditContrato = nullptr;
    FDAOPlanContrExistente = nullptr;
    FSubstituirImportacao = false;
    return true;
}

// ------------------------------------------------------------------ screen

std::string TKRH_BASE_TPLA_TCONTRATOMGR::GetSQLFiltroDAO(int prCodEmpresa, int prCodCol, int prCodContrato) {
    return " SELECT\n BDCODVER,\n BDCODEMP,\n BDCODCOL,\n BDCODCONTTI,\n BDREFERENCIA,\n BDVALOR,\n BDIGNFORREF,\n"
           " BDIGNFORVAL,\n BDIGNFORREFA\n FROM KRH_BASE_TPLA_TCONTRATO\n WHERE\n BDCODEMP =" +
           IntToStr(prCodEmpresa) + " AND \n BDCODCOL =" + IntToStr(prCodCol) + " AND \n BDCODCONTTI =" +
           IntToStr(prCodContrato);
}

void TKRH_BASE_TPLA_TCONTRATOMGR::SetaFiltroDAO(int prCodEmpresa, int prCodCol, int prCodContrato) {
    CommandText(GetSQLFiltroDAO(prCodEmpresa, prCodCol, prCodContrato), 0);
}

void TKRH_BASE_TPLA_TCONTRATOMGR::SetDadosPanel(TComponent* /*prOwner*/, int prCodEmpresa, int prCodCol,
                                                int prCodContrato, TPanel* prDataConvocacao,
                                                TPanel* prHoraConvocacao, TPanel* prDataInicial, TPanel* prDataFinal,
                                                TPanel* prDescricao) {
    // The header is read through a pooled query, because the manager's own dataset is needed for
    // the plan opened at the end.
    try {
        TSQLMGRDoPool q;
        q->CommandText(" SELECT FIRST 1\n A.BDDATACONVTI,\n A.BDHORACONVTI,\n A.BDDATAINISERVTI,\n A.BDDATAFIMSERVTI,\n"
                       " A.BDDESCCONTRATOTI\n FROM KRH_EMP_TINTERMITENTE A\n WHERE\n A.BDCODCONTTI = " +
                           IntToStr(prCodContrato) + " AND\n A.BDCODCOL    = " + IntToStr(prCodCol) +
                           " AND\n A.BDCODEMP    = " + IntToStr(prCodEmpresa),
                       0);
        auto data = [&](const char* c) {
            TField& f = q->FieldByName(c);
            // A null date gives an empty caption instead of the text of a zero date.
            return f.IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", DateOf(f.AsDateTime()));
        };
        // Without a matching contract the panels keep the captions they had. Each panel is
        // optional, and a null pointer skips it.
        if (!q->IsEmpty()) {
            if (prDataConvocacao) prDataConvocacao->SetCaption(data("BDDATACONVTI"));
            if (prHoraConvocacao) {
                TField& h = q->FieldByName("BDHORACONVTI");
                // The first five characters drop the seconds: 08:30:00 is shown as 08:30.
                prHoraConvocacao->SetCaption(h.IsNull() ? "" : FormatDateTime("hh:nn:ss", h.AsDateTime()).substr(0, 5));
            }
            if (prDataInicial) prDataInicial->SetCaption(data("BDDATAINISERVTI"));
            if (prDataFinal) prDataFinal->SetCaption(data("BDDATAFIMSERVTI"));
            if (prDescricao) prDescricao->SetCaption(q->FieldByName("BDDESCCONTRATOTI").AsString());
        }
    } catch (...) {
        // The plan is opened even when the header fails, so the grid matches the requested
        // contract before the error travels on to the caller.
        SetaFiltroDAO(prCodEmpresa, prCodCol, prCodContrato);
        throw;
    }
    SetaFiltroDAO(prCodEmpresa, prCodCol, prCodContrato);
}

std::string TKRH_BASE_TPLA_TCONTRATOMGR::GetSQLDeleteLanc(int prEmp, int prCol, int prVerba, int prCodContTI) {
    // The four columns are the same key the import check uses to find a stored row, so entries
    // sharing all four are deleted together.
    return "delete from KRH_BASE_TPLA_TCONTRATO where (BDCODEMP = " + IntToStr(prEmp) + ")" +
           " and (BDCODCOL = " + IntToStr(prCol) + ")" + " and (BDCODCONTTI= " + IntToStr(prCodContTI) + ")" +
           " and (BDCODVER = " + IntToStr(prVerba) + ")";
}

void TKRH_BASE_TPLA_TCONTRATOMGR::DeleteLanc(int prEmp, int prCol, int prVerba, int prCodContTI) {
    CommandText(GetSQLDeleteLanc(prEmp, prCol, prVerba, prCodContTI), 1);
}

std::string TKRH_BASE_TPLA_TCONTRATOMGR::GetSqlPlanContratoExistentes(const Variant& prCODEMP,
                                                                     const std::string& prWhere) {
    std::string w;
    if (!prCODEMP.IsNullOrEmpty()) w = "bdCODEMP = " + IntToStr(prCODEMP.AsInteger());
    // A blank prWhere is ignored, and "and" is written only after a company condition. Company 3
    // with BDCODVER = 10 gives both conditions joined; with neither argument, the where clause is
    // left out and rows of every company are returned.
    if (!Trim(prWhere).empty()) w += (w.empty() ? "" : " and ") + (" " + prWhere + " ");
    std::string s = "Select P.*, T.BDDESCRICAO from KRH_BASE_TPLA_TCONTRATO P left outer join "
                    "TIPOS_LANCAMENTOS_PADRAO T on (T.BDCODTIPO = P.BDCODTIPO) ";
    if (!w.empty()) s += " where " + w + " ";
    return s + " order by bdCODEMP,bdCODCOL,bdCODVER,BDREFERENCIA ";
}

void TKRH_BASE_TPLA_TCONTRATOMGR::SetDAOPlanContratoExistentes(const Variant& prCODEMP, const std::string& prWhere) {
    // Created once, then reopened with a new query on each call. It is not an integrating manager,
    // so it carries no helpers of its own.
    if (!FDAOPlanContrExistente) FDAOPlanContrExistente = CreateMgr(this, false, false);
    FDAOPlanContrExistente->CommandText(GetSqlPlanContratoExistentes(prCODEMP, prWhere), 0);
}

// ------------------------------------------------------------------ selectors

std::string TKRH_BASE_TPLA_TCONTRATOMGR::GetSQLCalculo(int prEmpresa, int prColaborador, int prContrato) {
    std::string s = SelectPlanContrato(false);
    FiltroPlanContrato(s, {{prEmpresa, " F_LANC.BDCODEMP = "},
                           {prColaborador, " F_LANC.BDCODCOL = "},
                           {prContrato, " F_LANC.BDCODCONTTI = "}});
    return s;
}

std::string TKRH_BASE_TPLA_TCONTRATOMGR::GetSQLConsulta(int prEmpresa, int prColaborador, int prContrato,
                                                        int prVerba) {
    std::string s = SelectPlanContrato(true);
    FiltroPlanContrato(s, {{prEmpresa, " F_LANC.BDCODEMP = "},
                           {prColaborador, " F_LANC.BDCODCOL = "},
                           {prContrato, " F_LANC.BDCODCONTTI = "},
                           {prVerba, " F_LANC.BDCODVER = "}});
    return s;
}

void TKRH_BASE_TPLA_TCONTRATOMGR::Select_Calculo(int prEmpresa, int prColaborador, int prContrato) {
    CommandText(GetSQLCalculo(prEmpresa, prColaborador, prContrato), 0);
}

void TKRH_BASE_TPLA_TCONTRATOMGR::Select_Consulta(int prEmpresa, int prColaborador, int prContrato, int prVerba) {
    CommandText(GetSQLConsulta(prEmpresa, prColaborador, prContrato, prVerba), 0);
}

// ------------------------------------------------------------------ validation

std::vector<std::string> TKRH_BASE_TPLA_TCONTRATOMGR::GetArrayCategoryInconsistencia() {
    // The base result is dropped; the categories of a finding are just the three texts returned
    // below.
    TKRH_BASE_TPLA_TCONTRATO::GetArrayCategoryInconsistencia();
    return {"Empresa: " + IntToStr(GetCODEMP()), "Colaborador: " + IntToStr(GetCODCOL()),
            "Contrato: " + IntToStr(GetCODCONTTI())};
}

std::vector<std::string> TKRH_BASE_TPLA_TCONTRATOMGR::GetArrayCategoryIncParrent() {
    TKRH_BASE_TPLA_TCONTRATO::GetArrayCategoryIncParrent();
    return familia_rh::ChavesEmpresaColaborador(GetCODEMP(), GetCODCOL());
}

void TKRH_BASE_TPLA_TCONTRATOMGR::GetInicioProcessoInconsistencia(TInconsistencias_QEV* prLista) {
    TKRH_BASE_TPLA_TCONTRATO::GetInicioProcessoInconsistencia(prLista);
    // Loads the rows that the duplicate check searches. Only the company of the row current at
    // this moment is loaded, so this must run before the rows are checked.
    SetDAOPlanContratoExistentes(Variant(GetCODEMP()), "");
}

void TKRH_BASE_TPLA_TCONTRATOMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {
    TKRH_BASE_TPLA_TCONTRATO::GetInconsistenciaRegistroDAO(prLista);
    // Without a list there is nowhere to report, so only the base check has run.
    if (!prLista) return;
    // Findings about the plan entry are filed under company, employee and contract; those about
    // the employee or contract behind it use the parent categories.
    const std::vector<std::string> wProprias = GetArrayCategoryInconsistencia();
    const std::vector<std::string> wDaLinha = GetArrayCategoryIncParrent();
    try {
        const int wEmp = GetCODEMP(), wCol = GetCODCOL(), wVer = GetCODVER(), wCont = GetCODCONTTI();
        TSQLMGRDoPool wPool;
        // The SQL manager exists only after an integrating CreateMgr; otherwise a pooled one
        // serves. Either way the checks share this single query, so each new command replaces the
        // previous result.
        TSQLMGR* q = FDAOAux ? FDAOAux.get() : wPool.get();
        auto existe = [&](const std::string& s) {
            q->CommandText(s, 0);
            return !q->IsEmpty();
        };

        // 1. The pay item.
        if (wVer == 0) {
            // A missing pay item is an error, while an unknown one is only a warning.
            prLista->Add_Erro("Lançamento de planilha de intermitente: verba não informada!", wProprias);
        } else if (!existe("select * from krh_base_tverbas where bdcodver = " + IntToStr(wVer))) {
            prLista->Add_Atencao(Format("Lançamento de planilhade intermitente: verba %d não cadastrada!", {wVer}),
                                 wProprias);
        } else {
            // existe has just found the item, so the row can be read without an IsEmpty test. A
            // classification shorter than 13 characters marks a heading: length 8 is reported, 13
            // passes.
            q->CommandText("select STRLEN(BDCLAVER) BDTAMANHO from krh_base_tverbas where bdcodver = " +
                               IntToStr(wVer),
                           0);
            if (q->FieldByName("BDTAMANHO").AsInteger() < 13)
                prLista->Add_Atencao(
                    Format("Lançamento de planilha de intermitente: verba %d não pode ser da classificação título!",
                           {wVer}),
                    wProprias);
        }

        // 2. The employee.
        if (wCol == 0)
            prLista->Add_Erro("Código do colaborador não informado!", wDaLinha);
        else if (!existe("select * from KRH_EMP_TCOLCON where BDCODEMP = " + IntToStr(wEmp) +
                         " and BDCODCOL = " + IntToStr(wCol)))
            prLista->Add_Erro("Colaborador informado não existe na base de dados!", wDaLinha);

        // 3. The convocation.
        if (wCont == 0)
            prLista->Add_Erro("Código do contrato de intermitente não informado!",
                              {"Empresa: " + IntToStr(wEmp), "Colaborador: " + IntToStr(wCol)});
        else if (!existe("select first 1 * from KRH_EMP_TINTERMITENTE where BDCODEMP = " + IntToStr(wEmp) +
                         " and BDCODCOL = " + IntToStr(wCol) + " and BDCODCONTTI = " + IntToStr(wCont)))
            prLista->Add_Erro("Código do contrato de intermitente informado não existe na base de dados!", wDaLinha);

        // 4. The employee, in the plan's own words.
        if (wCol == 0)
            prLista->Add_Erro("Lançamento de planilha de intermitente: colaborador não informado!", wProprias);
        else if (!existe("select first 1 * from KRH_EMP_TCOLCON where (BDCODEMP = " + IntToStr(wEmp) +
                         ") and (BDCODCOL = " + IntToStr(wCol) + ")"))
            prLista->Add_Erro("Lançamento de planilha de intermitente: colaborador não existe na base de dados!",
                              wProprias);

        // 5. A stored row with the same key: replaced (deleted in the transaction that writes this
        // row, only when it is written), else reported.
        if (FDAOPlanContrExistente && FDAOPlanContrExistente->Active() &&
            FDAOPlanContrExistente->SearchKey("BDCODEMP;BDCODCOL;BDCODVER;BDCODCONTTI",
                                              {Variant(wEmp), Variant(wCol), Variant(wVer), Variant(wCont)})) {
            // The key values come from the stored row found by the search, with the contract
            // before the pay item, unlike the order of the search key.
            if (FSubstituirImportacao)
                AddExclusaoPendente({Variant(FDAOPlanContrExistente->GetCODEMP()),
                                     Variant(FDAOPlanContrExistente->GetCODCOL()),
                                     Variant(FDAOPlanContrExistente->GetCODCONTTI()),
                                     Variant(FDAOPlanContrExistente->GetCODVER())});
            else
                prLista->Add_Atencao(
                    Format("Lançamento de planilha de intermitente, verba %d: lançamento já cadastrado! (%s)",
                           {wVer, FDAOPlanContrExistente->FieldByName("BDDESCRICAO").AsString()}),
                    wProprias);
        }

        // 6. The entry date inside the convocation's service period.
        const TDateTime wData = DateOf(GetDATALANC());
        // A zero date means none was given, and any missing key part was already reported above,
        // so the period test is skipped.
        if (wEmp > 0 && wCol > 0 && wCont > 0 && wData.Val != 0) {
            q->CommandText(Format("select C.BDDATAINISERVTI, C.BDDATAFIMSERVTI from KRH_EMP_TINTERMITENTE C where "
                                  "BDCODEMP = %d and BDCODCOL = %d and BDCODCONTTI = %d ",
                                  {wEmp, wCol, wCont}),
                           0);
            // An unknown contract was already reported in step 3, so no second finding is added.
            if (!q->IsEmpty()) {
                // Times are cut from all three dates, which makes both ends inclusive: for a
                // period from the 10th to the 20th, an entry on the 20th at 15:00 is accepted and
                // one on the 21st is warned about.
                const TDateTime i = DateOf(q->FieldByName("BDDATAINISERVTI").AsDateTime());
                const TDateTime f = DateOf(q->FieldByName("BDDATAFIMSERVTI").AsDateTime());
                if (wData.Val < i.Val || wData.Val > f.Val)
                    prLista->Add_Atencao(
                        Format("Lançamento de planilha de intermitente: Verba: %d - Data de lançamento: %s : Data do "
                               "lançamento está fora da vigência do contrato de %s até %s!",
                               {wVer, FormatDateTime("dd/mm/yyyy", wData), FormatDateTime("dd/mm/yyyy", i),
                                FormatDateTime("dd/mm/yyyy", f)}),
                        wProprias);
            }
        }
    } catch (const Exception& e) {
        // A failing query skips the remaining steps, but findings already added stay in the list.
        prLista->Add_Erro(e.Message, wDaLinha);
    }
}

}  // namespace ondrel
