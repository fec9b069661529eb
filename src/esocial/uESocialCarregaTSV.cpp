/*
 * Builds the SQL for the worker and dependant datasets of eSocial events S-2300 and S-2306, then
 * runs it. Each kind of worker has its own statement: a column list, where an entry is either a
 * full expression or an alias resolved by the employee query, followed by a source of workers and
 * its joins. CarregarDados in each class runs the base load first and then gives TSVCarrega an
 * ordered list of steps. TSVCarrega builds every text before running any, starts a dataset with
 * its first step and appends the later ones, widening the dataset when a kind brings new columns.
 * The output aliases hold the kinds together, since rows of different statements meet in one
 * dataset by column name.
 */
#include "esocial/uESocialCarregaTSV.h"

#include <functional>
#include <memory>
#include <vector>

#include "esocial/uESocialCarregaSql.h"
#include "esocial/uESocialCarregaTabelas.h"
#include "esocial/uESocialColaborador.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"

namespace ondrel {

namespace {

// A select list: an entry with a blank is an expression with its alias, any other entry the alias
// of a column of the employee query.
std::string TSVColunas(const std::string& prTipoRegistro, const std::vector<std::string>& prColunas) {
    // The blank decides how an entry is read: "sp.bdcodcol bdcodcol" is pasted as it stands, while
    // "bdnomemp" is looked up in the employee query. A stray blank in a plain alias would
    // therefore turn it into a literal expression.
    std::string s;
    for (const std::string& c : prColunas) {
        if (!s.empty()) s += ", ";
        // @TR is replaced here only in expression entries, so "@TR BDTIPOREGISTRO" receives the
        // record type. Looked-up columns get it as an argument instead.
        s += c.find(' ') != std::string::npos ? StringReplace(c, "@TR", prTipoRegistro, rfReplaceAll)
                                              : ESocialColunaCadastro(c, prTipoRegistro);
    }
    return s;
}

// Returns the statement unchanged, so a builder can wrap its result in this call; the text is
// saved to the file only when the project runs in debug.
std::string TSVDump(const std::string& prSql, const char* prArquivo) {
    if (IsProjectDebug()) SalvaTextoArquivoProjeto(prArquivo, prSql);
    return prSql;
}

// The kinds of worker read from the employees' contracts: contract type and class groups.
struct TTipoTSV {
    // Goes to ESocialSqlAtivos as the contract type that an active employee must have.
    int Contrato;
    // Goes into the statement as text, so it must stay a comma-separated list of integers.
    const char* Grupos;
};
// Contributors are the only kind with contract type 1. The other three share type 0 and are told
// apart by class group alone, so their groups must not overlap, or one contract would be loaded
// under two kinds.
constexpr TTipoTSV kContribuinte{1, "3, 2, 11"}, kDirigente{0, "9"}, kEstagiario{0, "5"}, kServidor{0, "10"};

// Joins the select list, the active set sp and the joins into one statement. The false leaves out
// the employee filter, so the selection's company filter applies but its choice of employees does
// not. An expression that names a joined table, such as est or fgts, needs prJuncoes to bring that
// table in.
std::string TSVSql(const TComponentesTela& t, const std::string& prTipoRegistro, const std::vector<std::string>& prColunas,
                   TTipoTSV prTipo, unsigned prJuncoes) {
    return "select " + TSVColunas(prTipoRegistro, prColunas) + ESocialSqlAtivos(t, prTipo.Contrato, prTipo.Grupos, false) +
           ESocialSqlJoinsCadastro(t, prJuncoes);
}

// A null flag fails the comparison and gives 'N'. The alias is part of the text, so the entry can
// go straight into a column list.
const char* const kDefMotora = "case when fis.bddeffis = 'TRUE' then 'S' else 'N' end BDDEFMOTORA";
// The option is derived from its date: any date gives 'TRUE', none gives 'FALSE'. There is no
// alias here because each kind appends its own, such as bdCIOPTFGTS or bdDSOPTFGTS.
const char* const kOptante = "case when fgts.bddataopcaofgtscol is null then 'FALSE' else 'TRUE' end";

// The identification of a worker in the change of contract data.
std::vector<std::string> TSVIdentificacao(int prTipoCad, int prTipoColab) {
    // The two numbers become constant columns: (0, 3) for interns gives "0 bdtipocad" and "3
    // bdTIPOCOLAB". The company and employee codes are written as expressions on the active set,
    // while the names and documents are looked up by alias.
    return {"SP.BDCODEMP BDCODEMP", "SP.BDCODCOL BDCODCOL", IntToStr(prTipoCad) + " bdtipocad", "@TR BDTIPOREGISTRO",
            IntToStr(prTipoColab) + " bdTIPOCOLAB", "BDNOMEMP", "BDNOMCOL", "BDCPFCOL", "BDNISCOL"};
}

// The columns of the registration every kind read from a contract reports, from the company to
// the last document, then the driving licence, the address and the foreign data.
std::vector<std::string> TSVCadastro() {
    // Apart from the two codes taken from sp, every entry is an alias resolved by the employee
    // query. Only TSVComuns uses this list; the S-2300 contributors spell out their own, so a
    // column added here does not reach them.
    return {"sp.bdcodemp bdcodemp", "sp.bdcodcol bdcodcol", "bdnomemp", "bdnomcol", "bdcpfcol", "bdNISCOL",
            "bdcodcbo", "bdSEXO", "bdRACACOR", "bdESTCIVIL", "bdDTADMISSAO", "bdGRAUINSTRUCAO", "bdDTNASCTO",
            "bdCODCIDNASCTO", "bdUFNASCTO", "bdPAISNASCTO", "bdPAISNACION", "bdPAISRESID", "bdDESCPAISNASCTO",
            "bdDESCPAISNACION", "bdDESCPAISRESID", "bdNOMEPAI", "bdNOMEMAE", "bdCTPS", "bdSERIECTPS", "bdUFCTPS",
            "bdRIC", "bdORGEMIRIC", "bdDTEMIRIC", "bdRG", "bdORGEMIRG", "bdDTEMIRG", "bdRNE", "bdORGEMIRNE",
            "bdDTEMIRNE", "bdOC", "bdORGEMIOC", "bdDTEMIOC", "bdDTVALOC", "bdCNH", "bdORGEMICNH", "bdDTEMICNH",
            "bdDTVALCNH", "bdLOGRADOURO", "bdENDERECO", "bdNRENDERECO", "bdCOMPLEMENTO", "bdBAIRRO", "bdCEP",
            "bdCODCIDADE", "bdUFRESID", "BDENDERECOEXT", "BDNRENDERECOEXT", "BDCOMPLEMENTOEXT", "BDBAIRROEXT",
            "BDNOMECIDADE", "BDCODPOSTAL", "bdMORAEXT", "bdDTCHEGADA", "bdNATURALIZACAO", "bdCASADOBR", "bdFILHOSBR"};
}

// Union officers, interns and public servants: the registration, then the contract.
std::vector<std::string> TSVComuns(int prTipoColab, const std::vector<std::string>& prProprias) {
    // bdTIPOCAD is 0 for all three kinds built here, against 1 for contributors and 2 for
    // autonomous workers. It is needed beside bdTIPOCOLAB, because contributors and autonomous
    // workers both carry 1 there.
    std::vector<std::string> c = {"0 bdTIPOCAD", "@TR BDTIPOREGISTRO", IntToStr(prTipoColab) + " bdTIPOCOLAB"};
    for (const std::string& x : TSVCadastro()) c.push_back(x);
    // The aliases are resolved later by TSVColunas; kDefMotora is the one full expression among
    // them. What they read must be covered by kJuncoesComuns, so a column from another optional
    // table needs its bit added there.
    for (const char* x : {kDefMotora, "BDDEFVISUAL", "BDDEFAUDITIVA", "BDREABILITADO", "bdOBSERVACAODEF", "bdFONE",
                          "bdEMAIL", "bdEMAILALT", "bdMATRICULA", "bdTPADMISSAO", "bdINDADMISSAO", "bdINDPRIMEMPREG",
                          "bdTPREGIMETRAB", "bdTPREGIMEPREV", "bdNATATIVIDADE", "bdCATEGORIAESOC", "bdCODCARGO",
                          "bdVLRSALFIXO", "bdUNIDSALFIXO", "bdTPCONTRATO", "bdDTTERMINO", "bdCNPJLOCTRAB", "bdCODLOT",
                          "bdDESCLOCTRAB", "bdQTDHORASSEM", "bdQTDHORASMEN", "bdQTDHORASDIA", "bdCNPJSIND",
                          "bdNRPROCJUD", "bdOPTANTEFGTS", "bdDTOPCAO", "bdCNPJEMPANT", "bdMATRICULAANT", "bdDTINIVINC",
                          "bdDTASO", "bdNOMEMEDICO", "bdNRCRM", "bdUFCRM"})
        c.push_back(x);
    for (const std::string& x : prProprias) c.push_back(x);
    return c;
}
// The optional joins shared by the three kinds that use TSVComuns. Interns add kJuncaoEstagio on
// top, because their own columns read the internship tables.
constexpr unsigned kJuncoesComuns = kJuncaoNacionalidade | kJuncaoCentroCusto | kJuncaoAlvara | kJuncaoMedico |
                                    kJuncaoSindicato;

// The internship: its own data, the institution's and the agent's, the coordinator. A city is
// named by its IBGE code, the federal code where it has none.
std::vector<std::string> TSVEstagio() {
    // These expressions name the internship, institution and agent tables directly, so a statement
    // that uses them must include kJuncaoEstagio. A missing nature counts as 0 and gives 'O'; a
    // missing level gives 0.
    std::vector<std::string> c = {"est.bddataest bdESDTINICIO", "fgts.bdcategoriaesocial bdESCODCATEG",
                                  "case when coalesce(est.bdnatest, 0) = 0 then 'O' else 'N' end bdESNATEST",
                                  "coalesce(est.bdnivelest, 0) bdESNIVEST", "est.bdareatuest bdESAREAATU",
                                  "est.bdapoliceest bdESNRAPOLICE", "est.bdvlrbolsaest bdESVLRBOLSA",
                                  "est.bddatatermest bdESDTPREVTERM"};
    // Writes the same eight columns for one entity: a is its table alias, sufixo the ending of its
    // column names, cid and uf the aliases of its city and state, and pre the mark in the output
    // alias. With "ie", "instest" and "IE" the first column is "ie.bdcnpjinstest bdESIECNPJ".
    auto entidade = [&](const char* a, const char* sufixo, const char* cid, const char* uf, const char* pre) {
        // The leading blank separates the expression from its alias, and it also makes TSVColunas
        // treat the entry as an expression.
        const std::string p = std::string(" bdES") + pre;
        c.push_back(std::string(a) + ".bdcnpj" + sufixo + p + "CNPJ");
        c.push_back(std::string(a) + ".bdnome" + sufixo + p + "RAZAO");
        // In SQL, joining text to a null gives null, so each part falls back to an empty text
        // first. The outer trim removes the blank left over when one part is missing.
        c.push_back(std::string("trim(coalesce(") + a + ".bdlogr" + sufixo + ", '') || ' ' || coalesce(" + a + ".bdend" +
                    sufixo + ", ''))" + p + "DESCLOGRAD");
        c.push_back(std::string(a) + ".bdnum" + sufixo + p + "NRLOGRAD");
        c.push_back(std::string(a) + ".bdbai" + sufixo + p + "BAIRRO");
        c.push_back(std::string(a) + ".bdcep" + sufixo + p + "CEP");
        c.push_back(std::string("coalesce(") + cid + ".bdcodibge, " + cid + ".bdcodfed)" + p + "CODCID");
        c.push_back(std::string(uf) + ".bdsiglauf" + p + "UF");
    };
    entidade("ie", "instest", "cie", "ufie", "IE");
    entidade("agt", "agenteest", "cagt", "ufagt", "AI");
    c.push_back("est.bdcpfcoordest bdESCPFCOORD");
    c.push_back("est.bdnomcoordest bdESNOMECOORD");
    return c;
}

// The autonomous workers with a service entry in the competence month (each once).
std::string TSVFonteAutonomos(const TComponentesTela& t) {
    // Distinct works on the pair of company and worker: three entries in one company give one row,
    // entries in two companies give two. The worker code is renamed bdcodcol because the
    // dependants' query expects that name, as well as the alias x.
    return "(select distinct x.bdcodemp, x.bdcodter bdcodcol from KRH_BASE_TSERVTERC x where x.bdrefserv = " +
           IntToStr(t.GetRef()) + t.GetWhereEmpresa("x.bdcodemp", "and") + ") x";
}

// The kinds give different columns: the dataset takes the columns of every kind, those a kind
// lacks staying empty on its rows.
void TSVAlarga(TClientDataSet* prDestino, TClientDataSet* prFonte) {
    // A dataset that is absent or not active has no columns to extend, so it is left to the copy
    // that follows.
    if (!prDestino || !prDestino->Active()) return;
    std::vector<TFieldDef> novos;
    // Columns are matched by name, and one missing from the destination is noted with the type and
    // size it has in the source.
    for (int i = 0; i < prFonte->FieldCount(); ++i)
        if (prDestino->FieldIndex(prFonte->Fields(i).FieldName()) < 0)
            novos.push_back({prFonte->Fields(i).FieldName(), prFonte->Fields(i).DataType(), prFonte->Fields(i).Size()});
    // When the new kind brings no unknown column, the dataset and its rows stay untouched.
    if (novos.empty()) return;
    // The rows are set aside before the definitions are cleared, because the dataset is created
    // anew with the wider layout and then refilled from this copy.
    TClientDataSet antes;
    antes.CopyFrom(*prDestino);
    prDestino->FieldDefs().clear();
    for (int i = 0; i < antes.FieldCount(); ++i)
        prDestino->AddFieldDef(antes.Fields(i).FieldName(), antes.Fields(i).DataType(), antes.Fields(i).Size());
    // New columns must come after the old ones. With 10 old and 3 new, indexes 0 to 9 mean the
    // same field in both datasets, which the copy below relies on.
    for (const TFieldDef& d : novos) prDestino->AddFieldDef(d.Name, d.DataType, d.Size);
    prDestino->CreateDataSet();
    // Copies by position and only over the old fields; the added ones are never set, so they stay
    // empty on the earlier rows.
    for (antes.First(); !antes.Eof(); antes.Next()) {
        prDestino->Append();
        for (int i = 0; i < antes.FieldCount(); ++i) prDestino->Fields(i).SetAsVariant(antes.Fields(i).AsVariant());
        prDestino->Post();
    }
}

// One statement of a load and the dataset that receives it.
struct TPassoTSV {
    // A function rather than a text, so that TSVCarrega decides when the statement is built.
    std::function<std::string()> Sql;
    // The address of the event's dataset pointer, read when the step runs, so the step uses the
    // pointer's value at that moment and not the one it had when the list was made.
    TClientDataSet** Destino;
    // True for the first step of each dataset, which starts it afresh and needs no widening; false
    // for steps that add rows to it.
    bool Primeiro;
};

// Every statement is built before the first runs (no company or competence stops the load before
// any), one manager at the screen's competence month, freed on every path; the load marked as
// ended.
void TSVCarrega(TESocial& prEvento, const std::vector<TPassoTSV>& prPassos) {
    // The competence is checked before anything is built: zero, or any other value below 100001,
    // raises the exception.
    TComponentesTela* tela = ESocialTelaComEmpresa(prEvento);
    // The month of the service entries and of the dependants' ages.
    if (tela->GetRef() < 100001) throw Exception("Competência não informada.");
    // Holds one text per step in the same order, so index i below refers to the same step in both
    // lists. An exception while building stops the load before this function changes a dataset.
    std::vector<std::string> textos;
    for (const TPassoTSV& p : prPassos) textos.push_back(p.Sql());
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->SetCompentencia(tela->GetRef());
    for (size_t i = 0; i < prPassos.size(); ++i) {
        // The order within a step matters: the command is set first so that the source describes
        // this statement, then the destination is widened to its columns, and only then are the
        // rows copied.
        q->CommandText(textos[i]);
        if (!prPassos[i].Primeiro) TSVAlarga(*prPassos[i].Destino, q->GetInstanceFactory());
        prEvento.CopiaDadosTabelaMirto(q.get(), *prPassos[i].Destino, prPassos[i].Primeiro);
    }
    // Reached only when every step has succeeded. If a statement throws, the flag is not set here,
    // and rows copied by earlier steps are not taken back.
    prEvento.FMirto = true;
}

}  // namespace

// Gives each event class the same three overrides, with Base named so that the calls reach its own
// parent. In the validation the base result is stored first and tested last, so the worker check
// runs even when the base check has failed; putting empregador first in the return would skip it.
#define ONDREL_ESOCIAL_TSV_COMUM(Classe, Base)                                                             \
    TComponentesTela* Classe::getDadosTela() { return ESocialTelaComEmpresa(*this); }                      \
    void Classe::TrataDadosClientOrigem(TClientDataSet*& prOrigem, TClientDataSet* prDataSet) {           \
        Base::TrataDadosClientOrigem(prOrigem, prDataSet);                                                \
    }                                                                                                     \
    bool Classe::ValidarInformacoesRegistro(TClientDataSet* prDados) {                                    \
        const bool empregador = Base::ValidarInformacoesRegistro(prDados);                                \
        return ColaboradorTemDadosDoEvento(*this, prDados, ChavesDoRegistro(prDados)) && empregador;      \
    }

// ------------------------------------------------------------------ S-2300

ONDREL_ESOCIAL_TSV_COMUM(TESocialS2600_mirto, TESocialS2600)

std::string TESocialS2600_mirto::GetSqlAutonomosRPA() {
    TComponentesTela& t = *getDadosTela();
    const TDateTime d = t.GetData();
    // The first day of the month of the screen's date, written month first: 15 March 2024 gives
    // cast('03-01-2024' as date). It serves as the start date of every autonomous worker.
    const std::string inicio = "cast('" + FormatDateTime("mm", d) + "-01-" + FormatDateTime("yyyy", d) + "' as date)";
    // One disability code is spread over six yes/no columns. Code 6 is in every list and sets all
    // six to 'S', code 7 sets only bdDEFFISICA, and a null or unlisted code gives 'N' throughout.
    auto def = [&](const char* codigos, const char* alias) {
        return std::string("case when ref.bddeffisico in (") + codigos + ") then 'S' else 'N' end " + alias;
    };
    // Every entry is an expression, as these workers are not in the employee query; the aliases
    // repeat those of the contract kinds so that the rows share one dataset. Codes are translated
    // on the way: marital status 0 becomes 1, while 4 or null becomes 6; schooling null becomes 1,
    // 3 becomes 4 and 12 becomes 11; race null becomes 9. A blank CPF falls back to bdcgcter. The
    // typed nulls keep a column present where there is no value.
    const std::vector<std::string> c = {
        "x.bdcodemp bdcodemp", "x.bdcodcol bdcodcol", "2 bdTIPOCAD", "1 bdTIPOCOLAB", "@TR bdTIPOREGISTRO",
        "emp.bdnomemp bdNOMEMP", "ter.bdnometer bdNOMCOL", "coalesce(nullif(trim(doc.bdcpfter), ''), ter.bdcgcter) bdCPFCOL",
        "doc.bdpister bdNISCOL", "case when coalesce(ref.bdsexoter, 0) = 0 then 'F' else 'M' end bdSEXO",
        "rh.bddatanascter bdDTNASCTO", "coalesce(cnasc.bdcodibge, cnasc.bdcodfed) bdCODCIDNASCTO", "ufnasc.bdsiglauf bdUFNASCTO",
        "'FALSE' bdREGPROF",
        "case ref.bdestadocivil when 0 then 1 when 1 then 2 when 2 then 3 when 3 then 4 when 5 then 5 else 6 end bdESTCIVIL",
        "case when ref.bdgrauinstrucao = 12 then 11 else coalesce(ref.bdgrauinstrucao, 0) + 1 end bdGRAUINSTRUCAO",
        "case ref.bdracacor when 1 then 2 when 2 then 4 when 3 then 6 when 4 then 8 when 5 then 1 else 9 end bdRACACOR",
        "pter.bdcodfed bdPAISNASCTO", "pter.bdcodfed bdPAISNACION", "pter.bddescpais bdDESCPAISNASCTO",
        "pter.bddescpais bdDESCPAISNACION", "tref.bdlogrter bdLOGRADOURO", "tref.bdendter bdENDERECO",
        "tref.bdnumter bdNRENDERECO", "tref.bdbaiter bdBAIRRO", "tref.bdcompter bdCOMPLEMENTO", "tref.bdcepter bdCEP",
        "coalesce(cres.bdcodibge, cres.bdcodfed) bdCODCIDADE", "ufres.bdsiglauf bdUFRESID", "pres.bdcodfed bdPAISRESID",
        "pres.bddescpais bdDESCPAISRESID",
        "case when upper(pres.bddescpais) in ('BRASIL', 'BRAZIL') then 'TRUE' else 'FALSE' end bdMORAEXT",
        // The register keeps no foreign address, marriage to or children in Brazil.
        "cast(null as varchar(60)) BDENDERECOEXT", "cast(null as varchar(10)) BDNRENDERECOEXT",
        "cast(null as varchar(60)) BDCOMPLEMENTOEXT", "cast(null as varchar(60)) BDBAIRROEXT",
        "cast(null as varchar(60)) BDNOMECIDADE", "cast(null as varchar(12)) BDCODPOSTAL",
        "par.bdnomepaiter bdNOMEPAI", "par.bdnomemaeter bdNOMEMAE", "ref.bdctpster bdCTPS",
        "ref.bdseriectpster bdSERIECTPS", "ufctps.bdsiglauf bdUFCTPS", "ref.bdrgter bdRG", "ref.bdorgemirgter bdORGEMIRG",
        "ref.bddataemirgter bdDTEMIRG", "ref.bdcnhter bdCNH", "ref.bdorgaocnh bdORGEMICNH", "ref.bddataemicnh bdDTEMICNH",
        "ref.bdvenccnhter bdDTVALCNH", "ref.bdnumriccol bdRIC", "ref.bdorgaoriccol bdORGEMIRIC",
        "ref.bddataemiriccol bdDTEMIRIC", "ref.bdnumrnecol bdRNE", "ref.bdorgaornecol bdORGEMIRNE",
        "ref.bddataemirnecol bdDTEMIRNE", "ref.bdnumoccol bdOC", "ref.bdorgaooccol bdORGEMIOC",
        "ref.bddataemioccol bdDTEMIOC", "ref.bddatavaloccol bdDTVALOC", "tref.bdchegadabrasil bdDTCHEGADA",
        "cast(null as date) bdNATURALIZACAO", "cast(null as varchar(5)) bdCASADOBR", "cast(null as varchar(5)) bdFILHOSBR",
        def("1, 6, 7", "bdDEFFISICA"), def("3, 6", "bdDEFVISUAL"), def("2, 6", "bdDEFAUDITIVA"),
        def("4, 6", "bdDEFMENTAL"), def("8, 6", "bdDEFINTELECTUAL"), def("5, 6", "bdREABILITADO"),
        "ref.bdobsdeffis bdOBSERVACAODEF", "tref.bdfoneter bdFONE", "tref.bdemailter bdEMAIL",
        "tref.bdemail2ter bdEMAILALT", "fg.bdcategoriaesocial bdCICODCATEG", inicio + " bdCIDTINICIO",
        "(select f.bdcodfuncao from SP_FUNCAO_CBO_ESOCIAL(x.bdcodemp, vinc.bdcodcbo) f) bdCICODCARGO",
        "'FALSE' bdCIOPTFGTS", "cast(null as date) bdCIDTOPTFGTS", "vinc.bdcodcbo bdcodcbo"};
    // Left joins keep a worker whose register data is missing, with nulls in those columns.
    // Distinct acts only inside the source, so each join must yield at most one row per worker or
    // the worker is repeated. The monthly data comes from the latest month up to the competence:
    // with entries for January and June, a load for May takes January's.
    const std::string sql =
        "select " + TSVColunas(GetTipoRegistro(), c) + " from " + TSVFonteAutonomos(t) +
        " left join VW_TEMPRESAS_REF_JOIN emp on (emp.bdcodemp = x.bdcodemp)"
        " left join VW_TTERCEIRO ter on (ter.bdcodter = x.bdcodcol)"
        " left join KRH_BASE_TTERC_DOC doc on (doc.bdcodter = x.bdcodcol)"
        " left join TTERCEIRO_RH rh on (rh.bdcodter = x.bdcodcol)"
        " left join TCIDADE cnasc on (cnasc.bdcodcid = rh.bdcodcidnascter)"
        " left join TUF ufnasc on (ufnasc.bdcoduf = cnasc.bdcoduf)"
        " left join VW_KRH_BASE_TTERC_REF ref on (ref.bdcodter = x.bdcodcol)"
        " left join TPAIS pter on (pter.bdcodpais = rh.bdcodpaisnas)"
        // The register's data of the competence month: address, phones, e-mails, residence.
        " left join TTERCEIRO_REF tref on (tref.bdcodter = x.bdcodcol and tref.bdrefemp = (select max(y.bdrefemp) from "
        "TTERCEIRO_REF y where y.bdcodter = x.bdcodcol and y.bdrefemp <= " + IntToStr(t.GetRef()) + "))"
        " left join TCIDADE cres on (cres.bdcodcid = ter.bdcodcid)"
        " left join TUF ufres on (ufres.bdcoduf = cres.bdcoduf)"
        " left join TPAIS pres on (pres.bdcodpais = tref.bdcodpaisres)"
        " left join KRH_BASE_TTERC_PARENT par on (par.bdcodter = x.bdcodcol)"
        " left join VW_KRHF_BASE_TTERC_FGTSGPS fg on (fg.bdcodcol = x.bdcodcol)"
        " left join VW_KRH_BASE_TTERC_VINC vinc on (vinc.bdcodter = x.bdcodcol)"
        " left join VW_KRHF_BASE_TTERC_BANCO bco on (bco.bdcodter = x.bdcodcol)"
        " left join TBANCOS ban on (ban.bdcodban = bco.bdcodban)"
        " left join TUF ufctps on (ufctps.bdcoduf = ref.bdcodufctps)"
        " order by x.bdcodemp, x.bdcodcol";
    return TSVDump(sql, "c:\\eSocial\\sql2600Aut.txt");
}

std::string TESocialS2600_mirto::GetSqlContribuintes() {
    // The constants come first: bdtipocad 1 separates contributors from the autonomous workers,
    // who share bdTIPOCOLAB 1 with them.
    std::vector<std::string> c = {"1 bdtipocad", "@TR BDTIPOREGISTRO", "1 bdTIPOCOLAB", "sp.bdcodemp BDCODEMP",
                                  "sp.bdcodcol BDCODCOL"};
    for (const char* x :
         {"BDNOMEMP", "BDNOMCOL", "BDCPFCOL", "BDNISCOL", "BDSEXO", "BDRACACOR", "BDESTCIVIL", "BDGRAUINSTRUCAO",
          "BDDTNASCTO", "BDCODCIDNASCTO", "BDUFNASCTO", "bdPAISNASCTO", "bdPAISNACION", "bdPAISRESID",
          "bdDESCPAISNASCTO", "bdDESCPAISNACION", "bdDESCPAISRESID", "BDNOMEPAI", "BDNOMEMAE", "BDCTPS",
          "BDSERIECTPS", "BDUFCTPS", "bdRIC", "bdORGEMIRIC", "bdDTEMIRIC", "bdRG", "bdORGEMIRG", "bdDTEMIRG", "bdRNE",
          "bdORGEMIRNE", "bdDTEMIRNE", "bdOC", "bdORGEMIOC", "bdDTEMIOC", "bdDTVALOC", "BDREGPROF", "bdCNH",
          "bdORGEMICNH", "bdDTEMICNH", "bdDTVALCNH", "bdLOGRADOURO", "bdENDERECO", "bdNRENDERECO", "bdCOMPLEMENTO",
          "bdBAIRRO", "bdCEP", "bdCODCIDADE", "bdUFRESID", "BDENDERECOEXT", "BDNRENDERECOEXT", "BDCOMPLEMENTOEXT",
          "BDBAIRROEXT", "BDNOMECIDADE", "BDCODPOSTAL", "BDMORAEXT", "BDDTCHEGADA", "BDNATURALIZACAO", "BDCASADOBR",
          "BDFILHOSBR", "BDREABILITADO", "BDDEFVISUAL", "BDDEFAUDITIVA", "BDOBSERVACAODEF", "BDFONE", "BDEMAIL",
          "BDEMAILALT", "BDCNPJEMPANT", "BDMATRICULAANT", "bdVLRSALFIXO"})
        c.push_back(x);
    // These read the contract tables directly. The admission date fills two columns, the start of
    // the link and the start as contributor, and the FGTS option is derived from its date.
    for (const std::string& x :
         {std::string(kDefMotora), std::string("colcon.bddataadmcol bdDTINIVINC"),
          std::string("colcon.bddataadmcol bdCIDTINICIO"), std::string("fgts.bdcategoriaesocial bdCICODCATEG"),
          std::string("vd.bdcodtfuc bdCICODCARGO"), std::string(kOptante) + " bdCIOPTFGTS",
          std::string("fgts.bddataopcaofgtscol bdCIDTOPTFGTS"), std::string("fuc.BDCODCBO BDCODCBO")})
        c.push_back(x);
    // Uses fewer joins than the other contract kinds, plus kJuncaoDocContribuinte, which supplies
    // the state of the work card from the contributor documents.
    return TSVSql(*getDadosTela(), GetTipoRegistro(), c, kContribuinte, kJuncaoNacionalidade | kJuncaoDocContribuinte);
}

std::string TESocialS2600_mirto::GetSqlDirigenteSindical() {
    // The officer's own columns add the data of the previous employer, taken from adm, and the
    // FGTS option to the common list. Other kinds lack most of these, and TSVAlarga makes room for
    // them when this step runs.
    const std::vector<std::string> c = TSVComuns(
        2, {"colcon.bddataadmcol bdDSDTINICIO", "fgts.bdcategoriaesocial bdDSCODCATEG",
            "adm.bdcategoriaesocialant bdDSCODCATEGORI", "vd.bdcodtfuc bdSPCODCARGO", "adm.bdcnpjempant bdDSCNPJORI",
            "adm.bddataadmant bdDSDTADMORI", "adm.bdficharegant bdDSMATRICORI", std::string(kOptante) + " bdDSOPTFGTS",
            "fgts.bddataopcaofgtscol bdDSDTOPTFGTS"});
    return TSVDump(TSVSql(*getDadosTela(), GetTipoRegistro(), c, kDirigente, kJuncoesComuns), "c:\\esocial\\sqlDirSind.txt");
}

std::string TESocialS2600_mirto::GetSqlEstagiarios() {
    // The internship's code goes ahead of the shared internship columns; the S-2306 statement uses
    // the same shared columns without it.
    std::vector<std::string> proprias = {"est.bdcodest bdcodest"};
    for (const std::string& x : TSVEstagio()) proprias.push_back(x);
    const std::vector<std::string> c = TSVComuns(3, proprias);
    return TSVDump(TSVSql(*getDadosTela(), GetTipoRegistro(), c, kEstagiario, kJuncoesComuns | kJuncaoEstagio),
                   "c:\\esocial\\sqlEstag.txt");
}

std::string TESocialS2600_mirto::GetSqlServidorPublico() {
    // Only the start date, the category and the position are specific to public servants;
    // everything else comes from TSVComuns.
    const std::vector<std::string> c = TSVComuns(
        4, {"colcon.bddataadmcol bdSPDTINICIO", "fgts.bdcategoriaesocial bdSPCODCATEG", "vd.bdcodtfuc bdSPCODCARGO"});
    return TSVDump(TSVSql(*getDadosTela(), GetTipoRegistro(), c, kServidor, kJuncoesComuns), "c:\\esocial\\sqlEstag.txt");
}

std::string TESocialS2600_mirto::GetSqlDependentesRPA() {
    TComponentesTela& t = *getDadosTela();
    // Passing the same source as GetSqlAutonomosRPA makes both statements cover the same workers,
    // so dependants are read only for autonomous workers with a service entry in the month.
    return ESocialSqlDependentesTerceiros(t, GetTipoRegistro(), TSVFonteAutonomos(t));
}

std::string TESocialS2600_mirto::GetSqlDependentes() {
    // With true the employee filter is dropped, as TSVSql does for the workers. The contract type
    // returned as bdTIPOCAD follows the workers' own values: 1 for contributors, 0 for the other
    // contract kinds.
    return ESocialSqlDependentes(*getDadosTela(), GetTipoRegistro(), true);
}

void TESocialS2600_mirto::CarregarDados() {
    TESocialS2600::CarregarDados();
    // Two datasets are filled, each with exactly one step marked true, and that step must stay
    // ahead of the others for its dataset. Moved behind them, it would start the dataset afresh
    // and lose the rows already added.
    TSVCarrega(*this, {{[this] { return GetSqlAutonomosRPA(); }, &FClientColaboradores, true},
                       {[this] { return GetSqlContribuintes(); }, &FClientColaboradores, false},
                       {[this] { return GetSqlEstagiarios(); }, &FClientColaboradores, false},
                       {[this] { return GetSqlServidorPublico(); }, &FClientColaboradores, false},
                       {[this] { return GetSqlDirigenteSindical(); }, &FClientColaboradores, false},
                       {[this] { return GetSqlDependentesRPA(); }, &FClientDependentes, true},
                       {[this] { return GetSqlDependentes(); }, &FClientDependentes, false}});
}

// ------------------------------------------------------------------ S-2306

ONDREL_ESOCIAL_TSV_COMUM(TESocialS2620_mirto, TESocialS2620)

namespace {
// Only what the change of contract data reads: the company, the contract and its documents, the
// FGTS and GPS data, the links, the function, the salary and the calculation data.
constexpr unsigned kJuncoesAlteracao = kJuncaoSoContrato;
}  // namespace

std::string TESocialS2620_mirto::GetSqlContribuintes() {
    // Type numbers 1 and 1 match those the contributors carry in S-2300.
    std::vector<std::string> c = TSVIdentificacao(1, 1);
    for (const char* x : {"bdVLRSALFIXO", "bdUNIDSALFIXO", "colcon.bddataadmcol bdDTINIVINC",
                          "fgts.bdcategoriaesocial bdCICODCATEG", "colcon.bddataadmcol bdCIDTINICIO",
                          "vd.bdcodtfuc bdCICODCARGO", "fuc.BDCODCBO BDCODCBO"})
        c.push_back(x);
    // kJuncoesAlteracao brings only the contract's joins, so a column that depends on the address,
    // the nationality or the monthly documents cannot be added to this list without widening the
    // joins.
    return TSVSql(*getDadosTela(), GetTipoRegistro(), c, kContribuinte, kJuncoesAlteracao);
}

std::string TESocialS2620_mirto::GetSqlEstagiarios() {
    // Identification and internship data only; the registration columns of S-2300 are left out.
    std::vector<std::string> c = TSVIdentificacao(0, 3);
    for (const std::string& x : TSVEstagio()) c.push_back(x);
    // The internship bit is combined with the contract-only joins because TSVEstagio reads the
    // est, ie and agt tables.
    return TSVDump(TSVSql(*getDadosTela(), GetTipoRegistro(), c, kEstagiario, kJuncoesAlteracao | kJuncaoEstagio),
                   "c:\\esocial\\sqlEstag.txt");
}

std::string TESocialS2620_mirto::GetSqlServidorPublico() {
    // Type numbers 0 and 4, as for public servants in S-2300. Unlike the interns' list, this one
    // also carries the registration number, the salary and its unit.
    std::vector<std::string> c = TSVIdentificacao(0, 4);
    for (const char* x : {"fuc.bdcodcbo bdcodcbo", "bdMATRICULA", "bdVLRSALFIXO", "bdUNIDSALFIXO",
                          "colcon.bddataadmcol bdSPDTINICIO", "fgts.bdcategoriaesocial bdSPCODCATEG",
                          "vd.bdcodtfuc bdSPCODCARGO"})
        c.push_back(x);
    return TSVDump(TSVSql(*getDadosTela(), GetTipoRegistro(), c, kServidor, kJuncoesAlteracao), "c:\\esocial\\sqlEstag.txt");
}

// Loads three contract kinds into the workers' dataset and no dependants. The columns differ
// between kinds, so the intern and public servant steps may widen what the contributors' step
// created.
void TESocialS2620_mirto::CarregarDados() {
    TESocialS2620::CarregarDados();
    // The first kind starts the dataset afresh, so that a second load does not double the rows.
    TSVCarrega(*this, {{[this] { return GetSqlContribuintes(); }, &FClientColaboradores, true},
                       {[this] { return GetSqlEstagiarios(); }, &FClientColaboradores, false},
                       {[this] { return GetSqlServidorPublico(); }, &FClientColaboradores, false}});
}

#undef ONDREL_ESOCIAL_TSV_COMUM

}  // namespace ondrel
