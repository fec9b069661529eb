/*
 * Converts stored column values into the forms the health and safety layouts take and stores a
 * built event for its generator. The value conversions share no state: each works on a text or on
 * the dataset's current row and answers an empty text when nothing usable is there, except the
 * yes/no flag, which falls to "N". ArmazenaEventoSST comes last, once the generator has filled the
 * event's datasets, and passes problems and the stored key back through the generator.
 */
#include "esocial/uESocialSSTEventosComum.h"

#include <libxml/tree.h>

#include <memory>

#include "esocial/uESocialXml.h"
#include "esocial/uSpedSocial.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "safety/uGeradorEventosSST.h"

namespace ondrel::sst_xml {

namespace ex = esocial_xml;

void VinculoSST(_xmlNode* prRaiz, TClientDataSet* d, const char* prCpf, const char* prMatricula,
                const char* prCategoria) {
    xmlNodePtr ide = ex::Filho(prRaiz, "ideVinculo");
    ex::Texto(ide, "cpfTrab", ex::CampoDigitos(d, prCpf));
    const std::string mat = ex::TextoCortado(d, prMatricula, 30);
    // A registration ends the group here, so matricula and codCateg never go out together.
    if (!mat.empty()) {
        ex::Texto(ide, "matricula", mat);
        return;
    }
    const std::string cat = ex::CampoDigitos(d, prCategoria);
    if (cat.size() == 3) ex::Texto(ide, "codCateg", cat);
}

std::string HoraSST(const std::string& prTexto) {
    std::string t = Trim(prTexto);
    // Only what follows the last space is read: "05/03/2024 8:05:00" leaves "8:05:00", which gives
    // "0805". A text without a colon gives an empty result.
    if (const auto esp = t.rfind(' '); esp != std::string::npos) t = t.substr(esp + 1);
    const auto p = t.find(':');
    if (p == std::string::npos || p == 0 || p > 2 || t.size() < p + 3) return "";
    const std::string h = (p == 1 ? "0" : "") + t.substr(0, p), m = t.substr(p + 1, 2);
    for (char c : h + m)
        if (c < '0' || c > '9') return "";
    return h + m;
}

std::string SimNao(const std::string& prTexto) {
    const std::string t = UpperCase(Trim(prTexto));
    return t == "TRUE" || t == "S" ? "S" : "N";
}

std::string CodigoESocial(TClientDataSet* d, const char* prColunaESocial, const char* prColuna, int prDigitos) {
    std::string c = d->FindField(prColunaESocial) ? ex::CampoDigitos(d, prColunaESocial) : "";
    if (c.empty()) c = ex::CampoDigitos(d, prColuna);
    return c.empty() ? "" : ex::Zeros(c, prDigitos);
}

std::string ConselhoESocial(const std::string& prOrgaoClasse) {
    const std::string t = Trim(prOrgaoClasse);
    if (t.empty()) return "";
    // The default is -1 because 0 is a real council here; text that is no number must not pass as
    // "1".
    switch (StrToIntDef(t, -1)) {
        case 0: return "1";
        case 1: return "3";
        case 2: return "2";
        case 3: return "4";
        case 4: return "9";
        default: return "";
    }
}

std::string SSTMatriculaSql(const std::string& prAlias) {
    return "case when trim(coalesce(ADM.BDFICHAREGCOL, '')) <> '' then ADM.BDFICHAREGCOL else coalesce(COL.BDMATRICULA, "
           "cast(" + prAlias + ".BDCODCOL as varchar(20))) end";
}

bool ArmazenaEventoSST(TESocial& ev, TGeradorEventoSST& g, const std::string& prColunaChave) {
    ev.FCompetencia = StrToIntDef(FormatDateTime("yyyymm", g.FDataEvento), 0);
    ev.FMirto = true;
    // Starts as an error, so a call that leaves r untouched counts as a failure.
    TRetornoEnvioESocial r = reErro;
    std::string msg;
    ev.EnviaArquivo(meGuardaParaEnvioPosterior, r, msg);
    TInconsistencias_QEV* lista = g.FInconformidade;
    if (lista)
        for (const auto& i : *ev.FObjInconsistencias) lista->Add_Erro(i.Mensagem, i.Chaves);
    if (r == reErro) {
        if (lista && !msg.empty())
            lista->Add_Erro(msg, {"Empresa: " + IntToStr(g.FCodigoEmpresa), "Colaborador: " + IntToStr(g.FCodigoColaborador)});
        return false;
    }
    bool guardou = false;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    for (const auto& e : ev.GetEventos())
        if (e.Erros.empty() && e.Assinado) {
            guardou = true;
            // Only the column name is joined into the SQL; the key and the event id are bound.
            if (!prColunaChave.empty())
                q->ExecSQL("update KRH_ESOCIAL_TARQUIVO set " + prColunaChave + " = ? where BDIDEVENTO = ?",
                           {Variant(g.Chave()), Variant(e.Id)});
        }
    // Counts once per call, however many events were stored.
    if (guardou)
        if (auto* cache = g.GetDadosCache()) ++cache->EventosGerados;
    return guardou;
}

}  // namespace ondrel::sst_xml
