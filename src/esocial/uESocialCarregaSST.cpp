/*
 * Builds the SQL of a set of eSocial events (accident reports, health certificates, leaves and
 * returns, job stability, hazardous conditions, notice, reinstatement) and loads the results into
 * the events' client datasets. The load methods of the _mirto classes call the base load first and
 * then, S-2800 apart, hand SSTCarrega a list that pairs a statement builder with the dataset it
 * fills. The statements combine the company filter of the screen with a month filter taken from
 * FCompetencia, so both must be set before a load. FMirto is raised at the end of a load. The
 * constructors at the bottom create the datasets that the loads fill.
 */
#include "esocial/uESocialCarregaSST.h"

#include <functional>
#include <memory>
#include <vector>

#include "esocial/uESocialSSTEventosComum.h"

#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"

namespace ondrel {

namespace {

// The screen of a load; without a company selection the statements are not valid.
TComponentesTela* SSTTelaComEmpresa(TESocial& prEvento) {
    // The pointer form of dynamic_cast yields null both when no screen is set and when the
    // component is of another type, so the one test below covers both cases. The result of
    // VerificaEmpresaInformada is not looked at here. Callers use the returned pointer without
    // testing it, which holds because this function throws instead of returning null.
    auto* tela = dynamic_cast<TComponentesTela*>(prEvento.FComponentTela);
    if (!tela) throw Exception("Empresa não informada.");
    tela->VerificaEmpresaInformada();
    return tela;
}

// The month filter: month and year of the date column equal the competence's (yyyymm).
std::string SSTFiltroMes(const TESocial& prEvento, const std::string& prData) {
    // With 202403 and the column X.D the result is " and extract(month from X.D) = 03 and
    // extract(year from X.D) = 2024". It begins with "and", so it can only follow a where clause,
    // which is why callers append it right after GetWhereEmpresa. A row whose date is null matches
    // neither comparison and is left out.
    const std::string c = IntToStr(prEvento.FCompetencia);
    // The length test protects the substr calls below: on a text shorter than four characters
    // substr(4, 2) would throw a standard library exception, and with four or five characters the
    // month would be empty or a single digit.
    if (prEvento.FCompetencia <= 0 || c.size() < 6) throw Exception("Competência não informada.");
    return " and extract(month from " + prData + ") = " + c.substr(4, 2) + " and extract(year from " + prData +
           ") = " + c.substr(0, 4);
}

// SQL expression for the registration: BDFICHAREGCOL when it holds more than blanks, otherwise the
// employee code as text. A blank BDFICHAREGCOL with code 57 gives '57'. The cast keeps both
// branches of the case textual. The expression reads alias ADM, so a statement using it must also
// join ADM, which SSTJoinNomes does.
std::string SSTMatricula(const std::string& prAlias) {
    return "case when trim(coalesce(ADM.BDFICHAREGCOL, '')) <> '' then ADM.BDFICHAREGCOL else cast(" + prAlias +
           ".BDCODCOL as varchar(20)) end";
}

// The company, employee, documents and admission of the rows of prAlias (inner joins).
std::string SSTJoinNomes(const std::string& prAlias) {
    // Template of the join condition, with % standing for the joined table's alias. For prAlias
    // SIT, on("COL") gives " on (COL.BDCODEMP = SIT.BDCODEMP and COL.BDCODCOL = SIT.BDCODCOL)".
    // The alias passed in must therefore not contain a %.
    const std::string k = " on (%.BDCODEMP = " + prAlias + ".BDCODEMP and %.BDCODCOL = " + prAlias + ".BDCODCOL)";
    auto on = [&](const std::string& a) { return StringReplace(k, "%", a, rfReplaceAll); };
    // Because these joins are inner, a row whose employee has no documents record or no admission
    // disappears from the result instead of coming back with nulls. The aliases EMP, COL, DOC and
    // ADM are taken by this text, so the calling statement may not reuse them.
    return " inner join VW_TEMPRESAS_REF_ATUAL EMP on (EMP.BDCODEMP = " + prAlias + ".BDCODEMP)"
           " inner join KRH_EMP_TCOLCON COL" + on("COL") +
           " inner join KRH_EMP_TCOLCON_DOC DOC" + on("DOC") +
           " inner join VW_KRH_EMP_TCOL_ADM ADM" + on("ADM");
}

// One step of a load. Sql is a callable and not a text, so that SSTCarrega decides when the
// statement is built and can let every builder fail before any query runs. Destino is the address
// of the event's dataset member, so the pointer is read when the step runs and not when the list
// is written.
struct TPassoCargaSST {
    std::function<std::string()> Sql;
    TClientDataSet** Destino;
    // Handed on to the copy. It also decides what an empty statement does: with true the dataset
    // is emptied, with false its rows stay. The step lists below leave it out and so get true.
    bool Primeiro = true;
};

// Every statement is built before the first one runs, so that a missing company or competence
// stops the load before anything reaches the database; one manager at the screen's competence
// month, freed on every path; each result copied in order; the load marked as ended.
void SSTCarrega(TESocial& prEvento, const std::vector<TPassoCargaSST>& prPassos) {
    // The screen is checked first, so a load without one ends before any builder is called. The
    // builders call the same check again because they can also be called on their own.
    TComponentesTela* tela = SSTTelaComEmpresa(prEvento);
    std::vector<std::string> textos;
    // Keeps the texts in the order of prPassos, since the loop below pairs them with their steps
    // by index. A builder that throws leaves the datasets of this load untouched.
    for (const TPassoCargaSST& p : prPassos) textos.push_back(p.Sql());
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // The manager's month comes from the screen, while the month filters inside the statements
    // come from FCompetencia. The two values are read separately, so a change to one does not
    // carry over to the other.
    q->SetCompentencia(tela->GetRef());
    for (size_t i = 0; i < prPassos.size(); ++i) {
        // An empty text is the agreed way for a builder to say that it has no query;
        // GetSqlASO_Riscos uses it. Such a step never reaches the manager.
        if (textos[i].empty()) {
            // A step without a statement leaves its dataset empty, never the previous result.
            if (*prPassos[i].Destino && prPassos[i].Primeiro) (*prPassos[i].Destino)->EmptyDataSet();
            continue;
        }
        // The same manager serves all steps, so the text has to be set before each copy; otherwise
        // the copy would work with the statement of the step before.
        q->CommandText(textos[i]);
        prEvento.CopiaDadosTabelaMirto(q.get(), *prPassos[i].Destino, prPassos[i].Primeiro);
    }
    // Reached only when no step has thrown. After a failure halfway the flag keeps its former
    // value, although datasets of the earlier steps may already hold new rows.
    prEvento.FMirto = true;
}

// Returns prSql unchanged, so it can wrap a builder's result in a return statement. The file is
// written only in a debug project, and while the statement is being built, so the text is
// available even when the database later rejects it.
std::string SSTDump(const std::string& prSql, const char* prArquivo) {
    if (IsProjectDebug()) SalvaTextoArquivoProjeto(prArquivo, prSql);
    return prSql;
}

}  // namespace

// Defines the two members that the _mirto classes share. getDadosTela returns null when the screen
// is missing or of another type, unlike SSTTelaComEmpresa, which throws. TrataDadosClientOrigem
// passes straight to the base, and since prOrigem is a reference to a pointer, the base may
// replace the caller's dataset pointer. The macro has to be used in the namespace of the classes,
// outside the unnamed ones.
#define ONDREL_ESOCIAL_SST_COMUM(Classe, Base)                                                             \
    TComponentesTela* Classe::getDadosTela() { return dynamic_cast<TComponentesTela*>(FComponentTela); } \
    void Classe::TrataDadosClientOrigem(TClientDataSet*& prOrigem, TClientDataSet* prDataSet) {           \
        Base::TrataDadosClientOrigem(prOrigem, prDataSet);                                                \
    }

// ------------------------------------------------------------------ accident report (CAT)

ONDREL_ESOCIAL_SST_COMUM(TESocialS2260_mirto, TESocialS2260)

std::string TESocialS2260_mirto::GetSqlCAT() {
    // The month is decided by BDDATAEMISSAO, not by the accident date: an accident of 30 January
    // whose report was issued on 2 February belongs to February. The detail statements of this
    // event filter on the same column, which keeps reports and details on the same month.
    TComponentesTela* t = SSTTelaComEmpresa(*this);
    // Every join is a left join, so a report lacking a certificate, physician or catalogue entry
    // still comes back, with nulls. The test ATE.BDORDEM = 1 stands in the join condition for that
    // reason; in the where clause it would drop reports without a certificate. ORI is the same
    // table again, reached through BDCATORIGEM. The stored accident and report types count from 0
    // and are raised by one, so 0 becomes 1. The contract's CPF is taken when the one in the
    // documents is null or blank.
    return "select CAT.BDCODEMP, CAT.BDCODCOL, CAT.BDCHAVE as BDCODIGO, 0 as BDTIPOREGISTRO, "
           "EMP.BDCNPJEMP, EREF.BDNOMEMP, COL.BDNOMCOL, coalesce(nullif(trim(DOC.BDCPFCOL), ''), COL.BDCPFCOL) as BDCPFCOL, DOC.BDPISCOL, COL.BDDATANASCCOL, "
           "FG.BDCATEGORIAESOCIAL as BDCATEGORIAESOC, CAT.BDDATAACIDENTE as BDDTACIDENTE, CAT.BDHORAACIDENTE, "
           "CAT.BDTIPOAFAST + 1 as BDTPACIDENTE, CAT.BDTIPOCAT + 1 as BDTPCAT, 'FALSE' as BDCATPARCIAL, "
           "CAT.BDHOUVEOBITO as BDOBITO, CAT.BDREGPOLICIAL as BDCOMUNPOLIC, CAT.BDCODSITGER, "
           "CAT.BDLOCALACIDENTE as BDTPLOCALACID, CAT.BDESPLOCALACIDENTE as BDDESCLOCALACID, "
           "coalesce(CAT.BDLOGRADLOCACID, '') || ' ' || coalesce(CAT.BDENDLOCACID, '') as BDDESCLOGRADOURO, "
           "CAT.BDNUMLOCACID as BDNRLOGRADOURO, CAT.BDCODCID as BDCODMUNICIPIO, UF.BDSIGLAUF as BDUF, "
           "ATE.BDCODCNES, ATE.BDDTATEND as BDDTATENDIMENTO, ATE.BDHORAATEND as BDHORAATENDIMENTO, "
           "ATE.BDINDINTERN as BDINDINTERNACAO, ATE.BDDIASTRAT as BDDURTRATAMENTO, "
           "CAT.BDAFASTAMENTO as BDINDAFASTAMENTO, ATE.BDDESCLESAO, ATE.BDDIAGNOSTICO as BDDIAGPROVAVEL, "
           "ATE.BDCODDOE as BDCODCID, ATE.BDOBSERVACAO, MED.BDNOMMED as BDNOMEMEDICO, MED.BDNUMMED as BDNRCRM, "
           "UFM.BDSIGLAUF as BDSIGLAUF, ORI.BDCHAVE as BDCATORIGEM, ORI.BDNRCAT as BDNRCATORIGEM, "
           "ORI.BDDATAEMISSAO as BDDTCATORIGEM, "
           // What the event needs besides: the catalogues' eSocial codes, the city's IBGE code,
           // the disease's CID, the physician's council, the registration.
           "CAT.BDHRSTRABANTESACID, CAT.BDDATAOBITO, SIT.BDCODSITGERESOC, CAT.BDINICIATIVA, CAT.BDDESCACIDENTE, "
           "CAT.BDDATAULTIMODIA, CAT.BDENDLOCACID, CAT.BDCOMPLCAT, CAT.BDBAICAT, CAT.BDCEPCAT, CID.BDCODIBGE, "
           "ATE.BDAFASTDURANTE, ATE.BDCODNATLESAO, NAT.BDCODNATLESAOESOC, DOE.BDCODTCID, MED.BDORGAOCLASSE, " +
           sst_xml::SSTMatriculaSql("CAT") + " as BDMATRICULA "
           "from KRH_EMP_TCAT CAT "
           "left join TEMPRESAS EMP on (EMP.BDCODEMP = CAT.BDCODEMP) "
           "left join VW_TEMPRESAS_REF_ATUAL EREF on (EREF.BDCODEMP = CAT.BDCODEMP) "
           "left join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = CAT.BDCODEMP and COL.BDCODCOL = CAT.BDCODCOL) "
           "left join KRH_EMP_TCOLCON_DOC DOC on (DOC.BDCODEMP = CAT.BDCODEMP and DOC.BDCODCOL = CAT.BDCODCOL) "
           "left join VW_KRHF_EMP_TCOLCON_FGTSGPS FG on (FG.BDCODEMP = CAT.BDCODEMP and FG.BDCODCOL = CAT.BDCODCOL) "
           "left join TCIDADE CID on (CID.BDCODCID = CAT.BDCODCID) "
           "left join TUF UF on (UF.BDCODUF = CID.BDCODUF) "
           "left join KRH_EMP_TCAT_ATESTADO ATE on (ATE.BDCODEMP = CAT.BDCODEMP and ATE.BDCODCOL = CAT.BDCODCOL "
           "and ATE.BDCHAVE = CAT.BDCHAVE and ATE.BDORDEM = 1) "
           "left join KRH_BASE_TMEDICOS MED on (MED.BDCODMED = ATE.BDCODMED) "
           "left join TUF UFM on (UFM.BDCODUF = MED.BDCODUF) "
           "left join KRH_EMP_TCAT ORI on (ORI.BDCODEMP = CAT.BDCODEMP and ORI.BDCODCOL = CAT.BDCODCOL "
           "and ORI.BDCHAVE = CAT.BDCATORIGEM) "
           "left join TCAT_SITGERACTRAB SIT on (SIT.BDCODSITGER = CAT.BDCODSITGER) "
           "left join TCAT_NATLESAO NAT on (NAT.BDCODNATLESAO = ATE.BDCODNATLESAO) "
           "left join KRH_BASE_TDOENCAS DOE on (DOE.BDCODDOE = ATE.BDCODDOE) "
           "left join VW_KRH_EMP_TCOL_ADM ADM on (ADM.BDCODEMP = CAT.BDCODEMP and ADM.BDCODCOL = CAT.BDCODCOL)" +
           t->GetWhereEmpresa("CAT.BDCODEMP", "WHERE") + SSTFiltroMes(*this, "CAT.BDDATAEMISSAO");
}

namespace {
// Common statement of the three detail tables of an accident report. prColunas may refer to the
// alias DET and to whatever prJuncao joins. A detail row takes its month from the parent report,
// so although CAT is left joined, a detail without a parent has a null date and is dropped by the
// month filter.
std::string SSTSqlDetalheCAT(TESocial& prEvento, const std::string& prTabela, const std::string& prColunas,
                             const std::string& prJuncao = "") {
    TComponentesTela* t = SSTTelaComEmpresa(prEvento);
    // The fixed columns give each detail its company, employee and accident date. The aliases CID
    // and UF exist only when prTabela is exactly KRH_EMP_TCAT_TESTEMUNHA, because only the witness
    // columns read them. The pieces must keep this order: columns, table, joins, where clause,
    // month filter.
    return "select DET.BDCODEMP, DET.BDCODCOL, CAT.BDDATAACIDENTE as BDDTACIDENTE, 0 as BDTIPOREGISTRO, " +
           prColunas + " from " + prTabela +
           " DET left join KRH_EMP_TCAT CAT on (CAT.BDCODEMP = DET.BDCODEMP and CAT.BDCODCOL = DET.BDCODCOL "
           "and CAT.BDCHAVE = DET.BDCHAVE)" +
           (prTabela == "KRH_EMP_TCAT_TESTEMUNHA"
                ? " left join TCIDADE CID on (CID.BDCODCID = DET.BDCODCID) left join TUF UF on (UF.BDCODUF = CID.BDCODUF)"
                : "") +
           prJuncao + t->GetWhereEmpresa("DET.BDCODEMP", "where") + SSTFiltroMes(prEvento, "CAT.BDDATAEMISSAO");
}
}  // namespace

// The catalogue is left joined, so a body part without an entry there is still loaded, with a null
// BDCODPCORPOESOC.
std::string TESocialS2260_mirto::GetSqlCATPAtingidas() {
    // With the laterality and the part's eSocial code, which the event needs.
    return SSTSqlDetalheCAT(*this, "KRH_EMP_TCAT_PATINGIDAS",
                            "DET.BDCODPCORPO as bdCODPCORPO, DET.BDLATERALIDADE, P.BDCODPCORPOESOC",
                            " left join TCAT_PCORPOATINGIDA P on (P.BDCODPCORPO = DET.BDCODPCORPO)");
}
// As with the body parts, an agent unknown to the catalogue keeps its row and only lacks
// BDCODAGCAUSAESOC.
std::string TESocialS2260_mirto::GetSqlCATAgCausador() {
    return SSTSqlDetalheCAT(*this, "KRH_EMP_TCAT_AGCAUSADOR", "DET.BDCODAGCAUSA as bdCODAGCAUSA, A.BDCODAGCAUSAESOC",
                            " left join TCAT_AGENTECAUSADOR A on (A.BDCODAGCAUSA = DET.BDCODAGCAUSA)");
}
// The coalesce calls are needed because in SQL joining a null to a text gives null: one missing
// part would wipe out the whole address or phone. The last column turns 11 and 5550100 into '(11)
// 5550100', and two nulls into '() '.
std::string TESocialS2260_mirto::GetSqlCATTestemunhas() {
    return SSTSqlDetalheCAT(*this, "KRH_EMP_TCAT_TESTEMUNHA",
                            "DET.BDORDEM as BDCODTESTEMUNHA, DET.BDNOMETES as BDNOMETESTEMUNHA, "
                            "coalesce(DET.BDLOGRTES, '') || ' ' || coalesce(DET.BDENDTES, '') as BDDESCLOGRADOURO, "
                            "DET.BDNUMTES as BDNRLOGRADOURO, DET.BDBAITES as BDBAIRRO, CID.BDCODIBGE as BDCODMUNICIPIO, "
                            "UF.BDSIGLAUF as BDUF, DET.BDCEPTES, '(' || coalesce(cast(DET.BDDDDTES as varchar(4)), '') "
                            "|| ') ' || coalesce(DET.BDFONETES, '')");
}
void TESocialS2260_mirto::CarregarDados() {
    TESocialS2260::CarregarDados();
    // The lambdas capture this without copying the event, which is enough because SSTCarrega calls
    // them before it returns. Each dataset must stand beside the builder whose columns it expects;
    // the compiler would not notice a swap, since the four members are handled through the same
    // pointer type.
    SSTCarrega(*this, {{[this] { return GetSqlCAT(); }, &FClientCAT},
                       {[this] { return GetSqlCATPAtingidas(); }, &FClientCAT_PartAting},
                       {[this] { return GetSqlCATAgCausador(); }, &FClientCAT_AgCausador},
                       {[this] { return GetSqlCATTestemunhas(); }, &FClientCAT_Testemunha}});
}

// ------------------------------------------------------------------ health certificate (ASO)

ONDREL_ESOCIAL_SST_COMUM(TESocialS2280_mirto, TESocialS2280)

std::string TESocialS2280_mirto::GetSqlASO() {
    // The certificate's own date, BDDTASO, decides the month. The exam and monitoring statements
    // below filter on that same date through a join, so that they select by the certificate's
    // month too.
    TComponentesTela* t = SSTTelaComEmpresa(*this);
    // The CPF of the contract when the documents hold none, the registration as the generator of
    // an imported certificate sends it.
    return "select ASO.BDCODEMP as bdcodemp, ASO.BDCODCOL as bdcodcol, ASO.BDCODASO as bdcodigo, 0 as bdtiporegistro, "
           "EREF.BDNOMEMP as bdnomemp, COL.BDNOMCOL as bdnomcol, "
           "coalesce(nullif(trim(DOC.BDCPFCOL), ''), COL.BDCPFCOL) as bdcpftrab, DOC.BDPISCOL as bdnistrab, " +
           sst_xml::SSTMatriculaSql("ASO") +
           " as bdMATRICULA, ASO.BDDTASO as bddtaso, ASO.BDTPASO as bdtpaso, ASO.BDRESULTASO as bdresultadoaso, "
           "MED.BDNOMMED as bdnomemedico, '(' || coalesce(cast(MED.BDDDDMED as varchar(4)), '') || ') ' || "
           "coalesce(MED.BDFONEMED, '') as bdtelefone, MED.BDNUMMED as bdnrcrm, UFM.BDSIGLAUF as bdufcrm "
           "from KRH_EMP_TCOL_ASO ASO "
           "left join TEMPRESAS EMP on (EMP.BDCODEMP = ASO.BDCODEMP) "
           "left join VW_TEMPRESAS_REF_ATUAL EREF on (EREF.BDCODEMP = ASO.BDCODEMP) "
           "left join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = ASO.BDCODEMP and COL.BDCODCOL = ASO.BDCODCOL) "
           "left join KRH_EMP_TCOLCON_DOC DOC on (DOC.BDCODEMP = ASO.BDCODEMP and DOC.BDCODCOL = ASO.BDCODCOL) "
           "left join VW_KRH_EMP_TCOL_ADM ADM on (ADM.BDCODEMP = ASO.BDCODEMP and ADM.BDCODCOL = ASO.BDCODCOL) "
           "left join KRH_BASE_TMEDICOS MED on (MED.BDCODMED = ASO.BDCODMED) "
           "left join TUF UFM on (UFM.BDCODUF = MED.BDCODUF)" +
           t->GetWhereEmpresa("ASO.BDCODEMP", "where") + SSTFiltroMes(*this, "ASO.BDDTASO");
}
// An exam follows its certificate and not its own date: an exam of 28 February on a certificate
// dated 3 March is loaded with March. The inner join leaves out exams whose certificate does not
// exist.
std::string TESocialS2280_mirto::GetSqlASO_Exames() {
    TComponentesTela* t = SSTTelaComEmpresa(*this);
    // Each exam with what evtMonit takes of it: the date, the procedure performed (required), the
    // remark, the order and the result; in the certificate's order of exams.
    return "select EXA.BDCODEMP as bdcodemp, EXA.BDCODCOL as bdcodcol, EXA.BDCODASO as bdcodigo, 0 as bdtiporegistro, "
           "EXA.BDCODEXAME as bdcodexame, EXA.BDDTEXAME as bddtexame, EXA.BDDESCEXAME as bddescexame, "
           "EXA.BDCODPROCDIAG as bdcodprocdiag, EXA.BDORDEMEXAME as bdordemexame, EXA.BDRESULTADO as bdresultado "
           "from KRH_EMP_TCOL_ASO_EXAME EXA inner join KRH_EMP_TCOL_ASO ASO on (ASO.BDCODEMP = EXA.BDCODEMP "
           "and ASO.BDCODCOL = EXA.BDCODCOL and ASO.BDCODASO = EXA.BDCODASO)" +
           t->GetWhereEmpresa("EXA.BDCODEMP", "where") + SSTFiltroMes(*this, "ASO.BDDTASO") +
           " order by EXA.BDCODEMP, EXA.BDCODCOL, EXA.BDCODASO, EXA.BDCODEXAME";
}
// The empty text makes SSTCarrega skip the query and empty FClientASO_Riscos, so no risks of an
// earlier load remain.
std::string TESocialS2280_mirto::GetSqlASO_Riscos() { return ""; }
// The physician here is the one recorded on the monitoring row, MON.BDCODMED, which may differ
// from the physician of the certificate in GetSqlASO. The left joins keep a monitoring row that
// names none.
std::string TESocialS2280_mirto::GetSqlASO_Monit() {
    TComponentesTela* t = SSTTelaComEmpresa(*this);
    return "select MON.BDCODEMP as bdcodemp, MON.BDCODCOL as bdcodcol, MON.BDCODASO as bdcodigo, 0 as bdtiporegistro, "
           "MON.BDCODMONIT as bdcodmonit, MON.BDAGENTEQUIM as bdagentequim, MON.BDMATBIO as bdmatbio, "
           "MON.BDCODANALISE as bdcodanalise, MON.BDEXPEXCESSIVA as bdexpexcessiva, MON.BDORDEMEXAME as bdordemexame, "
           "MON.BDINDRESULT as bdindresult, MON.BDDTINIMONIT as bddtinimonit, MON.BDDTFIMMONIT as bddtfimmonit, "
           "MED.BDNUMMED as bdnrcrm, UFM.BDSIGLAUF as bdufcrm "
           "from KRH_EMP_TCOL_ASO_MONITBIO MON inner join KRH_EMP_TCOL_ASO ASO on (ASO.BDCODEMP = MON.BDCODEMP "
           "and ASO.BDCODCOL = MON.BDCODCOL and ASO.BDCODASO = MON.BDCODASO) "
           "left join KRH_BASE_TMEDICOS MED on (MED.BDCODMED = MON.BDCODMED) "
           "left join TUF UFM on (UFM.BDCODUF = MED.BDCODUF)" +
           t->GetWhereEmpresa("MON.BDCODEMP", "where") + SSTFiltroMes(*this, "ASO.BDDTASO");
}
void TESocialS2280_mirto::CarregarDados() {
    TESocialS2280::CarregarDados();
    // The third step has no query, but it must stay in the list: it is what clears
    // FClientASO_Riscos on a repeated load.
    SSTCarrega(*this, {{[this] { return GetSqlASO(); }, &FClientASO},
                       {[this] { return GetSqlASO_Exames(); }, &FClientASO_Exames},
                       {[this] { return GetSqlASO_Riscos(); }, &FClientASO_Riscos},
                       {[this] { return GetSqlASO_Monit(); }, &FClientASO_Monit}});
}

// ------------------------------------------------------------------ leaves and returns

namespace {

// The leaves of the selected companies and employees: the selection's conditions reach the
// procedure as quoted texts (or null).
std::string SSTProcedimentoSituacoes(const TComponentesTela& prTela) {
    // Turns a condition into an argument of the procedure. QuotedStr encloses the text in quotes
    // and doubles those inside it, so BDCODEMP in ('1') travels as 'BDCODEMP in (''1'')' and
    // arrives as one text. A blank condition becomes the bare word null and not an empty text.
    auto arg = [](const std::string& c) { return Trim(c).empty() ? std::string("null") : QuotedStr(c); };
    // Either selector may be absent from the screen; it then counts as no selection, and the
    // procedure receives null for it.
    const std::string emp = prTela.edEmpresa() ? prTela.edEmpresa()->GetSQLMultiSelectString("BDCODEMP") : "";
    const std::string col = prTela.edColaborador() ? prTela.edColaborador()->GetSQLMultiSelectString("BDCODCOL") : "";
    // The result is used as a table in a from clause, so callers add an alias after it, SIT in the
    // statements below.
    return "SP_KRH_EMP_TSITCOL_ESOCIAL(" + arg(emp) + ", " + arg(col) + ")";
}

}  // namespace

ONDREL_ESOCIAL_SST_COMUM(TESocialS2320_mirto, TESocialS2320)

std::string TESocialS2320_mirto::GetSqlAfastamentos() {
    TComponentesTela* t = SSTTelaComEmpresa(*this);
    // Two sources in one result: leaves from the procedure and vacations from KRH_EMP_TFERIAS. A
    // union matches columns by position and takes their names from the first select, so a column
    // added to one half needs a counterpart at the same place in the other. Vacations get the
    // fixed reason 15 and blanks or zeros for the physician, disease and union columns. Each half
    // carries its own company and month filter, because a where clause reaches only its own
    // select.
    return "select SIT.BDCODEMP as bdcodemp, SIT.BDCODCOL as bdcodcol, 0 as bdtiporegistro, "
           "SIT.BDCODMOTESSIT as bdcodmotafast, SIT.BDDATAINISEFIP as bddtafast, EMP.BDNOMEMP as bdnomemp, "
           "COL.BDNOMCOL as bdnomcol, DOC.BDCPFCOL as bdcpftrab, DOC.BDPISCOL as bdnistrab, " +
           SSTMatricula("SIT") +
           " as bdMATRICULA, SIT.BDTIPOACID as bdtpacidtrans, SIT.BDOBSERVACAO as bdobservacao, "
           "SIT.BDCODDOE as bdcodcid, SIT.BDDIASSIT as bdqtddiasatest, MED.BDNOMMED as bdnomemedico, "
           "MED.BDNUMMED as bdnrcrm, UFM.BDSIGLAUF as bdufcrm, SIN.BDCNPJSINTRAB as bdcnpjsind, 2 as bdinfoonusrem "
           "from " + SSTProcedimentoSituacoes(*t) + " SIT" + SSTJoinNomes("SIT") +
           " left join KRH_BASE_TMEDICOS MED on (MED.BDCODMED = SIT.BDCODMED)"
           " left join TUF UFM on (UFM.BDCODUF = MED.BDCODUF)"
           " left join KRH_BASE_TSINDTRAB SIN on (SIN.BDCODSINTRAB = SIT.BDCODSINTRAB)" +
           t->GetWhereEmpresa("SIT.BDCODEMP", "where") + SSTFiltroMes(*this, "SIT.BDDATAINISEFIP") +
           " union all "
           "select FER.BDCODEMP, FER.BDCODCOL, 0, 15, FER.BDINIPERGOZOFE, EMP.BDNOMEMP, COL.BDNOMCOL, DOC.BDCPFCOL, "
           "DOC.BDPISCOL, " +
           SSTMatricula("FER") +
           ", 0, '', 0, FER.BDQTDGOZOFE, '', '', '', '', 0 from KRH_EMP_TFERIAS FER" + SSTJoinNomes("FER") +
           t->GetWhereEmpresa("FER.BDCODEMP", "where") + SSTFiltroMes(*this, "FER.BDINIPERGOZOFE");
}
void TESocialS2320_mirto::CarregarDados() {
    TESocialS2320::CarregarDados();
    // A single step is enough, since the union already brings leaves and vacations into one
    // dataset.
    SSTCarrega(*this, {{[this] { return GetSqlAfastamentos(); }, &FClientAfastamento}});
}

ONDREL_ESOCIAL_SST_COMUM(TESocialS2330_mirto, TESocialS2330)

std::string TESocialS2330_mirto::GetSqlRetornoAfastamentos() {
    TComponentesTela* t = SSTTelaComEmpresa(*this);
    // Here the end date decides the month: a leave from 20 March to 5 April is returned for April,
    // and one that is still open, with a null end, is not returned. The start date is made text in
    // both halves, by cast in the first and by joining it to '' in the second, so that the column
    // types of the union agree. As in the leaves statement, the columns are matched by position.
    return "select SIT.BDCODEMP as bdcodemp, SIT.BDCODCOL as bdcodcol, 0 as bdtiporegistro, "
           "SIT.BDCODMOTESSIT as bdcodmotafast, cast(SIT.BDDATAINISEFIP as varchar(24)) as bddtafast, "
           "EMP.BDNOMEMP as bdnomemp, COL.BDNOMCOL as bdnomcol, DOC.BDCPFCOL as bdcpftrab, DOC.BDPISCOL as bdnistrab, " +
           SSTMatricula("SIT") +
           " as bdmatricula, SIT.BDDATAFIMSIT as bddtretorno, SIT.BDOBSERVACAO as bdobservacao "
           "from " + SSTProcedimentoSituacoes(*t) + " SIT" + SSTJoinNomes("SIT") +
           t->GetWhereEmpresa("SIT.BDCODEMP", "where") + SSTFiltroMes(*this, "SIT.BDDATAFIMSIT") +
           " union all "
           "select FER.BDCODEMP, FER.BDCODCOL, 0, 15, '' || FER.BDINIPERGOZOFE, EMP.BDNOMEMP, COL.BDNOMCOL, "
           "DOC.BDCPFCOL, DOC.BDPISCOL, " +
           SSTMatricula("FER") + ", FER.BDFIMPERGOZOFE, '' from KRH_EMP_TFERIAS FER" + SSTJoinNomes("FER") +
           t->GetWhereEmpresa("FER.BDCODEMP", "where") + SSTFiltroMes(*this, "FER.BDFIMPERGOZOFE");
}
void TESocialS2330_mirto::CarregarDados() {
    TESocialS2330::CarregarDados();
    SSTCarrega(*this, {{[this] { return GetSqlRetornoAfastamentos(); }, &FClientRetornoAfastamento}});
}

// ------------------------------------------------------------------ job stability

namespace {

// The five sources of a stability period, joined by "union all"; prInicio: the start decides
// whether a period is in the month (S-2340), else its end (S-2345).
std::string SSTSqlEstabilidade(TESocial& prEvento, bool prInicio) {
    // Each source is a derived table named X with the same six columns: company, employee, start,
    // end, reason and remark. The outer select adds names and registration. The month filter must
    // stand outside X, because for most sources the dates are computed inside it. A new source has
    // to supply these six names to fit between colunas and cauda.
    TComponentesTela* t = SSTTelaComEmpresa(prEvento);
    const std::string c = IntToStr(prEvento.FCompetencia);
    // The returned text is thrown away; the call is there for its exception. It has to come before
    // the substr calls on the next line, which rely on the competence having at least six digits.
    SSTFiltroMes(prEvento, "X");  // checks the competence
    const std::string mm = c.substr(4, 2), yyyy = c.substr(0, 4);
    // Chooses the date that cauda tests. A period from 10 March to 8 April is found for March when
    // prInicio is true and for April when it is false; both dates are returned either way.
    const std::string decide = prInicio ? "X.BDDTINIESTAB" : "X.BDDATAFIMESTAB";
    const std::string colunas =
        "select X.BDCODEMP as bdcodemp, X.BDCODCOL as bdcodcol, 0 as bdtiporegistro, EMP.BDNOMEMP as bdnomemp, "
        "COL.BDNOMCOL as bdnomcol, DOC.BDCPFCOL as bdcpfcol, DOC.BDPISCOL as bdpiscol, " +
        SSTMatricula("X") +
        " as bdmatricula, X.BDDTINIESTAB as bddtiniestab, X.BDDATAFIMESTAB as bddatafimestab, "
        "X.BDCODMOTEST as bdcodmotest, MOT.BDDESCRICAO as bddescricao, X.BDOBSERVACAO as bdobservacao from ";
    // Closes a source after its X: the joins first, then the company filter, which brings the
    // where, then the month filter, which begins with "and". The left join to the reasons keeps a
    // period whose reason has no description.
    auto cauda = [&](const std::string& prFiltroEmp) {
        return SSTJoinNomes("X") + " left join KRH_BASE_TMOTESTAB_ESOCIAL MOT on (MOT.BDCODMOTESTAB = X.BDCODMOTEST)" +
               prFiltroEmp + SSTFiltroMes(prEvento, decide);
    };
    // Finds the stability rule of the employee's union, with % for the source's alias and # for
    // the kind of rule. The inner joins drop employees whose union has no such rule, and rules
    // with a null or zero BDCODVER do not count. The parenthesis of the last "on" is left open on
    // purpose: the leave source adds a condition on the group before closing it, while the
    // vacation and mandate sources close it at once.
    const std::string regra =
        " inner join VW_KRH_EMP_TCOL_VINC V on (V.BDCODEMP = %.BDCODEMP and V.BDCODCOL = %.BDCODCOL)"
        " inner join KRH_BASE_TPREPESTAB R on (R.BDCODSINTRAB = V.BDCODSINTRAB and R.BDTIPOETB = # "
        "and coalesce(R.BDCODVER, 0) <> 0";
    // Kind 0 serves leaves, 1 CIPA mandates and 2 vacations. The sources that use a rule start the
    // period on the day after the event and end it BDDIASETB days after the event: an end on 31
    // March with 30 days gives 1 April to 30 April, which is 30 days counting both ends.
    auto regraDe = [&](const char* a, const char* tipo) {
        return StringReplace(StringReplace(regra, "%", a, rfReplaceAll), "#", tipo, rfReplaceAll);
    };
    // 1. after a leave of a group the union's rule covers
    std::string s =
        colunas +
        "(select S.BDCODEMP, S.BDCODCOL, S.BDDATAFIMSIT + 1 as BDDTINIESTAB, S.BDDATAFIMSIT + R.BDDIASETB as "
        "BDDATAFIMESTAB, case when P.BDGRUPOSIT in (2, 5) then 1 when P.BDGRUPOSIT = 3 then 5 "
        "when P.BDGRUPOSIT = 9 then 2 else 99 end as BDCODMOTEST, case when P.BDGRUPOSIT in (2, 5, 3, 9) then '' "
        "else P.BDDESCSIT end as BDOBSERVACAO from KRH_EMP_TSITCOL S "
        "inner join KRH_BASE_TPREPSIT P on (P.BDCODSIT = S.BDCODSIT)" +
        regraDe("S", "0") + " and R.BDGRUPOSITETB = P.BDGRUPOSIT) where S.BDDATAFIMSIT is not null) X" +
        cauda(t->GetWhereEmpresa("X.BDCODEMP", "where"));
    // 2. after vacations
    s += " union all " + colunas +
         "(select F.BDCODEMP, F.BDCODCOL, F.BDFIMPERGOZOFE + 1 as BDDTINIESTAB, F.BDFIMPERGOZOFE + R.BDDIASETB as "
         "BDDATAFIMESTAB, 99 as BDCODMOTEST, 'Estabilidade de férias.' as BDOBSERVACAO from KRH_EMP_TFERIAS F" +
         regraDe("F", "2") + ") where F.BDFIMPERGOZOFE is not null) X" +
         cauda(t->GetWhereEmpresa("X.BDCODEMP", "where"));
    // 3. after a CIPA mandate
    s += " union all " + colunas +
         "(select M.BDCODEMP, M.BDCODCOL, M.BDFIMCIPA + 1 as BDDTINIESTAB, M.BDFIMCIPA + R.BDDIASETB as "
         "BDDATAFIMESTAB, 8 as BDCODMOTEST, '' as BDOBSERVACAO from KRH_EMP_TMANDCIPA M" +
         regraDe("M", "1") + ") where M.BDFIMCIPA is not null) X" + cauda(t->GetWhereEmpresa("X.BDCODEMP", "where"));
    // 4. periods recorded by hand
    s += " union all " + colunas +
         "(select E.BDCODEMP, E.BDCODCOL, E.BDDATAINICIO as BDDTINIESTAB, E.BDDATAFIM as BDDATAFIMESTAB, "
         "E.BDCODMOTESTAB as BDCODMOTEST, E.BDOBSERVACAO from KRH_EMP_TESTABILIDADE E) X" +
         cauda(t->GetWhereEmpresa("X.BDCODEMP", "where"));
    // 5. after the union's collective agreement: the month after the base month (day then month)
    const std::string mesBase = "mod(SR.BDDATBASEST, 100)";
    // The remainder by 100 takes the month from the stored day and month: 105 gives 5, so the
    // month sought is 6. December needs its own branch: 2512 gives 12, and without the case the
    // result would be 13, which no competence month matches.
    const std::string mesSeguinte = "case when " + mesBase + " = 12 then 1 else " + mesBase + " + 1 end";
    // First day of the competence month, written month first: 202406 gives '06/01/2024'. The
    // derived table uses it as both start and end, so this source gives the same answer whether
    // prInicio is true or false, and its rows always pass the month filter of cauda.
    const std::string data = "cast('" + mm + "/01/" + yyyy + "' as date)";
    // The where clause inside the derived table does the real selection: only unions whose
    // following month equals the competence month remain. StrToInt drops the leading zero of mm,
    // so the comparison is with 6 and not 06.
    s += " union all " + colunas + "(select C.BDCODEMP, C.BDCODCOL, " + data + " as BDDTINIESTAB, " + data +
         " as BDDATAFIMESTAB, 99 as BDCODMOTEST, 'Estabilidade de dissídio coletivo.' as BDOBSERVACAO "
         "from KRH_EMP_TCOLCON C inner join VW_KRH_EMP_TCOL_VINC V on (V.BDCODEMP = C.BDCODEMP and V.BDCODCOL = "
         "C.BDCODCOL) inner join VW_KRH_BASE_TSINDTREF SR on (SR.BDCODSINTRAB = V.BDCODSINTRAB) "
         "where SR.BDDATBASEST is not null and " + mesSeguinte + " = " + IntToStr(StrToInt(mm)) + ") X" +
         cauda(t->GetWhereEmpresa("X.BDCODEMP", "where"));
    return s;
}

}  // namespace

ONDREL_ESOCIAL_SST_COMUM(TESocialS2340_mirto, TESocialS2340)
std::string TESocialS2340_mirto::GetSqlEstabilidadeInicio() {
    // The true makes the start date decide the month; the statement is otherwise the one S-2345
    // uses, so a change to a source affects both events.
    return SSTDump(SSTSqlEstabilidade(*this, true), "c:\\esocial\\sqlestabini.txt");
}
void TESocialS2340_mirto::CarregarDados() {
    TESocialS2340::CarregarDados();
    SSTCarrega(*this, {{[this] { return GetSqlEstabilidadeInicio(); }, &FClientIniEstabilidade}});
}

ONDREL_ESOCIAL_SST_COMUM(TESocialS2345_mirto, TESocialS2345)
std::string TESocialS2345_mirto::GetSqlEstabilidadeFim() {
    // The false selects by the end date. The debug text goes to a file of its own, so it does not
    // overwrite the one of S-2340.
    return SSTDump(SSTSqlEstabilidade(*this, false), "c:\\esocial\\sqlestabfim.txt");
}
void TESocialS2345_mirto::CarregarDados() {
    TESocialS2345::CarregarDados();
    SSTCarrega(*this, {{[this] { return GetSqlEstabilidadeFim(); }, &FClientFimEstabilidade}});
}

// ------------------------------------------------------------------ hazardous conditions

namespace {

// One builder for both events of a condition, so that identification and joins stay equal.
// prInicio changes two things that must go together: the columns returned and the date that
// decides the month. A condition without an end date has a null there and does not appear in the
// end load.
std::string SSTSqlCondicao(TESocial& prEvento, bool prInicio) {
    TComponentesTela* t = SSTTelaComEmpresa(prEvento);
    std::string s =
        "select CDT.BDCODEMP as bdCODEMP, CDT.BDCODCOL as bdCODCOL, CDT.BDCHAVE as bdCODCDT, 0 as bdTIPOREGISTRO, "
        "EMP.BDNOMEMP as bdNOMEMP, COL.BDNOMCOL as bdNOMCOL, DOC.BDCPFCOL as bdCPFCOL, DOC.BDPISCOL as bdNISCOL, " +
        SSTMatricula("CDT") + " as bdMATRICULA, ";
    // Both branches supply the type of the condition; protection, validity and hygiene columns
    // come only with the start. Neither ends with a comma, since " from" follows directly.
    s += prInicio ? "CDT.BDDATAINICIO as bdDTINICOND, CDT.BDCODIGO as bdTPCONDICAO, CDT.BDMEDPROTECAO as bdMEDPROTECAO, "
                    "CDT.BDCONDFUNCIONAMENTO as bdCONDFUNC, CDT.BDPRAZOVALIDADE as bdPRAZOVALIDADE, "
                    "CDT.BDPERIODICTROCA as bdPERIODTROCA, CDT.BDHIGIENIZACAO as bdHIGIENIZACAO"
                  : "CDT.BDDATAFIM as bdDTFIMCOND, CDT.BDCODIGO as bdTPCONDICAO";
    return s + " from KRH_EMP_TCONDDIFTRAB CDT" + SSTJoinNomes("CDT") + t->GetWhereEmpresa("CDT.BDCODEMP", "where") +
           SSTFiltroMes(prEvento, prInicio ? "CDT.BDDATAINICIO" : "CDT.BDDATAFIM");
}

// Risk factors of the conditions in the month. The date exists only on the condition, so the month
// filter reads CDT and thereby drops factors without one, despite the left join. bdCODCDT holds
// the same key as in SSTSqlCondicao and ties a factor to its condition; the final order keeps the
// factors of one condition together.
std::string SSTSqlFatorRisco(TESocial& prEvento, bool prInicio) {
    TComponentesTela* t = SSTTelaComEmpresa(prEvento);
    // The explicit std::string is required: the optional columns are a plain character pointer,
    // and C++ cannot add one to a literal with +.
    return std::string("select FR.BDCODEMP as bdCODEMP, FR.BDCODCOL as bdCODCOL, FR.BDCHAVE as bdCODCDT, "
                       "FR.BDCODSEQ as bdCODFATRISCO, 0 as bdTIPOREGISTRO, FR.BDCODROCUP as bdCODAGENTE") +
           (prInicio ? ", FR.BDINTCON as bdINTENCONCEN, FR.BDTECMED as bdTECMEDICAO, FR.BDUTIEPC as bdUTIEPC, "
                       "FR.BDUTIEPI as bdUTIEPI"
                     : "") +
           " from KRH_EMP_TLANFATRISCO FR left join KRH_EMP_TCONDDIFTRAB CDT on (CDT.BDCODEMP = FR.BDCODEMP and "
           "CDT.BDCODCOL = FR.BDCODCOL and CDT.BDCHAVE = FR.BDCHAVE)" +
           t->GetWhereEmpresa("FR.BDCODEMP", "where") +
           SSTFiltroMes(prEvento, prInicio ? "CDT.BDDATAINICIO" : "CDT.BDDATAFIM") +
           " order by FR.BDCODEMP, FR.BDCODCOL, FR.BDCHAVE, FR.BDCODSEQ";
}

}  // namespace

ONDREL_ESOCIAL_SST_COMUM(TESocialS2360_mirto, TESocialS2360)
std::string TESocialS2360_mirto::GetSqlCondDifTrab() { return SSTSqlCondicao(*this, true); }
std::string TESocialS2360_mirto::GetSqlCondDifTrabFatorRisco() { return SSTSqlFatorRisco(*this, true); }
std::string TESocialS2360_mirto::GetSqlCondDifTrabFatorRiscoEPI() {
    TComponentesTela* t = SSTTelaComEmpresa(*this);
    // Protective equipment hangs one level lower than the factors: bdCODCDT and bdCODFATRISCO
    // together name the factor that a row belongs to. The month is again that of the condition's
    // start, matching the two other statements of this event.
    return "select EPI.BDCODEMP as bdCODEMP, EPI.BDCODCOL as bdCODCOL, EPI.BDCHAVE as bdCODCDT, "
           "EPI.BDCODSEQ as bdCODFATRISCO, EPI.BDCODEPI as bdCODEPI, 0 as bdTIPOREGISTRO, EPI.BDDESCEPI as bdEPI "
           "from KRH_EMP_TLANFATRISCO_EPI EPI left join KRH_EMP_TCONDDIFTRAB CDT on (CDT.BDCODEMP = EPI.BDCODEMP and "
           "CDT.BDCODCOL = EPI.BDCODCOL and CDT.BDCHAVE = EPI.BDCHAVE)" +
           t->GetWhereEmpresa("EPI.BDCODEMP", "where") + SSTFiltroMes(*this, "CDT.BDDATAINICIO") +
           " order by EPI.BDCODEMP, EPI.BDCODCOL, EPI.BDCHAVE, EPI.BDCODSEQ, EPI.BDCODEPI";
}
void TESocialS2360_mirto::CarregarDados() {
    TESocialS2360::CarregarDados();
    // Condition, risk factors and equipment go to three separate datasets, related only through
    // the key columns that the statements return.
    SSTCarrega(*this, {{[this] { return GetSqlCondDifTrab(); }, &FClientCDTInicio},
                       {[this] { return GetSqlCondDifTrabFatorRisco(); }, &FClientCDTInicio_FatorRisco},
                       {[this] { return GetSqlCondDifTrabFatorRiscoEPI(); }, &FClientCDTInicio_EPI}});
}

ONDREL_ESOCIAL_SST_COMUM(TESocialS2365_mirto, TESocialS2365)
std::string TESocialS2365_mirto::GetSqlCondDifTrab() { return SSTSqlCondicao(*this, false); }
std::string TESocialS2365_mirto::GetSqlCondDifTrabFatorRisco() { return SSTSqlFatorRisco(*this, false); }
void TESocialS2365_mirto::CarregarDados() {
    TESocialS2365::CarregarDados();
    // The end event has no equipment step; it loads the conditions and their factors, both
    // selected by the condition's end date.
    SSTCarrega(*this, {{[this] { return GetSqlCondDifTrab(); }, &FClientCDTTermino},
                       {[this] { return GetSqlCondDifTrabFatorRisco(); }, &FClientCDTTermino_FatorRisco}});
}

// ------------------------------------------------------------------ notice, cancellation, reinstatement

namespace {
// Opening of a select with the identification columns. It ends with a comma, so the caller must
// add at least one column before its from clause. It reads EMP, COL, DOC and ADM, so the caller
// must also join SSTJoinNomes with the same alias.
std::string SSTIdentificacao(const std::string& prAlias) {
    return "select " + prAlias + ".BDCODEMP as bdcodemp, " + prAlias +
           ".BDCODCOL as bdcodcol, 0 as bdtiporegistro, EMP.BDNOMEMP as bdnomemp, COL.BDNOMCOL as bdnomcol, "
           "DOC.BDCPFCOL as bdcpfcol, DOC.BDPISCOL as bdniscol, " +
           SSTMatricula(prAlias) + " as bdmatricula, ";
}
}  // namespace

ONDREL_ESOCIAL_SST_COMUM(TESocialS2400_mirto, TESocialS2400)
std::string TESocialS2400_mirto::GetSqlAvisoPrevio() {
    TComponentesTela* t = SSTTelaComEmpresa(*this);
    // The notice is read from the termination record and selected by the notice date, so a
    // termination without that date is left out. The expected dismissal date is filled from
    // BDDATARESCISAO.
    return SSTIdentificacao("RES") +
           "RES.BDDATAAVPREVIO as bddtavisoprev, RES.BDDATARESCISAO as bddtprevdesl, RES.BDTIPOAVPREV as bdtpavprev "
           "from KRH_EMP_TRESCISAO RES" + SSTJoinNomes("RES") + t->GetWhereEmpresa("RES.BDCODEMP", "where") +
           SSTFiltroMes(*this, "RES.BDDATAAVPREVIO");
}
void TESocialS2400_mirto::CarregarDados() {
    TESocialS2400::CarregarDados();
    SSTCarrega(*this, {{[this] { return GetSqlAvisoPrevio(); }, &FClientAvPrevio}});
}

ONDREL_ESOCIAL_SST_COMUM(TESocialS2405_mirto, TESocialS2405)
std::string TESocialS2405_mirto::GetSqlCancelAvPrevio() {
    TComponentesTela* t = SSTTelaComEmpresa(*this);
    // Stored reasons 0, 1 and 2 become 1, 2 and 3, and anything higher becomes 9. A null reason
    // also becomes 9, because comparing null with 2 is not true and the case falls to its else.
    return SSTIdentificacao("CAN") +
           "CAN.BDDATACANCEL as bddtcancavprev, CAN.BDOBSERVACAO as bdobservacao, case when CAN.BDMOTCANCEL <= 2 "
           "then CAN.BDMOTCANCEL + 1 else 9 end as bdmotcancavprev from KRH_EMP_TCANCELAVPREV CAN" +
           SSTJoinNomes("CAN") + t->GetWhereEmpresa("CAN.BDCODEMP", "where") + SSTFiltroMes(*this, "CAN.BDDATACANCEL");
}
void TESocialS2405_mirto::CarregarDados() {
    TESocialS2405::CarregarDados();
    SSTCarrega(*this, {{[this] { return GetSqlCancelAvPrevio(); }, &FClientCancAvPrevio}});
}

ONDREL_ESOCIAL_SST_COMUM(TESocialS2800_mirto, TESocialS2800)
void TESocialS2800_mirto::CarregarDados() {
    TESocialS2800::CarregarDados();
    // This load runs no statement of its own, so it does not pass through SSTCarrega and has to
    // set the flag itself. For the same reason neither the company nor the competence is checked
    // at this level.
    FMirto = true;
}

ONDREL_ESOCIAL_SST_COMUM(TESocialS2820_mirto, TESocialS2820)
std::string TESocialS2820_mirto::GetSqlReintegracoes() {
    TComponentesTela* t = SSTTelaComEmpresa(*this);
    // Types 0 and 1 become 1 and 2, anything else, null included, becomes 9. The process number is
    // returned only for type 0 and the amnesty law only for type 1; otherwise they are empty
    // texts. BDLEIANISTIA from 0 to 3 picks one of the first four laws, and every other value
    // gives the last one. The month is decided by BDDTEFEITORET, not by BDDTEFEITO, and the
    // process is left joined because a reinstatement may have none.
    return "select REI.BDCODEMP as bdcodemp, REI.BDCODCOL as bdcodcol, case when REI.BDTPREINTEGRACAO <= 1 then "
           "REI.BDTPREINTEGRACAO + 1 else 9 end as bdTPINTEGRACAO, case when REI.BDTPREINTEGRACAO = 0 then "
           "PRO.BDNUMPROCESSO else '' end as bdnumprocesso, case when REI.BDTPREINTEGRACAO = 1 then "
           "case REI.BDLEIANISTIA when 0 then 'Lei 6.683/1979' when 1 then 'Lei 8.632/1993' when 2 then "
           "'Lei 10.559/2002' when 3 then 'Lei 10.790/2003' else 'Lei 11.282/2006' end else '' end as bdleianistia, "
           "REI.BDDTEFEITO as bddtefeito, REI.BDDTEFEITORET as bddtefeitoret, EMP.BDNOMEMP as bdnomemp, "
           "COL.BDNOMCOL as bdnomcol, DOC.BDCPFCOL as bdcpftrab, DOC.BDPISCOL as bdnistrab, " +
           SSTMatricula("REI") +
           " as bdmatricula from KRH_EMP_TCOL_REINTEGRACAO REI" + SSTJoinNomes("REI") +
           " left join KRH_EMP_TPROCESSOS PRO on (PRO.BDCODEMP = REI.BDCODEMP and PRO.BDCODPROCESSO = "
           "REI.BDCODPROCESSO)" +
           t->GetWhereEmpresa("REI.BDCODEMP", "where") + SSTFiltroMes(*this, "REI.BDDTEFEITORET");
}
void TESocialS2820_mirto::CarregarDados() {
    TESocialS2820::CarregarDados();
    SSTCarrega(*this, {{[this] { return GetSqlReintegracoes(); }, &FClientReintegracao}});
}

#undef ONDREL_ESOCIAL_SST_COMUM

// ------------------------------------------------------------------ event classes

#define ONDREL_ESOCIAL_SST_DS(Classe, ...) Classe::Classe(TComponent* AOwner) : TESocial(AOwner) { __VA_ARGS__ }
// The statements after the class name become the constructor's body; the variadic parameter lets
// them contain commas. The datasets have to exist from construction on, because the loads pass the
// addresses of these members to SSTCarrega. The name given to NovoDataSet repeats the member's
// name, so the two should be changed together. An empty argument, as for TESocialS2800, gives an
// empty body.
ONDREL_ESOCIAL_SST_DS(TESocialS2260, FClientCAT = NovoDataSet("FClientCAT");
                      FClientCAT_PartAting = NovoDataSet("FClientCAT_PartAting");
                      FClientCAT_AgCausador = NovoDataSet("FClientCAT_AgCausador");
                      FClientCAT_Testemunha = NovoDataSet("FClientCAT_Testemunha");)
ONDREL_ESOCIAL_SST_DS(TESocialS2280, FClientASO = NovoDataSet("FClientASO");
                      FClientASO_Exames = NovoDataSet("FClientASO_Exames");
                      FClientASO_Riscos = NovoDataSet("FClientASO_Riscos");
                      FClientASO_Monit = NovoDataSet("FClientASO_Monit");)
ONDREL_ESOCIAL_SST_DS(TESocialS2320, FClientAfastamento = NovoDataSet("FClientAfastamento");)
ONDREL_ESOCIAL_SST_DS(TESocialS2330, FClientRetornoAfastamento = NovoDataSet("FClientRetornoAfastamento");)
ONDREL_ESOCIAL_SST_DS(TESocialS2340, FClientIniEstabilidade = NovoDataSet("FClientIniEstabilidade");)
ONDREL_ESOCIAL_SST_DS(TESocialS2345, FClientFimEstabilidade = NovoDataSet("FClientFimEstabilidade");)
ONDREL_ESOCIAL_SST_DS(TESocialS2360, FClientCDTInicio = NovoDataSet("FClientCDTInicio");
                      FClientCDTInicio_FatorRisco = NovoDataSet("FClientCDTInicio_FatorRisco");
                      FClientCDTInicio_EPI = NovoDataSet("FClientCDTInicio_EPI");)
ONDREL_ESOCIAL_SST_DS(TESocialS2365, FClientCDTTermino = NovoDataSet("FClientCDTTermino");
                      FClientCDTTermino_FatorRisco = NovoDataSet("FClientCDTTermino_FatorRisco");)
ONDREL_ESOCIAL_SST_DS(TESocialS2400, FClientAvPrevio = NovoDataSet("FClientAvPrevio");)
ONDREL_ESOCIAL_SST_DS(TESocialS2405, FClientCancAvPrevio = NovoDataSet("FClientCancAvPrevio");)
ONDREL_ESOCIAL_SST_DS(TESocialS2800, )
ONDREL_ESOCIAL_SST_DS(TESocialS2820, FClientReintegracao = NovoDataSet("FClientReintegracao");)
ONDREL_ESOCIAL_SST_DS(TESocialS2600, FClientColaboradores = NovoDataSet("FClientColaboradores");
                      FClientDependentes = NovoDataSet("FClientDependentes");)
ONDREL_ESOCIAL_SST_DS(TESocialS2620, FClientColaboradores = NovoDataSet("FClientColaboradores");)
#undef ONDREL_ESOCIAL_SST_DS

}  // namespace ondrel
