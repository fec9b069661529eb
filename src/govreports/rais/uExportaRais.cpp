/*
 * Turns a base year's companies into RAIS text files or, for the annual report, into dataset rows.
 * Inicializa must have run first; Exportar or CarregarDataSets then drops the old offices, runs
 * the company list and has AddEmpresa load each accepted company under its office and accountant.
 * Only after that does SalvaArquivo collect the companies' records and hand them to
 * SalvaArquivoAtual, which puts record 0 before them and record 9 after them. Sequence numbers,
 * first and last establishment and record counts pass between these steps in FSeqCorpo and
 * FDadosAux, while progress and message suppression go through the static TRaisEstado.
 */
#include "govreports/rais/uExportaRais.h"

#include <cerrno>
#include <filesystem>
#include <memory>

#include "framework/DBClient.h"
#include "framework/Encoding.h"
#include "framework/SysUtils.h"
#include "framework/uAutoTestes_QEV.h"
#include "framework/uBaixaTarefa.h"
#include "framework/uComponentes_Padrao_QEV.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uGravacaoArquivo.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uStatusProcesso.h"
#include "framework/uString_QEV.h"
#include "framework/uUtilTexto_QEV.h"
#include "govreports/rais/uDadosEmpresa.h"
#include "govreports/rais/uDadosEmpresa_Interno.h"
#include "govreports/rais/uRaisTexto.h"

namespace ondrel {

namespace fs = std::filesystem;

// The carets are kept when the text goes to DlgInfOk; CarregaListaEmpresas strips them before
// adding the text to the message list.
const std::string C_MSG_BLOQUEIO =
    "^Para as empresas do grupo 1, 2 e 3 do ^eSocial, a relação anual\r"
    "de informações sociais - ^RAIS passa a ser cumprida por meio\r"
    "do ^eSocial, conforme portaria n° 1.127, de 14 de outubro de\r"
    "2019. ^Esta portaria institui a substituição da ^RAIS pelo envio\r"
    "do ^eSocial a partir do ano base 2019.";

namespace {

// A missing or null column counts as active. Otherwise the text decides, trimmed and in upper
// case: "TRUE" or "1" means inactive, while "FALSE", "0" and an empty text mean active.
bool ExportaRaisSitInativa(TSQLMGR* prDao) {
    TField* f = prDao->FindField("BDSITEMP");
    if (!f || f->IsNull()) return false;
    const std::string v = UpperCase(Trim(f->AsString()));
    return v == "TRUE" || (v != "FALSE" && v != "0" && !v.empty());
}

}  // namespace

// ============================================================================ office

TDadosEscritorio::TDadosEscritorio(TComponent* AOwner) : TClassFormatRais(AOwner) {
    FDaoDadosEsc = TSQLMGR::CreateMgr(this);
}

// The companies come from new in AddEmpresa and are deleted here; clearing the list afterwards
// leaves no pointer to a deleted company.
TDadosEscritorio::~TDadosEscritorio() {
    for (const auto& p : FListEmp) delete p.second;
    FListEmp.Clear();
}

// The filter is the accountant alone, and the office is the one joined to that accountant. City
// and state are outer joins, so an office without a city still returns a row; an accountant that
// does not exist returns none. The city code falls back to bdcodfed when bdcodibge is null.
std::string TDadosEscritorio::GetSqlDadosEscritorio() const {
    return "select bdcnpjesc, esc.bdcodesc, bdnomesc, bdlogresc, bdendesc, bdnumesc, bdcomplesc, bdbaiesc, bdcepesc, "
           "bddddesc, bdfoneesc, coalesce(cid.bdcodibge,cid.bdcodfed) bdcodcidibge, bdnomcid, bdsiglauf, "
           "cont.bdcodcont, cont.bdnomecont bdnome, cont.bdemailcont bdemail, cont.bdcpfcont bdcpf, "
           "cont.bddatanasccont bddatanasc, bdemailesc from tescritorio esc left outer join tcidade cid on "
           "(cid.bdcodcid = esc.bdcodcid) left outer join tuf uf on (uf.bdcoduf = cid.bdcoduf) join tcontador_padrao "
           "cont on (cont.bdcodesc = esc.bdcodesc) where cont.bdcodcont = " +
           IntToStr(FCodCont);
}

void TDadosEscritorio::CarregaDadosEscritorio() {
    const std::string s = GetSqlDadosEscritorio();
    DadosEmpresaRegistraSQL(s);
    FDaoDadosEsc->CommandText(s, 0);
}

// Starts the company's part of the progress display again from zero, then loads the company. The
// filter and the CEI option are handed over before CarregaDadosEmpresa, so they are in place when
// the load runs.
void TDadosEscritorio::AddEmpresa(int prCodEmp, int prAno, const std::string& prFiltroCol) {
    TRaisEstado::wContaProcesso = 0;
    if (TRaisEstado::FStatus) {
        TRaisEstado::FStatus->SetLabel2("Dados da empresa");
        TRaisEstado::FStatus->SetPosSecundario(0);
    }
    FAno = prAno;
    const std::string chave = IntToStr(prCodEmp);
    // A company already listed under this office is not loaded a second time; its first filter
    // stays in force.
    if (FListEmp.Find(chave)) return;
    auto* e = new TDadosEmpresa(this);
    e->FCodEmp = prCodEmp;
    e->FAno = prAno;
    e->wFiltroCol = prFiltroCol;
    e->SetCeiVinculado(FCeiVinculado);
    FListEmp.Add(chave, e);
    e->CarregaDadosEmpresa();
}

// Builds the path from the typed folder, or the current directory when that is blank, and creates
// missing folders. SalvaArquivoAtual counts from 1, so even an office's only file ends in
// "_1.dec"; the suffix is left out only for 0.
std::string TDadosEscritorio::GetArquivo(int prQtd) {
    std::string pasta = FedCaminho ? Trim(FedCaminho->Text()) : std::string();
    if (pasta.empty()) pasta = ".";
    fs::create_directories(fs::path(pasta));
    const char sep = static_cast<char>(fs::path::preferred_separator);
    if (pasta.back() != sep) pasta += sep;
    std::string nome = pasta + "Rais" + GetFormatInt(FCodCont, 5) + GetFormatInt(FCodEsc, 5);
    if (prQtd > 0) nome += "_" + IntToStr(prQtd);
    return nome + ".dec";
}

// Runs from GetStrRegistro0, so once for each record 0 built. All findings are notices and none
// stops the file. Without an office row there is nothing to check.
void TDadosEscritorio::SetInconsistenciasEscritorio() {
    TSQLMGR* d = FDaoDadosEsc;
    if (!d->Active() || d->IsEmpty()) return;
    const std::string esc = "Escritório: " + d->FN("BDCODESC").AsString() + "-" + d->FN("BDNOMESC").AsString();
    const std::string cont = "Contador: " + d->FN("BDCODCONT").AsString() + "-" + d->FN("BDNOME").AsString();
    const std::string end = Trim(d->FN("BDLOGRESC").AsString()) + Trim(d->FN("BDENDESC").AsString());
    if (end.empty() || isNumeroEnderecoVazioSN(d->FN("BDNUMESC").AsString(), true))
        AddAviso(esc + ". Endereço do escritório incompleto. Informar logradouro, número e/ou complemento. ");
    if (Trim(d->FN("BDEMAILESC").AsString()).empty()) AddAviso(esc + ". Email do escritório não informado. ");
    // Only digits count: "3333-4444" has 8 and passes, "93333-4444" has 9 and gives the notice.
    // Record 0 itself keeps 9 positions for the number.
    if (GetNumeroString(d->FN("BDFONEESC").AsString()).size() > 8)
        AddAviso(esc + ". Para o DDD informado o número do telefone deve conter apenas 8 dígitos. ");
    if (DadosEmpresaData(d, "BDDATANASC").Val <= 0)
        AddAviso(esc + ", " + cont + ". Data de nascimento do contador não informada. ");
}

// Builds the declarant's record by appending fields in layout order, so moving or resizing one
// shifts everything after it. Sequence, establishment and name prefix take 6, 14 and 2 positions,
// which puts the record type "0" in column 23. In the report this call also fills the responsible
// person's columns.
std::string TDadosEscritorio::GetStrRegistro0(int& prSequencia, const std::string& prCNPPrimeiroEstab,
                                              const std::string& prNomeEmpPriEst) {
    SetInconsistenciasEscritorio();
    ++prSequencia;
    TSQLMGR* d = FDaoDadosEsc;
    const bool tem = d->Active() && !d->IsEmpty();
    // Both readers cope with an office query that is closed or empty: texts come back empty and
    // numbers 0, so the record can still be built at its full length.
    auto s = [&](const char* c) { return tem ? d->FN(c).AsString() : std::string(); };
    auto n = [&](const char* c) { return tem && !d->FN(c).IsNull() ? (long long)d->FN(c).AsInteger() : 0LL; };
    std::string l;
    l += RaisCampoNumero(prSequencia, 6);
    l += RaisCampoDigitos(prCNPPrimeiroEstab, 14);
    l += RaisCampoTexto(prNomeEmpPriEst.substr(0, 2), 2);
    l += "0";
    l += "1";
    l += RaisCampoDigitos(SemPontuacao(s("BDCNPJESC")), 14);
    l += "1";
    l += RaisCampoTexto(s("BDNOMESC"), 40);
    l += RaisCampoTexto(s("BDLOGRESC") + s("BDENDESC"), 40);
    l += RaisCampoDigitos(s("BDNUMESC"), 6);
    l += RaisCampoTexto(s("BDCOMPLESC"), 21);
    l += RaisCampoTexto(s("BDBAIESC"), 19);
    l += RaisCampoDigitos(s("BDCEPESC"), 8);
    l += RaisCampoNumero(n("BDCODCIDIBGE"), 7);
    l += RaisCampoTexto(s("BDNOMCID"), 30);
    l += RaisCampoTexto(s("BDSIGLAUF"), 2);
    l += RaisCampoNumero(n("BDDDDESC"), 2);
    l += RaisCampoDigitos(s("BDFONEESC"), 9);
    l += FRetificaDados ? "1" : "2";
    // The date needs both the rectification flag and a date. A rectification without a date writes
    // "1" and eight zeros, an ordinary file "2" and eight zeros.
    l += FRetificaDados && FDataRetificacao.Val > 0 ? FormataData(FDataRetificacao, DDMMYYYY) : "00000000";
    // The system's working date is preferred; the clock serves only when that date is not set.
    l += WP_DATA_ATUAL.Val > 0 ? RaisCampoDigitos(FormataData(WP_DATA_ATUAL, DDMMYYYY), 8)
                               : FormataData(Now(), DDMMYYYY);
    l += RaisCampoTexto(TString_QEV::GetPrimeiroEmail(s("BDEMAIL")), 45);
    l += RaisCampoTexto(s("BDNOME"), 52);
    l += std::string(24, ' ');
    l += RaisCampoDigitos(SemPontuacao(s("BDCPF")), 11);
    l += "000000000000";
    const TDateTime nasc = tem ? DadosEmpresaData(d, "BDDATANASC") : TDateTime(0);
    // Unlike the rectification date, a missing birth date is written as eight blanks, not zeros.
    l += nasc.Val > 0 ? FormataData(nasc, DDMMYYYY) : std::string(8, ' ');
    // The length depends on the layout and the base year, so FLayoutGenerico and FAno must be set
    // before this call; record 9 is sized the same way.
    l = GetFormatStr(l, GetTamanhoRegistroRais(FLayoutGenerico, FAno));
    if (FCDSEmpresa && tem) {
        for (FCDSEmpresa->First(); !FCDSEmpresa->Eof(); FCDSEmpresa->Next()) {
            FCDSEmpresa->Edit();
            RaisSetCampo(FCDSEmpresa, "BDCNPJCPFCEIRESP", Variant(s("BDCNPJESC")));
            RaisSetCampo(FCDSEmpresa, "BDRAZSOCRESP", Variant(s("BDNOMESC")));
            RaisSetCampo(FCDSEmpresa, "BDDDDRESP", Variant(int(n("BDDDDESC"))));
            RaisSetCampo(FCDSEmpresa, "BDFONERESP", Variant(s("BDFONEESC")));
            RaisSetCampo(FCDSEmpresa, "BDEMAILRESP", Variant(s("BDEMAIL")));
            if (nasc.Val > 0) RaisSetCampo(FCDSEmpresa, "BDDATANASCRESP", Variant(nasc));
            RaisSetCampo(FCDSEmpresa, "BDNOMERESP", Variant(s("BDNOME")));
            RaisSetCampo(FCDSEmpresa, "BDCPFRESP", Variant(s("BDCPF")));
            FCDSEmpresa->Post();
        }
    }
    return l;
}

// Closes the file with the next number of the body sequence, the last establishment and the counts
// of type 1 and type 2 records. Its first fields have the widths used in record 0, so the type "9"
// also stands in column 23.
std::string TDadosEscritorio::GetStrRegistro9(int& prSequencia, const std::string& prCNPUltEstab,
                                              const std::string& prNomeEmpUltEst, int prRegistro1, int prRegistro2) {
    ++prSequencia;
    std::string l = RaisCampoNumero(prSequencia, 6) + RaisCampoDigitos(prCNPUltEstab, 14) +
                    RaisCampoTexto(prNomeEmpUltEst, 2) + "9" + RaisCampoNumero(prRegistro1, 6) +
                    RaisCampoNumero(prRegistro2, 6);
    return GetFormatStr(l, GetTamanhoRegistroRais(FLayoutGenerico, FAno));
}

// Lines are held as UTF-8 in memory and become Windows-1252 only here, each ended by a carriage
// return and line feed. A stream error is returned as text for the caller to list; other
// exceptions pass through.
std::string TDadosEscritorio::GravaArquivo(const std::string& prArquivo, const TStringList& prLinhas) {
    std::string bytes;
    for (int i = 0; i < prLinhas.Count(); ++i) bytes += Utf8ToWin1252(prLinhas[i]) + "\r\n";
    try {
        GravaArquivoInteiro(prArquivo, bytes);
        return std::string();
    } catch (const EStreamError& e) {
        // Both codes mean that the target is in use, which the user can solve by closing the other
        // program, so they get a message of their own.
        if (e.ErrorCode == EBUSY || e.ErrorCode == ETXTBSY)
            return "Não foi possível salvar o arquivo : " + prArquivo + ", pois este está em uso por outro programa!";
        return e.Message;
    }
}

// Settles the obligation and the service task as of 31 December of the base year. The form is
// reached through two owners: the driver owns this office, and the screen owns the driver. Without
// a screen the class name is empty.
void TDadosEscritorio::BaixaTarefa(int prCodEmp) {
    TBaixaTarefa baixa;
    TComponent* driver = Owner();
    TComponent* form = driver ? driver->Owner() : nullptr;
    const TDateTime data = EncodeDate(FAno, 12, 31);
    baixa.Obrigacao(driver, 15, prCodEmp, data, form ? form->ClassName() : std::string(), "", 18, "", "", 0);
    baixa.Servico(driver, 15, prCodEmp, data, driver ? driver->ClassName() : std::string(), "", 18, true, "", 0);
}

// Frames the records gathered so far, writes them as one file and resets the per-file state.
// Record 0 is built last-minute because the first establishment is known only once the companies
// have delivered their records.
bool TDadosEscritorio::SalvaArquivoAtual(TStringList& prRegistros, int prCodEmpAtual) {
    TStringList arquivo;
    arquivo.Add(GetStrRegistro0(FSeqCabecalho, FDadosAux.FCNPJPri, FDadosAux.FNomePri));
    arquivo.AddStrings(prRegistros);
    arquivo.Add(GetStrRegistro9(FSeqCorpo, FDadosAux.FCNPJUlt, FDadosAux.FNomeUlt, FDadosAux.FContaReg1,
                                FDadosAux.FContaReg2));
    // The report stops here and writes no file. Record 0 has to be built before this return,
    // because building it puts the declarant's data into the report's dataset.
    if (FCDSRelatorio) return false;
    for (int i = 0; i < arquivo.Count(); ++i) arquivo[i] = TString_QEV::GetTiraAcentos(arquivo[i]);
    bool result = false;
    // Records 0 and 9 already make two lines, so a file is written only when at least one company
    // record lies between them.
    if (arquivo.Count() > 2) {
        ++FQtdArquivos;
        const std::string nome = GetArquivo(FQtdArquivos);
        const std::string falha = GravaArquivo(nome, arquivo);
        if (falha.empty()) {
            result = true;
            FArquivosGravados.push_back(nome);
            BaixaTarefa(prCodEmpAtual);
            if (FBaseAutoTestes) FAutoTestesArquivosExportacao.push_back(nome);
            const std::string usuarioTeste = GetUsuarioInternoAutoTestes();
            // The question appears only on the automated-test database, outside a test run, for a
            // real company and when the logged-in user is the internal test user.
            if (!FRodandoTestes && FBaseAutoTestes && prCodEmpAtual > 0 && !usuarioTeste.empty() &&
                UpperCase(WP_NOMEUSUARIO) == UpperCase(usuarioTeste) &&
                MessageDlgQEV("Deseja gravar esta exportação como teste?", mtConfirmation, {mbYes, mbNo}) == mrYes) {
                TComponent* form = Owner() ? Owner()->Owner() : nullptr;
                GravaTesteAutomatizado(TTesteAutomatizado{FIdTesteIntermediario, nome,
                                                          form ? form->ClassName() : std::string(), Now()});
            }
        } else {
            AddErro(falha);
        }
    }
    // The next file numbers its lines from the start: record 0 raises FSeqCabecalho from 0 to 1,
    // and the body counter starts at 1 because that number is taken. FSalMinimo is kept, since
    // SalvaArquivo reads it once for all files of the office.
    FSeqCorpo = 1;
    FSeqCabecalho = 0;
    FDadosAux.FCNPJPri.clear();
    FDadosAux.FNomePri.clear();
    FDadosAux.FCNPJUlt.clear();
    FDadosAux.FNomeUlt.clear();
    FDadosAux.FContaReg1 = 0;
    FDadosAux.FContaReg2 = 0;
    prRegistros.Clear();
    return result || FQtdArquivos > 1;
}

// Writes the office's companies, starting another file whenever the next company would take the
// current one past the limit. The datasets, layout flag and path edit must be set beforehand.
bool TDadosEscritorio::SalvaArquivo() {
    TStringList registros;
    FArquivosGravados.clear();
    // Report mode needs both datasets; with one of them missing the run writes files.
    FCDSRelatorio = FCDSEmpresa && FCDSColaboradores;
    // References are year and month, so 2018 gives "<= 201812". In descending order the first row
    // is the latest minimum wage in force by December; with no row the wage stays zero.
    const std::string s = "select bdrefsm, bdSalMin from KRHF_TABELAS_TSALMIN where bdrefsm <= " + IntToStr(FAno) +
                          "12 order by bdrefsm desc";
    DadosEmpresaRegistraSQL(s);
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(s, 0);
    FDadosAux = TDadosBaseArquivo();
    FDadosAux.FSalMinimo = q->IsEmpty() ? Currency() : q->FN("BDSALMIN").AsCurrency();
    FSeqCorpo = 1;
    FSeqCabecalho = 0;
    FQtdArquivos = 0;
    int codEmpAtual = 0;
    for (const auto& p : FListEmp) {
        TDadosEmpresa* e = p.second;
        e->FCDSEmpresa = FCDSEmpresa;
        e->FCDSColaboradores = FCDSColaboradores;
        e->FLayoutGenerico = FLayoutGenerico;
        codEmpAtual = e->FCodEmp;
        // Companies are not divided between files. With 13990 records waiting, a company of 20
        // would make 14010, so the waiting ones are written first. A company above 14000 on its
        // own goes whole into one file, which the second condition allows by never writing an
        // empty batch.
        if (registros.Count() + e->GetQtdRegistros() > 14000 && registros.Count() > 0)
            SalvaArquivoAtual(registros, codEmpAtual);
        std::unique_ptr<TStringList> linhas(e->GetRegistros(FSeqCorpo, FDadosAux));
        registros.AddStrings(*linhas);
    }
    return SalvaArquivoAtual(registros, codEmpAtual);
}

// The office keeps no messages itself: this method and the three below pass them to the object
// found by GetRaisMensagens, and drop them when there is none.
void TDadosEscritorio::AddErro(const std::string& prErro) {
    if (auto* m = GetRaisMensagens()) m->RaisAddErro(prErro);
}
void TDadosEscritorio::AddAtencao(const std::string& prAtencao) {
    if (auto* m = GetRaisMensagens()) m->RaisAddAtencao(prAtencao);
}
void TDadosEscritorio::AddAviso(const std::string& prAviso) {
    if (auto* m = GetRaisMensagens()) m->RaisAddAviso(prAviso);
}
void TDadosEscritorio::SetInconsistenciaRel(const std::string& prTexto, int prTipo) {
    if (auto* m = GetRaisMensagens()) m->SetInconsistenciaRel(prTexto, prTipo);
}

// ============================================================================ driver

TExportaRaisMgr::TExportaRaisMgr(TComponent* AOwner) : TSQLMGR(AOwner, "dmQEVConsulta") {}

// The shared progress pointer is cleared only if it still refers to this driver's window, so
// another driver's run is left alone.
TExportaRaisMgr::~TExportaRaisMgr() {
    if (TRaisEstado::FStatus == FStatus) TRaisEstado::FStatus = nullptr;
    LimpaEscritorios();
}

TExportaRaisMgr* TExportaRaisMgr::CreateMgr(TComponent* AOwner) { return TDAOFactory::Create<TExportaRaisMgr>(AOwner); }

// Creates the company query once, however often it is called. CarregaListaEmpresas uses the query
// without testing it, so this has to come first.
bool TExportaRaisMgr::Inicializa() {
    if (!FDaoListaEmpresa) FDaoListaEmpresa = TSQLMGR::CreateMgr(this);
    return true;
}

void TExportaRaisMgr::LimpaEscritorios() {
    for (const auto& p : FListaEscritorios) delete p.second;
    FListaEscritorios.Clear();
}

int TExportaRaisMgr::GetAnoBase() const { return FedAno ? FedAno->GetAno() : 0; }

bool TExportaRaisMgr::Cancelado() const { return FStatus && FStatus->getCancel(); }

// While TRaisEstado::FFPAS868 is set, errors, warnings and notices sent through these three
// methods are dropped. CarregaListaEmpresas clears the flag before and after its loop.
void TExportaRaisMgr::RaisAddErro(const std::string& prTexto) {
    if (FInconsistencias && !TRaisEstado::FFPAS868) FInconsistencias->Add_Erro(prTexto);
}
void TExportaRaisMgr::RaisAddAtencao(const std::string& prTexto) {
    if (FInconsistencias && !TRaisEstado::FFPAS868) FInconsistencias->Add_Atencao(prTexto);
}
void TExportaRaisMgr::RaisAddAviso(const std::string& prTexto) {
    if (FInconsistencias && !TRaisEstado::FFPAS868) FInconsistencias->Add_Informativo(prTexto);
}

// Feeds the report's own message list, which FFPAS868 does not silence. Kinds 0, 1 and 2 are
// error, warning and notice; other values are ignored.
void TExportaRaisMgr::SetInconsistenciaRel(const std::string& prTexto, int prTipo) {
    if (!FInconsistenciaRel) return;
    if (prTipo == 0) FInconsistenciaRel->Add_Erro(prTexto);
    else if (prTipo == 1) FInconsistenciaRel->Add_Atencao(prTexto);
    else if (prTipo == 2) FInconsistenciaRel->Add_Informativo(prTexto);
}

// The dot keeps pairs apart: office 1 with accountant 23 gives "1.23", office 12 with accountant 3
// gives "12.3".
std::string TExportaRaisMgr::GetChaveListaEsc(int prEsc, int prContador) {
    return IntToStr(prEsc) + "." + IntToStr(prContador);
}

// Returns the office already listed for the pair, or creates and loads it. The CEI option must be
// set here, before the first company, because TDadosEscritorio::AddEmpresa copies it into each
// company.
TDadosEscritorio* TExportaRaisMgr::AddEscritorio(int prEsc, int prContador) {
    const std::string chave = GetChaveListaEsc(prEsc, prContador);
    if (TDadosEscritorio* e = FListaEscritorios.Find(chave)) return e;
    auto* e = new TDadosEscritorio(this);
    e->FCodEsc = prEsc;
    e->FCodCont = prContador;
    e->SetCeiVinculado(FcbCeiVinc && FcbCeiVinc->ItemIndex() > 0 ? FcbCeiVinc->ItemIndex() : 0);
    e->CarregaDadosEscritorio();
    FListaEscritorios.Add(chave, e);
    return e;
}

void TExportaRaisMgr::AddEmpresa(int prEsc, int prContador, int prEmpresa) {
    TDadosEscritorio* e = AddEscritorio(prEsc, prContador);
    const std::string filtro = FedCodCol ? FedCodCol->GetSQLMultiSelectString("BDCODCOL") : std::string();
    e->AddEmpresa(prEmpresa, GetAnoBase(), filtro);
}

// Does more than build text: it also sets FEmpSelecionadas, which CarregaListaEmpresas reads
// afterwards, and runs the FPAS check, which can show a message.
std::string TExportaRaisMgr::GetSqlListaEmpresas() {
    std::string sql =
        "select con.bdcodesc, ref.bdcodcontrh bdcodcont, ref.bdcodemp, ref.BDNOMEMP, tgps.bdcodfpas, ref.BDSITEMP "
        "from VW_TEMPRESAS_REF ref join tempresas emp on (emp.bdcodemp = ref.bdcodemp) left outer join "
        "tcontador_padrao con on (con.bdcodcont = ref.bdcodcontrh) left outer join VW_KRHF_BASE_TEMPGPS tgps on "
        "(tgps.bdcodemp = ref.bdcodemp)";
    std::string where;
    const std::string multi = FedCodEmp ? FedCodEmp->GetSQLMultiSelectString("ref.bdCODEMP") : std::string();
    if (!multi.empty()) AddCondWhere(where, multi);
    FEmpSelecionadas = false;
    // Three cases. With a value entered in the edit, inactive companies are listed and still
    // exported with a notice. With only a multiple selection, the flag makes the loop skip them
    // with a notice. With neither, the query itself leaves them out.
    if (!FedCodEmp || !FedCodEmp->ValorInformado()) {
        if (!multi.empty())
            FEmpSelecionadas = true;
        else
            AddCondWhere(where, "COALESCE(ref.BDSITEMP, 0) = 0");
    }
    // Keeps companies still open at some time in the base year: for 2018, one closed in March 2018
    // stays and one closed in 2017 drops out. No closing date means still open.
    AddCondWhere(where, " ((extract(year from emp.bddatafimativemp) >= " + IntToStr(GetAnoBase()) +
                            ") or (emp.bddatafimativemp is null)) ");
    // The check must come before the next condition, which removes the very rows it looks for. The
    // coalesce there keeps companies that have no FPAS code.
    VerificarFPAS(sql + " " + where);
    AddCondWhere(where, " coalesce(tgps.bdcodfpas, 0) <> 868 ");
    return sql + " " + where + " order by con.bdcodesc, ref.bdcodcontrh, ref.bdcodemp ";
}

void TExportaRaisMgr::VerificarFPAS(const std::string& prConsulta) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->SetCompentencia(GetAnoBase() * 100 + 12);
    q->CommandText(prConsulta, 0);
    if (!q->IsEmpty() && !q->FN("BDCODFPAS").IsNull() && q->FN("BDCODFPAS").AsInteger() == 868)
        MessageInconsistencia("Empresa com FPAS 868 - Serviços domésticos não deve ser declarada.", true);
}

// Tells whether eSocial replaces this company's RAIS for the base year and the export must refuse
// it. Group 2 is covered from 2019 and group 3 from 2022, so group 3 in 2021 is still exported. A
// company without a phase row counts as group 0 and is not refused.
bool TExportaRaisMgr::BloqueioExportacaoRAIS(int prCodEmp) {
    if (prCodEmp <= 0) return false;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select BDGRUPO from KRH_ESOCIAL_TFASEAMENTO where BDCODEMP = " + IntToStr(prCodEmp), 0);
    const int grupo = q->IsEmpty() || q->FN("BDGRUPO").IsNull() ? 0 : q->FN("BDGRUPO").AsInteger();
    const int ano = GetAnoBase();
    const bool substituida = ((grupo == 1 || grupo == 2) && ano >= C_ANO_BASE_BLOQUEIO) ||
                             (grupo == 3 && ano >= C_ANO_BASE_BLOQUEIOG3);
    if (!substituida || !Owner()) return false;
    // The owner's name decides the effect: the export screen refuses the company, while the annual
    // report only shows the message and goes on to include it.
    if (Owner()->Name == "frProcessoExportacaoRAIS") return true;
    if (Owner()->Name == "frRelatorioAnualRais") DlgInfOk(C_MSG_BLOQUEIO);
    return false;
}

// Loads the accepted companies and lists why others were left out. False means that nothing may be
// written, either because the user cancelled or because the only company listed is refused.
bool TExportaRaisMgr::CarregaListaEmpresas() {
    if (!FInconsistencias)
        FInconsistencias = new TInconsistencias_QEV(this);
    else
        FInconsistencias->Clear();
    TRaisEstado::FStatus = FStatus;
    TRaisEstado::FFPAS868 = false;
    FDaoListaEmpresa->SetCompentencia(GetAnoBase() * 100 + 12);
    FDaoListaEmpresa->CommandText(GetSqlListaEmpresas(), 0);
    FDaoListaEmpresa->Last();
    FDaoListaEmpresa->First();
    // The total is taken before the loop because it sizes the progress bar and also decides below
    // whether a refused company ends the run.
    const int total = FDaoListaEmpresa->RecordCount();
    if (FStatus) FStatus->SetMaxPrimario(total);
    for (; !FDaoListaEmpresa->Eof(); FDaoListaEmpresa->Next()) {
        const int codEmp = FDaoListaEmpresa->FN("BDCODEMP").AsInteger();
        const std::string nome = FDaoListaEmpresa->FN("BDNOMEMP").AsString();
        if (FStatus) {
            FStatus->SetLabel1(IntToStr(codEmp) + " - " + nome);
            FStatus->SetPosPrimario(FDaoListaEmpresa->RecNo());
            FStatus->Refresh();
        }
        const bool inativa = ExportaRaisSitInativa(FDaoListaEmpresa);
        if (BloqueioExportacaoRAIS(codEmp)) {
            // With a single company there is nothing else to export, so the message is shown and
            // the run ends; among several, the refusal becomes a notice and the loop continues.
            if (total <= 1) {
                DlgInfOk(C_MSG_BLOQUEIO);
                return false;
            }
            FInconsistencias->Add_Informativo("Empresa " + IntToStr(codEmp) + " - " + nome + " " +
                                              StrTran(C_MSG_BLOQUEIO, "^", ""));
        } else if (FEmpSelecionadas && inativa) {
            FInconsistencias->Add_Informativo("Empresa " + IntToStr(codEmp) + " - " + nome +
                                              " não foi exportada por estar inativa");
        } else {
            if (!FEmpSelecionadas && inativa)
                FInconsistencias->Add_Informativo("Empresa " + IntToStr(codEmp) + " - " + nome + " está inativa");
            AddEmpresa(FDaoListaEmpresa->FN("BDCODESC").AsInteger(), FDaoListaEmpresa->FN("BDCODCONT").AsInteger(),
                       codEmp);
        }
        // Cancelling takes effect between companies. Those already loaded stay in the list, but
        // the method returns false, so no file is made from them.
        if (Cancelado()) break;
    }
    TRaisEstado::FFPAS868 = false;
    if (!FInconsistencias->IsEmpty()) FInconsistencias->Execute();
    return !Cancelado();
}

bool TExportaRaisMgr::Exportar() {
    // every run starts with no office and no company: another base year or selection must not
    // write the companies of an earlier run
    LimpaEscritorios();
    TRaisEstado::wContaProcesso = 0;
    if (FStatus) FStatus->SetMaxSecundario(10);
    FEmpSelecionadas = false;
    // The order matters: MontaArquivo runs only when the list was loaded and the user has not
    // cancelled in the meantime.
    const bool result = CarregaListaEmpresas() && !Cancelado() && MontaArquivo();
    // the progress window belongs to the screen: the levels stop reporting to it after the run
    TRaisEstado::FStatus = nullptr;
    return result;
}

// Fills the report's datasets through the same path as the export. Both must exist, otherwise
// SalvaArquivo would work in file mode. Its result is not used, because in report mode it is
// false.
void TExportaRaisMgr::CarregarDataSets(TClientDataSet*& prCdsEmpresa, TClientDataSet*& prCdsColaboradores) {
    LimpaEscritorios();
    if (!CarregaListaEmpresas() || Cancelado()) {
        TRaisEstado::FStatus = nullptr;
        return;
    }
    for (const auto& p : FListaEscritorios) {
        TDadosEscritorio* e = p.second;
        e->FedCaminho = FedCaminho;
        e->FCDSEmpresa = prCdsEmpresa;
        e->FCDSColaboradores = prCdsColaboradores;
        e->SalvaArquivo();
    }
    TRaisEstado::FStatus = nullptr;
}

// Hands the screen's options to each office and saves it. True means at least one office reported
// success, so failures elsewhere show up only in the message list.
bool TExportaRaisMgr::MontaArquivo() {
    bool result = false;
    for (const auto& p : FListaEscritorios) {
        TDadosEscritorio* e = p.second;
        e->FedCaminho = FedCaminho;
        e->FRetificaDados = FckRetificacao && FckRetificacao->Checked();
        e->FDataRetificacao = FedDataRetificacao ? FedDataRetificacao->GetData() : TDateTime(0);
        e->FLayoutGenerico = FckRaisGenerica && FckRaisGenerica->Checked();
        // Without datasets SalvaArquivo works in file mode.
        e->FCDSEmpresa = nullptr;
        e->FCDSColaboradores = nullptr;
        if (e->SalvaArquivo()) result = true;
    }
    return result;
}

}  // namespace ondrel
