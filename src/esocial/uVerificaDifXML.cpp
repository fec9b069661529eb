#include "esocial/uVerificaDifXML.h"

#include <libxml/tree.h>

#include <cstring>
#include <memory>

#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/Variants.h"
#include "framework/uLeituraXML.h"
#include "framework/uObjectDAO.h"
#include "framework/uStatusProcesso.h"
#include "framework/uZipBlob.h"

namespace ondrel {

int c_VersaoAlt = 1;

namespace {

bool VerificaDifEhElemento(xmlNode* n, const char* prNome) {
    return n && n->type == XML_ELEMENT_NODE && n->name && std::strcmp(reinterpret_cast<const char*>(n->name), prNome) == 0;
}

// The first child element of that local name (whatever namespace the document declares).
xmlNode* VerificaDifFilho(xmlNode* prPai, const char* prNome) {
    if (!prPai) return nullptr;
    for (xmlNode* n = prPai->children; n; n = n->next)
        if (VerificaDifEhElemento(n, prNome)) return n;
    return nullptr;
}

std::string VerificaDifTexto(xmlNode* n) {
    if (!n) return "";
    xmlChar* c = xmlNodeGetContent(n);
    std::string s = c ? reinterpret_cast<const char*>(c) : "";
    if (c) xmlFree(c);
    return Trim(s);
}

bool VerificaDifInteiro(const std::string& s) {
    size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
    if (i >= s.size() || s.size() - i > 18) return false;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return true;
}

// A decimal written with "." (digits, at most one point between digits, an optional minus).
bool VerificaDifDecimal(const std::string& s) {
    size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
    size_t digitos = 0, ponto = std::string::npos;
    for (size_t j = i; j < s.size(); ++j) {
        if (s[j] >= '0' && s[j] <= '9') {
            ++digitos;
        } else if (s[j] == '.' && ponto == std::string::npos) {
            ponto = j;
        } else {
            return false;
        }
    }
    if (digitos == 0 || digitos > 30) return false;
    return ponto == std::string::npos || (ponto > i && ponto + 1 < s.size());
}

// A decimal text in ten-thousandths, rounded half away from zero beyond the fourth place.
int64_t VerificaDifDezMilesimos(const std::string& s) {
    const bool neg = !s.empty() && s[0] == '-';
    const std::string t = neg ? s.substr(1) : s;
    const size_t p = t.find('.');
    const std::string inteira = t.substr(0, p);
    std::string frac = p == std::string::npos ? "" : t.substr(p + 1);
    const bool sobe = frac.size() > 4 && frac[4] >= '5';
    frac = (frac + "0000").substr(0, 4);
    int64_t v = 0;
    for (char c : inteira) v = v * 10 + (c - '0');
    v = v * 10000 + std::stoll(frac) + (sobe ? 1 : 0);
    return neg ? -v : v;
}

// Shortest text with "." of a value in ten-thousandths: 1895900 -> "189.59", 10000 -> "1".
std::string VerificaDifTextoDecimal(int64_t v) {
    const bool neg = v < 0;
    const uint64_t a = neg ? uint64_t(-v) : uint64_t(v);
    std::string s = std::to_string(a / 10000);
    std::string frac = std::to_string(10000 + a % 10000).substr(1);
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    if (!frac.empty()) s += "." + frac;
    return (neg && a != 0 ? "-" : "") + s;
}

// The type an item is compared under: the monthly-pay family counts as 11, the 13th-salary
// family as 12.
std::string VerificaDifTipoComparacao(const std::string& prTipo) {
    static const char* const k11[] = {"11", "31", "41", "51", "61", "70", "9011", "9031"};
    static const char* const k12[] = {"12", "32", "42", "52", "62", "71", "9012", "9032"};
    for (const char* t : k11)
        if (prTipo == t) return "11";
    for (const char* t : k12)
        if (prTipo == t) return "12";
    return prTipo;
}

// Why a document read is not an S-5002 answer: the event it holds, or its root.
std::string VerificaDifOutroEvento(xmlNode* prRaiz) {
    if (!VerificaDifEhElemento(prRaiz, "eSocial"))
        return "o XML guardado não é do eSocial (elemento raiz " +
               std::string(prRaiz && prRaiz->name ? reinterpret_cast<const char*>(prRaiz->name) : "nenhum") +
               "); esperado um retorno do evento S-5002 (evtIrrfBenef)";
    for (xmlNode* n = prRaiz->children; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && n->name &&
            std::strcmp(reinterpret_cast<const char*>(n->name), "Signature") != 0)
            return "o XML guardado é de outro evento (" + std::string(reinterpret_cast<const char*>(n->name)) +
                   "); esperado um retorno do evento S-5002 (evtIrrfBenef)";
    return "o XML guardado não traz evento algum; esperado um retorno do evento S-5002 (evtIrrfBenef)";
}

// The digits of a CPF as any form writes it ("123.456.789-09" and "12345678909" alike).
std::string VerificaDifDigitosCPF(const std::string& prCPF) {
    std::string d;
    for (char c : prCPF)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

// A competence month yyyymm as eSocial writes a period: 202401 -> "2024-01".
std::string VerificaDifPeriodo(int prRef) {
    const std::string mes = IntToStr(prRef % 100);
    return IntToStr(prRef / 100) + "-" + (mes.size() < 2 ? "0" + mes : mes);
}

}  // namespace

TVerificaDifXMLEvento::TVerificaDifXMLEvento(TComponent* AOwner) : TComponent(AOwner), FOwner(AOwner) {}

TVerificaDifXMLEvento::~TVerificaDifXMLEvento() {
    LiberaDocumento();
    delete FSqlXML;
}

std::string TVerificaDifXMLEvento::GetTipoEvt(TTipoArquivoeSocial prTipo) {
    return prTipo == taesS5002InformacoesIRRFCol ? "S-5002" : "";
}

void TVerificaDifXMLEvento::LiberaDocumento() {
    if (FDocument) xmlFreeDoc(FDocument);
    FDocument = nullptr;
    FXMLeSocial = FXMLNode = FXMLNodeAux = FXMLNodeAux2 = FXMLNodeAux3 = nullptr;
}

void TVerificaDifXMLEvento::SelectProcesso() {
    if (!FSqlXML) FSqlXML = TSQLMGR::CreateMgr(nullptr);
    FSqlXML->CommandText("select * from SP_KRH_VALORES_TOT_IRRF(" + IntToStr(CodEmp) + "," + IntToStr(RefEvt) + "," +
                             IntToStr(static_cast<int>(taesS5002InformacoesIRRFCol)) + ", " + IntToStr(c_VersaoAlt) +
                             ")",
                         0);
}

bool TVerificaDifXMLEvento::CarregaXMLDocument(std::string& prMotivo) {
    LiberaDocumento();
    prMotivo.clear();
    TField& f = FSqlXML->FN("BDXML");
    // A row without its answer may hide a worker's tax: it is named like an answer not read.
    if (f.IsNull()) {
        prMotivo = "retorno sem XML guardado";
        return false;
    }
    std::string xml;
    try {
        xml = UnZipBlob(f.AsString());
    } catch (const Exception& e) {
        prMotivo = e.Message;
        return false;
    }
    // A document that declares a DTD stops the run (and its transaction) with the readers' message;
    // one that cannot be read is named at the end of the run.
    FDocument = LeXMLSeguro(xml, olxNenhuma, "UTF-8", &prMotivo);
    if (!FDocument && prMotivo.empty()) prMotivo = "documento vazio ou ilegível";
    return FDocument != nullptr;
}

void TVerificaDifXMLEvento::AvisaIlegiveis() {
    if (FIlegiveis.empty()) return;
    std::string linhas;
    for (TRetornoIlegivel& r : FIlegiveis) {
        TSQLMGRDoPool q;
        q->Open("select BDRECIBO from KRH_ESOCIAL_TARQUIVO where BDCODIGO = ?", {Variant(r.Codigo)});
        if (!q->IsEmpty() && !q->FN("BDRECIBO").IsNull()) r.Recibo = Trim(q->FN("BDRECIBO").AsString());
        linhas += "\r- registro " + IntToStr(r.Codigo) +
                  (r.CodTer > 0 ? " (autônomo " + IntToStr(r.CodTer) + ")" : " (colaborador " + IntToStr(r.CodCol) + ")") +
                  ", " + (r.Recibo.empty() ? std::string("sem recibo") : "recibo " + r.Recibo) + ": " + r.Motivo;
    }
    throw Exception("A leitura dos retornos do evento " + GetTipoEvt(TipoEvt) + " não foi concluída: " +
                    IntToStr(int(FIlegiveis.size())) +
                    " retorno(s) guardado(s) não puderam ser lidos e nada deles foi gravado; os demais foram "
                    "gravados." +
                    linhas);
}

void TVerificaDifXMLEvento::CarregaCPFs() {
    FCPFCol.clear();
    FCPFTer.clear();
    // Read once per run, by plain fetches: the CPF the contract's documents write, the contract's
    // own where the documents have none, and the autonomous workers' register.
    for (const char* sql : {"select BDCODCOL, BDCPFCOL from KRH_EMP_TCOLCON where BDCODEMP = ?",
                            "select BDCODCOL, BDCPFCOL from KRH_EMP_TCOLCON_DOC where BDCODEMP = ?"}) {
        TSQLMGRDoPool q;
        q->Open(sql, {Variant(CodEmp)});
        for (q->First(); !q->Eof(); q->Next())
            if (const std::string cpf = Trim(q->FN("BDCPFCOL").AsString()); !cpf.empty())
                FCPFCol[q->FN("BDCODCOL").AsInteger()] = cpf;
    }
    TSQLMGRDoPool t;
    t->Open("select BDCODTER, BDCGCTER from TTERCEIRO where BDCGCTER is not null", {});
    for (t->First(); !t->Eof(); t->Next()) FCPFTer[t->FN("BDCODTER").AsInteger()] = Trim(t->FN("BDCGCTER").AsString());
}

std::string TVerificaDifXMLEvento::MotivoOutroRetorno(int prRefArq, int prCodCol, int prCodTer) const {
    std::vector<std::string> motivos;
    // The period of the answer is the month it was stored for.
    const std::string esperado = VerificaDifPeriodo(prRefArq);
    const std::string periodo = VerificaDifTexto(VerificaDifFilho(VerificaDifFilho(FXMLeSocial, "ideEvento"), "perApur"));
    if (periodo.empty())
        motivos.push_back("o retorno não traz o período (perApur); esperado " + esperado);
    else if (periodo != esperado)
        motivos.push_back("o retorno é do período " + periodo + "; esperado " + esperado);
    // The worker of the answer is the row's: its CPF is the autonomous worker's or the employee's.
    std::vector<std::string> cpfs;
    auto cadastrado = [&cpfs](const std::map<int, std::string>& prCPFs, int prCod) {
        const auto it = prCod > 0 ? prCPFs.find(prCod) : prCPFs.end();
        if (it != prCPFs.end() && !VerificaDifDigitosCPF(it->second).empty()) cpfs.push_back(it->second);
    };
    cadastrado(FCPFTer, prCodTer);
    cadastrado(FCPFCol, prCodCol);
    std::string textoCadastrado;
    for (const std::string& c : cpfs) textoCadastrado += (textoCadastrado.empty() ? "" : " ou ") + c;
    for (xmlNode* n = FXMLeSocial->children; n; n = n->next) {
        if (!VerificaDifEhElemento(n, "ideTrabalhador")) continue;
        const std::string cpf = VerificaDifTexto(VerificaDifFilho(n, "cpfBenef"));
        bool confere = false;
        for (const std::string& c : cpfs) confere = confere || VerificaDifDigitosCPF(c) == VerificaDifDigitosCPF(cpf);
        if (confere && !VerificaDifDigitosCPF(cpf).empty()) continue;
        if (cpf.empty())
            motivos.push_back("o retorno não traz o CPF do trabalhador (cpfBenef)" +
                              (cpfs.empty() ? std::string() : "; esperado " + textoCadastrado));
        else if (cpfs.empty())
            motivos.push_back("o retorno é do CPF " + cpf + "; o trabalhador não tem CPF cadastrado");
        else
            motivos.push_back("o retorno é do CPF " + cpf + "; esperado " + textoCadastrado);
    }
    std::string r;
    for (const std::string& m : motivos) r += (r.empty() ? "" : "; ") + m;
    return r;
}

void TVerificaDifXMLEvento::ColetaDeducoes() {
    FDeducoes.clear();
    for (FXMLNode = FXMLeSocial ? FXMLeSocial->children : nullptr; FXMLNode; FXMLNode = FXMLNode->next) {
        if (!VerificaDifEhElemento(FXMLNode, "ideTrabalhador")) continue;
        for (FXMLNodeAux = FXMLNode->children; FXMLNodeAux; FXMLNodeAux = FXMLNodeAux->next) {
            if (!VerificaDifEhElemento(FXMLNodeAux, "infoIRComplem")) continue;
            for (FXMLNodeAux2 = FXMLNodeAux->children; FXMLNodeAux2; FXMLNodeAux2 = FXMLNodeAux2->next) {
                if (!VerificaDifEhElemento(FXMLNodeAux2, "infoIRCR")) continue;
                const int receita = StrToIntDef(VerificaDifTexto(VerificaDifFilho(FXMLNodeAux2, "tpCR")), 0);
                for (FXMLNodeAux3 = FXMLNodeAux2->children; FXMLNodeAux3; FXMLNodeAux3 = FXMLNodeAux3->next) {
                    if (!VerificaDifEhElemento(FXMLNodeAux3, "dedDepen")) continue;
                    const std::string tipo =
                        receita == 356201 ? "14" : VerificaDifTexto(VerificaDifFilho(FXMLNodeAux3, "tpRend"));
                    FDeducoes.emplace_back(tipo, VerificaDifTexto(VerificaDifFilho(FXMLNodeAux3, "vlrDedDep")));
                }
            }
        }
    }
}

void TVerificaDifXMLEvento::LeItens(int prCodEmp, int prCodCol, int prCodTer, const std::string& prCodEvt,
                                    int prVersao) {
    const std::string versao = IntToStr(prVersao);
    for (FXMLNode = FXMLeSocial ? FXMLeSocial->children : nullptr; FXMLNode; FXMLNode = FXMLNode->next) {
        if (!VerificaDifEhElemento(FXMLNode, "ideTrabalhador")) continue;
        for (FXMLNodeAux = FXMLNode->children; FXMLNodeAux; FXMLNodeAux = FXMLNodeAux->next) {
            if (!VerificaDifEhElemento(FXMLNodeAux, "dmDev")) continue;
            const bool rra = VerificaDifFilho(FXMLNodeAux, "infoRRA") != nullptr;
            for (FXMLNodeAux2 = FXMLNodeAux->children; FXMLNodeAux2; FXMLNodeAux2 = FXMLNodeAux2->next) {
                if (VerificaDifEhElemento(FXMLNodeAux2, "ideDmDev")) {
                    // A demonstrative not marked as an autonomous worker's makes the rest of the
                    // row the employee's.
                    if (prCodTer > 0 && VerificaDifTexto(FXMLNodeAux2).find("TER") == std::string::npos) prCodTer = 0;
                    continue;
                }
                if (!VerificaDifEhElemento(FXMLNodeAux2, "infoIR")) continue;
                // Only a whole number and decimals with "." reach the statement; anything else is
                // written as null, like a missing element.
                std::string tipo = VerificaDifTexto(VerificaDifFilho(FXMLNodeAux2, "tpInfoIR"));
                if (!VerificaDifInteiro(tipo)) tipo = "null";
                std::string valor = VerificaDifTexto(VerificaDifFilho(FXMLNodeAux2, "valor"));
                if (!VerificaDifDecimal(valor)) valor = "null";
                int64_t deducao = 0;
                std::string textoDeducao = "0";
                const std::string comparacao = VerificaDifTipoComparacao(tipo);
                for (auto& par : FDeducoes) {
                    if (par.first == "13") par.first = "11";
                    if (comparacao != par.first) continue;
                    if (VerificaDifDecimal(par.second) && textoDeducao != "null") {
                        deducao += VerificaDifDezMilesimos(par.second);
                        textoDeducao = VerificaDifTextoDecimal(deducao);
                    } else {
                        textoDeducao = "null";
                    }
                    par.first = "0";
                }
                std::string sql = prCodTer > 0
                                      ? "insert into KRH_ESOCIAL_INFOIRRF_TER (BDCODEMP, BDCODTER, BDCODEVT, BDCODINFO, "
                                        "BDTPVALOR, BDVALOR, BDVRDEDDEP, BDRRA, BDVERSAO) values (" +
                                            IntToStr(prCodEmp) + ", " + IntToStr(prCodTer)
                                      : "insert into KRH_ESOCIAL_INFOIRRF_C (BDCODEMP, BDCODCOL, BDCODEVT, BDCODINFO, "
                                        "BDTPVALOR, BDVALOR, BDVRDEDDEP, BDRRA, BDVERSAO) values (" +
                                            IntToStr(prCodEmp) + ", " + IntToStr(prCodCol);
                sql += ", " + prCodEvt + ", " + "null, " + tipo + ", " + valor + ", " + textoDeducao + ", " +
                       (rra ? "TRUE" : "FALSE") + ", " + versao + ");";
                FPendentes.push_back(std::move(sql));
            }
        }
    }
}

namespace {
// Undoes the connection's work after a failure; an undoing that fails too (the connection lost) does
// not take the place of the failure being reported.
void VerificaDifDesfaz(TFBConnection& prConexao) {
    try {
        prConexao.Rollback();
    } catch (...) {
    }
}
}  // namespace

void TVerificaDifXMLEvento::ExecutaLote(const std::vector<std::string>& prLote) {
    TFBConnection& c = FSqlXML->Connection();
    for (const std::string& s : prLote) {
        std::string sql = s;
        while (!sql.empty() && (sql.back() == ';' || sql.back() == ' ')) sql.pop_back();
        c.Execute(sql);
    }
}

void TVerificaDifXMLEvento::EnviaPendentes() {
    if (FPendentes.empty()) return;
    ExecutaLote(FPendentes);
    FPendentes.clear();
}

void TVerificaDifXMLEvento::ExecutaProcesso() {
    SelectProcesso();
    CarregaCPFs();
    TfrStatusProcesso* status = FStatus;
    if (status) status->SetMaxPrimario(FSqlXML->RecordCount());
    TFBConnection& c = FSqlXML->Connection();
    int linha = 0;
    try {
        for (FSqlXML->First(); !FSqlXML->Eof(); FSqlXML->Next()) {
            const int codCol = FSqlXML->FN("BDCODCOL").AsInteger();
            const int codTer = FSqlXML->FN("BDCODTER").AsInteger();
            // The procedure gives each worker's newest version first: only that one is read.
            // An answer that cannot be read is named at the end; an older version is not read in
            // its place.
            const bool novo = FLidos.insert(IntToStr(codCol) + "." + IntToStr(codTer)).second;
            std::string motivo;
            if (novo && !CarregaXMLDocument(motivo)) {
                FIlegiveis.push_back({FSqlXML->FN("BDCODIGO").AsInteger(), codCol, codTer, "", motivo});
            } else if (novo) {
                xmlNode* raiz = xmlDocGetRootElement(FDocument);
                FXMLeSocial = VerificaDifEhElemento(raiz, "eSocial") ? VerificaDifFilho(raiz, "evtIrrfBenef") : nullptr;
                // An answer of another month or another worker, stored under this row, would write
                // its figures as this worker's of this month: it is named instead.
                const std::string outro =
                    FXMLeSocial ? MotivoOutroRetorno(FSqlXML->FN("BDREFARQ").AsInteger(), codCol, codTer) : "";
                if (!outro.empty()) {
                    FIlegiveis.push_back({FSqlXML->FN("BDCODIGO").AsInteger(), codCol, codTer, "", outro});
                } else if (FXMLeSocial) {
                    ColetaDeducoes();
                    LeItens(FSqlXML->FN("BDCODEMP").AsInteger(), codCol, codTer,
                            IntToStr(FSqlXML->FN("BDCODIGO").AsInteger()), FSqlXML->FN("BDVERSAO").AsInteger());
                } else {
                    // Another event's answer stored among the S-5002 ones hides that worker's tax
                    // as much as an unreadable one: it is named the same way.
                    FIlegiveis.push_back(
                        {FSqlXML->FN("BDCODIGO").AsInteger(), codCol, codTer, "", VerificaDifOutroEvento(raiz)});
                }
            }
            if (static_cast<int>(FPendentes.size()) > kLimiteLote) EnviaPendentes();
            if (status) status->SetPosPrimario(++linha);
        }
        EnviaPendentes();
        c.Commit();
    } catch (const Exception& e) {
        FPendentes.clear();
        VerificaDifDesfaz(c);
        throw Exception(e.Message);
    } catch (const std::exception& e) {
        FPendentes.clear();
        VerificaDifDesfaz(c);
        throw Exception(e.what());
    }
    AvisaIlegiveis();
}

void TVerificaDifXMLEvento::Execute() {
    FIlegiveis.clear();
    FPendentes.clear();
    FLidos.clear();
    FDeducoes.clear();
    std::unique_ptr<TfrStatusProcesso> status(new TfrStatusProcesso(FOwner));
    status->SetTipoProcesso(2);
    status->SetLabel1("Analisando dados do evento " + GetTipoEvt(TipoEvt) + "...");
    status->Mostra();
    FStatus = status.get();
    try {
        if (TipoEvt == taesS5002InformacoesIRRFCol) ExecutaProcesso();
    } catch (...) {
        TerminaExecucao();
        throw;
    }
    TerminaExecucao();
}

// The window closes and the working state goes, whichever way the run ended.
void TVerificaDifXMLEvento::TerminaExecucao() {
    if (FStatus) FStatus->Fecha();
    FStatus = nullptr;
    FPendentes.clear();
    FLidos.clear();
    FDeducoes.clear();
    FCPFCol.clear();
    FCPFTer.clear();
    LiberaDocumento();
}

}  // namespace ondrel
