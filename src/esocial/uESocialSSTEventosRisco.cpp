// The S-2240 of an environmental-condition (PPP) record (evtExpRisco) and the generator the SST
// importers call for each record they wrote: it loads the one record with its agents, their
// equipment and requirements and the persons responsible, builds, validates, signs and stores the
// event. The stored codes go back to the layout's: equipment use 1 to 3 is utilizEPC/utilizEPI 0
// to 2, effectiveness and requirements 1/2 are S/N.
#include <libxml/tree.h>

#include <memory>

#include "esocial/uESocialSST.h"
#include "esocial/uESocialSSTEventosComum.h"
#include "esocial/uESocialXml.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "safety/uGeradorEventosSST.h"

namespace ondrel {

namespace ex = esocial_xml;
using namespace sst_xml;

// The first dataset holds the record itself and the other three its details. MontaEvento ties them
// together by BDCODEMP, BDCODCOL and BDCHAVE, and the equipment also by the agent's BDORDEM, so
// the queries that fill them must keep those columns.
TESocialExpRisco::TESocialExpRisco(TComponent* AOwner) : TESocial(AOwner) {
    FClientCondAmb = NovoDataSet("FClientCondAmb");
    FClientAgentes = NovoDataSet("FClientAgentes");
    FClientEPI = NovoDataSet("FClientEPI");
    FClientResponsaveis = NovoDataSet("FClientResponsaveis");
}

std::string TESocialExpRisco::ChaveDoRegistro(TClientDataSet* d) { return Trim(ex::Campo(d, "BDCHAVE")); }

namespace {

// A stored option (1 yes, 2 no) as S/N; empty when not set.
std::string OpcaoSN(TClientDataSet* d, const char* prCampo) {
    // Blank or non-numeric text reads as 0 and gives the empty answer, which MontaEvento takes to
    // mean the question was not answered.
    const int v = StrToIntDef(Trim(ex::Campo(d, prCampo)), 0);
    return v == 1 ? "S" : v == 2 ? "N" : "";
}

// A stored equipment use (1 to 3) as the layout's 0 to 2; -1 when not set.
int UsoEquipamento(TClientDataSet* d, const char* prCampo) {
    const int v = StrToIntDef(Trim(ex::Campo(d, prCampo)), 0);
    // Not set must stay apart from the layout's 0: a stored 1 gives 0, a stored 3 gives 2, and a
    // blank gives -1.
    return v >= 1 && v <= 3 ? v - 1 : -1;
}

}  // namespace

// Writes the groups in the order the schema's sequence demands: link, condition start, place,
// activity, agents, persons responsible, remarks. The main row comes in as d, while the details
// are read by moving the cursors of the member datasets, so a call changes their position.
void TESocialExpRisco::MontaEvento(_xmlNode* prRaiz, TClientDataSet* d) {
    VinculoSST(prRaiz, d, "BDCPFCOL", "BDMATRICULA", "BDCATEGORIAESOC");
    xmlNodePtr info = ex::Filho(prRaiz, "infoExpRisco");
    ex::Texto(info, "dtIniCondicao", ex::CampoData(d, "BDDATAINI"));

    xmlNodePtr amb = ex::Filho(info, "infoAmb");
    const bool terceiro = Trim(ex::Campo(d, "BDLOCALTRAB")) == "2";
    ex::Texto(amb, "localAmb", terceiro ? "2" : "1");
    ex::Texto(amb, "dscSetor", ex::TextoCortado(d, "BDDESCSETOR", 100));
    // Where the work is done: the service taker's inscription, else the employer's (CNPJ, or
    // CAEPF for an employer registered by CPF).
    std::string tp, nr = terceiro ? ex::CampoDigitos(d, "BDCNPJTOM") : ex::CampoDigitos(d, "BDCNPJEMP");
    // The length of the inscription decides its type: 14 digits are a CNPJ ("1") and 12 give type
    // "4". The CAEPF also has 14 digits, so it is tried only after the employer's CNPJ column
    // failed both lengths, and never for a service taker, since that column belongs to the
    // employer.
    if (nr.size() == 14) tp = "1";
    else if (nr.size() == 12) tp = "4";
    else if (!terceiro) {
        nr = ex::CampoDigitos(d, "BDDOCAUXILIARCAEPF");
        if (nr.size() == 14) tp = "3";
    }
    ex::Texto(amb, "tpInsc", tp);
    // A number whose length matched no type is dropped along with it, so nrInsc never carries
    // digits without a tpInsc.
    ex::Texto(amb, "nrInsc", tp.empty() ? "" : nr);

    ex::Texto(ex::Filho(info, "infoAtiv"), "dscAtivDes", ex::TextoCortado(d, "BDDESCATI", 999));

    const std::string emp = ex::Campo(d, "BDCODEMP"), col = ex::Campo(d, "BDCODCOL"), chave = ex::Campo(d, "BDCHAVE");
    // Each agent row becomes its own agNoc. The pointer a follows the dataset's cursor, so it must
    // not be moved until the agent is finished; the equipment is looked up in another dataset for
    // that reason.
    for (int linha : LinhasDetalhe(FClientAgentes, {"BDCODEMP", "BDCODCOL", "BDCHAVE"}, {emp, col, chave})) {
        FClientAgentes->GotoRow(linha);
        TClientDataSet* a = FClientAgentes;
        xmlNodePtr ag = ex::Filho(info, "agNoc");
        ex::Texto(ag, "codAgNoc", Trim(ex::Campo(a, "BDCODAGESOC")));
        ex::Texto(ag, "dscAgNoc", ex::TextoCortado(a, "BDOBSERVACAO", 100));
        const std::string aval = Trim(ex::Campo(a, "BDTIPOAVALIACAO"));
        if (aval == "1" || aval == "2") ex::Texto(ag, "tpAval", aval);
        if (aval == "1") {
            // A quantitative evaluation gives the measured intensity, its limit and unit.
            ex::Texto(ag, "intConc", ex::CampoDecimal(a, "BDINTENSIDADE", 4));
            ex::Texto(ag, "limTol", ex::CampoDecimal(a, "BDTOLERANCIA", 4));
            const int un = StrToIntDef(Trim(ex::Campo(a, "BDCODUNI")), 0);
            if (un > 0) ex::Texto(ag, "unMed", IntToStr(un));
            ex::Texto(ag, "tecMedicao", ex::TextoCortado(a, "BDTECNICAUTIL", 40));
        }
        const std::string proc = ex::CampoDigitos(a, "BDNUMPROCESSO");
        // Only the lengths 17, 20 and 21 are written; a process number of another size is left
        // out.
        if (proc.size() == 17 || proc.size() == 20 || proc.size() == 21) ex::Texto(ag, "nrProcJud", proc);

        const int epc = UsoEquipamento(a, "BDUTILIZAEPC"), epi = UsoEquipamento(a, "BDUTILIZAEPI");
        const std::string ordem = ex::Campo(a, "BDORDEM");
        const std::vector<int> epis = LinhasDetalhe(FClientEPI, {"BDCODEMP", "BDCODCOL", "BDCHAVE", "BDORDEM"},
                                                    {emp, col, chave, ordem});
        // With neither use set and no equipment rows there is nothing to tell, and epcEpi is not
        // opened. The continue skips the rest of the loop body, so elements meant for every agent
        // have to be written above it.
        if (epc < 0 && epi < 0 && epis.empty()) continue;
        xmlNodePtr ee = ex::Filho(ag, "epcEpi");
        // Once the group is open both uses are written, and one that was not set goes as 0.
        // Effectiveness follows only for a use of 2, stored as 3.
        ex::Texto(ee, "utilizEPC", IntToStr(epc < 0 ? 0 : epc));
        if (epc == 2) ex::Texto(ee, "eficEpc", OpcaoSN(a, "BDEPCEFICAZES"));
        ex::Texto(ee, "utilizEPI", IntToStr(epi < 0 ? 0 : epi));
        if (epi == 2) {
            ex::Texto(ee, "eficEpi", OpcaoSN(a, "BDEPIEFICAZES"));
            int n = 0;
            for (int le : epis) {
                // At most 50 epi elements are written per agent; the count rises before the test,
                // so row 51 ends the loop.
                if (++n > 50) break;
                FClientEPI->GotoRow(le);
                std::string doc = ex::TextoCortado(FClientEPI, "BDDOCUMENTO", 255);
                // The description stands in when the equipment has no document text.
                if (doc.empty()) doc = ex::TextoCortado(FClientEPI, "BDDESCRICAO", 255);
                ex::Texto(ex::Filho(ee, "epi"), "docAval", doc);
            }
            // The requirements go only when every one of them was answered.
            const char* req[] = {"BDPROTCOLETIVA", "BDCONDFUNC", "BDUSOININTERRUPTO",
                                 "BDPRAZOVALIDADE", "BDPERIODICTROCA", "BDHIGIENIZACAO"};
            // Runs parallel to req: position i in both names the same requirement, and the loop
            // below counts to a fixed 6, so a change must touch all three.
            const char* tag[] = {"medProtecao", "condFuncto", "usoInint", "przValid", "periodicTroca", "higienizacao"};
            bool todos = true;
            for (const char* r : req) todos = todos && !OpcaoSN(a, r).empty();
            if (todos) {
                xmlNodePtr c = ex::Filho(ee, "epiCompl");
                for (int i = 0; i < 6; ++i) ex::Texto(c, tag[i], OpcaoSN(a, req[i]));
            }
        }
    }

    for (int linha : LinhasDetalhe(FClientResponsaveis, {"BDCODEMP", "BDCODCOL", "BDCHAVE"}, {emp, col, chave})) {
        FClientResponsaveis->GotoRow(linha);
        TClientDataSet* r = FClientResponsaveis;
        xmlNodePtr rr = ex::Filho(info, "respReg");
        ex::Texto(rr, "cpfResp", ex::CampoDigitos(r, "BDCPFMED"));
        const std::string oc = ConselhoESocial(ex::Campo(r, "BDORGAOCLASSE"));
        // The stored councils 0, 3 and 4 arrive here as "1", "4" and "9". For any other, respReg
        // carries the CPF alone.
        if (oc == "1" || oc == "4" || oc == "9") {
            ex::Texto(rr, "ideOC", oc);
            if (oc == "9") ex::Texto(rr, "dscOC", ex::TextoCortado(r, "BDDESCORGAOCLASSE", 20));
            ex::Texto(rr, "nrOC", ex::TextoCortado(r, "BDNUMMED", 14));
            const std::string uf = Trim(ex::Campo(r, "BDSIGLAUF"));
            if (uf.size() == 2) ex::Texto(rr, "ufOC", uf);
        }
    }

    const std::string obs = ex::TextoCortado(d, "BDOBSERVACOES", 999);
    // The obs group is created only when there is text, so no empty group is sent.
    if (!obs.empty()) ex::Texto(ex::Filho(info, "obs"), "obsCompl", obs);
}

namespace {

// The S-2240 of one record: loaded by its key, built, validated, signed and stored.
void GeraEventoExpRiscoSST(TGeradorEventoSST& g) {
    TESocialExpRisco ev;
    // The three values are integers turned into text, so they go into the SQL without quotes. The
    // filter is written for the alias PPP.
    const std::string k = "PPP.BDCODEMP = " + IntToStr(g.FCodigoEmpresa) + " and PPP.BDCODCOL = " +
                          IntToStr(g.FCodigoColaborador) + " and PPP.BDCHAVE = " + IntToStr(g.Chave());
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // The left joins keep the record even when the company, contract or document row is missing;
    // its columns then come back null. The CPF is taken from the document row when filled, else
    // from the contract.
    q->CommandText(
        "select PPP.BDCODEMP, PPP.BDCODCOL, PPP.BDCHAVE, coalesce(nullif(trim(DOC.BDCPFCOL), ''), COL.BDCPFCOL) as "
        "BDCPFCOL, " + SSTMatriculaSql("PPP") + " as BDMATRICULA, PPP.BDDATAINI, PPP.BDDESCATI, PPP.BDLOCALTRAB, "
        "PPP.BDDESCSETOR, PPP.BDOBSERVACOES, E.BDCNPJEMP, E.BDDOCAUXILIARCAEPF, TOM.BDCNPJTOM "
        "from KSST_EMP_CONDAMB PPP "
        "left join TEMPRESAS E on (E.BDCODEMP = PPP.BDCODEMP) "
        "left join VW_TEMPRESAS_REF_ATUAL EMP on (EMP.BDCODEMP = PPP.BDCODEMP) "
        "left join KRH_BASE_TCUSTOM TOM on (TOM.BDCODCENTRO = EMP.BDCODCENTROS and TOM.BDCODTPCC = PPP.BDTOMADOR) "
        "left join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = PPP.BDCODEMP and COL.BDCODCOL = PPP.BDCODCOL) "
        "left join KRH_EMP_TCOLCON_DOC DOC on (DOC.BDCODEMP = PPP.BDCODEMP and DOC.BDCODCOL = PPP.BDCODCOL) "
        "left join KRH_EMP_TCOL_ADM ADM on (ADM.BDCODEMP = PPP.BDCODEMP and ADM.BDCODCOL = PPP.BDCODCOL) where " + k);
    ev.CopiaDadosTabelaMirto(q.get(), ev.FClientCondAmb, true);
    // The detail queries call their main table A, so the same filter serves them once the prefix
    // is changed: "PPP.BDCHAVE = 7" becomes "A.BDCHAVE = 7".
    const std::string ka = StringReplace(k, "PPP.", "A.", rfReplaceAll);
    // BDCODAGESOC comes from the agent catalogue, not from the record's own BDCODAG. An agent
    // without a requirements row gets nulls there, which read as unanswered and keep epiCompl out.
    q->CommandText(
        "select A.BDCODEMP, A.BDCODCOL, A.BDCHAVE, A.BDORDEM, B.BDCODAG as BDCODAGESOC, A.BDOBSERVACAO, "
        "A.BDTIPOAVALIACAO, A.BDINTENSIDADE, A.BDTOLERANCIA, A.BDCODUNI, A.BDTECNICAUTIL, A.BDNUMPROCESSO, "
        "A.BDUTILIZAEPC, A.BDEPCEFICAZES, A.BDUTILIZAEPI, A.BDEPIEFICAZES, R.BDPROTCOLETIVA, R.BDCONDFUNC, "
        "R.BDUSOININTERRUPTO, R.BDPRAZOVALIDADE, R.BDPERIODICTROCA, R.BDHIGIENIZACAO "
        "from KSST_EMP_AGENTENOCIVO A left join KSST_BASE_AGNOCIVO B on (B.BDCODIGO = A.BDCODAG) "
        "left join KSST_EMP_AN_REQUISITOSEPI R on (R.BDCODEMP = A.BDCODEMP and R.BDCODCOL = A.BDCODCOL and "
        "R.BDCHAVE = A.BDCHAVE and R.BDORDEM = A.BDORDEM) where " + ka + " order by A.BDORDEM");
    ev.CopiaDadosTabelaMirto(q.get(), ev.FClientAgentes, true);
    // BDORDEM must be selected here, as it ties each piece of equipment to its agent.
    q->CommandText("select A.BDCODEMP, A.BDCODCOL, A.BDCHAVE, A.BDORDEM, A.BDORDEMEPI, E.BDDOCUMENTO, E.BDDESCRICAO "
                   "from KSST_EMP_AGENTENOCIVO_EPI A left join KSST_BASE_EPI E on (E.BDCODEPI = A.BDCODEPI) where " +
                   ka + " order by A.BDORDEM, A.BDORDEMEPI");
    ev.CopiaDadosTabelaMirto(q.get(), ev.FClientEPI, true);
    q->CommandText("select A.BDCODEMP, A.BDCODCOL, A.BDCHAVE, A.BDORDEM, M.BDCPFMED, M.BDORGAOCLASSE, "
                   "M.BDDESCORGAOCLASSE, M.BDNUMMED, UF.BDSIGLAUF from KSST_EMP_RESPREGAMB A left join "
                   "KRH_BASE_TMEDICOS M on (M.BDCODMED = A.BDCODRESP) left join TUF UF on (UF.BDCODUF = M.BDCODUF) "
                   "where " + ka + " order by A.BDORDEM");
    ev.CopiaDadosTabelaMirto(q.get(), ev.FClientResponsaveis, true);
    // The empty column name means the stored event's row is not given the record's key.
    ArmazenaEventoSST(ev, g, "");
}

// The constant exists for its initialiser, which registers the generator during static
// initialisation, so no other code has to call it by name.
const bool kGeradorExpRiscoRegistrado = [] {
    RegistraGeradorEventoSST(TEventoSST::S2240, &GeraEventoExpRiscoSST);
    return true;
}();

}  // namespace

}  // namespace ondrel
