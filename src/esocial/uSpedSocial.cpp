/*
 * Turns loaded rows into signed eSocial event documents, then stores them or sends them as a
 * batch. A derived event supplies the node name, the rows and MontaEvento; CarregarDados resets
 * the state, and generation goes on only when FMirto is true. EnviaArquivo drives the rest:
 * GeraArquivo builds and signs a document per accepted row into FEventos, ValidarTodosOsRegistros
 * checks them and rebuilds the batch from the valid ones, and GuardaEventos or the registered
 * transmitter takes over. FInscricaoAtual carries the current row's employer between these steps.
 */
#include "esocial/uSpedSocial.h"

#include <libxml/tree.h>

#include <map>
#include <mutex>

#include "esocial/uESocialXml.h"
#include "framework/SysUtils.h"
#include "framework/Variants.h"
#include "framework/uGravacaoArquivo.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

namespace ex = esocial_xml;

namespace {

// A static inside the function is built on first use, so a transmitter can be registered even from
// another file's static initialization.
TTransmissorESocial& SpedSocialTransmissor() {
    static TTransmissorESocial t;
    return t;
}

}  // namespace

// The last registration replaces the former one; an empty function makes EnviaArquivo answer that
// transmission is not available.
void RegistraTransmissorESocial(TTransmissorESocial prTransmissor) { SpedSocialTransmissor() = std::move(prTransmissor); }

// ---------------------------------------------------------------- the document
TXMLDocumentoESocial::~TXMLDocumentoESocial() {
    if (FDoc) xmlFreeDoc(FDoc);
}

// Takes ownership of prDoc and frees the former document, so pointers into the old tree die here.
// Setting the same pointer again frees nothing, and null just empties the holder.
void TXMLDocumentoESocial::SetDoc(_xmlDoc* prDoc) {
    if (FDoc && FDoc != prDoc) xmlFreeDoc(FDoc);
    FDoc = prDoc;
}

std::string TXMLDocumentoESocial::GetXML() const { return ex::TextoDocumento(FDoc); }

void TXMLDocumentoESocial::SaveToFile(const std::string& prArquivo) const {
    GravaArquivoInteiro(prArquivo, GetXML());
}

// ---------------------------------------------------------------- TESocial
TESocial::TESocial(TComponent* AOwner) : TComponent(AOwner) {
    // FXMLESocial is deleted by the destructor, while the inconsistency list is created with this
    // object as its owner component.
    FXMLESocial = new IXMLESOCIAL();
    FObjInconsistencias = new TInconsistencias_QEV(this);
}

TESocial::~TESocial() { delete FXMLESocial; }

TClientDataSet* TESocial::NovoDataSet(const std::string& prNome) {
    auto* ds = new TClientDataSet(this);
    ds->Name = prNome;
    return ds;
}

void TESocial::TrataDadosClientOrigem(TClientDataSet*& prOrigem, TClientDataSet* prDataSet) {
    if (!prOrigem) prOrigem = prDataSet;
}

std::string TESocial::GetDescEvento() { return ""; }

void TESocial::AddCabecalho(_xmlNode* prEvento, TClientDataSet* prDados) {
    xmlNodePtr ide = ex::Filho(prEvento, "ideEvento");
    // The non-periodic events carry indRetif (an original event here); the table events do not.
    if (GetTipoRegistroNode().empty()) ex::Texto(ide, "indRetif", "1");
    ex::Texto(ide, "tpAmb", ex::TpAmb());
    ex::Texto(ide, "procEmi", ex::ProcEmi());
    ex::Texto(ide, "verProc", ex::VerProc());
    const std::string insc = FInscricaoAtual;
    xmlNodePtr emp = ex::Filho(prEvento, "ideEmpregador");
    ex::Texto(emp, "tpInsc", insc.empty() ? "" : IntToStr(ex::TipoInscricao(insc)));
    ex::Texto(emp, "nrInsc", ex::NumeroInscricaoEmpregador(insc));
}

std::string TESocial::dtIniValidade(TClientDataSet* prDados) {
    return ex::AnoMesDeNumero(FCompetencia);
}

std::string TESocial::dtFimValidade(TClientDataSet* prDados) { return ""; }

void TESocial::novaValidade(_xmlNode* prPai, TClientDataSet* prDados) {
    // A change keeps its period; a new period is given only when the host asks for one.
}

// Empties the open datasets owned by this object so that a new load does not add to the rows of
// the last one; closed datasets are passed over.
void TESocial::MontaCDSs() {
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* ds = dynamic_cast<TClientDataSet*>(Components(i)); ds && ds->Active()) ds->EmptyDataSet();
}

// Resets what a previous load left. FMirto goes false first, so a load that stops halfway cannot
// be generated or sent. The list in use and its error count are remembered as the baseline that
// ErrosDaExecucao subtracts.
void TESocial::CarregarDados() {
    FMirto = false;
    FListaDaCarga = FObjInconsistencias;
    FErrosAntesDaCarga = FObjInconsistencias ? FObjInconsistencias->CountErros() : 0;
    FEventos.clear();
    FInscricoes.clear();
    FInscricoesLidas = false;
    FXMLESocial->GetOwnerDocument()->SetDoc(nullptr);
    MontaCDSs();
}

bool TESocial::ValidarInformacoesRegistro(TClientDataSet* prDados) {
    // A CPF (11 digits), a CNPJ (14) or its root (8): the Id and ideEmpregador need one.
    const size_t n = ex::Digitos(FInscricaoAtual).size();
    if (n == 8 || n == 11 || n == 14) return true;
    FObjInconsistencias->Add_Erro("CNPJ/CPF do empregador não informado ou inválido: o evento " + GetSiglaEvento() +
                                      " não foi gerado.",
                                  ChavesDoRegistro(prDados));
    return false;
}

// prResultado starts as reErro and early returns leave it so. Storing accepts a partial result:
// with five rows, one refused and one invalid, three are stored, two are reported and the result
// is reAvisos. Sending is stricter: one invalid event stops the batch, although rows refused
// before generation do not.
void TESocial::EnviaArquivo(TModoEnvioESocial prModo, TRetornoEnvioESocial& prResultado, std::string& prMensagem) {
    prResultado = reErro;
    prMensagem.clear();
    if (!FMirto) {
        prMensagem = "A carga dos dados do evento " + GetSiglaEvento() +
                     " não terminou: nenhum evento foi gerado, guardado ou enviado.";
        FObjInconsistencias->Add_Erro(prMensagem);
        FEventos.clear();
        FXMLESocial->GetOwnerDocument()->SetDoc(nullptr);
        return;
    }
    if (GetNomeDoNodoPrincipal().empty()) {
        prMensagem = "O evento " + GetSiglaEvento() + " não tem arquivo no leiaute atual do eSocial.";
        return;
    }
    GeraArquivo();
    const bool validos = ValidarTodosOsRegistros();
    // Counted after the validation, which adds schema errors to those left by signing.
    int comErro = 0;
    for (const auto& e : FEventos)
        if (!e.Erros.empty()) ++comErro;
    // Needed apart from validos, because validating an empty list returns true.
    if (FEventos.empty()) {
        prMensagem = "Nenhum evento " + GetSiglaEvento() + " foi gerado.";
        return;
    }
    if (prModo == meGuardaParaEnvioPosterior) {
        std::string erro;
        int guardados = GuardaEventos(erro);
        // Added before ErrosDaExecucao is read below, so a storage failure also counts against
        // full success.
        if (!erro.empty()) FObjInconsistencias->Add_Erro(erro);
        if (guardados == 0) {
            prMensagem = "Nenhum evento " + GetSiglaEvento() + " foi guardado: veja as inconsistências.";
            return;
        }
        prResultado = (validos && erro.empty() && ErrosDaExecucao() == 0) ? reSucesso : reAvisos;
        prMensagem = IntToStr(guardados) + " evento(s) " + GetSiglaEvento() + " guardado(s) para envio posterior.";
        if (comErro + FRecusados > 0)
            prMensagem += " " + IntToStr(comErro + FRecusados) + " evento(s) com inconsistências não foram guardados.";
        return;
    }
    // A batch goes out only when every event in it is valid and signed.
    if (!validos) {
        prMensagem = "Há eventos " + GetSiglaEvento() + " com inconsistências: nada foi enviado.";
        return;
    }
    auto& transmissor = SpedSocialTransmissor();
    if (!transmissor) {
        prMensagem = "A transmissão ao eSocial não está disponível: guarde os eventos para envio posterior.";
        return;
    }
    prResultado = transmissor(*this, *FXMLESocial->GetOwnerDocument(), prMensagem);
    if (FRecusados > 0)
        prMensagem += (prMensagem.empty() ? "" : " ") + IntToStr(FRecusados) +
                      " evento(s) com inconsistências não foram enviados.";
    if (prResultado == reSucesso && ErrosDaExecucao() > 0) prResultado = reAvisos;
}

// Counts the errors added since the load: 2 before and 5 now give 3. If the list was cleared
// meanwhile and holds fewer than before, the result is 0, not a negative number.
int TESocial::ErrosDaExecucao() const {
    if (!FObjInconsistencias) return 0;
    // A list the host put in place after the load: every error of it counts.
    const int antes = FObjInconsistencias == FListaDaCarga ? FErrosAntesDaCarga : 0;
    return FObjInconsistencias->CountErros() > antes ? FObjInconsistencias->CountErros() - antes : 0;
}

std::string TESocial::GetNomeDoNodoPrincipal() { return ""; }
std::string TESocial::GetTipoRegistroNode() { return ""; }
bool TESocial::ExportaNoFinal() { return false; }

std::vector<std::string> TESocial::ChavesDoRegistro(TClientDataSet* prDados) {
    std::vector<std::string> c{"Evento: " + GetSiglaEvento()};
    std::string emp = ex::Campo(prDados, "BDCODEMP");
    if (!emp.empty()) c.push_back("Empresa: " + emp);
    std::string col = ex::Campo(prDados, "BDCODCOL");
    if (!col.empty()) c.push_back("Colaborador: " + col);
    return c;
}

std::string TESocial::InscricaoDoRegistro(TClientDataSet* prDados) {
    // The company of the row answers for the employer; the companies are read once per load.
    std::string emp = ex::Campo(prDados, "BDCODEMP");
    int codEmp = StrToIntDef(Trim(emp), 0);
    if (codEmp > 0) {
        if (!FInscricoesLidas) {
            // Set before the query, so a failed read is not repeated for each row; such a load
            // falls back to FCnpjCpfEmp until CarregarDados resets the flag.
            FInscricoesLidas = true;
            try {
                TSQLMGRDoPool q;
                q->CommandText("select BDCODEMP, BDCNPJEMP from TEMPRESAS", 0);
                TClientDataSet* r = q->GetInstanceFactory();
                for (r->First(); !r->Eof(); r->Next())
                    FInscricoes[r->FieldByName("BDCODEMP").AsInteger()] = r->FieldByName("BDCNPJEMP").AsString();
            } catch (const Exception&) {
                FInscricoes.clear();
            }
        }
        auto it = FInscricoes.find(codEmp);
        if (it != FInscricoes.end() && !ex::Digitos(it->second).empty()) return it->second;
    }
    return FCnpjCpfEmp;
}

namespace {

// The last sequence given to each Id prefix (the employer's inscription and the second), shared by
// every event object of the process: two objects that build events in the same second (the
// interruption's exclusion and its new leave, one exclusion per employee of a collective vacation)
// must never give the same Id. A prefix first seen starts after the Ids already stored with it,
// which another process may have built.
std::mutex& TravaIdSpedSocial() {
    static std::mutex m;
    return m;
}

// Gives the next sequence of a prefix. For a prefix not yet in the map, the highest stored Id is
// read and what follows the prefix becomes the start: a stored ending of 00007 makes this call
// return 8, and no stored Id makes it return 1. The lock is held during the query too, so a second
// thread cannot start the same prefix from the same number.
int ProximaSequenciaIdSpedSocial(const std::string& prPrefixo) {
    std::lock_guard<std::mutex> trava(TravaIdSpedSocial());
    static std::map<std::string, int> sequencias;
    auto it = sequencias.find(prPrefixo);
    if (it == sequencias.end()) {
        if (sequencias.size() > 1000) sequencias.clear();   // seconds long gone
        int guardada = 0;
        try {
            TSQLMGRDoPool q;
            // max compares the Ids as text, which finds the highest sequence because the endings
            // are of equal length.
            q->Open("select max(BDIDEVENTO) ID from KRH_ESOCIAL_TARQUIVO where BDIDEVENTO starting with ?",
                    {Variant(prPrefixo)});
            const std::string id = q->FN("ID").IsNull() ? "" : Trim(q->FN("ID").AsString());
            if (id.size() > prPrefixo.size()) guardada = StrToIntDef(id.substr(prPrefixo.size()), 0);
        } catch (const Exception&) {
            // no database at hand: the process's own count holds
        }
        it = sequencias.emplace(prPrefixo, guardada).first;
    }
    return ++it->second;
}

}  // namespace

std::shared_ptr<TXMLDocumentoESocial> TESocial::MontaDocumento(TClientDataSet* prDados, std::string& prId) {
    const std::string insc = FInscricaoAtual;
    // The Id's sequence counts the employer's events of one second, across the process.
    TDateTime momento = FMomentoGeracao.Val > 0 ? FMomentoGeracao : Now();
    const int tipo = ex::TipoInscricao(insc);
    const std::string nr = ex::NumeroInscricaoEmpregador(insc);
    // An Id built with sequence 0 serves to obtain the prefix: its last five characters, the
    // sequence, are cut off, and the final Id is built with the same moment. Calling Now() twice
    // could put the prefix and the Id in different seconds.
    const std::string prefixo = ex::IdEvento(tipo, nr, momento, 0);
    prId = ex::IdEvento(tipo, nr, momento, ProximaSequenciaIdSpedSocial(prefixo.substr(0, prefixo.size() - 5)));
    xmlNodePtr evento = nullptr;
    auto doc = std::make_shared<TXMLDocumentoESocial>(ex::NovoDocumento(GetNomeDoNodoPrincipal(), prId, evento));
    // The header goes in before the event's own content, and it reads FInscricaoAtual, which
    // GeraArquivo must have set for this row.
    AddCabecalho(evento, prDados);
    MontaEvento(evento, prDados);
    return doc;
}

// Rebuilds FEventos from the source rows. Refused rows are counted in FRecusados and their reason
// goes to the inconsistency list; a signing failure instead keeps the event in the list with its
// error. The detail indexes are dropped first so that they are built again from the current rows.
void TESocial::GeraArquivo() {
    FEventos.clear();
    FRecusados = 0;
    FIndicesDetalhe.clear();
    FXMLESocial->GetOwnerDocument()->SetDoc(nullptr);
    if (!FMirto) {
        FObjInconsistencias->Add_Erro("A carga dos dados do evento " + GetSiglaEvento() +
                                      " não terminou: nenhum evento foi gerado.");
        return;
    }
    if (GetNomeDoNodoPrincipal().empty()) return;
    TClientDataSet* origem = nullptr;
    // An override may supply another source; otherwise the main dataset is used. With neither, or
    // with a closed one, no event is generated.
    TrataDadosClientOrigem(origem, GetDataSetPrincipal());
    if (!origem || !origem->Active()) return;
    for (origem->First(); !origem->Eof(); origem->Next()) {
        // Must come before the validation and MontaDocumento, since both take the employer from
        // this field.
        FInscricaoAtual = InscricaoDoRegistro(origem);
        if (!ValidarInformacoesRegistro(origem)) {
            ++FRecusados;
            continue;
        }
        TEventoESocialGerado e;
        e.CodEmp = StrToIntDef(Trim(ex::Campo(origem, "BDCODEMP")), 0);
        e.CodCol = StrToIntDef(Trim(ex::Campo(origem, "BDCODCOL")), 0);
        // An event about an autonomous worker names him as the worker, not as an employee.
        e.CodTer = TerceiroDoRegistro(origem);
        if (e.CodTer) e.CodCol = 0;
        e.Chave = ChaveDoRegistro(origem);
        e.Documento = MontaDocumento(origem, e.Id);
        // Signing comes after the document is complete, because a later change to the signed
        // content would invalidate the signature.
        std::string erro = ex::AssinaComCertificadoDasConfiguracoes(e.Documento->Doc());
        if (erro.empty())
            e.Assinado = true;
        else
            e.Erros.push_back(erro);
        FEventos.push_back(std::move(e));
    }
    MontaLote(false);
}

bool TESocial::ValidarTodosOsRegistros() {
    bool ok = true;
    const std::string pasta = ex::PastaXSD();
    TClientDataSet* origem = nullptr;
    TrataDadosClientOrigem(origem, GetDataSetPrincipal());
    for (auto& e : FEventos) {
        // An event already checked is not validated again, so its errors are not added to the
        // inconsistency list twice; its earlier outcome still counts in the result.
        if (e.Validado) {
            ok = ok && e.Erros.empty();
            continue;
        }
        e.Validado = true;
        for (const auto& m : ex::ValidaDocumento(e.Documento->Doc(), pasta, GetArquivoXSD())) e.Erros.push_back(m);
        if (e.Erros.empty()) continue;
        ok = false;
        std::vector<std::string> chaves{"Evento: " + GetSiglaEvento(), "Id: " + e.Id};
        if (e.CodEmp) chaves.push_back("Empresa: " + IntToStr(e.CodEmp));
        if (e.CodCol) chaves.push_back("Colaborador: " + IntToStr(e.CodCol));
        if (e.CodTer) chaves.push_back("Autônomo: " + IntToStr(e.CodTer));
        for (const auto& m : e.Erros) FObjInconsistencias->Add_Erro(m, chaves);
    }
    // The batch built by GeraArquivo held the faulty events too; from here on it has only those
    // without errors.
    MontaLote(true);
    return ok;
}

// Builds the batch as a new document and hands it to FXMLESocial, which then owns it. The former
// batch is freed at the start, so with no event to include the holder stays empty. The event
// documents remain in FEventos and their content is copied into the batch.
void TESocial::MontaLote(bool prSoValidos) {
    auto* lote = FXMLESocial->GetOwnerDocument();
    lote->SetDoc(nullptr);
    std::vector<const TEventoESocialGerado*> eventos;
    for (const auto& e : FEventos)
        if (!prSoValidos || e.Erros.empty()) eventos.push_back(&e);
    if (eventos.empty()) return;
    xmlDocPtr doc = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
    xmlNodePtr raiz = xmlNewDocNode(doc, nullptr, reinterpret_cast<const xmlChar*>("eSocial"), nullptr);
    xmlDocSetRootElement(doc, raiz);
    // A null prefix makes this the default namespace of the root element.
    xmlSetNs(raiz, xmlNewNs(raiz, reinterpret_cast<const xmlChar*>("http://www.esocial.gov.br/schema/lote/eventos/envio/v1_1_0"),
                            nullptr));
    xmlNodePtr envio = ex::Filho(raiz, "envioLoteEventos");
    // Table events go in group 1, the others (non-periodic) in group 2.
    xmlNewProp(envio, reinterpret_cast<const xmlChar*>("grupo"),
               reinterpret_cast<const xmlChar*>(GetTipoRegistroNode().empty() ? "2" : "1"));
    const std::string insc = InscricaoDoLote();
    for (const char* quem : {"ideEmpregador", "ideTransmissor"}) {
        xmlNodePtr n = ex::Filho(envio, quem);
        ex::Texto(n, "tpInsc", IntToStr(ex::TipoInscricao(insc)));
        ex::Texto(n, "nrInsc", std::string(quem) == "ideEmpregador" ? ex::NumeroInscricaoEmpregador(insc)
                                                                     : ex::Digitos(insc));
    }
    xmlNodePtr lista = ex::Filho(envio, "eventos");
    for (const auto* e : eventos) {
        xmlNodePtr ev = ex::Filho(lista, "evento");
        xmlNewProp(ev, reinterpret_cast<const xmlChar*>("Id"), reinterpret_cast<const xmlChar*>(e->Id.c_str()));
        ex::CopiaParaDentro(ev, e->Documento->Doc());
    }
    lote->SetDoc(doc);
}

// The inscription set for the whole object wins, then that of the first event's company, and last
// the one left by the last row read.
std::string TESocial::InscricaoDoLote() {
    if (!FCnpjCpfEmp.empty()) return FCnpjCpfEmp;
    if (!FEventos.empty()) {
        auto it = FInscricoes.find(FEventos.front().CodEmp);
        if (it != FInscricoes.end()) return it->second;
    }
    return FInscricaoAtual;
}

// A slash is added when missing, and an empty folder writes relative to the current directory. The
// Id names the file, so distinct Ids keep events from overwriting one another.
void TESocial::SalvaArquivos(const std::string& prPasta) {
    std::string pasta = prPasta;
    if (!pasta.empty() && pasta.back() != '/') pasta += '/';
    for (const auto& e : FEventos) e.Documento->SaveToFile(pasta + e.Id + ".xml");
}

// Keeps the digits of the event code: "S-1010" gives esocial_1010.xml.
std::string TESocial::GetNomeArquivo() { return "esocial_" + LowerCase(ex::Digitos(GetSiglaEvento())) + ".xml"; }
std::string TESocial::GetSiglaEvento() { return ""; }

std::string TESocial::GetDescTipoCad() {
    switch (FTipoRegistro) {
        case treAlteracao: return "Alteração";
        case treExclusao: return "Exclusão";
        default: return "Inclusão";
    }
}

std::string TESocial::getCaminhoTipoCad() {
    switch (FTipoRegistro) {
        case treAlteracao: return "alteracao";
        case treExclusao: return "exclusao";
        default: return "inclusao";
    }
}

int TESocial::GetCodTipoArquivo() { return 0; }
int TESocial::TerceiroDoRegistro(TClientDataSet*) { return 0; }
std::string TESocial::GetArquivoXSD() { return GetNomeDoNodoPrincipal().empty() ? "" : GetNomeDoNodoPrincipal() + ".xsd"; }
void TESocial::MontaEvento(_xmlNode* prRaiz, TClientDataSet* prDados) {}
TClientDataSet* TESocial::GetDataSetPrincipal() { return nullptr; }
std::string TESocial::ChaveDoRegistro(TClientDataSet* prDados) { return ""; }

// Finds the detail rows whose columns equal the given values, through an index kept per dataset,
// so that the detail is not scanned for each main row. The index is rebuilt when the column list,
// the data version or the structure version changes. Rebuilding moves the dataset's cursor to the
// end, while a lookup in a ready index does not move it. Values must come in the order of the
// columns.
std::vector<int> TESocial::LinhasDetalhe(TClientDataSet* prDetalhe, const std::vector<const char*>& prCampos,
                                        const std::vector<std::string>& prValores) {
    if (!prDetalhe || !prDetalhe->Active()) return {};
    std::string campos;
    for (const char* c : prCampos) campos += std::string(c) + ';';
    auto& ind = FIndicesDetalhe[prDetalhe];
    if (ind.Campos != campos || ind.VersaoDados != prDetalhe->VersaoDados() ||
        ind.VersaoEstrutura != prDetalhe->VersaoEstrutura()) {
        ind.Linhas.clear();
        ind.Campos = campos;
        std::vector<int> idx;
        for (const char* c : prCampos) idx.push_back(prDetalhe->FieldIndex(c));
        for (prDetalhe->First(); !prDetalhe->Eof(); prDetalhe->Next()) {
            std::string chave;
            // Each part ends with a separator, so "1" and "23" do not give the same key as "12"
            // and "3". A null or a column not found counts as empty text and matches an empty
            // value.
            for (int i : idx) chave += (i >= 0 && !prDetalhe->Fields(i).IsNull() ? Trim(prDetalhe->Fields(i).AsString()) : "") + '\x1f';
            ind.Linhas[chave].push_back(prDetalhe->CurrentRow());
        }
        ind.VersaoDados = prDetalhe->VersaoDados();
        ind.VersaoEstrutura = prDetalhe->VersaoEstrutura();
    }
    std::string chave;
    for (const auto& v : prValores) chave += Trim(v) + '\x1f';
    auto it = ind.Linhas.find(chave);
    return it == ind.Linhas.end() ? std::vector<int>{} : it->second;
}

std::string TESocial::GetTipoRegistro() const { return IntToStr(int(FTipoRegistro)); }

// The first call, or a destination that is closed or has no columns, takes the source's structure
// and rows whole; later calls append. A null destination is created here, owned by this object,
// and returned through the reference.
void TESocial::CopiaDadosTabelaMirto(TSQLMGR* prOrigem, TClientDataSet*& prDestino, bool prPrimeiro) {
    TClientDataSet* fonte = prOrigem->GetInstanceFactory();
    if (!prDestino) prDestino = NovoDataSet("");
    if (prPrimeiro || !prDestino->Active() || prDestino->FieldCount() == 0) {
        prDestino->CopyFrom(*fonte);
        return;
    }
    // Appended rows go by column name (any case); a column the destination lacks is left out.
    std::vector<std::pair<int, int>> mapa;
    for (int i = 0; i < fonte->FieldCount(); ++i) {
        int d = prDestino->FieldIndex(fonte->Fields(i).FieldName());
        if (d >= 0) mapa.emplace_back(i, d);
    }
    for (fonte->First(); !fonte->Eof(); fonte->Next()) {
        prDestino->Append();
        for (auto [s, d] : mapa) prDestino->Fields(d).SetAsVariant(fonte->Fields(s).AsVariant());
        prDestino->Post();
    }
    prDestino->First();
}

// Brings the key generator up to the highest stored key: with the generator at 10 and the highest
// key at 15 it advances by 5, and the next insert gets 16. A step of 0 reads the generator without
// moving it, and an empty table counts as 0.
void ElevaGeradorArquivoESocial(TSQLMGR& prQuery) {
    prQuery.CommandText("select gen_id(GEN_KRH_ESOCIAL_TARQUIVO, 0) G, (select coalesce(max(A.BDCODIGO), 0) "
                        "from KRH_ESOCIAL_TARQUIVO A) M from RDB$DATABASE",
                        0);
    const int64_t g = prQuery.FN("G").AsLargeInt(), m = prQuery.FN("M").AsLargeInt();
    if (m > g) prQuery.CommandText("select gen_id(GEN_KRH_ESOCIAL_TARQUIVO, " + IntToStr(m - g) + ") from RDB$DATABASE", 0);
}

// Stores the signed events without errors and returns how many went in. A failure does not stop
// the loop, so the others are still tried, and prMensagem keeps the last failure. The reference is
// the competence or, without one, the current month as a number such as 202405.
int TESocial::GuardaEventos(std::string& prMensagem) {
    int n = 0;
    const int ref = FCompetencia > 0 ? FCompetencia : StrToIntDef(FormatDateTime("yyyymm", Now()), 0);
    bool chaveAcimaDasGuardadas = false;
    for (const auto& e : FEventos) {
        if (!e.Erros.empty() || !e.Assinado) continue;
        try {
            TSQLMGRDoPool q;
            // The generator is raised above every key already stored once per batch (rows may
            // have come without it); each event then takes the next value.
            if (!chaveAcimaDasGuardadas) {
                ElevaGeradorArquivoESocial(*q);
                // Set after the raise succeeds, so if that fails the next event tries it again.
                chaveAcimaDasGuardadas = true;
            }
            // One statement, committed alone: each event is stored whole or not at all.
            q->ExecSQL(
                "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDREFARQ, BDSTATUS, "
                "BDCODTPCC, BDCODCENTRO, BDCHAVE, BDIDEVENTO, BDXML, BDCODTER) values (gen_id(GEN_KRH_ESOCIAL_TARQUIVO, 1), "
                "?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?)",
                {Variant(e.CodEmp), Variant(e.CodCol), Variant(GetCodTipoArquivo()), Variant(ref),
                 e.CodTpcc ? Variant(e.CodTpcc) : Variant::MakeNull(),
                 e.CodCentro ? Variant(e.CodCentro) : Variant::MakeNull(), Variant(e.Chave), Variant(e.Id),
                 Variant(e.Documento->GetXML()), e.CodTer ? Variant(e.CodTer) : Variant::MakeNull()});
            ++n;
        } catch (const Exception& erro) {
            prMensagem = "Não foi possível guardar o evento " + e.Id + ": " + erro.Message;
        }
    }
    return n;
}

}  // namespace ondrel
