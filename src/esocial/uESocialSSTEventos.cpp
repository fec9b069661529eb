// The XML of the health and safety events of the edition: the S-2220 of a health certificate
// (evtMonit) with the generator the SST importers call for each certificate they wrote (it loads
// the one certificate, builds, validates, signs and stores its event and marks the stored row with
// the certificate, BDCHAVEASO); a certificate without exams, or with an exam lacking its date or
// procedure, is refused with a message before any XML is built. The S-2230 start and end of a
// leave (evtAfastTemp) with the event of a vacation segment that the vacation layer raises; the
// S-2298 reinstatement (evtReintegr).
#include <libxml/tree.h>

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "esocial/uESocialCarregaSST.h"
#include "esocial/uESocialSST.h"
#include "esocial/uESocialSSTEventosComum.h"
#include "esocial/uESocialXml.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uRegistroIntegracoes.h"
#include "safety/uGeradorEventosSST.h"

namespace ondrel {

namespace ex = esocial_xml;

std::string TESocialS2280::ChaveDoRegistro(TClientDataSet* prDados) { return Trim(ex::Campo(prDados, "bdcodigo")); }

namespace {

// evtMonit takes at most this many exams of a certificate.
constexpr int kMaxExamesMonit = 99;

// The procedure performed of the exam's current row as procRealizado takes it (four digits);
// empty when the row has none or one that does not fit.
std::string ProcedimentoExameMonit(TClientDataSet* prExame) {
    const int n = StrToIntDef(Trim(ex::Campo(prExame, "bdcodprocdiag")), 0);
    return n >= 1 && n <= 9999 ? ex::Zeros(IntToStr(n), 4) : "";
}

// A date column as dd/mm/yyyy for a message; empty when null.
std::string DataMonit(TClientDataSet* prDados, const char* prCampo) {
    const std::string d = ex::CampoData(prDados, prCampo);
    return d.size() == 10 ? d.substr(8, 2) + "/" + d.substr(5, 2) + "/" + d.substr(0, 4) : "";
}

}  // namespace

bool TESocialS2280_mirto::ValidarInformacoesRegistro(TClientDataSet* d) {
    bool ok = TESocialS2280::ValidarInformacoesRegistro(d);
    const std::string cod = Trim(ex::Campo(d, "bdcodigo")), dtAso = DataMonit(d, "bddtaso");
    const std::string atestado = "atestado de saúde ocupacional " + cod + (dtAso.empty() ? "" : " (" + dtAso + ")");
    const std::string fim = ": o evento " + GetSiglaEvento() + " não foi gerado.";
    std::vector<std::string> chaves = ChavesDoRegistro(d);
    chaves.push_back("Atestado de saúde ocupacional: " + cod);
    const std::vector<int> linhas = LinhasDetalhe(FClientASO_Exames, {"bdcodemp", "bdcodcol", "bdcodigo"},
                                                  {ex::Campo(d, "bdcodemp"), ex::Campo(d, "bdcodcol"), cod});
    if (linhas.empty()) {
        FObjInconsistencias->Add_Erro("Nenhum exame informado no " + atestado + fim, chaves);
        return false;
    }
    int n = 0;
    for (int linha : linhas) {
        if (++n > kMaxExamesMonit) break;
        FClientASO_Exames->GotoRow(linha);
        TClientDataSet* e = FClientASO_Exames;
        const std::string dt = DataMonit(e, "bddtexame");
        const std::string exame = "exame " + Trim(ex::Campo(e, "bdcodexame")) + (dt.empty() ? "" : " (" + dt + ")") +
                                  " do " + atestado;
        if (dt.empty()) {
            FObjInconsistencias->Add_Erro("Data não informada no " + exame + fim, chaves);
            ok = false;
        }
        if (!ProcedimentoExameMonit(e).empty()) continue;
        const std::string proc = Trim(ex::Campo(e, "bdcodprocdiag"));
        FObjInconsistencias->Add_Erro(StrToIntDef(proc, 0) == 0
                                          ? "Procedimento realizado não informado no " + exame + fim
                                          : "Procedimento realizado inválido (" + proc + ") no " + exame + fim,
                                      chaves);
        ok = false;
    }
    return ok;
}

void TESocialS2280::MontaEvento(_xmlNode* prRaiz, TClientDataSet* d) {
    xmlNodePtr ide = ex::Filho(prRaiz, "ideVinculo");
    ex::Texto(ide, "cpfTrab", ex::CampoDigitos(d, "bdcpftrab"));
    ex::Texto(ide, "matricula", ex::TextoCortado(d, "bdMATRICULA", 30));
    xmlNodePtr exm = ex::Filho(prRaiz, "exMedOcup");
    const int tipo = StrToIntDef(Trim(ex::Campo(d, "bdtpaso")), 0);
    ex::Texto(exm, "tpExameOcup", tipo == 6 ? "9" : IntToStr(tipo > 0 ? tipo - 1 : 0));
    xmlNodePtr aso = ex::Filho(exm, "aso");
    ex::Texto(aso, "dtAso", ex::CampoData(d, "bddtaso"));
    const std::string res = Trim(ex::Campo(d, "bdresultadoaso"));
    if (res == "1" || res == "2") ex::Texto(aso, "resAso", res);
    const std::string emp = ex::Campo(d, "bdcodemp"), col = ex::Campo(d, "bdcodcol"), cod = ex::Campo(d, "bdcodigo");
    int n = 0;
    for (int linha : LinhasDetalhe(FClientASO_Exames, {"bdcodemp", "bdcodcol", "bdcodigo"}, {emp, col, cod})) {
        if (++n > kMaxExamesMonit) break;
        FClientASO_Exames->GotoRow(linha);
        TClientDataSet* e = FClientASO_Exames;
        xmlNodePtr x = ex::Filho(aso, "exame");
        ex::Texto(x, "dtExm", ex::CampoData(e, "bddtexame"));
        ex::Texto(x, "procRealizado", ProcedimentoExameMonit(e));
        if (!Trim(ex::Campo(e, "bddescexame")).empty()) ex::Texto(x, "obsProc", ex::TextoCortado(e, "bddescexame", 999));
        if (e->FindField("bdordemexame")) {
            const std::string o = Trim(ex::Campo(e, "bdordemexame"));
            if (o == "1" || o == "2") ex::Texto(x, "ordExame", o);
        }
        if (e->FindField("bdresultado")) {
            const std::string r = Trim(ex::Campo(e, "bdresultado"));
            if (r >= "1" && r <= "4" && r.size() == 1) ex::Texto(x, "indResult", r);
        }
    }
    xmlNodePtr med = ex::Filho(aso, "medico");
    ex::Texto(med, "nmMed", ex::TextoCortado(d, "bdnomemedico", 70));
    if (!Trim(ex::Campo(d, "bdnrcrm")).empty()) ex::Texto(med, "nrCRM", ex::TextoCortado(d, "bdnrcrm", 10));
    if (!Trim(ex::Campo(d, "bdufcrm")).empty()) ex::Texto(med, "ufCRM", Trim(ex::Campo(d, "bdufcrm")));
}

namespace {

// The S-2220 of one certificate: loaded by its key, built, validated, signed and stored.
void GeraEventoMonitSST(TGeradorEventoSST& g) {
    // The loader's class: a certificate lacking what the event requires is refused before the schema.
    TESocialS2280_mirto ev;
    const std::string k = "ASO.BDCODEMP = " + IntToStr(g.FCodigoEmpresa) + " and ASO.BDCODCOL = " +
                          IntToStr(g.FCodigoColaborador) + " and ASO.BDCODASO = " + IntToStr(g.Chave());
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(
        "select ASO.BDCODEMP as bdcodemp, ASO.BDCODCOL as bdcodcol, ASO.BDCODASO as bdcodigo, DOC.BDCPFCOL as bdcpftrab, " +
        sst_xml::SSTMatriculaSql("ASO") + " as bdMATRICULA, ASO.BDDTASO as bddtaso, ASO.BDTPASO as bdtpaso, "
        "ASO.BDRESULTASO as bdresultadoaso, MED.BDNOMMED as bdnomemedico, MED.BDNUMMED as bdnrcrm, UF.BDSIGLAUF as bdufcrm "
        "from KRH_EMP_TCOL_ASO ASO left join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = ASO.BDCODEMP and COL.BDCODCOL = "
        "ASO.BDCODCOL) left join KRH_EMP_TCOLCON_DOC DOC on (DOC.BDCODEMP = ASO.BDCODEMP and DOC.BDCODCOL = ASO.BDCODCOL) "
        "left join KRH_EMP_TCOL_ADM ADM on (ADM.BDCODEMP = ASO.BDCODEMP and ADM.BDCODCOL = ASO.BDCODCOL) left join "
        "KRH_BASE_TMEDICOS MED on (MED.BDCODMED = ASO.BDCODMED) left join TUF UF on (UF.BDCODUF = MED.BDCODUF) where " + k);
    // Employees without a contract document row still have their CPF on the contract.
    ev.CopiaDadosTabelaMirto(q.get(), ev.FClientASO, true);
    if (ev.FClientASO->Active() && !ev.FClientASO->IsEmpty() && Trim(ev.FClientASO->FieldByName("bdcpftrab").AsString()).empty()) {
        std::unique_ptr<TSQLMGR> c(TSQLMGR::CreateMgr(nullptr));
        c->CommandText("select BDCPFCOL from KRH_EMP_TCOLCON where BDCODEMP = " + IntToStr(g.FCodigoEmpresa) +
                       " and BDCODCOL = " + IntToStr(g.FCodigoColaborador));
        ev.FClientASO->Edit();
        ev.FClientASO->FieldByName("bdcpftrab").SetAsString(c->FN("BDCPFCOL").AsString());
        ev.FClientASO->Post();
    }
    q->CommandText("select EXA.BDCODEMP as bdcodemp, EXA.BDCODCOL as bdcodcol, EXA.BDCODASO as bdcodigo, "
                   "EXA.BDCODEXAME as bdcodexame, EXA.BDDTEXAME as bddtexame, EXA.BDDESCEXAME as bddescexame, "
                   "EXA.BDCODPROCDIAG as bdcodprocdiag, EXA.BDORDEMEXAME as bdordemexame, EXA.BDRESULTADO as "
                   "bdresultado from KRH_EMP_TCOL_ASO_EXAME EXA where " +
                   StringReplace(k, "ASO.", "EXA.", rfReplaceAll) + " order by EXA.BDCODEXAME");
    ev.CopiaDadosTabelaMirto(q.get(), ev.FClientASO_Exames, true);
    sst_xml::ArmazenaEventoSST(ev, g, "BDCHAVEASO");
}

const bool kGeradorMonitRegistrado = [] {
    RegistraGeradorEventoSST(TEventoSST::S2220, &GeraEventoMonitSST);
    return true;
}();

}  // namespace



}  // namespace ondrel

namespace ondrel {

// ---------------------------------------------------------------- S-2230 (start and end of a leave)

namespace {

void AfastVinculo(_xmlNode* prRaiz, TClientDataSet* d) {
    xmlNodePtr ide = ex::Filho(prRaiz, "ideVinculo");
    ex::Texto(ide, "cpfTrab", ex::CampoDigitos(d, "bdcpftrab"));
    ex::Texto(ide, "matricula", ex::TextoCortado(d, "bdmatricula", 30));
}

// A date column that may come as a date or as its text (dd/mm/yyyy or yyyy-mm-dd).
std::string AfastData(TClientDataSet* d, const char* prCampo) {
    const std::string t = Trim(ex::Campo(d, prCampo));
    if (t.size() == 10 && t[2] == '/') return t.substr(6, 4) + "-" + t.substr(3, 2) + "-" + t.substr(0, 2);
    if (t.size() >= 10 && t[4] == '-') return t.substr(0, 10);
    return ex::CampoData(d, prCampo);
}

}  // namespace

int TESocialS2320::GetCodTipoArquivo() { return 29; }
int TESocialS2330::GetCodTipoArquivo() { return 29; }

std::string TESocialS2320::ChaveDoRegistro(TClientDataSet* d) { return AfastData(d, "bddtafast"); }
std::string TESocialS2330::ChaveDoRegistro(TClientDataSet* d) { return AfastData(d, "bddtafast"); }

void TESocialS2320::MontaEvento(_xmlNode* prRaiz, TClientDataSet* d) {
    AfastVinculo(prRaiz, d);
    xmlNodePtr ini = ex::Filho(ex::Filho(prRaiz, "infoAfastamento"), "iniAfastamento");
    ex::Texto(ini, "dtIniAfast", AfastData(d, "bddtafast"));
    ex::Texto(ini, "codMotAfast", ex::Zeros(Trim(ex::Campo(d, "bdcodmotafast")), 2));
    const std::string acid = Trim(ex::Campo(d, "bdtpacidtrans"));
    if (acid == "1" || acid == "2" || acid == "3") ex::Texto(ini, "tpAcidTransito", acid);
    if (!Trim(ex::Campo(d, "bdobservacao")).empty()) ex::Texto(ini, "observacao", ex::TextoCortado(d, "bdobservacao", 255));
}

void TESocialS2330::MontaEvento(_xmlNode* prRaiz, TClientDataSet* d) {
    AfastVinculo(prRaiz, d);
    xmlNodePtr fim = ex::Filho(ex::Filho(prRaiz, "infoAfastamento"), "fimAfastamento");
    ex::Texto(fim, "dtTermAfast", AfastData(d, "bddtretorno"));
}

}  // namespace ondrel

namespace ondrel {

namespace {

// The S-2230 of the leave (a vacation segment among them) that starts on the event date: the
// month's leaves of the company are loaded, the employee's of that day kept, built and stored.
class TEvtAfastTempESocial : public IEvtAfastTempMirto {
public:
    void ExecuteColCon_Terc(int prCodigoEmpresa, int prCodigoColaborador, TDateTime prDataEvento,
                            TInconsistencias_QEV* prInconformidade, bool prTerceiro) override {
        TTelaEmpresaESocial tela(prCodigoEmpresa, prDataEvento);
        TESocialS2320_mirto ev;
        ev.FComponentTela = &tela.Tela;
        ev.FCompetencia = tela.Tela.GetRef();
        ev.FDataEvento = prDataEvento;
        try {
            ev.CarregarDados();
        } catch (const Exception& e) {
            if (prInconformidade) prInconformidade->Add_Erro(e.Message);
            return;
        }
        TClientDataSet* d = ev.FClientAfastamento;
        const std::string dia = FormatDateTime("yyyy-mm-dd", prDataEvento);
        for (d->First(); !d->Eof();) {
            const bool dele = StrToIntDef(Trim(d->FieldByName("bdcodcol").AsString()), 0) == prCodigoColaborador &&
                              ex::CampoData(d, "bddtafast") == dia;
            if (dele) d->Next();
            else d->Delete();
        }
        if (d->IsEmpty()) return;
        TRetornoEnvioESocial r = reErro;
        std::string msg;
        ev.EnviaArquivo(meGuardaParaEnvioPosterior, r, msg);
        if (!prInconformidade) return;
        for (const auto& i : *ev.FObjInconsistencias) prInconformidade->Add_Erro(i.Mensagem, i.Chaves);
        if (r == reErro && !msg.empty()) prInconformidade->Add_Erro(msg);
    }
};

}  // namespace

std::unique_ptr<IEvtAfastTempMirto> CriaEvtAfastTempESocial() { return std::make_unique<TEvtAfastTempESocial>(); }

}  // namespace ondrel

namespace ondrel {

// ---------------------------------------------------------------- S-2298 (reinstatement)

std::string TESocialS2820::ChaveDoRegistro(TClientDataSet* d) { return ex::CampoData(d, "bddtefeito"); }

void TESocialS2820::MontaEvento(_xmlNode* prRaiz, TClientDataSet* d) {
    xmlNodePtr ide = ex::Filho(prRaiz, "ideVinculo");
    ex::Texto(ide, "cpfTrab", ex::CampoDigitos(d, "bdcpftrab"));
    ex::Texto(ide, "matricula", ex::TextoCortado(d, "bdmatricula", 30));
    xmlNodePtr inf = ex::Filho(prRaiz, "infoReintegr");
    const std::string tipo = Trim(ex::Campo(d, "bdTPINTEGRACAO"));
    ex::Texto(inf, "tpReint", tipo);
    if (tipo == "1") ex::Texto(inf, "nrProcJud", ex::CampoDigitos(d, "bdnumprocesso"));
    if (tipo == "2") {
        // The law in the letters and digits the schema takes: "Lei 10.559/2002" is LEI105592002.
        std::string lei;
        for (char c : Trim(ex::Campo(d, "bdleianistia")))
            if (std::isalnum(static_cast<unsigned char>(c))) lei += char(std::toupper(static_cast<unsigned char>(c)));
        ex::Texto(inf, "nrLeiAnistia", lei);
    }
    ex::Texto(inf, "dtEfetRetorno", ex::CampoData(d, "bddtefeitoret"));
    ex::Texto(inf, "dtEfeito", ex::CampoData(d, "bddtefeito"));
}

}  // namespace ondrel
