/*
 * Builds the termination document as a tree of elements in memory and writes it out as ISO-8859-1
 * XML. NovoArquivo starts the tree, and the Add methods hang groups and leaves on it, looking up
 * their parent through the group getters. Parents must therefore exist first: employee before
 * contract, contract before vacations, discounts and financial data, salary before its rubrics.
 * Details of a repeated group go to the entry added last. TListaAuxiliarHN stands apart from the
 * tree and gathers amounts by code.
 */
#include "govreports/dezivovizi/uUtilDezivovIzi.h"

#include <cctype>
#include <cstdlib>

#include "framework/SysUtils.h"
#include "framework/uGravacaoArquivo.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// Used when the environment variable read by GetNamespace is unset or blank.
const char* const kDezivovIziHostPadrao = "http://www.mte.gov.br";

// Presence rule: neither empty nor exactly "0".
bool DezPresente(const std::string& prTexto) { return !prTexto.empty() && prTexto != "0"; }
// A text above zero sorts after "0" character by character.
bool DezAcimaDeZero(const std::string& prTexto) { return prTexto > std::string("0"); }
// Trimmed and zero-filled on the left up to prTamanho (a longer text stays whole).
std::string DezPreenche(const std::string& prTexto, size_t prTamanho) {
    // A text of 123 with size 5 becomes 00123. A blank text becomes all zeros, which DezPresente
    // counts as present, so callers that want a blank field left out must test it before filling.
    std::string t = Trim(prTexto);
    if (t.size() < prTamanho) t.insert(0, prTamanho - t.size(), '0');
    return t;
}
// Leaves out the whole element for an empty text or a single 0. Fields that must appear even with
// those values are written with AddLeaf directly.
void DezFolhaP(IXMLPONTO prPai, const char* prNome, const std::string& prTexto) {
    if (DezPresente(prTexto)) prPai->AddLeaf(prNome, prTexto);
}

// The text in ISO-8859-1 with the XML escapes: characters beyond it become character references;
// the control characters XML does not allow are left out.
void DezEscreveTexto(std::string& prSaida, const std::string& prTexto) {
    // Read as unsigned, because bytes from 0x80 up could be negative as plain char and break the
    // comparisons and shifts below.
    const auto* s = reinterpret_cast<const unsigned char*>(prTexto.data());
    const size_t n = prTexto.size();
    for (size_t i = 0; i < n;) {
        unsigned cp = s[i];
        size_t len = 1;
        if (cp >= 0x80) {
            // The lead byte tells how many bytes follow: 0xC3 announces one, 0xE2 two, 0xF0 three.
            // Anything else, such as a stray continuation byte, gives 0 and falls back to the
            // single-byte reading.
            size_t extra = (cp & 0xE0) == 0xC0 ? 1 : (cp & 0xF0) == 0xE0 ? 2 : (cp & 0xF8) == 0xF0 ? 3 : 0;
            bool valido = extra > 0 && i + extra < n;
            // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
            // three following bytes. For C3 A7 the start value is 3, and the loop makes it 3 * 64
            // + 39 = 231, the ISO-8859-1 code of ç.
            unsigned v = cp & (0x3F >> extra);
            for (size_t k = 1; valido && k <= extra; ++k) {
                if (i + k >= n || (s[i + k] & 0xC0) != 0x80) valido = false;
                else v = (v << 6) | (s[i + k] & 0x3F);
            }
            // A byte that starts no valid sequence is read as the ISO-8859-1 character it is.
            if (valido) {
                cp = v;
                len = extra + 1;
            }
        }
        // The for statement has no step of its own, so the position must move before any continue
        // below; otherwise the loop would stay on the same character.
        i += len;
        switch (cp) {
            case '&': prSaida += "&amp;"; continue;
            case '<': prSaida += "&lt;"; continue;
            case '>': prSaida += "&gt;"; continue;
            default: break;
        }
        if (cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\r') continue;
        // Tabs and line ends go out as references because an XML reader normalises the raw
        // characters, turning CR LF into LF, or into spaces inside an attribute. Characters above
        // 0xFF have no byte in the declared encoding: the euro sign is written as &#8364;.
        if (cp == '\r' || cp == '\n' || cp == '\t' || cp > 0xFF) {
            prSaida += "&#" + std::to_string(cp) + ";";
            continue;
        }
        // At most 0xFF at this point, so the character fits in one output byte.
        prSaida += char(cp);
    }
}

// Writes the element and, by recursion, everything below it, indented two spaces per level.
// Attributes reach only the element of the first call, since children are given an empty string.
// An element with children writes them and not its own text, so text belongs on leaves.
void DezEscreveNo(std::string& prSaida, const TXMLPonto& prNo, int prNivel, const std::string& prAtributos) {
    prSaida.append(size_t(prNivel) * 2, ' ');
    prSaida += "<" + prNo.NodeName() + prAtributos;
    if (prNo.ChildCount() == 0) {
        // A leaf added with empty text still appears, as a self-closed tag.
        if (prNo.Text().empty()) {
            prSaida += "/>\r\n";
        } else {
            prSaida += ">";
            DezEscreveTexto(prSaida, prNo.Text());
            prSaida += "</" + prNo.NodeName() + ">\r\n";
        }
        return;
    }
    prSaida += ">\r\n";
    for (int i = 0; i < prNo.ChildCount(); ++i) DezEscreveNo(prSaida, *prNo.Child(i), prNivel + 1, "");
    prSaida.append(size_t(prNivel) * 2, ' ');
    prSaida += "</" + prNo.NodeName() + ">\r\n";
}

}  // namespace

// ---- element

TXMLPonto* TXMLPonto::FindChild(const std::string& prNome) const {
    // Looks at direct children only and returns the first match, so equal names at different
    // levels do not mix. The result is null when there is none.
    for (const auto& f : FFilhos)
        if (f->FNome == prNome) return f.get();
    return nullptr;
}

TXMLPonto* TXMLPonto::AddChild(const std::string& prNome) {
    // Appends without looking for an existing child of that name; Garante is the variant that
    // reuses one. The element stays owned by this list, and its address survives later growth
    // because the list stores pointers, so a returned pointer can be kept while the tree lives.
    FFilhos.push_back(std::make_unique<TXMLPonto>(prNome, this));
    return FFilhos.back().get();
}

// Keeps the text as given, including empty and 0.
TXMLPonto* TXMLPonto::AddLeaf(const std::string& prNome, const std::string& prTexto) {
    TXMLPonto* f = AddChild(prNome);
    f->FTexto = prTexto;
    return f;
}

// ---- document

IXMLPONTO TTRCT::NovoArquivo(const std::string& prArquivo) {
    // A tag name XML accepts: a letter or "_" first, then letters, digits, "-", "_" and ".".
    bool valido = !prArquivo.empty() && (std::isalpha(static_cast<unsigned char>(prArquivo[0])) || prArquivo[0] == '_');
    // The cast is needed because isalnum is undefined for negative char values.
    for (char c : prArquivo)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.') valido = false;
    if (!valido) throw Exception("Nome de elemento inválido: '" + prArquivo + "'");
    // Reached only with a valid name, so a refused one leaves the previous document in place.
    // Replacing the root frees the old tree and invalidates element pointers taken from it.
    FXMLPonto = std::make_unique<TXMLPonto>(prArquivo);
    // The cached group pointed into the old tree and must be dropped along with it. Clearing
    // FFeitas lets the once-only operations run again for the new document.
    FFinanceiro = nullptr;
    FFeitas.clear();
    return FXMLPonto.get();
}

std::string TTRCT::GetNamespace() const {
    std::string host = kDezivovIziHostPadrao;
    // A non-blank environment value wins over the default. Slashes at its end are removed below,
    // so that exactly one stands before the path and the version that closes it.
    if (const char* e = std::getenv("ONDREL_DEZIVOVIZI_HOST"); e && !Trim(e).empty()) host = Trim(e);
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + "/homolog-net_" + wVersao;
}

std::string TTRCT::GetXML() const {
    std::string s = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";
    std::string ns;
    // The text escape covers &, < and > but leaves double quotes alone; the loop below turns those
    // into &quot; because the value stands between double quotes.
    DezEscreveTexto(ns, GetNamespace());
    std::string atributos = " xmlns=\"";
    for (char c : ns) atributos += c == '"' ? std::string("&quot;") : std::string(1, c);
    atributos += "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
    // The namespaces are handed over as ready-made attribute text, which DezEscreveNo copies
    // unescaped.
    DezEscreveNo(s, *Raiz(), 0, atributos);
    return s;
}

void TTRCT::SalvarArquivo(const std::string& prArquivo) {
    // The whole text is built before the write call starts, so an exception while generating it
    // happens before that call.
    GravaArquivoInteiro(prArquivo, GetXML());
}

IXMLPONTO TTRCT::Exige(IXMLPONTO prGrupo, const std::string& prNome) {
    // Turns a null group into an exception that names the missing parent. The once-only operations
    // that need a parent call this before UmaVez, so a call made too early is not recorded and can
    // be repeated after the parent has been added.
    if (!prGrupo) throw Exception("O grupo " + prNome + " não existe no documento.");
    return prGrupo;
}

void TTRCT::UmaVez(const std::string& prOperacao) {
    // The insert both tests and records: second is false when the name was already in the set. The
    // set lasts until NovoArquivo, so the limit is one call per document.
    if (!FFeitas.insert(prOperacao).second)
        throw Exception("A operação " + prOperacao + " já foi feita neste documento.");
}

IXMLPONTO TTRCT::Garante(IXMLPONTO prPai, const std::string& prNome) {
    // Reuses the first child of that name or creates it, which makes repeated calls harmless for
    // container groups.
    IXMLPONTO g = prPai->FindChild(prNome);
    return g ? g : prPai->AddChild(prNome);
}

// ---- formats

std::string TTRCT::fIntToStrDefalt(int prInt) {
    std::string s = IntToStr(prInt);
    return s.empty() ? "0" : s;
}

std::string TTRCT::fFormatFloat2(Currency prValor) {
    std::string s = Trim(TString_QEV::GetMascara(prValor, 18, 2));
    // Dots are removed as thousands separators before the comma becomes the decimal point. A mask
    // result of 1.234,50 turns into 1234,50 and then 1234.50; in the opposite order two dots would
    // remain. An empty mask result ends as 0.00.
    s = TString_QEV::GetStrTran(s, ".", "");
    if (s.empty()) s = "0";
    if (s.find(',') == std::string::npos) s += ",00";
    return TString_QEV::GetStrTran(s, ",", ".");
}

// ---- groups

IXMLPONTO TTRCT::DadosIniciais() const { return FXMLPonto ? FXMLPonto->FindChild("DadosIniciais") : nullptr; }
// Like the other nested getters, it asks for its parent first and passes a null on, so a missing
// level anywhere above gives null instead of a crash.
IXMLPONTO TTRCT::FormaCalculo() const {
    IXMLPONTO p = DadosIniciais();
    return p ? p->FindChild("FormaCalculo") : nullptr;
}
// Both addresses use the tag Endereco. This one hangs directly on the root and the employee's
// under Empregado, so the parent is what tells them apart.
IXMLPONTO TTRCT::EnderecoEmpregador() const { return FXMLPonto ? FXMLPonto->FindChild("Endereco") : nullptr; }
IXMLPONTO TTRCT::Empregado() const { return FXMLPonto ? FXMLPonto->FindChild("Empregado") : nullptr; }
IXMLPONTO TTRCT::EnderecoEmpregado() const {
    IXMLPONTO p = Empregado();
    return p ? p->FindChild("Endereco") : nullptr;
}
IXMLPONTO TTRCT::Contratos() const {
    IXMLPONTO p = Empregado();
    return p ? p->FindChild("Contratos") : nullptr;
}
// The first Contrato is the one used throughout; AddContrato runs once per document, so there is
// one to find.
IXMLPONTO TTRCT::Contrato() const {
    IXMLPONTO p = Contratos();
    return p ? p->FindChild("Contrato") : nullptr;
}
IXMLPONTO TTRCT::Ferias() const {
    IXMLPONTO p = Contrato();
    return p ? p->FindChild("Ferias") : nullptr;
}
// The last child is the period added most recently. Getters of repeated entries work this way, so
// details always follow the newest entry.
IXMLPONTO TTRCT::PeriodoAquisitivo() const {
    IXMLPONTO p = Ferias();
    return p ? p->LastChild() : nullptr;
}
IXMLPONTO TTRCT::DecimosTerceiros() const {
    IXMLPONTO p = Contrato();
    return p ? p->FindChild("DecimosTerceiros") : nullptr;
}
IXMLPONTO TTRCT::DecimoTerceiro() const {
    IXMLPONTO p = DecimosTerceiros();
    return p ? p->LastChild() : nullptr;
}
// Absences belong to the newest DecimoTerceiro and not to the contract, so adding another year
// moves this getter to that year's group.
IXMLPONTO TTRCT::FaltasInjustificadas() const {
    IXMLPONTO p = DecimoTerceiro();
    return p ? p->FindChild("FaltasInjustificadas") : nullptr;
}
IXMLPONTO TTRCT::FaltaInjustificada() const {
    IXMLPONTO p = FaltasInjustificadas();
    return p ? p->LastChild() : nullptr;
}
IXMLPONTO TTRCT::Movimentacoes() const {
    IXMLPONTO p = Contrato();
    return p ? p->FindChild("Movimentacoes") : nullptr;
}
IXMLPONTO TTRCT::Movimentacao() const {
    IXMLPONTO p = Movimentacoes();
    return p ? p->LastChild() : nullptr;
}
IXMLPONTO TTRCT::Desconto() const {
    IXMLPONTO p = Contrato();
    return p ? p->FindChild("Desconto") : nullptr;
}
IXMLPONTO TTRCT::Outros() const {
    IXMLPONTO p = Desconto();
    return p ? p->FindChild("Outros") : nullptr;
}
IXMLPONTO TTRCT::Outro() const {
    IXMLPONTO p = Outros();
    return p ? p->LastChild() : nullptr;
}
IXMLPONTO TTRCT::Financeiro() {
    // The group is searched once and then kept, which is why this getter and those that depend on
    // it are not const. A failed search stores null and is repeated on the next call, so asking
    // before the group exists does no harm.
    if (FFinanceiro) return FFinanceiro;
    IXMLPONTO p = Contrato();
    FFinanceiro = p ? p->FindChild("Financeiro") : nullptr;
    return FFinanceiro;
}
IXMLPONTO TTRCT::Salarios() {
    IXMLPONTO p = Financeiro();
    return p ? p->FindChild("Salarios") : nullptr;
}
IXMLPONTO TTRCT::Salario() {
    IXMLPONTO p = Salarios();
    return p ? p->LastChild() : nullptr;
}
// Hangs under the newest Salario. After NewSalario this is null until the first rubric of that
// salary is added.
IXMLPONTO TTRCT::Rubricas() {
    IXMLPONTO p = Salario();
    return p ? p->FindChild("Rubricas") : nullptr;
}
IXMLPONTO TTRCT::Rubrica() {
    IXMLPONTO p = Rubricas();
    return p ? p->LastChild() : nullptr;
}
IXMLPONTO TTRCT::RubricasExternas() {
    IXMLPONTO p = Salario();
    return p ? p->FindChild("RubricasExternas") : nullptr;
}
IXMLPONTO TTRCT::RubricaExterna() {
    IXMLPONTO p = RubricasExternas();
    return p ? p->LastChild() : nullptr;
}
IXMLPONTO TTRCT::Codigos() const { return FXMLPonto ? FXMLPonto->FindChild("Codigos") : nullptr; }
IXMLPONTO TTRCT::Codigo() const {
    IXMLPONTO p = Codigos();
    return p ? p->LastChild() : nullptr;
}

// ---- operations

void TTRCT::AddEmpregador(const std::string& prTPInscricao, const std::string& prTPInscricaoTomadorObra,
                          const std::string& prNORazaoSocial, const std::string& prNRCnpjCei,
                          const std::string& prNRCnpjEspCees, const std::string& prNRCodigoSindicalEspCees,
                          const std::string& prNRCnpjCeiTomadorObra, const std::string& prCnae) {
    IXMLPONTO raiz = Raiz();
    UmaVez("AddEmpregador");
    // Filled without a test, so a blank registration still comes out, as fourteen zeros. The
    // union's registration on the next line is filled only when above zero; otherwise it stays
    // empty or 0 and DezFolhaP leaves it out.
    const std::string cnpjCei = DezPreenche(prNRCnpjCei, 14);
    const std::string cnpjEsp = DezAcimaDeZero(prNRCnpjEspCees) ? DezPreenche(prNRCnpjEspCees, 14) : prNRCnpjEspCees;
    std::string sindical = prNRCodigoSindicalEspCees;
    if (DezAcimaDeZero(sindical)) {
        const std::string semSinais =
            Trim(TString_QEV::GetStrTran(TString_QEV::GetStrTran(sindical, ".", ""), "-", ""));
        // With the signs removed, 123.456-7 becomes 1234567 and is filled to 000000001234567. A
        // code that already has 15 or more characters without signs keeps its original text.
        if (semSinais.size() < 15) sindical = DezPreenche(semSinais, 15);
    }
    const std::string cnae = DezAcimaDeZero(prCnae) ? DezPreenche(prCnae, 7) : prCnae;
    DezFolhaP(raiz, "TPInscricao", prTPInscricao);
    DezFolhaP(raiz, "NRCnpjCei", cnpjCei);
    DezFolhaP(raiz, "TPInscricaoTomadorObra", prTPInscricaoTomadorObra);
    DezFolhaP(raiz, "NORazaoSocial", prNORazaoSocial);
    DezFolhaP(raiz, "NRCnpjEspCees", cnpjEsp);
    DezFolhaP(raiz, "NRCodigoSindicalEspCees", sindical);
    DezFolhaP(raiz, "NRCnpjCeiTomadorObra", prNRCnpjCeiTomadorObra);
    DezFolhaP(raiz, "Cnae", cnae);
}

void TTRCT::AddDadosIniciais(int prTPJornadaCumpridaIntegralmente, int prTPJornadaSemana) {
    IXMLPONTO raiz = Raiz();
    UmaVez("AddDadosIniciais");
    IXMLPONTO g = Garante(raiz, "DadosIniciais");
    // Written through AddLeaf so that a zero appears as 0 instead of being left out.
    g->AddLeaf("TPJornadaCumpridaIntegralmente", fIntToStrDefalt(prTPJornadaCumpridaIntegralmente));
    g->AddLeaf("TPJornadaSemana", fIntToStrDefalt(prTPJornadaSemana));
}

void TTRCT::AddFormaCalculo(int prNRDuracaoAvisoPrevio, int prTPCalculoMediasVariaveisDecimoTerceiro,
                            int prTPDecimoTerceiro, int prNRDecimoTerceiroUltimosMesesQuantidade,
                            int prNRDecimoTerceiroUltimosMesesMaiores, int prTPCalculoMediasVariaveisFerias,
                            int prTPFerias, int prNRFeriasUltimosMesesQuantidade, int prNRFeriasUltimosMesesMaiores,
                            int prTPCalculoMediasVariaveisAvisoPrevio, int prNRAvisoPrevioUltimosMesesQuantidade,
                            int prNRAvisoPrevioUltimosMesesMaiores) {
    // AddDadosIniciais has to run first, because this group is nested in the one it creates.
    IXMLPONTO pai = Exige(DadosIniciais(), "DadosIniciais");
    UmaVez("AddFormaCalculo");
    IXMLPONTO g = pai->AddChild("FormaCalculo");
    auto f = [&](const char* n, int v) { g->AddLeaf(n, fIntToStrDefalt(v)); };
    f("NRDuracaoAvisoPrevio", prNRDuracaoAvisoPrevio);
    f("TPCalculoMediasVariaveisDecimoTerceiro", prTPCalculoMediasVariaveisDecimoTerceiro);
    // The kind goes out only for calculation types above 1. With type 2 and kind 1 the kind and
    // both month counts are written; with type 2 and kind 3 the kind stands alone. Vacations
    // follow the same pattern below.
    if (prTPCalculoMediasVariaveisDecimoTerceiro > 1) f("TPDecimoTerceiro", prTPDecimoTerceiro);
    if (prTPDecimoTerceiro == 1) {
        f("NRDecimoTerceiroUltimosMesesQuantidade", prNRDecimoTerceiroUltimosMesesQuantidade);
        f("NRDecimoTerceiroUltimosMesesMaiores", prNRDecimoTerceiroUltimosMesesMaiores);
    }
    f("TPCalculoMediasVariaveisFerias", prTPCalculoMediasVariaveisFerias);
    if (prTPCalculoMediasVariaveisFerias > 1) f("TPFerias", prTPFerias);
    if (prTPFerias == 1) {
        f("NRFeriasUltimosMesesQuantidade", prNRFeriasUltimosMesesQuantidade);
        f("NRFeriasUltimosMesesMaiores", prNRFeriasUltimosMesesMaiores);
    }
    f("TPCalculoMediasVariaveisAvisoPrevio", prTPCalculoMediasVariaveisAvisoPrevio);
    if (prNRAvisoPrevioUltimosMesesQuantidade == 2) {
        f("NRAvisoPrevioUltimosMesesQuantidade", prNRAvisoPrevioUltimosMesesQuantidade);
        f("NRAvisoPrevioUltimosMesesMaiores", prNRAvisoPrevioUltimosMesesMaiores);
    }
}

void TTRCT::AddEndereco(IXMLPONTO prPai, std::string prNRCep, bool prEmpregado, const std::string& prEDLogradouro,
                        const std::string& prNREndereco, const std::string& prDSComplemento,
                        const std::string& prNOBairro, const std::string& prNOMunicipio, const std::string& prSGUF) {
    prNRCep = TString_QEV::GetTiraTodosSinais(prNRCep);
    // The employee's postal code is filled in any case, so a blank one is written as 00000000. The
    // employer's is filled only when above zero and is otherwise left out. A value of 1234567
    // becomes 01234567 for both.
    if (prEmpregado || DezAcimaDeZero(prNRCep)) prNRCep = DezPreenche(prNRCep, 8);
    IXMLPONTO g = prPai->AddChild("Endereco");
    DezFolhaP(g, "NRCep", prNRCep);
    DezFolhaP(g, "EDLogradouro", prEDLogradouro);
    DezFolhaP(g, "NREndereco", prNREndereco);
    // Tested for empty only, so a complement of 0 is kept, unlike the neighbouring fields.
    if (!prDSComplemento.empty()) g->AddLeaf("DSComplemento", prDSComplemento);
    DezFolhaP(g, "NOBairro", prNOBairro);
    DezFolhaP(g, "NOMunicipio", prNOMunicipio);
    DezFolhaP(g, "SGUF", prSGUF);
}

void TTRCT::AddEnderecoEmpregador(const std::string& prNRCep, const std::string& prEDLogradouro,
                                  const std::string& prNREndereco, const std::string& prDSComplemento,
                                  const std::string& prNOBairro, const std::string& prNOMunicipio,
                                  const std::string& prSGUF) {
    IXMLPONTO raiz = Raiz();
    UmaVez("AddEnderecoEmpregador");
    // The false selects the employer's rule for the postal code. The repeat guard sits in the two
    // public methods because AddEndereco serves both addresses.
    AddEndereco(raiz, prNRCep, false, prEDLogradouro, prNREndereco, prDSComplemento, prNOBairro, prNOMunicipio,
                prSGUF);
}

void TTRCT::AddEmpregado(const std::string& prNRPisPasep, const std::string& prNRCpf,
                         const std::string& prNOEmpregado, const std::string& prDTNascimento,
                         const std::string& prNOMae) {
    IXMLPONTO raiz = Raiz();
    UmaVez("AddEmpregado");
    // The five leaves are written even when their texts are empty, so the tags are present for
    // every employee. Document, address and contract all hang on this group, so it has to come
    // before them.
    IXMLPONTO g = raiz->AddChild("Empregado");
    g->AddLeaf("NRPisPasep", prNRPisPasep);
    g->AddLeaf("NRCpf", prNRCpf);
    g->AddLeaf("NOEmpregado", prNOEmpregado);
    g->AddLeaf("DTNascimento", prDTNascimento);
    g->AddLeaf("NOMae", prNOMae);
}

void TTRCT::AddEmpregadoCTPS(const std::string& prNRCtps, const std::string& prNRSerieCTPS,
                             const std::string& prSGUfCtps) {
    IXMLPONTO g = Exige(Empregado(), "Empregado");
    UmaVez("AddEmpregadoCTPS");
    // Reduced to digits and brought to seven places with leading zeros: 12345 becomes 0012345. The
    // series is written as received.
    g->AddLeaf("NRCtps", TString_QEV::GetPreencheEsquerdaCortando(TString_QEV::GetRetornaSoNumeros(prNRCtps), 7, '0'));
    g->AddLeaf("NRSerieCTPS", prNRSerieCTPS);
    g->AddLeaf("SGUfCtps", prSGUfCtps);
}

void TTRCT::AddEnderecoEmpregado(const std::string& prNRCep, const std::string& prEDLogradouro,
                                 const std::string& prNREndereco, const std::string& prDSComplemento,
                                 const std::string& prNOBairro, const std::string& prNOMunicipio,
                                 const std::string& prSGUF) {
    IXMLPONTO g = Exige(Empregado(), "Empregado");
    UmaVez("AddEnderecoEmpregado");
    AddEndereco(g, prNRCep, true, prEDLogradouro, prNREndereco, prDSComplemento, prNOBairro, prNOMunicipio, prSGUF);
}

void TTRCT::AddContrato(const std::string& prNRCbo, const std::string& prNRCnpjEslCees,
                        const std::string& prNRCodicoSindicalEslCees, const std::string& prDTBaseCategoriaProfissional,
                        const std::string& prDTAdmissao, const std::string& prNRTrabalhoSemanal,
                        const std::string& prDTAvisoPrevio, const std::string& prDTAfastamento,
                        const std::string& prTPCausaAfastamento, const std::string& prTPContratoTrabalho,
                        const std::string& prTPComprovacaoEmpregoDuranteAvisoPrevio,
                        const std::string& prTPEmpregadoDispensadoAvisoPrevio, Currency prPCPensaoAlimenticiaTRCT,
                        Currency prPCPensaoAlimenticiaFGTS, const std::string& prTPCategoriaTrabalhador,
                        const std::string& prNRDependentesIR, const std::string& prNRDependentesSalarioFamilia,
                        const std::string& prDTTerminoContratoPrazoDeterminado,
                        const std::string& prTPContratoTempoParcial, const std::string& prTPTrabalhador,
                        const std::string& prDTQuitacaoRescisao) {
    IXMLPONTO emp = Exige(Empregado(), "Empregado");
    UmaVez("AddContrato");
    // Both levels are taken or created in one step; the guard above keeps a second call from
    // appending a second set of leaves to the same contract.
    IXMLPONTO g = Garante(Garante(emp, "Contratos"), "Contrato");
    // Filled without a test: 1 becomes 01, and a blank category becomes 00, which is then written.
    // The two union codes below stay empty or 0 when not above zero and so drop out.
    const std::string categoria = DezPreenche(prTPCategoriaTrabalhador, 2);
    const std::string cnpj = DezAcimaDeZero(prNRCnpjEslCees) ? DezPreenche(prNRCnpjEslCees, 14) : prNRCnpjEslCees;
    const std::string sindical =
        DezAcimaDeZero(prNRCodicoSindicalEslCees) ? DezPreenche(prNRCodicoSindicalEslCees, 15) : prNRCodicoSindicalEslCees;
    DezFolhaP(g, "NRCbo", prNRCbo);
    DezFolhaP(g, "NRCnpjEslCees", cnpj);
    DezFolhaP(g, "NRCodicoSindicalEslCees", sindical);
    DezFolhaP(g, "DTBaseCategoriaProfissional", prDTBaseCategoriaProfissional);
    DezFolhaP(g, "DTAdmissao", prDTAdmissao);
    DezFolhaP(g, "NRTrabalhoSemanal", prNRTrabalhoSemanal);
    DezFolhaP(g, "DTAvisoPrevio", prDTAvisoPrevio);
    DezFolhaP(g, "DTAfastamento", prDTAfastamento);
    DezFolhaP(g, "TPCausaAfastamento", prTPCausaAfastamento);
    DezFolhaP(g, "TPContratoTrabalho", prTPContratoTrabalho);
    DezFolhaP(g, "TPComprovacaoEmpregoDuranteAvisoPrevio", prTPComprovacaoEmpregoDuranteAvisoPrevio);
    DezFolhaP(g, "TPEmpregadoDispensadoAvisoPrevio", prTPEmpregadoDispensadoAvisoPrevio);
    // The two alimony percentages are always written, as 0.00 when there is none.
    g->AddLeaf("PCPensaoAlimenticiaTRCT", fFormatFloat2(prPCPensaoAlimenticiaTRCT));
    g->AddLeaf("PCPensaoAlimenticiaFGTS", fFormatFloat2(prPCPensaoAlimenticiaFGTS));
    DezFolhaP(g, "TPCategoriaTrabalhador", categoria);
    // An empty count becomes 0 and goes through AddLeaf, because DezFolhaP would drop exactly that
    // value.
    g->AddLeaf("NRDependentesIR", prNRDependentesIR.empty() ? "0" : prNRDependentesIR);
    g->AddLeaf("NRDependentesSalarioFamilia", prNRDependentesSalarioFamilia.empty() ? "0" : prNRDependentesSalarioFamilia);
    DezFolhaP(g, "DTTerminoContratoPrazoDeterminado", prDTTerminoContratoPrazoDeterminado);
    DezFolhaP(g, "TPContratoTempoParcial", prTPContratoTempoParcial);
    DezFolhaP(g, "TPTrabalhador", prTPTrabalhador);
    DezFolhaP(g, "DTQuitacaoRescisao", prDTQuitacaoRescisao);
}

void TTRCT::AddPeriodoAquisitivo(const std::string& prDTInicio, const std::string& prDTFim,
                                 const std::string& prTPQuitacaoFerias, const std::string& prNRFaltas) {
    // Has no once-only guard: each call appends another period, in calling order, and the Ferias
    // group appears with the first.
    IXMLPONTO g = Garante(Exige(Contrato(), "Contrato"), "Ferias")->AddChild("PeriodoAquisitivo");
    DezFolhaP(g, "DTInicio", prDTInicio);
    DezFolhaP(g, "DTFim", prDTFim);
    DezFolhaP(g, "TPQuitacaoFerias", prTPQuitacaoFerias);
    g->AddLeaf("NRFaltas", prNRFaltas.empty() ? "0" : prNRFaltas);
}

void TTRCT::AddDecimoTerceiro() { Garante(Exige(Contrato(), "Contrato"), "DecimosTerceiros")->AddChild("DecimoTerceiro"); }

void TTRCT::AddDecimoTerceiro(int prNRAno, int prSTPago, Currency prVLpago) {
    // The short overload appends an empty entry, and the getter on the next line finds it because
    // it is now the last child. Nothing may be added to the list between the two steps.
    AddDecimoTerceiro();
    IXMLPONTO g = DecimoTerceiro();
    g->AddLeaf("NRAno", fIntToStrDefalt(prNRAno));
    g->AddLeaf("STPago", fIntToStrDefalt(prSTPago));
    // The amount goes out only for status 3; for other statuses prVLpago is ignored.
    if (prSTPago == 3) g->AddLeaf("VLpago", fFormatFloat2(prVLpago));
}

void TTRCT::AddFaltaInjustificada(int prDTAnoMes, int prNRFalta) {
    // Attached to the newest DecimoTerceiro, so a year's absences must be added before the next
    // year is opened. Without any entry Exige throws.
    IXMLPONTO g = Garante(Exige(DecimoTerceiro(), "DecimoTerceiro"), "FaltasInjustificadas")->AddChild("FaltaInjustificada");
    g->AddLeaf("DTAnoMes", fIntToStrDefalt(prDTAnoMes));
    g->AddLeaf("NRFalta", fIntToStrDefalt(prNRFalta));
}

void TTRCT::AddFaltaInjustificada(int, int, int, int, const std::string&) {}

void TTRCT::AddMovimentacao(const std::string& prCDMotivo, const std::string& prDTMovimentacao) {
    // Repeatable: movements keep the order in which they are added. The contract must exist, while
    // the list is created on demand.
    IXMLPONTO g = Garante(Exige(Contrato(), "Contrato"), "Movimentacoes")->AddChild("Movimentacao");
    g->AddLeaf("CDMotivo", prCDMotivo);
    g->AddLeaf("DTMovimentacao", prDTMovimentacao);
}

void TTRCT::AddDesconto(double prVLAdiantamentoSalarial, double prVLAdiantamento13Salario, int prNRFaltas,
                        double prVLValeTransporte, double prVLValeAlimentacao, double prVLReembolsoVT,
                        double prVLReembolsoVA, double prVLCreditoConsignado, double prVLIndenizacao,
                        double prVLContribuicaoPrevidenciaPrivada, double prVLContribuicaoFapi,
                        double prVLContribuicaoSindicalLaboral, double prVLOutrasDeducoesBaseCalculoIRRF) {
    IXMLPONTO contrato = Exige(Contrato(), "Contrato");
    UmaVez("AddDesconto");
    // AddOutros may have created this group already, so it is reused. The guard counts calls of
    // AddDesconto and not the presence of the group, so calling AddOutro first does not block this
    // method.
    IXMLPONTO g = Garante(contrato, "Desconto");
    // Amounts arrive as double and pass through Currency before formatting, so 12.5 is written as
    // 12.50 and a zero as 0.00.
    auto d = [&](const char* n, double v) { g->AddLeaf(n, fFormatFloat2(Currency(v))); };
    d("VLAdiantamentoSalarial", prVLAdiantamentoSalarial);
    d("VLAdiantamento13Salario", prVLAdiantamento13Salario);
    g->AddLeaf("NRFaltas", fIntToStrDefalt(prNRFaltas));
    d("VLValeTransporte", prVLValeTransporte);
    d("VLValeAlimentacao", prVLValeAlimentacao);
    d("VLReembolsoVT", prVLReembolsoVT);
    d("VLReembolsoVA", prVLReembolsoVA);
    d("VLCreditoConsignado", prVLCreditoConsignado);
    d("VLContribuicaoPrevidenciaPrivada", prVLContribuicaoPrevidenciaPrivada);
    d("VLContribuicaoFapi", prVLContribuicaoFapi);
    d("VLContribuicaoSindicalLaboral", prVLContribuicaoSindicalLaboral);
    // The one conditional amount here: it is left out unless positive, while the others are
    // written even when zero.
    if (prVLIndenizacao > 0) d("VLIndenizacao", prVLIndenizacao);
    d("VLOutrasDeducoesBaseCalculoIRRF", prVLOutrasDeducoesBaseCalculoIRRF);
}

// Repeated calls change nothing, because both levels are looked up before being created.
void TTRCT::AddOutros() { Garante(Garante(Exige(Contrato(), "Contrato"), "Desconto"), "Outros"); }

void TTRCT::AddOutro(int prCDOutro, double prVLDesconto, const std::string& prCDIncidenteTributacao) {
    // A positive code opens the group on demand. With zero or a negative code the group must
    // already be there, through AddOutros or an earlier AddOutro, or Exige throws.
    if (prCDOutro > 0) AddOutros();
    IXMLPONTO g = Exige(Outros(), "Outros")->AddChild("Outro");
    g->AddLeaf("CDOutro", fIntToStrDefalt(prCDOutro));
    g->AddLeaf("VLDesconto", fFormatFloat2(Currency(prVLDesconto)));
    g->AddLeaf("CDIncidenteTributacao", prCDIncidenteTributacao);
}

void TTRCT::AddFinanceiro() {
    IXMLPONTO contrato = Exige(Contrato(), "Contrato");
    // Creates the group once and stores it in the cache used by Financeiro. Methods that start
    // with this call need only the contract, whatever the order among them.
    if (!Financeiro()) FFinanceiro = contrato->AddChild("Financeiro");
}

void TTRCT::AddNRQuantidadeDsr(int prNRQuantidadeDsr) {
    // Opens the group when needed, so this can be the first financial value given. Each call
    // appends a leaf.
    AddFinanceiro();
    Financeiro()->AddLeaf("NRQuantidadeDsr", fIntToStrDefalt(prNRQuantidadeDsr));
}

void TTRCT::AddVLSalarioLiquidoMesAnteriorRescisao(double prVLSalarioLiquidoMesAnteriorRescisao) {
    AddFinanceiro();
    Financeiro()->AddLeaf("VLSalarioLiquidoMesAnteriorRescisao",
                          fFormatFloat2(Currency(prVLSalarioLiquidoMesAnteriorRescisao)));
}

void TTRCT::AddSalarios() {
    AddFinanceiro();
    // Creates only the container; the first Salario comes from AddSalario or NewSalario.
    Garante(Financeiro(), "Salarios");
}

// Starts another salary, which becomes the target of the next AddSalario and AddRubrica. It
// creates the Salarios list when missing but not Financeiro, which must already be there.
void TTRCT::NewSalario() { Garante(Exige(Financeiro(), "Financeiro"), "Salarios")->AddChild("Salario"); }

void TTRCT::AddSalario(int prDTAnoMes, int prTPFormacao, int prTPSalario) {
    IXMLPONTO salarios = Exige(Salarios(), "Salarios");
    // Fills the last entry and creates one only when the list is empty. For two months the order
    // is AddSalario, its rubrics, NewSalario, AddSalario; without NewSalario the second month's
    // leaves would land in the first entry.
    if (salarios->ChildCount() == 0) salarios->AddChild("Salario");
    IXMLPONTO g = salarios->LastChild();
    g->AddLeaf("DTAnoMes", fIntToStrDefalt(prDTAnoMes));
    g->AddLeaf("TPFormacao", fIntToStrDefalt(prTPFormacao));
    g->AddLeaf("TPSalario", fIntToStrDefalt(prTPSalario));
}

void TTRCT::AddRubrica(int prCDTipoRubrica, double prVLRubrica, const std::string& prNRSequencialProduto,
                       double prVLBaseCalculo, double prNRQuantidadeProdutos, double prPCPercentualRubrica,
                       double prNRHoras) {
    // Goes to the newest salary, so a month's rubrics must be added before NewSalario opens the
    // next.
    IXMLPONTO g = Garante(Exige(Salario(), "Salario"), "Rubricas")->AddChild("Rubrica");
    // The code takes three places: 7 is written as 007.
    g->AddLeaf("CDTipoRubrica", TString_QEV::GetPreencheEsquerdaCortando(fIntToStrDefalt(prCDTipoRubrica), 3, '0'));
    g->AddLeaf("VLRubrica", fFormatFloat2(Currency(prVLRubrica)));
    g->AddLeaf("NRSequencialProduto", prNRSequencialProduto);
    g->AddLeaf("VLBaseCalculo", fFormatFloat2(Currency(prVLBaseCalculo)));
    // Quantity, percentage and hours use the same two-decimal format as the amounts: 3 products
    // appear as 3.00.
    g->AddLeaf("NRQuantidadeProdutos", fFormatFloat2(Currency(prNRQuantidadeProdutos)));
    g->AddLeaf("PCPercentualRubrica", fFormatFloat2(Currency(prPCPercentualRubrica)));
    g->AddLeaf("NRHoras", fFormatFloat2(Currency(prNRHoras)));
}

void TTRCT::AddRubricaExterna(int prCDRubricaExterna, double prVLVerbaRescisoria,
                              const std::string& prCDIncidenteTributacao,
                              const std::string& prCDIndicadorIntegracaoBaseCalculo) {
    // Returns before looking for the salary, so an amount of zero or less neither throws nor
    // leaves an empty RubricasExternas group behind.
    if (prVLVerbaRescisoria <= 0) return;
    IXMLPONTO g = Garante(Exige(Salario(), "Salario"), "RubricasExternas")->AddChild("RubricaExterna");
    g->AddLeaf("CDRubricaExterna", fIntToStrDefalt(prCDRubricaExterna));
    g->AddLeaf("VLVerbaRescisoria", fFormatFloat2(Currency(prVLVerbaRescisoria)));
    g->AddLeaf("CDIncidenteTributacao", prCDIncidenteTributacao);
    g->AddLeaf("CDIndicadorIntegracaoBaseCalculo", prCDIndicadorIntegracaoBaseCalculo);
}

void TTRCT::AddCodigo(int prTPCodigo, int prCDCodigo, const std::string& prDSCodigo) {
    // Hangs directly on the root, so it depends on neither employee nor contract. The list appears
    // with the first code, and repeated codes are not merged.
    IXMLPONTO g = Garante(Raiz(), "Codigos")->AddChild("Codigo");
    g->AddLeaf("TPCodigo", fIntToStrDefalt(prTPCodigo));
    g->AddLeaf("CDCodigo", fIntToStrDefalt(prCDCodigo));
    g->AddLeaf("DSCodigo", prDSCodigo);
}

// ---- accumulator

void TListaAuxiliarHN::AddDesc(TListaDesc& prLista, int prCod, const std::string& prDesc, const std::string& prIncid,
                               const std::string& prBase, Currency prValor) {
    const std::string chave = IntToStr(prCod);
    // A code already in the list only has its amount replaced: 100 followed by 40 leaves 40.
    // Description, incidence and base stay as the first call gave them.
    for (auto& [k, d] : prLista)
        if (k == chave) {
            d->wValor = prValor;
            return;
        }
    auto d = std::make_unique<TDadosRubricasDescProd>();
    d->wCodigo = prCod;
    d->wDescricao = prDesc;
    d->wIncidencia = prIncid;
    d->wBaseCalc = prBase;
    d->wValor = prValor;
    // Appended at the end, so the list keeps the order in which codes first appeared.
    prLista.emplace_back(chave, std::move(d));
}

void TListaAuxiliarHN::AddValor(TListaValor& prLista, int prCod, Currency prValor, Currency prQtd, Currency prPerc,
                                Currency prBaseCalc) {
    const std::string chave = IntToStr(prCod);
    TValorRubrica* v = nullptr;
    for (auto& [k, d] : prLista)
        if (k == chave) v = d.get();
    // The percentage is taken when the code first appears, and later ones are ignored. The sums
    // below also run for a new entry, so its amounts have to start at zero.
    if (!v) {
        auto novo = std::make_unique<TValorRubrica>();
        novo->wCodigo = prCod;
        novo->wPerc = prPerc;
        // Taken before the move; moving the unique_ptr does not move the object, so the pointer
        // stays valid for the sums.
        v = novo.get();
        prLista.emplace_back(chave, std::move(novo));
    }
    // Unlike AddDesc, amounts add up: 100 with quantity 2 followed by 50 with quantity 1 gives 150
    // and 3.
    v->wValor = v->wValor + prValor;
    v->wQtd = v->wQtd + prQtd;
    v->wBaseCalc = v->wBaseCalc + prBaseCalc;
}

void TListaAuxiliarHN::AddOutosDesc(int prCod, const std::string& prDesc, const std::string& prIncid,
                                    const std::string& prBase, Currency prValor) {
    // Other discounts and external rubrics are kept in separate lists, so the same code may stand
    // in both without one replacing the other.
    AddDesc(FOutrosDesc, prCod, prDesc, prIncid, prBase, prValor);
}
void TListaAuxiliarHN::AddRubExterna(int prCod, const std::string& prDesc, const std::string& prIncid,
                                     const std::string& prBase, Currency prValor) {
    AddDesc(FRubricasExternas, prCod, prDesc, prIncid, prBase, prValor);
}
void TListaAuxiliarHN::AddValorRub(int prCod, Currency prValor, Currency prQtd, Currency prPerc, Currency prBaseCalc) {
    // Rubric and discount totals are also separate, so a code used on both sides is summed
    // independently in each.
    AddValor(FValorRubricas, prCod, prValor, prQtd, prPerc, prBaseCalc);
}
void TListaAuxiliarHN::AddValorDesc(int prCod, Currency prValor, Currency prQtd, Currency prPerc,
                                    Currency prBaseCalc) {
    AddValor(FValorDescontos, prCod, prValor, prQtd, prPerc, prBaseCalc);
}

}  // namespace ondrel
