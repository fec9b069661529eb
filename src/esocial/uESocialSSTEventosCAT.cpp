// The S-2210 of a work-accident report (evtCAT) and the generator the SST importers call for each
// report they wrote: it loads the report with its injured part, causing agent and medical
// certificate as the loader does (the catalogues' eSocial codes among the columns), builds,
// validates, signs and stores the event, and names the report on the stored row (BDCHAVECAT).
#include <libxml/tree.h>

#include <memory>

#include "esocial/uESocialCarregaSST.h"
#include "esocial/uESocialSST.h"
#include "esocial/uESocialSSTEventosComum.h"
#include "esocial/uESocialXml.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "safety/uGeradorEventosSST.h"
#include "safety/uLeituraXML2210_Padrao.h"

namespace ondrel {

namespace ex = esocial_xml;
using namespace sst_xml;

std::string TESocialS2260::ChaveDoRegistro(TClientDataSet* d) { return Trim(ex::Campo(d, "BDCODIGO")); }

namespace {

// The stored place of the accident back to the layout's tpLocal (the importer's mapping reversed).
std::string TpLocalDoCadastro(const std::string& prLocal) {
    switch (StrToIntDef(prLocal, 0)) {
        case 1: return "1";
        case 6: return "2";
        case 2: return "3";
        case 3: return "4";
        case 4: return "5";
        case 5: return "6";
        default: return "9";
    }
}

}  // namespace

void TESocialS2260::MontaEvento(_xmlNode* prRaiz, TClientDataSet* d) {
    VinculoSST(prRaiz, d, "BDCPFCOL", "BDMATRICULA", "BDCATEGORIAESOC");
    xmlNodePtr cat = ex::Filho(prRaiz, "cat");
    ex::Texto(cat, "dtAcid", ex::CampoData(d, "BDDTACIDENTE"));
    ex::Texto(cat, "tpAcid", Trim(ex::Campo(d, "BDTPACIDENTE")));
    ex::Texto(cat, "hrAcid", HoraSST(ex::Campo(d, "BDHORAACIDENTE")));
    ex::Texto(cat, "hrsTrabAntesAcid", HoraSST(ex::Campo(d, "BDHRSTRABANTESACID")));
    ex::Texto(cat, "tpCat", Trim(ex::Campo(d, "BDTPCAT")));
    const std::string obito = SimNao(ex::Campo(d, "BDOBITO"));
    ex::Texto(cat, "indCatObito", obito);
    if (obito == "S") ex::Texto(cat, "dtObito", ex::CampoData(d, "BDDATAOBITO"));
    ex::Texto(cat, "indComunPolicia", SimNao(ex::Campo(d, "BDCOMUNPOLIC")));
    ex::Texto(cat, "codSitGeradora", CodigoESocial(d, "BDCODSITGERESOC", "BDCODSITGER", 9));
    const std::string inic = Trim(ex::Campo(d, "BDINICIATIVA"));
    ex::Texto(cat, "iniciatCAT", inic.empty() ? "1" : IntToStr(StrToIntDef(inic, 0) + 1));
    ex::Texto(cat, "obsCAT", ex::TextoCortado(d, "BDDESCACIDENTE", 999));
    ex::Texto(cat, "ultDiaTrab", ex::CampoData(d, "BDDATAULTIMODIA"));
    ex::Texto(cat, "houveAfast", SimNao(ex::Campo(d, "BDINDAFASTAMENTO")));

    const std::string tpLocal = TpLocalDoCadastro(Trim(ex::Campo(d, "BDTPLOCALACID")));
    xmlNodePtr loc = ex::Filho(cat, "localAcidente");
    ex::Texto(loc, "tpLocal", tpLocal);
    ex::Texto(loc, "dscLocal", ex::TextoCortado(d, "BDDESCLOCALACID", 255));
    const std::string rua = Trim(ex::Campo(d, d->FindField("BDENDLOCACID") ? "BDENDLOCACID" : "BDDESCLOGRADOURO"));
    ex::Texto(loc, "dscLograd", rua.substr(0, 100));
    const int numero = StrToIntDef(Trim(ex::Campo(d, "BDNRLOGRADOURO")), 0);
    ex::Texto(loc, "nrLograd", numero > 0 ? IntToStr(numero) : "S/N");
    ex::Texto(loc, "complemento", ex::TextoCortado(d, "BDCOMPLCAT", 30));
    ex::Texto(loc, "bairro", ex::TextoCortado(d, "BDBAICAT", 90));
    const std::string cep = ex::CampoDigitos(d, "BDCEPCAT");
    if (cep.size() == 8) ex::Texto(loc, "cep", cep);
    const std::string ibge = ex::CampoDigitos(d, d->FindField("BDCODIBGE") ? "BDCODIBGE" : "BDCODMUNICIPIO");
    if (ibge.size() == 7) ex::Texto(loc, "codMunic", ibge);
    const std::string uf = Trim(ex::Campo(d, "BDUF"));
    if (uf.size() == 2) ex::Texto(loc, "uf", uf);
    if (tpLocal == "1") {
        // The employer's own establishment: its CNPJ.
        const std::string cnpj = ex::CampoDigitos(d, "BDCNPJEMP");
        if (cnpj.size() == 14) {
            xmlNodePtr ide = ex::Filho(loc, "ideLocalAcid");
            ex::Texto(ide, "tpInsc", "1");
            ex::Texto(ide, "nrInsc", cnpj);
        }
    }

    const std::string emp = ex::Campo(d, "BDCODEMP"), col = ex::Campo(d, "BDCODCOL"), dt = ex::Campo(d, "BDDTACIDENTE");
    xmlNodePtr parte = ex::Filho(cat, "parteAtingida");
    for (int linha : LinhasDetalhe(FClientCAT_PartAting, {"BDCODEMP", "BDCODCOL", "BDDTACIDENTE"}, {emp, col, dt})) {
        FClientCAT_PartAting->GotoRow(linha);
        ex::Texto(parte, "codParteAting", CodigoESocial(FClientCAT_PartAting, "BDCODPCORPOESOC", "BDCODPCORPO", 9));
        const int lat = StrToIntDef(Trim(ex::Campo(FClientCAT_PartAting, "BDLATERALIDADE")), 0);
        ex::Texto(parte, "lateralidade", IntToStr(lat >= 0 && lat <= 3 ? lat : 0));
        break;
    }
    xmlNodePtr agente = ex::Filho(cat, "agenteCausador");
    for (int linha : LinhasDetalhe(FClientCAT_AgCausador, {"BDCODEMP", "BDCODCOL", "BDDTACIDENTE"}, {emp, col, dt})) {
        FClientCAT_AgCausador->GotoRow(linha);
        ex::Texto(agente, "codAgntCausador",
                  CodigoESocial(FClientCAT_AgCausador, "BDCODAGCAUSAESOC", "BDCODAGCAUSA", 9));
        break;
    }

    xmlNodePtr ate = ex::Filho(cat, "atestado");
    ex::Texto(ate, "dtAtendimento", ex::CampoData(d, "BDDTATENDIMENTO"));
    ex::Texto(ate, "hrAtendimento", HoraSST(ex::Campo(d, "BDHORAATENDIMENTO")));
    ex::Texto(ate, "indInternacao", SimNao(ex::Campo(d, "BDINDINTERNACAO")));
    ex::Texto(ate, "durTrat", IntToStr(StrToIntDef(Trim(ex::Campo(d, "BDDURTRATAMENTO")), 0)));
    ex::Texto(ate, "indAfast",
              SimNao(ex::Campo(d, d->FindField("BDAFASTDURANTE") ? "BDAFASTDURANTE" : "BDINDAFASTAMENTO")));
    ex::Texto(ate, "dscLesao", CodigoESocial(d, "BDCODNATLESAOESOC", "BDCODNATLESAO", 9));
    ex::Texto(ate, "dscCompLesao", ex::TextoCortado(d, "BDDESCLESAO", 200));
    ex::Texto(ate, "diagProvavel", ex::TextoCortado(d, "BDDIAGPROVAVEL", 100));
    // The disease's CID in the table's form, dotted or not, in any case, written as the schema
    // takes it: three or four letters and digits in capitals (S61.0 is S610). One that does not
    // fit is left out, for the schema to refuse, rather than sent cut into another code.
    const std::string cid = CIDSemPonto(ex::Campo(d, d->FindField("BDCODTCID") ? "BDCODTCID" : "BDCODCID"));
    if (cid.size() >= 3 && cid.size() <= 4) ex::Texto(ate, "codCID", cid);
    ex::Texto(ate, "observacao", ex::TextoCortado(d, "BDOBSERVACAO", 255));
    xmlNodePtr emi = ex::Filho(ate, "emitente");
    ex::Texto(emi, "nmEmit", ex::TextoCortado(d, "BDNOMEMEDICO", 70));
    const std::string oc = ConselhoESocial(ex::Campo(d, "BDORGAOCLASSE"));
    ex::Texto(emi, "ideOC", oc == "1" || oc == "2" || oc == "3" ? oc : "1");
    ex::Texto(emi, "nrOC", ex::TextoCortado(d, "BDNRCRM", 14));
    const std::string ufoc = Trim(ex::Campo(d, "BDSIGLAUF"));
    if (ufoc.size() == 2) ex::Texto(emi, "ufOC", ufoc);

    const std::string origem = Trim(ex::Campo(d, "BDNRCATORIGEM"));
    if (!origem.empty()) ex::Texto(ex::Filho(cat, "catOrigem"), "nrRecCatOrig", origem);
}

namespace {

// The S-2210 of one report: the company's reports of the month of its emission loaded as the
// loader loads them, the one named kept, built, validated, signed and stored.
void GeraEventoCATSST(TGeradorEventoSST& g) {
    TEdit_Codigo_Search_QEV empresa;
    empresa.SetText(IntToStr(g.FCodigoEmpresa));
    TComponentesTela tela;
    tela.SetedEmpresa(&empresa);
    tela.SetData(g.FDataEvento);
    tela.SetRef(StrToIntDef(FormatDateTime("yyyymm", g.FDataEvento), 0));
    TESocialS2260_mirto ev;
    ev.FComponentTela = &tela;
    ev.FCompetencia = tela.GetRef();
    try {
        ev.CarregarDados();
    } catch (const Exception& e) {
        if (g.FInconformidade) g.FInconformidade->Add_Erro(e.Message);
        return;
    }
    TClientDataSet* d = ev.FClientCAT;
    for (d->First(); !d->Eof();) {
        if (StrToIntDef(Trim(ex::Campo(d, "BDCODCOL")), 0) == g.FCodigoColaborador &&
            StrToIntDef(Trim(ex::Campo(d, "BDCODIGO")), 0) == g.Chave())
            d->Next();
        else
            d->Delete();
    }
    if (d->IsEmpty()) {
        if (g.FInconformidade)
            g.FInconformidade->Add_Erro("CAT não encontrada no mês da emissão.",
                                        {"Empresa: " + IntToStr(g.FCodigoEmpresa),
                                         "Colaborador: " + IntToStr(g.FCodigoColaborador), "CAT: " + IntToStr(g.Chave())});
        return;
    }
    ArmazenaEventoSST(ev, g, "BDCHAVECAT");
}

const bool kGeradorCATRegistrado = [] {
    RegistraGeradorEventoSST(TEventoSST::S2210, &GeraEventoCATSST);
    return true;
}();

}  // namespace

}  // namespace ondrel
