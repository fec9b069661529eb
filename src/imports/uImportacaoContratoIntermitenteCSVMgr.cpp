/*
 * Turns a CSV of intermittent-work convocations into contract rows in two stages, with a result
 * form between them. Execute resets the state of the run, then hands each line after the header to
 * ProcessaLinha, which checks it against contracts and convocations loaded on demand and posts
 * accepted and rejected lines alike to FSheet. The line number in BDCODIMP links a row to
 * FLinhasComErro and FLinhasSemAceite, the two sets that tell GravaImportacao what to leave out.
 * GravaImportacao therefore has to run on the same object after Execute, before another run clears
 * those sets.
 */
#include "imports/uImportacaoContratoIntermitenteCSVMgr.h"

#include <array>
#include <chrono>
#include <filesystem>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/DBClient.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uStatusProcesso.h"
#include "framework/uStringListReader.h"
#include "imports/uLeitoresImportacao.h"
#include "people/uKRH_EMP_TINTERMITENTEDBMGR.h"

namespace ondrel {

namespace {

const char* const kPrefixoInterm = "Processo: Importação - ";
const char* const kNodoInterm = "Cadastro de contrato intermitente";

// Returns no rows: it only gives the sheet its columns, contract and acceptance side by side in
// one row. Two columns are not stored in either table: BDNOMCOLPLAN carries the name from the
// file, and BDCODIMP the line number that GravaImportacao looks up.
const char* const kSQLSheetInterm =
    "SELECT FIRST 0 c.BDCODEMP, c.BDCODCOL, c.BDCODCONTTI,   c.BDDATACONVTI, c.BDHORACONVTI, c.BDCOMUNICCONVTI ,  "
    "c.BDDATAINISERVTI, c.BDDATAFIMSERVTI, c.BDDATAPAGTI, c.BDLOCALTI ,  cast('' as varchar(200)) BDNOMCOLPLAN, 0 "
    "BDCODIMP,  a.BDCODACEITETI, a.BDDATAACEITETI, a.BDHORAACEITETI,  a.BDCOMUNICACEITETI, a.BDSTATUSACEITETI  FROM "
    "KRH_EMP_TINTERMITENTE c  LEFT OUTER JOIN KRH_EMP_TINTERMITENTE_ACEI a on c.BDCODEMP = a.BDCODEMP and c.BDCODCOL = "
    "a.BDCODCOL and c.BDCODCONTTI = a.BDCODCONTTI  WHERE  c.BDCODCONTTI = -1 ";

// Accepts ASCII digits only, so an empty text, "-5" and "12a" all fail. ProcessaLinha needs this
// next to StrToIntDef, which gives 0 for unreadable text and cannot tell it from a real "0".
bool SoDigitosInterm(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Year and month as one number: 05/10/2024 gives 202410. Two dates with equal results lie in the
// same month of the same year.
int RefDeInterm(TDateTime d) { return YearOf(d) * 100 + MonthOf(d); }

// Dates as dd/mm/yyyy only; times as hh:mm.
bool LeDataInterm(const std::string& s, TDateTime& d) {
    const std::string t = Trim(s);
    // The fixed length and slash positions refuse "1/10/2024" and "01-10-2024" before conversion.
    // Whether the day and month exist is left to TryStrToDate.
    if (t.size() != 10 || t[2] != '/' || t[5] != '/') return false;
    return TryStrToDate(t, d);
}

bool LeHoraInterm(const std::string& s, TDateTime& d) {
    const std::string t = Trim(s);
    // Four characters let "9:30" through beside "09:30"; a time with seconds is too long and is
    // refused.
    if (t.size() < 4 || t.size() > 5 || t.find(':') == std::string::npos) return false;
    return TryStrToTime(t, d);
}

}  // namespace

TImportacaoContratoIntermitenteCSVMgr::TImportacaoContratoIntermitenteCSVMgr(TComponent* AOwner)
    : TImportacao_Padrao_MGR(AOwner) {
    // By default messages go to the list inside this object. The pointer can be replaced or be
    // null, which is why its users here test it first.
    FInconsistencias_QEV = &FInconsist;
}

// Defined here and not in the header because the unique_ptr members hold types that the header
// only forward-declares; their deletion needs the complete types.
TImportacaoContratoIntermitenteCSVMgr::~TImportacaoContratoIntermitenteCSVMgr() = default;

TImportacaoContratoIntermitenteCSVMgr* TImportacaoContratoIntermitenteCSVMgr::CreateMgr(TComponent* prOwner) {
    return Create<TImportacaoContratoIntermitenteCSVMgr>(prOwner);
}

// Execute clears the message lists, counts and summary again itself, so a second run does not
// depend on another call to this method.
bool TImportacaoContratoIntermitenteCSVMgr::Inicializa() {
    TImportacao_Padrao_MGR::Inicializa();
    FTipoImportacaoAutomatica = true;   // integration of the client's files
    FSucessos.clear();
    FErros.clear();
    FAtencoes.clear();
    FQtdeValidos = FQtdeValidosSemAceite = FQtdeInvalidos = 0;
    FResumo.clear();
    return true;
}

void TImportacaoContratoIntermitenteCSVMgr::CriaDAONodos() {
    // Replaces the sheet of an earlier run and destroys it, so a pointer taken from GetSheet
    // before this call must no longer be used.
    FSheet.reset(TKRH_EMP_TINTERMITENTEMGR::CreateMgr(nullptr, false, true));
    PreparaDAOImportacao(FSheet.get(), kNodoInterm, true, false, "");
    FSheet->CommandText(kSQLSheetInterm, 0);
}

// ------------------------------------------------------------------ messages

void TImportacaoContratoIntermitenteCSVMgr::AddErro(const TLinha& prL, const std::string& prMsg) {
    // A message for a known line reads "[Colab.: 123 - Convoc.: 01/10/2024] - : text"; without a
    // record label it starts at the colon. The text is kept in FErros as well, because
    // ListaResultadoImportacao clears the shared list and rebuilds it from there.
    const std::string s = (prL.Registro.empty() ? "" : prL.Registro + " - ") + ": " + prMsg;
    FErros.push_back(s);
    if (FInconsistencias_QEV) FInconsistencias_QEV->Add_Erro(s);
}

void TImportacaoContratoIntermitenteCSVMgr::AddAtencao(const TLinha& prL, const std::string& prMsg) {
    const std::string s = (prL.Registro.empty() ? "" : prL.Registro + " - ") + ": " + prMsg;
    FAtencoes.push_back(s);
    if (FInconsistencias_QEV) FInconsistencias_QEV->Add_Atencao(s);
}

// ------------------------------------------------------------------ in-memory sets

void TImportacaoContratoIntermitenteCSVMgr::PreparaMesConvocacao(TDateTime prConvocacao) {
    // Stored convocations are reloaded only when a date is earlier than every one seen in this
    // run. With 05/10/2024 loaded, 20/11/2024 reuses the list, while 15/09/2024 queries again with
    // 202409 and replaces it. A zero date, passed for a missing or invalid convocation, never
    // triggers this load.
    if (prConvocacao.Val != 0 && (FMenorConvocacao.Val == 0 || prConvocacao.Val < FMenorConvocacao.Val)) {
        FMenorConvocacao = prConvocacao;
        std::unique_ptr<TKRH_EMP_TINTERMITENTEMGR> c(TKRH_EMP_TINTERMITENTEMGR::CreateMgr(nullptr, true, false));
        c->Select_LancamentoConvocacao(FCodEmp, 0, RefDeInterm(prConvocacao), false, true);
        FConvocacoes.clear();
        for (c->First(); !c->Eof(); c->Next())
            FConvocacoes[c->FN("BDCODCOL").AsInteger()].push_back(
                {c->FN("BDDATAINISERVTI").AsDateTime(), c->FN("BDDATAFIMSERVTI").AsDateTime()});
    }
    const int ref = RefDeInterm(prConvocacao);
    // Contracts are kept for one month at a time, so a file that alternates between months queries
    // at each change, and one sorted by convocation date queries once per month.
    if (ref != FMesConvocacao) {
        FMesConvocacao = ref;
        std::unique_ptr<TRH_COLCONMGR> c(TRH_COLCONMGR::CreateMgrCons(nullptr));
        c->Select_Adm_Resc_Categorias(FCodEmp, ref);
        FContratos.clear();
        for (c->First(); !c->Eof(); c->Next()) {
            TContratoEmp& e = FContratos[c->FN("BDCODCOL").AsInteger()];
            e.Admissao = c->FN("BDDATAADMCOL").AsDateTime();
            // A null termination becomes 0, which the date rules in ProcessaLinha read as no
            // termination.
            e.Rescisao = c->FN("BDDATARESCISAO").IsNull() ? TDateTime(0) : c->FN("BDDATARESCISAO").AsDateTime();
            e.Categoria = c->FN("BDCATEGORIACOL").AsInteger();
            e.CategoriaESocial = c->FN("BDCATEGORIAESOCIAL").AsInteger();
        }
    }
}

void TImportacaoContratoIntermitenteCSVMgr::CarregaMaxContrato() {
    // Loads once per run, at the first employee code other than 0. Execute resets the flag, so a
    // new run reads the stored numbers again, including those written since.
    if (FMaxCarregado) return;
    std::unique_ptr<TKRH_EMP_TINTERMITENTEMGR> c(TKRH_EMP_TINTERMITENTEMGR::CreateMgr(nullptr, false, false));
    c->Select_MaxContrato(FCodEmp, 0);
    for (c->First(); !c->Eof(); c->Next())
        FMaxContrato[c->FN("BDCODCOL").AsInteger()].push_back(c->FN("BDCODCONTTI").AsInteger());
    FMaxCarregado = true;
}

// Gives the next number for the employee and records it, so several lines for one person in the
// same file get different numbers. With 7 stored, the first line gets 8 and the second 9, while
// prPrimeiro stays 7. An employee with nothing stored starts from a recorded 0 and gets 1. The
// number is used up even if the line is rejected later.
int TImportacaoContratoIntermitenteCSVMgr::ProximoContrato(int prCodCol, int& prPrimeiro) {
    CarregaMaxContrato();
    std::vector<int>& v = FMaxContrato[prCodCol];
    if (v.empty()) v.push_back(0);
    const int n = v.back() + 1;
    v.push_back(n);
    prPrimeiro = v.front();
    return n;
}

// ------------------------------------------------------------------ the run

void TImportacaoContratoIntermitenteCSVMgr::Execute() {
    // the base's loop is not used: this run reads its own lines, then builds a new sheet
    CriaDAONodos();
    const auto inicio = std::chrono::steady_clock::now();
    FResumo.clear();
    FQtdeValidos = FQtdeValidosSemAceite = FQtdeInvalidos = 0;
    // Zero means that no valid convocation date has been seen yet, so the first one loads the
    // stored convocations.
    FMenorConvocacao = 0;
    FSucessos.clear();
    FErros.clear();
    FAtencoes.clear();
    FLinhasComErro.clear();
    FLinhasSemAceite.clear();
    FMaxContrato.clear();
    FMaxCarregado = false;
    // No date produces -1 as its month, so the first processed line always loads the contracts.
    FMesConvocacao = -1;
    FConvocacoes.clear();
    FContratos.clear();
    // The early returns come after the reset, so a run without a usable file leaves zero counts
    // and an empty sheet, not the results of the previous run.
    if (!FArquivo || FArquivo->Text().empty()) return;
    if (!std::filesystem::exists(FArquivo->Text())) {
        DlgInfOk("Arquivo não encontrado.");
        return;
    }
    SetSLArquivo(FArquivo->Text());
    const int n = FSLArquivo->Count();
    SetCriaBarra(Owner(), 4);
    FStatus->SetLabel1("Importação de contrato de intermitente, aguarde...");
    FStatus->SetMaxPrimario(n + 1);
    try {
        for (int i = 1; i < n; ++i) {
            const int numero = i + 1;
            // Progress is drawn only once the run has lasted over a second, which spares short
            // files the screen updates.
            if (std::chrono::steady_clock::now() - inicio > std::chrono::seconds(1)) FStatus->SetPosPrimario(numero);
            try {
                ProcessaLinha(FSLArquivo->Linha(i), numero);
            } catch (const std::exception&) {
                // An exception in the middle of a line leaves its row in insert state. Cancelling
                // drops the half-filled row before the next line appends its own.
                if (FSheet->State() == dsInsert) FSheet->Cancel();
                FLinhasComErro.insert(numero);
                // The line data died with the exception, so an empty TLinha is passed and the
                // message has no record label.
                AddErro(TLinha{}, std::string(kPrefixoInterm) +
                                      "Registro não importado, por favor verifique o arquivo.");
            }
        }
    } catch (...) {
    }
    // False because nothing has been written yet: the accepted lines are listed as ready to
    // import.
    ListaTodosSucessos(false);
    FStatus->SetPosPrimario(n + 1);
    SetFinalizaBarra();
    std::string msg;
    if (n == 0) {
        msg = "Nenhum registro válido, por favor verifique o arquivo.";
    } else {
        FResumo = MontaResumo();
        msg = FResumo + "\r" + "^Por favor verifique o arquivo.";
        if (FInconsistencias_QEV && FInconsistencias_QEV->CountErros() == 0 &&
            (FInconsistencias_QEV->CountAtencao() > 0 || FInconsistencias_QEV->CountInformativo() > 0))
            msg += "\r\r^Inconsistências foram encontradas nos registros, por favor verifique o arquivo.";
    }
    DlgInfOk(msg);
    ChamaProcessoTreeView();
}

// The part on valid contracts comes first, then the other counts, with a blank line between them
// if both exist. Three valid, one without acceptance and two invalid give three count lines. The
// "no valid record" text appears only if there are no contracts without acceptance either, since
// those are written too.
std::string TImportacaoContratoIntermitenteCSVMgr::MontaResumo() const {
    std::string a, b;
    if (FQtdeValidos > 0) a = "^Contrato(s) válido(s): " + IntToStr(FQtdeValidos);
    else if (FQtdeValidosSemAceite == 0) a = "^Nenhum registro válido!";
    if (FQtdeValidosSemAceite > 0) b = "^Contrato(s) válido(s) sem aceite: " + IntToStr(FQtdeValidosSemAceite) + "\r";
    if (FQtdeInvalidos > 0) b += "^Registro(s) inválido(s): " + IntToStr(FQtdeInvalidos) + "\r";
    return a + (!a.empty() && !b.empty() ? "\r\r" : "") + b;
}

// Checking does not stop at the first failure, so one pass reports as many problems of a line as
// possible. The flags in L gather the outcome, and the row is posted whatever they say.
void TImportacaoContratoIntermitenteCSVMgr::ProcessaLinha(const std::string& prLinha, int prNumero) {
    TLinha L;
    std::vector<bool> seguido;
    std::vector<std::string> p = SeparaCamposCSVAspas(prLinha, &seguido);
    // columns 1 to 11 end at a separator; column 12 at one or at the end of the line
    L.Col.assign(13, "");
    // Text in columns 1 to 11 with no separator after it is dropped: a line that breaks off inside
    // column 5 leaves that column empty, and the mandatory-field rules then report it.
    for (size_t i = 0; i < 12 && i < p.size(); ++i)
        if (i == 11 || seguido[i]) L.Col[i] = p[i];
    // Columns are numbered from 1, as in the layout, while the vector starts at 0.
    const auto col = [&](int n) -> const std::string& { return L.Col[n - 1]; };
    const auto vazio = [&](int n) { return Trim(col(n)).empty(); };
    L.Registro = "[Colab.: " + Trim(col(1)) + " - Convoc.: " + Trim(col(4)) + "]";
    // Leaves before Append, so a line with neither a convocation date nor an acceptance date adds
    // no row, message or count.
    if (vazio(4) && vazio(10)) return;

    const std::string P = kPrefixoInterm;
    // Contract errors and acceptance errors set separate flags, but either one keeps the whole
    // line out of the write.
    const auto erro = [&](const std::string& m) {
        AddErro(L, P + m);
        L.ErroContrato = true;
    };
    FSheet->Append();
    FSheet->FN("BDCODEMP").SetAsInteger(FCodEmp);
    FSheet->FN("BDNOMCOLPLAN").SetAsString(col(2));
    FSheet->FN("BDCODIMP").SetAsInteger(prNumero);

    const std::string c1 = Trim(col(1));
    // Unreadable text gives 0, and code 0 takes no contract number.
    int codigo = StrToIntDef(c1, 0);
    int contrato = 0, primeiro = 0;
    if (codigo != 0) contrato = ProximoContrato(codigo, primeiro);

    // rule 1
    if (c1.empty()) erro("registro não possui código do colaborador!");
    else if (!SoDigitosInterm(c1)) erro("Cód. Intermitente inválido: " + col(1));
    else if (c1.size() > 6) erro("Cód. Intermitente inválido, verifique a quantidade de caracteres, máximo 6 caracteres: " + col(1));
    const bool codOk = !c1.empty() && SoDigitosInterm(c1) && c1.size() <= 6;
    // A code that breaks rule 1 is stored as 0, so the row still shows in the result form without
    // a false employee.
    FSheet->FN("BDCODCOL").SetAsInteger(codOk ? codigo : 0);

    // rule 2 and the month it brings
    TDateTime conv = 0;
    bool convOk = false;
    if (vazio(4)) erro("Data de convocação é obrigatória e não está preenchida!");
    else if (!(convOk = LeDataInterm(col(4), conv))) erro("Data de convocação inválida: " + col(4));
    else FSheet->FN("BDDATACONVTI").SetAsDateTime(conv);
    PreparaMesConvocacao(convOk ? conv : TDateTime(0));
    // rule 3
    TDateTime hora = 0;
    // The time is stored together with the convocation day, so it also needs a valid date: a
    // well-formed hour is reported as invalid when the date is not. GravaImportacao takes the day
    // off again.
    if (vazio(5)) erro("Hora de convocação é obrigatória e não está preenchida!");
    else if (!convOk || !LeHoraInterm(col(5), hora)) erro("Hora de convocação inválida: " + col(5));
    else FSheet->FN("BDHORACONVTI").SetAsDateTime(conv.Val + hora.Val);
    // rule 4
    if (vazio(6)) erro("Meio de comunicação da convocação é obrigatório e não está preenchido!");
    else FSheet->FN("BDCOMUNICCONVTI").SetAsString(Trim(col(6)));
    // rules 5 to 7
    TDateTime ini = 0, fim = 0, pag = 0;
    // These flags keep the later rules from comparing dates that were never read and still hold 0.
    bool iniOk = false, fimOk = false;
    if (vazio(7)) erro("Data inicial é obrigatória e não está preenchida!");
    else if (!(iniOk = LeDataInterm(col(7), ini))) erro("Data inicial inválida: " + col(7));
    else FSheet->FN("BDDATAINISERVTI").SetAsDateTime(ini);
    if (vazio(8)) erro("Data final é obrigatória e não está preenchida!");
    else if (!(fimOk = LeDataInterm(col(8), fim))) erro("Data final inválida: " + col(8));
    else FSheet->FN("BDDATAFIMSERVTI").SetAsDateTime(fim);
    if (vazio(9)) erro("Data de pagamento é obrigatória e não está preenchida!");
    else if (!LeDataInterm(col(9), pag)) erro("Data de pagamento inválida: " + col(9));
    else FSheet->FN("BDDATAPAGTI").SetAsDateTime(pag);
    // rules 8 to 10
    if (iniOk && fimOk && RefDeInterm(ini) != RefDeInterm(fim))
        erro("A data final não pode exceder a competência da data de início do contrato!");
    if (iniOk && fimOk && fim.Val < ini.Val) erro("A data final não pode ser anterior a data de início do contrato!");
    // Calendar days, with the third one allowed: a convocation on 01/10/2024 accepts a start from
    // 04/10/2024 on.
    if (iniOk && convOk && ini.Val < IncDay(conv, 3).Val)
        erro("A data de início do contrato deve ser, no mínimo, 3 (três) dias corridos após a data de convocação!");
    // rules 11 to 15
    auto it = SoDigitosInterm(c1) ? FContratos.find(codigo) : FContratos.end();
    // The search covers the contracts loaded for the convocation month. The chain reports one
    // cause at a time: the employment dates are compared only for an employee who was found and
    // has the right categories.
    if (it == FContratos.end()) {
        erro("Código de colaborador não existe!");
    } else if (it->second.Categoria != 4 || it->second.CategoriaESocial != 111) {
        erro("Contrato intermitente só pode ser informado para colaboradores com a categoria igual a 4 e categoria "
             "eSocial igual a 111 !");
    } else if (iniOk) {
        const TContratoEmp& e = it->second;
        // Starting on the admission day itself is allowed; an admission of 0 switches the rule
        // off.
        if (e.Admissao.Val != 0 && e.Admissao.Val > ini.Val)
            erro("A data de início do contrato deve ser maior ou igual a data de admissão do colaborador!");
        // The termination day is already outside the contract: with a termination on 10/10, a
        // start on 09/10 passes and one on 10/10 is refused. The same limit holds for the end date
        // below.
        if (e.Rescisao.Val != 0 && e.Rescisao.Val <= ini.Val) erro("A data inicial não pode ser maior que a data da rescisão!");
        if (fimOk && e.Rescisao.Val != 0 && e.Rescisao.Val <= fim.Val)
            erro("A data final não pode ser maior que a data da rescisão!");
    }
    // rule 16
    if (codigo != 0 && primeiro >= contrato) erro("Código contrato já existente em outra convocação: " + IntToStr(contrato));
    // rule 17: a warning that keeps the line out of the write
    if (SoDigitosInterm(c1) && (iniOk || fimOk)) {
        auto cv = FConvocacoes.find(codigo);
        if (cv != FConvocacoes.end())
            for (const TPeriodo& pr : cv->second) {
                // Both ends of a stored period count as occupied. With 05/10 to 10/10 stored, a
                // line for 10/10 to 15/10 is caught by its start date.
                const bool cobreIni = iniOk && pr.Ini.Val <= ini.Val && ini.Val <= pr.Fim.Val;
                const bool cobreFim = fimOk && pr.Ini.Val <= fim.Val && fim.Val <= pr.Fim.Val;
                if (cobreIni || cobreFim) {
                    AddAtencao(L, P + "Já existe uma convocação na mesma data!");
                    L.ErroContrato = true;
                    // One warning per line is enough, even if several stored periods match.
                    break;
                }
            }
    }
    FSheet->FN("BDCODCONTTI").SetAsInteger(contrato);

    // acceptance rules 18 to 21
    if (vazio(10) && vazio(11) && vazio(12)) {
        AddAtencao(L, P + "Dados de aceite não preenchidos: !");
        // The contract is still written, without an acceptance row. This applies only if all three
        // acceptance fields are blank; once one is filled, the other two become mandatory.
        L.SemAceite = true;
    } else {
        const auto erroA = [&](const std::string& m) {
            AddErro(L, P + m);
            L.ErroAceite = true;
        };
        TDateTime dAc = 0, hAc = 0;
        if (vazio(10)) erroA("Data do aceite é obrigatória e não está preenchida!");
        else if (!LeDataInterm(col(10), dAc)) erroA("Data de aceite inválida: " + col(10));
        else FSheet->FN("BDDATAACEITETI").SetAsDateTime(dAc);
        if (vazio(11)) erroA("Hora do aceite é obrigatória e não está preenchida!");
        else if (!LeHoraInterm(col(11), hAc)) erroA("Hora do aceite inválida: " + col(11));
        else FSheet->FN("BDHORAACEITETI").SetAsDateTime(hAc);
        if (vazio(12)) erroA("Meio de comunicação do aceite é obrigatório e não está preenchido!");
        else FSheet->FN("BDCOMUNICACEITETI").SetAsString(Trim(col(12)));
    }
    // Both values are set on rows without acceptance data too; there they go unused, because
    // GravaImportacao skips the acceptance insert.
    FSheet->FN("BDCODACEITETI").SetAsInteger(1);
    FSheet->FN("BDSTATUSACEITETI").SetAsInteger(2);

    // Each line lands in exactly one count. Only complete lines enter FSucessos, so a contract
    // without acceptance is represented in the messages by its warning.
    if (!L.ErroContrato && !L.ErroAceite && !L.SemAceite) {
        ++FQtdeValidos;
        FSucessos.push_back(L.Registro);
    } else if (!L.ErroContrato && !L.ErroAceite) {
        ++FQtdeValidosSemAceite;
        FLinhasSemAceite.insert(prNumero);
    } else {
        ++FQtdeInvalidos;
        FLinhasComErro.insert(prNumero);
    }
    // Rejected rows are posted as well, so that the form can show them; FLinhasComErro is what
    // stops them from being written.
    FSheet->Post();
}

// ------------------------------------------------------------------ result

void TImportacaoContratoIntermitenteCSVMgr::ListaTodosSucessos(bool prImportado) {
    if (!FInconsistencias_QEV) return;
    for (const std::string& s : FSucessos)
        FInconsistencias_QEV->Add_Informativo(s + (prImportado ? ": importado com sucesso." : ": pronto para importar."));
}

// Rebuilds the message list from the lists kept by the last run, replacing the "ready to import"
// entries. Rejected lines now appear as warnings marked as not imported. It does not check the
// write itself, so it belongs after a GravaImportacao that returned an empty text.
void TImportacaoContratoIntermitenteCSVMgr::ListaResultadoImportacao() {
    if (!FInconsistencias_QEV) return;
    FInconsistencias_QEV->Clear();
    for (const std::string& s : FSucessos) FInconsistencias_QEV->Add_Informativo(s + ": importado com sucesso.");
    for (const std::string& s : FErros) FInconsistencias_QEV->Add_Atencao("ERRO não importado: " + s);
    for (const std::string& s : FAtencoes) FInconsistencias_QEV->Add_Atencao(s);
}

void TImportacaoContratoIntermitenteCSVMgr::ChamaProcessoTreeView() {
    TImportacao_Padrao_MGR::ChamaProcessoTreeView();
    // There is no sheet until Execute or CriaDAONodos has run.
    if (!FSheet) return;
    if (FSheet->IsEmpty()) {
        if (!FInconsistencias_QEV || FInconsistencias_QEV->CountErros() == 0) DlgInfOk("Não há dados a serem importados!");
        else DlgInfOk("Arquivo com inconsistências, verifique.");
        return;
    }
    // Kept as a member because the form receives only a plain pointer to it; a local object would
    // be destroyed when this method returns.
    FEditEmpresa = std::make_unique<TEdit_Codigo_Search_QEV>(nullptr);
    FEditEmpresa->SetTipoCodigo(tcEmpresas);
    FEditEmpresa->SetText(IntToStr(FCodEmp));
    FSheet->SetDescricaoTreeViewImportacao(kNodoInterm);
    FListaDAO = {FSheet.get()};
    FListaObj = {FEditEmpresa.get(), FInconsistencias_QEV, FArquivo, this};
    AbreFormResultado("TfrImportacaoContratosIntermTreeView");
}

std::string TImportacaoContratoIntermitenteCSVMgr::GravaImportacao() {
    // Having nothing to write returns the same empty text as success.
    if (!FSheet || FSheet->IsEmpty()) return "";
    // Posts a row still being edited, so its last changes are included before the cursor moves.
    if (FSheet->State() == dsInsert || FSheet->State() == dsEdit) FSheet->Post();
    TFBConnection& conn = Connection();
    static const std::string kIns =
        "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATACONVTI, BDHORACONVTI, "
        "BDCOMUNICCONVTI, BDDATAINISERVTI, BDDATAFIMSERVTI, BDDATAPAGTI, BDLOCALTI) values (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)";
    static const std::string kInsAc =
        "insert into KRH_EMP_TINTERMITENTE_ACEI (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCODACEITETI, BDDATAACEITETI, "
        "BDHORAACEITETI, BDCOMUNICACEITETI, BDSTATUSACEITETI) values (?, ?, ?, ?, ?, ?, ?, ?)";
    // A null field goes to the database as an empty Variant instead of a zero date or an empty
    // text.
    const auto data = [&](const char* c) { return FSheet->FN(c).IsNull() ? Variant() : FSheet->FN(c).AsVariant(); };
    // Keeps only the time of day: a convocation hour held as 01/10/2024 10:00 is written as 10:00.
    const auto hora = [&](const char* c) {
        return FSheet->FN(c).IsNull() ? Variant() : Variant(TDateTime(TimeOf(FSheet->FN(c).AsDateTime())));
    };
    // Remembers the file line being written, for the error text; it stays 0 if the failure comes
    // before the first row.
    int linha = 0;
    try {
        // Any uncommitted work already open on this connection is discarded, so the import gets a
        // transaction of its own.
        if (conn.InTransaction()) conn.Rollback();
        conn.StartTransaction();
        for (FSheet->First(); !FSheet->Eof(); FSheet->Next()) {
            linha = FSheet->FN("BDCODIMP").AsInteger();
            if (FLinhasComErro.count(linha)) continue;
            const Variant emp(FSheet->FN("BDCODEMP").AsInteger()), col(FSheet->FN("BDCODCOL").AsInteger()),
                cont(FSheet->FN("BDCODCONTTI").AsInteger());
            conn.Execute(kIns, {emp, col, cont, data("BDDATACONVTI"), hora("BDHORACONVTI"), data("BDCOMUNICCONVTI"),
                                data("BDDATAINISERVTI"), data("BDDATAFIMSERVTI"), data("BDDATAPAGTI")});
            // The contract is already inserted at this point; only its acceptance is skipped.
            if (FLinhasSemAceite.count(linha)) continue;
            conn.Execute(kInsAc, {emp, col, cont, data("BDCODACEITETI"), data("BDDATAACEITETI"), hora("BDHORAACEITETI"),
                                  data("BDCOMUNICACEITETI"), data("BDSTATUSACEITETI")});
        }
        conn.Commit();
    } catch (const std::exception& e) {
        // One failing row undoes all the earlier ones: an error on the fortieth insert leaves none
        // of the previous thirty-nine stored.
        if (conn.InTransaction()) conn.Rollback();
        return "Nó " + std::string(kNodoInterm) + ", linha " + IntToStr(linha) + ": " + e.what();
    }
    return "";
}

// ------------------------------------------------------------------ layout

std::string TImportacaoContratoIntermitenteCSVMgr::GetDescLayout() {
    return "Layout Importação de contrato de intermitente";
}

std::string TImportacaoContratoIntermitenteCSVMgr::GetObservacaoLayout() {
    return "Layout importação de contrato de intermitente\rFormato CSV \r* - Informação obrigatória.";
}

TClientDataSet* TImportacaoContratoIntermitenteCSVMgr::GetLayout() {
    TClientDataSet* l = TImportacao_Padrao_MGR::GetLayout();
    const std::string naoConsiderado = "Campo não considerado na importação.";
    // The order must match the column numbers that ProcessaLinha reads: the fourth entry is the
    // convocation date, the tenth the acceptance date. Column 2 only labels the row in the sheet,
    // column 3 is not read, and the thirteenth lies beyond the twelve columns taken from the line;
    // the contract insert writes a fixed 0 for it.
    const std::vector<std::array<std::string, 3>> campos = {
        {"Código*", "Código do colaborador", "Campo numérico.\r^Qtdade máx. de caracteres: 6.\r^Ex.: 200890"},
        {"Nome", "Nome do colaborador", naoConsiderado},
        {"Função", "Função do colaborador", naoConsiderado},
        {"Data convocação*", "Data da convocação", "Formato ^DD/^MM/^AAAA\r^Ex.: 01/10/2024"},
        {"Hora convocação*", "Hora da convocação", "Formato ^HH:^MM\r^Ex.: 10:00"},
        {"Meio de comunicação convocação*", "Meio de comunicação da convocação", "Campo texto.\r^Ex: whatsapp"},
        {"Início*", "Data inicial", "Formato ^DD/^MM/^AAAA\r^Ex.: 05/10/2024"},
        {"Final*", "Data final", "Formato ^DD/^MM/^AAAA\r^Ex.: 31/10/2024"},
        {"Data de pagamento*", "Data de pagamento", "Formato ^DD/^MM/^AAAA\r^Ex.: 05/11/2024"},
        {"Data do aceite*", "Data do aceite", "Formato ^DD/^MM/^AAAA\r^Ex.: 03/10/2024"},
        {"Hora do aceite*", "Hora do aceite", "Formato ^HH:^MM\r^Ex.: 10:00"},
        {"Meio de comunicação aceite*", "Meio de comunicação do aceite", "Campo texto.\r^Ex: whatsapp"},
        {"Local", "Local",
         "Campo não considerado na importação.\rO local sempre é preenchido com a opção zero, prestação de serviço no "
         "estabelecimento da empresa."},
    };
    for (const auto& c : campos) AddCampoLayout(Currency(0), c[0], c[1], c[2]);
    return l;
}

}  // namespace ondrel
