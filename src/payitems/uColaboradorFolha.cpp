/*
 * Turns the difference between two contract snapshots into inserts, endings and deletions of an
 * employee's recurring pay item rows. The old snapshot is handed over with LoadItemsVerbas before
 * the post brings the new one. The post keeps its arguments in fields, loads the class group and
 * the company's pay items, then runs the steps from salary to variable night addition, which read
 * those fields. Writes go through FVerbasCol, while LinhaAtual reads through FVerbasColCons.
 * FGeraScript decides for the whole post whether writes are collected in the script and dialogs
 * are suppressed.
 */
#include "payitems/uColaboradorFolha.h"

#include "core/uClasses_RH.h"
#include "core/uRHTypes.h"
#include "framework/uConexao.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uLogEvent.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uString_QEV.h"
#include "payitems/uVerbasEmpresaDBMGR.h"
#include "payitems/uVerbasSimColDBMGR.h"
#include "people/uClasseDBMGR.h"

namespace ondrel {

namespace {

// Formula reference stored with the rows of the variable night addition; the other inserts leave
// it empty.
const char* const kFormulaNoturnoVariavel = "HORASNOTURNASMESPROP";

// Used when VerbaEmpresa returns 0; the callers check FGeraScript first, so an import never stops
// on this dialog.
std::string MensagemSemVerba(const std::string& prNome) {
    return "A verba de " + prNome + " não foi configurada no cadastro de verbas para empresa." + "\r" +
           "Verifique a configuração e depois informe a verba de " + prNome +
           " correta no lançamento de verbas sim do colaborador/contribuinte.";
}

// A date's day, month and year.
struct TDia {
    // All zeros stand for no date, the same convention the pay item rows use.
    int Dia = 0, Mes = 0, Ano = 0;
};

// A zero date is returned as 0/0/0 instead of being decoded into a real calendar day.
TDia Partes(TDateTime prData) {
    TDia d;
    if (prData.Val != 0) DecodeDate(prData, d.Ano, d.Mes, d.Dia);
    return d;
}

}  // namespace

// Only the class manager is created here; the pay item managers wait for the first post.
TColaboradorFolha::TColaboradorFolha(TComponent* prOwner)
    : FOwner(prOwner), FClasseDAO(TClasseMGR::CreateMgr(prOwner, false)), FScript(std::make_unique<TStringList>()) {}

// Outside a post FVerbasCol and FVerbasColCons are null, and deleting null does nothing. The two
// snapshots belong to the caller and are not freed.
TColaboradorFolha::~TColaboradorFolha() {
    delete FVerbasCol;
    delete FVerbasColCons;
    delete FVerbasEmp;
    delete FClasseDAO;
}

// Only the pointer is kept, so the snapshot must outlive the posts that use it. It stays in force
// for later posts until another call replaces it.
void TColaboradorFolha::LoadItemsVerbas(TAlteraColCon* prAntColCon) { FAntColCon = prAntColCon; }

// ------------------------------------------------------------------ change tests

bool TColaboradorFolha::AltVerbaSal() const {
    if (!FAntColCon || !FNewColCon) return false;
    const TAlteraColCon &a = *FAntColCon, &n = *FNewColCon;
    // These fields feed the choice of the salary pay item in Salario, so a change in one of them
    // makes the salary row be written again, even if the same pay item results.
    return a.FClasse != n.FClasse || a.FCategoria != n.FCategoria || a.FTipoSalario != n.FTipoSalario ||
           a.FFormaPagamento != n.FFormaPagamento || a.FPercFGTS != n.FPercFGTS || a.FIntermitente != n.FIntermitente;
}

namespace {
// Only crossing zero counts as a change: from 0 to 20 is one, from 10 to 20 is not.
bool MudouIncidencia(int16_t prAnt, int16_t prNova) { return (prAnt == 0) != (prNova == 0); }
}  // namespace

bool TColaboradorFolha::AltAdIns() const {
    if (!FAntColCon || !FNewColCon) return false;
    // The intermittent flag is also an argument of VerbaEmpresa, so switching it can select a
    // different pay item even when the incidence stays the same.
    return MudouIncidencia(FAntColCon->FAdIns, FNewColCon->FAdIns) || FAntColCon->FIntermitente != FNewColCon->FIntermitente;
}
bool TColaboradorFolha::AltAdPer() const {
    if (!FAntColCon || !FNewColCon) return false;
    return MudouIncidencia(FAntColCon->FAdPer, FNewColCon->FAdPer) || FAntColCon->FIntermitente != FNewColCon->FIntermitente;
}
bool TColaboradorFolha::AltAdNot() const {
    if (!FAntColCon || !FNewColCon) return false;
    return MudouIncidencia(FAntColCon->FAdNot, FNewColCon->FAdNot) || FAntColCon->FIntermitente != FNewColCon->FIntermitente;
}
bool TColaboradorFolha::AltContribSindical() const {
    if (!FAntColCon || !FNewColCon) return false;
    return FAntColCon->FContribSindical != FNewColCon->FContribSindical ||
           FAntColCon->FIntermitente != FNewColCon->FIntermitente;
}
bool TColaboradorFolha::AltVT() const {
    if (!FAntColCon || !FNewColCon) return false;
    return FAntColCon->FVT != FNewColCon->FVT || FAntColCon->FIntermitente != FNewColCon->FIntermitente;
}
bool TColaboradorFolha::AltVR() const {
    if (!FAntColCon || !FNewColCon) return false;
    return FAntColCon->FVR != FNewColCon->FVR || FAntColCon->FIntermitente != FNewColCon->FIntermitente;
}

// ------------------------------------------------------------------ the post

void TColaboradorFolha::PostItemsVerbasToScript(bool prNovo, int prCodEmp, int prCodCol, TAlteraColCon* prNewColCon,
                                                int prDiaIni, int prDiaFim, int prMesIni, int prMesFim, int prAnoIni,
                                                int prAnoFim, const std::string& prCodColTexto) {
    // The list holds one post's statements only, so the caller must take them before the next
    // script post.
    FScript->Clear();
    FGeraScript = true;
    try {
        // The last argument is false, so in script mode a changed salary is inserted without a
        // start date.
        PostItemsVerbas(prNovo, prCodEmp, prCodCol, prNewColCon, prDiaIni, prDiaFim, prMesIni, prMesFim, prAnoIni,
                        prAnoFim, prCodColTexto, false);
    } catch (...) {
        // The flag must be reset on failure as well; otherwise the next screen post would collect
        // its writes in the list instead of running them.
        FGeraScript = false;
        throw;
    }
    FGeraScript = false;
}

// The dates are passed by unit, not by date: both days, then both months, then both years. From
// 01/03/2024 to 31/05/2024 is 1, 31, 3, 5, 2024, 2024.
void TColaboradorFolha::PostItemsVerbas(bool prNovo, int prCodEmp, int prCodCol, TAlteraColCon* prNewColCon,
                                        int prDiaIni, int prDiaFim, int prMesIni, int prMesFim, int prAnoIni,
                                        int prAnoFim, const std::string& prCodColTexto, bool prAntIntermitente) {
    // 1. The snapshot and the worker's class group.
    FNewColCon = prNewColCon;
    FNovo = prNovo;
    FCodEmp = prCodEmp;
    FCodCol = prCodCol;
    FDiaIni = prDiaIni;
    FMesIni = prMesIni;
    FAnoIni = prAnoIni;
    FDiaFim = prDiaFim;
    FMesFim = prMesFim;
    FAnoFim = prAnoFim;
    FAntIntermitente = prAntIntermitente;
    // A class that is not found gives group 0, which VerbaEmpresa then passes on as the class
    // group.
    FClasseDAO->SelectClasse(prNewColCon->FClasse);
    FGrupoClasse = FClasseDAO->IsEmpty() ? 0 : FClasseDAO->GetGRUPOCLA();

    // 2. The company's pay items, loaded once per company; the recurring managers of this post.
    if (!FVerbasEmp) FVerbasEmp = TVerbasEmpresaMGR::CreateMgr(FOwner, false);
    // A list already loaded for the same company is reused as it stands; an empty one is selected
    // again at each post.
    if (!FVerbasEmp->Active() || FVerbasEmp->IsEmpty() || FVerbasEmp->GetCODEMP() != prCodEmp) FVerbasEmp->Select(prCodEmp);
    delete FVerbasCol;
    delete FVerbasColCons;
    // Nulled before the new managers are created, so that a creation that throws leaves no
    // dangling pointer for the destructor or the next post.
    FVerbasCol = nullptr;
    FVerbasColCons = nullptr;
    // Two managers are used so that the reading in LinhaAtual moves its own cursor and leaves the
    // writing manager alone.
    FVerbasCol = TVerbasSimColMGR::CreateMgr(FOwner, true);
    FVerbasColCons = TVerbasSimColMGR::CreateMgr(FOwner, false);
    try {
        // 3. The text of an employee whose code the caller's script assigns.
        FVerbasCol->SetValueSeCodColZerado(prCodColTexto);
        FVerbasColCons->SetValueSeCodColZerado(prCodColTexto);
        // 4 to 8.
        Salario();
        Adicionais();
        ContribuicaoSindical();
        Vales();
        AdicionalNoturnoVariavel();
    } catch (...) {
        // The managers last for one post only and are freed on failure too; what earlier steps
        // already wrote is not undone here.
        delete FVerbasCol;
        delete FVerbasColCons;
        FVerbasCol = FVerbasColCons = nullptr;
        throw;
    }
    // 9.
    delete FVerbasCol;
    delete FVerbasColCons;
    FVerbasCol = FVerbasColCons = nullptr;
}

// Needs the company's list loaded and FNewColCon and FGrupoClasse set, so it can be called only
// during a post. Callers read 0 as no pay item configured for the classification.
int TColaboradorFolha::VerbaEmpresa(const std::string& prClassificacao, bool prComFGTS) const {
    return FVerbasEmp->GetVerbaEmpresaPorClassificacao(FCodEmp, TColTipoCol(FNewColCon->FTipoSalario),
                                                       TClasseFunc(FGrupoClasse), prComFGTS, prClassificacao, 0,
                                                       FNewColCon->FIntermitente, FNewColCon->FAulista);
}

// Although const, it reopens FVerbasColCons and moves its cursor. The flag selects which of two
// sets of field names the dates are read from. Achou stays false when no usable row is found, and
// callers must test it before using the start date.
TColaboradorFolha::TLinhaAtual TColaboradorFolha::LinhaAtual(int prCodVer, bool prNomesVSCOL) const {
    // The rows of the workstation's competence month: the row in force is the first of the pay
    // item that ends in the end month or later, or that started by the start month and has no
    // end; months are compared as yyyymm.
    const int wRef = GetRefMicro();
    const std::string wIni = FormataData(TDateTime_QEV::GetDataPrimeiroDia(nullptr, wRef), DDMMYYYY_SEP);
    const std::string wFim = FormataData(TDateTime_QEV::GetDataUltimoDia(nullptr, wRef), DDMMYYYY_SEP);
    FVerbasColCons->SelectCalc("BDCODEMP = " + IntToStr(FCodEmp), "BDCODCOL = " + IntToStr(FCodCol), wIni, wFim);
    const std::string cMesFim = prNomesVSCOL ? "BDMESFIMVSCOL" : "BDMESFIM";
    const std::string cAnoFim = prNomesVSCOL ? "BDANOFIMVSCOL" : "BDANOFIM";
    const std::string cDiaIni = prNomesVSCOL ? "BDDIAINIVSCOL" : "BDDIAINI";
    const std::string cMesIni = prNomesVSCOL ? "BDMESINIVSCOL" : "BDMESINI";
    const std::string cAnoIni = prNomesVSCOL ? "BDANOINIVSCOL" : "BDANOINI";
    // Year times 100 plus month makes months comparable as integers: March 2024 is 202403, and a
    // row without an end gives 0.
    const int wFimDado = FAnoFim * 100 + FMesFim;
    const int wIniDado = FAnoIni * 100 + FMesIni;
    TLinhaAtual r;
    TVerbasSimColMGR* q = FVerbasColCons;
    bool parou = false;
    int ultimaLinha = -1;
    for (q->First(); !q->Eof(); q->Next()) {
        // Only the employee's own rows are his to end: a row of his company is not.
        if (q->FieldByName("BDORIGEM").AsString() != "col") continue;
        // Recorded before the pay item is compared, so this is the last of the employee's own rows
        // whatever its pay item.
        ultimaLinha = q->RecNo();
        if (q->FieldByName("BDCODVER").AsInteger() != prCodVer) continue;
        const int fimLinha = q->FieldByName(cAnoFim).AsInteger() * 100 + q->FieldByName(cMesFim).AsInteger();
        const int iniLinha = q->FieldByName(cAnoIni).AsInteger() * 100 + q->FieldByName(cMesIni).AsInteger();
        // With both given months at 202403, a row from 202401 without an end matches, and so does
        // one from 202401 to 202406; one from 202401 to 202402 does not.
        if ((fimLinha != 0 && fimLinha >= wFimDado) || (iniLinha <= wIniDado && fimLinha == 0)) {
            parou = true;
            break;
        }
    }
    // Without a match the employee's last own row stands in, and the test below accepts it only if
    // it has the wanted pay item. The record number is needed because the loop has run past the
    // end.
    if (!parou) {
        if (ultimaLinha < 0) return r;
        q->SetRecNo(ultimaLinha);
    }
    if (q->FieldByName("BDCODVER").AsInteger() != prCodVer) return r;
    r.Achou = true;
    // The start date is returned because Encerra and the deletion in Vales use it to point at the
    // row.
    r.DiaIni = q->FieldByName(cDiaIni).AsInteger();
    r.MesIni = q->FieldByName(cMesIni).AsInteger();
    r.AnoIni = q->FieldByName(cAnoIni).AsInteger();
    return r;
}

// The three zeros after the start date leave the row without an end. ScriptOuNada gives null when
// the write is to run at once and the list when it is to be collected.
void TColaboradorFolha::InsereDoInicio(int prCodVer, const std::string& prFormulaRef) {
    FVerbasCol->InsertVerbaSimCol(FCodEmp, FCodCol, FDiaIni, FMesIni, FAnoIni, 0, 0, 0, prCodVer, prFormulaRef, "",
                                  ScriptOuNada());
}

// The start date in prLinha says which row is meant; the last three values are the end date it
// receives.
void TColaboradorFolha::Encerra(int prCodVer, const TLinhaAtual& prLinha, int prDia, int prMes, int prAno) {
    FVerbasCol->UpdateVerbaSimCol(FCodEmp, FCodCol, prLinha.DiaIni, prLinha.MesIni, prLinha.AnoIni, prDia, prMes,
                                  prAno, prCodVer, ScriptOuNada());
}

// ------------------------------------------------------------------ step 4: salary

void TColaboradorFolha::Salario() {
    const TAlteraColCon& n = *FNewColCon;
    std::string wClass = "0.001.0.0";
    bool wFGTS = false;
    if (n.FCategoria == 6) {
        // Category 6 asks for the FGTS pay item only with a percentage above zero, while category
        // 5 asks for it regardless.
        wFGTS = n.FPercFGTS > Currency(0);
    } else if (n.FCategoria == 5) {
        wFGTS = true;
    } else if (n.FTipoSalario == ctcComissionado) {
        wClass = "0.001.3.0";
    } else if (n.FTipoSalario == ctcHorista_especial) {
        wClass = "0.001.1.0";
    } else if (n.FIntermitente) {
        wClass = "0.800.0.0";
    }
    const int wVerba = VerbaEmpresa(wClass, wFGTS);
    if (FNovo) {
        if (wVerba != 0) {
            // Existing salary rows go first so that the new one replaces them. On a new contract
            // this happens only when a replacement was found.
            FVerbasCol->DeleteVerbasSal(FCodEmp, FCodCol, ScriptOuNada());
            FVerbasCol->InsertVerbaSimCol(FCodEmp, FCodCol, 0, 0, 0, 0, 0, 0, wVerba, "", "", ScriptOuNada());
        }
    } else if (AltVerbaSal()) {
        // On a change the old rows are deleted even when no pay item is configured, since they no
        // longer match the contract.
        FVerbasCol->DeleteVerbasSal(FCodEmp, FCodCol, ScriptOuNada());
        if (wVerba != 0) {
            // Back from intermittent work the salary counts from the start date; otherwise always.
            if (FAntIntermitente)
                InsereDoInicio(wVerba);
            else
                FVerbasCol->InsertVerbaSimCol(FCodEmp, FCodCol, 0, 0, 0, 0, 0, 0, wVerba, "", "", ScriptOuNada());
        }
    }
    // Shown even when no salary field changed, unlike the messages for additions and vouchers,
    // which require a change.
    if (wVerba == 0 && !FGeraScript) DlgInfOk(MensagemSemVerba("salário"));
}

// ------------------------------------------------------------------ step 5: additions

void TColaboradorFolha::Adicionais() {
    // One row per addition lets the three share the same rules; the change tests run once, while
    // the table is built.
    struct {
        const char* Classificacao;
        int16_t Incidencia;
        bool Alterou;
        const char* Nome;
    } const wAdicionais[] = {
        {"0.002.0.0", FNewColCon->FAdIns, AltAdIns(), "ADICIONAL DE INSALUBRIDADE"},
        {"0.002.0.1", FNewColCon->FAdPer, AltAdPer(), "ADICIONAL DE PERICULOSIDADE"},
        {"0.002.0.2", FNewColCon->FAdNot, AltAdNot(), "ADICIONAL NOTURNO"},
    };
    for (const auto& a : wAdicionais) {
        const int wVerba = VerbaEmpresa(a.Classificacao, false);
        if (wVerba != 0) {
            if (FNovo) {
                // A new contract depends on the incidence alone, because the change tests are
                // false without an old snapshot.
                if (a.Incidencia != 0) InsereDoInicio(wVerba);
            } else if (a.Alterou) {
                if (a.Incidencia != 0) {
                    InsereDoInicio(wVerba);
                } else {
                    TLinhaAtual l = LinhaAtual(wVerba, false);
                    // An addition ends on the end date itself.
                    if (l.Achou) Encerra(wVerba, l, FDiaFim, FMesFim, FAnoFim);
                }
            }
        } else if (a.Alterou && !FGeraScript) {
            // For a new contract without an old snapshot Alterou is false, so a missing pay item
            // passes without a message.
            DlgInfOk(MensagemSemVerba(a.Nome));
        }
    }
}

// ------------------------------------------------------------------ step 6: union contribution

void TColaboradorFolha::ContribuicaoSindical() {
    // This pay item comes from the general table and not from the company's list, so VerbaEmpresa
    // is not used.
    int wVerba = 0;
    {
        TSQLMGRDoPool q;
        q->CommandText("SELECT FIRST 1 bdcodver FROM KRH_BASE_TVERBAS WHERE STRLEN(BDCLAVER) > 9 AND "
                       "SUBSTRING(BDCLAVER FROM 1 FOR 9) = " + QuotedStr("0.004.0.1"),
                       0);
        if (!q->IsEmpty()) wVerba = q->FieldByName("BDCODVER").AsInteger();
    }
    // Without such a pay item the step ends silently, with no message as in the other steps.
    if (wVerba == 0) return;
    if (FNovo) {
        if (FNewColCon->FContribSindical) InsereDoInicio(wVerba);
    } else if (AltContribSindical()) {
        if (FNewColCon->FContribSindical) {
            InsereDoInicio(wVerba);
        } else {
            // End year 0 means no end date; the lookup is skipped, which also keeps EncodeDate
            // below from receiving year 0.
            TLinhaAtual l = FAnoFim == 0 ? TLinhaAtual{} : LinhaAtual(wVerba, false);
            if (l.Achou) {
                // The contribution ends on the last day of the month before the end date's month.
                TDia d = Partes(IncDay(StartOfTheMonth(EncodeDate(FAnoFim, FMesFim, 1)), -1));
                // With an end date of 15/03/2024 the month starts on 01/03/2024, and one day less
                // gives 29/02/2024.
                Encerra(wVerba, l, d.Dia, d.Mes, d.Ano);
            }
        }
    }
}

// ------------------------------------------------------------------ step 7: vouchers

void TColaboradorFolha::Vales() {
    struct {
        const char* Classificacao;
        bool Marcado;
        bool Alterou;
        const char* Nome;
    } const wVales[] = {
        {"0.008.0.0", FNewColCon->FVT, AltVT(), "VALE TRANSPORTE"},
        {"0.008.0.2", FNewColCon->FVR, AltVR(), "VALE REFEIÇÃO"},
    };
    for (const auto& v : wVales) {
        const int wVerba = VerbaEmpresa(v.Classificacao, false);
        if (wVerba == 0) {
            // As with the additions, a missing pay item is reported only when its field changed,
            // and the other voucher is still processed.
            if (v.Alterou && !FGeraScript) DlgInfOk(MensagemSemVerba(v.Nome));
            continue;
        }
        if (FNovo) {
            if (v.Marcado) InsereDoInicio(wVerba);
            continue;
        }
        if (!v.Alterou) continue;
        if (v.Marcado) {
            InsereDoInicio(wVerba);
            continue;
        }
        // Without an end date there is nothing to end.
        TLinhaAtual l = FAnoFim == 0 ? TLinhaAtual{} : LinhaAtual(wVerba, false);
        if (!l.Achou) continue;
        // D: the end date a month back. A row that started after D is deleted; an older one ends
        // on the last day of D's month.
        const TDateTime wD = IncMonth(EncodeDate(FAnoFim, FMesFim, FDiaFim), -1);
        TDateTime wInicio;
        // A row without a start date gives 00/00/00, which is not a valid date; wValida is then
        // false and the row is ended rather than deleted.
        const std::string wTexto = TString_QEV::GetStrZero(l.DiaIni, 2) + "/" + TString_QEV::GetStrZero(l.MesIni, 2) +
                                   "/" + TString_QEV::GetStrZero(l.AnoIni, 2);
        const bool wValida = TryStrToDate(wTexto, wInicio);
        // With an end date of 15/04/2024, D is 15/03/2024: a row from 20/03/2024 is deleted, while
        // one from 01/02/2024 ends on 31/03/2024. A row that starts on D itself is ended, as the
        // comparison is strict.
        if (wValida && wInicio.Val > wD.Val) {
            FVerbasCol->DeleteVerbaSimCol(FCodEmp, FCodCol, l.DiaIni, l.MesIni, l.AnoIni, 0, 0, 0, wVerba,
                                          ScriptOuNada());
        } else {
            TDia d = Partes(EndOfTheMonth(wD));
            Encerra(wVerba, l, d.Dia, d.Mes, d.Ano);
        }
    }
}

// ------------------------------------------------------------------ step 8: variable night addition

bool TColaboradorFolha::PerguntaAssociaNoturno(int prCodVer, const std::string& prDescVer) {
    const std::string wTexto = "Este colaborador possui indicativo de horário noturno preenchido como \"^Sim\", mas "
                               "não há percentual preenchido na aba ^Cálculo.\r\rDeseja associar a verba: \"" +
                               IntToStr(prCodVer) + " - ^" + prDescVer + "\" em seu cadastro?";
    // The question comes before the transaction is opened, so no transaction waits for the user's
    // answer.
    const bool wSim = DlgConfSimNao(wTexto) == mrYes;
    std::string wSemCircunflexo;
    // The circumflexes belong to the dialog text only; the log receives the same sentence without
    // them.
    for (char c : wTexto)
        if (c != '^') wSemCircunflexo.push_back(c);
    // the answer's log entry and the pay item it adds in one transaction
    TGravacaoUnica gravacao;
    TLogEvent wLog(nullptr, "KRHF_EMP_TVSCOL", "Associar verba de adicional noturno");
    wLog.SetDadosPrincipais("BDCODCOL", Variant(FCodCol));
    wLog.SetTipoAcao(logProcesso);
    // A refusal is logged too, so the entry is written whatever the answer.
    wLog.AddAcao(wSemCircunflexo + (wSim ? " : Sim" : " : Não"));
    wLog.Logger();
    if (wSim) InsereDoInicio(prCodVer, kFormulaNoturnoVariavel);
    // Confirmed only after both writes, so the log entry and the row stand together.
    gravacao.Confirma();
    return wSim;
}

// Three facts choose the action for each of the company's variable night pay items: wH, a night
// schedule in the latest daily record; wN, no night percentage in the latest calculation record;
// and wA, the employee already has a row of the item. A night schedule with a percentage leads to
// no action, and neither does the absence of both schedule and row.
void TColaboradorFolha::AdicionalNoturnoVariavel() {
    // On the screen of daily contract data, only when the night incidence was just removed.
    if (FOwner && FOwner->ClassName() == "TfrCadColDiaRH" &&
        !(!FNovo && FAntColCon && FAntColCon->FAdNot != 0 && FNewColCon->FAdNot == 0))
        return;
    const std::string wEmp = IntToStr(FCodEmp), wCol = IntToStr(FCodCol);
    TSQLMGRDoPool verbas;
    verbas->CommandText("SELECT EMP.BDCODVER, VER.BDDESCVER FROM KRHF_BASE_TVERBASEMP EMP JOIN KRH_BASE_TVERBAS VER "
                        "ON VER.BDCODVER = EMP.BDCODVER WHERE EMP.BDCODEMP = " + wEmp +
                            " AND EMP.BDADICNOTVAR = " + QuotedStr("TRUE"),
                        0);
    if (verbas->IsEmpty()) return;
    bool wH = false, wN = true;
    {
        TSQLMGRDoPool q;
        q->CommandText("select first 1 BDINDHORARIONOT from KRH_EMP_TCOL_VINCDIA where BDCODEMP = " + wEmp +
                           " and BDCODCOL = " + wCol + " order by BDDATACOL desc",
                       0);
        // An employee without daily records counts as having no night schedule.
        wH = !q->IsEmpty() && q->FieldByName("BDINDHORARIONOT").AsInteger() == 1;
        q->CommandText("select first 1 BDPERCNOTURNOCOL from KRHF_EMP_TCOL_CALC where BDCODEMP = " + wEmp +
                           " and BDCODCOL = " + wCol + " order by BDREFCOL desc",
                       0);
        // Both a missing calculation record and a percentage of zero count as no percentage.
        wN = q->IsEmpty() || !(q->FieldByName("BDPERCNOTURNOCOL").AsFloat() > 0);
    }
    for (verbas->First(); !verbas->Eof(); verbas->Next()) {
        const int wVerba = verbas->FieldByName("BDCODVER").AsInteger();
        if (wVerba == 0) continue;
        const std::string wDesc = verbas->FieldByName("BDDESCVER").AsString();
        bool wA = false;
        {
            TSQLMGRDoPool q;
            q->CommandText("select first 1 BDCODVER from KRHF_EMP_TVSCOL where BDCODEMP = " + wEmp +
                               " and BDCODCOL = " + wCol + " and BDCODVER = " + IntToStr(wVerba),
                           0);
            // Rows that have already ended count as well; whether the latest one is still open is
            // tested further down.
            wA = !q->IsEmpty();
        }
        // An import runs unattended: no question is asked in script mode.
        auto pergunta = [&]() {
            if (!FGeraScript) PerguntaAssociaNoturno(wVerba, wDesc);
        };
        if (wH && wN && !wA) {
            if (FNovo) {
                // The row is added without a question, because the night incidence of the new
                // contract already asks for it.
                if (FNewColCon->FAdNot != 0) InsereDoInicio(wVerba, kFormulaNoturnoVariavel);
            } else if (AltAdNot()) {
                // An incidence that changed but is not zero causes neither a write nor a question
                // here.
                if (FNewColCon->FAdNot == 0) {
                    TLinhaAtual l = LinhaAtual(wVerba, true);
                    if (l.Achou)
                        Encerra(wVerba, l, FDiaIni, FMesIni, FAnoIni);
                    else
                        pergunta();
                }
            } else {
                // A refusal adds no row, so wA stays false and the question returns at the next
                // screen post under the same conditions.
                pergunta();
            }
        } else if (wH && wN && wA) {
            TSQLMGRDoPool q;
            q->CommandText("select VS.BDANOFIMVSCOL from KRHF_EMP_TVSCOL VS where VS.BDCODEMP = " + wEmp +
                               " and VS.BDCODCOL = " + wCol +
                               " and VS.BDCODVER = (select first 1 E.BDCODVER from KRHF_BASE_TVERBASEMP E where "
                               "E.BDCODEMP = " + wEmp + " and E.BDADICNOTVAR = " + QuotedStr("TRUE") +
                               ") order by VS.BDANOINIVSCOL desc, VS.BDMESINIVSCOL desc, VS.BDDIAINIVSCOL desc",
                           0);
            // The newest row by start date decides: end year 0 means it is still open and nothing
            // is asked, while an ended row brings the question back.
            if (!q->IsEmpty() && q->FieldByName("BDANOFIMVSCOL").AsInteger() != 0) pergunta();
        } else if (!wH && wA) {
            TSQLMGRDoPool q;
            // The newest row is read straight from the table, so unlike in LinhaAtual the
            // workstation's reference month plays no part.
            q->CommandText("SELECT BDDIAINIVSCOL, BDMESINIVSCOL, BDANOINIVSCOL FROM KRHF_EMP_TVSCOL WHERE BDCODEMP = " +
                               wEmp + " AND BDCODCOL = " + wCol + " AND BDCODVER = " + IntToStr(wVerba) +
                               " ORDER BY BDANOINIVSCOL DESC, BDMESINIVSCOL DESC, BDDIAINIVSCOL DESC",
                           0);
            if (!q->IsEmpty()) {
                TLinhaAtual l;
                l.Achou = true;
                l.DiaIni = q->FieldByName("BDDIAINIVSCOL").AsInteger();
                l.MesIni = q->FieldByName("BDMESINIVSCOL").AsInteger();
                l.AnoIni = q->FieldByName("BDANOINIVSCOL").AsInteger();
                // The row ends on the post's start date, the day from which the contract without a
                // night schedule counts, and not on its end date.
                Encerra(wVerba, l, FDiaIni, FMesIni, FAnoIni);
            }
        }
    }
}

}  // namespace ondrel
