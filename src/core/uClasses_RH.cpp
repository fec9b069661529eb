/*
 * Keeps the working data of payroll routines in plain holders and gives the payroll module its
 * table titles, resource libraries, plan copy and dashboard lookups. The sections under the ruled
 * headings do not call one another. The schedule and health-plan lists own their elements, and
 * their getters lend pointers that the caller must not delete. Order matters in places: schedule
 * pairs are chained past midnight when Ordena runs, health-plan shares are worked out again with
 * each split entry, and a library's name and path are set before it is loaded. The table titles
 * are registered with the framework while the program starts.
 */
#include "core/uClasses_RH.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <unordered_map>

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uString_QEV.h"

namespace ondrel {

// ================================================================ holders

void TAlteraColCon::Clear() {
    // The reset is written out field by field, so a field added to the class needs its line here
    // as well; without it, the value of one use would be carried into the next.
    FClasse = 0;
    FCategoria = 0;
    FTipoSalario = 0;
    FFormaPagamento = 0;
    FDSRSal = false;
    FDSRHE = false;
    FDSRRV = false;
    FAdIns = 0;
    FAdPer = 0;
    FAdNot = 0;
    FVT = false;
    FVR = false;
    FDataOpcaoFGTS.clear();
    FPercFGTS = Currency();
    FContribSindical = false;
    FIntermitente = false;
    FAulista = false;
}

void TRetConsPerAquis::Assign(const TRetConsPerAquis& prClass) {
    // Copies member by member with no Clear first, so copying the object onto itself changes
    // nothing. A member left out of this list would keep its old value without notice, which makes
    // this the place to extend when the class gains one.
    FIniPerAquis = prClass.FIniPerAquis;
    FFimPerAquis = prClass.FFimPerAquis;
    FIniPerGozo = prClass.FIniPerGozo;
    FFimPerGozo = prClass.FFimPerGozo;
    FRefAbo = prClass.FRefAbo;
    FCodFe = prClass.FCodFe;
    FCodEmp = prClass.FCodEmp;
    FCodCol = prClass.FCodCol;
    FColetivas = prClass.FColetivas;
    FQtdDiasFer = prClass.FQtdDiasFer;
    FQtdDiasAbo = prClass.FQtdDiasAbo;
    FDataPgtoFer = prClass.FDataPgtoFer;
}

void TDadosBaixaAutomatica::AddArrayBaixa(const std::string& prClassCC, int prPlanoCC, Currency prValor) {
    // Appends without looking for an earlier entry: two calls with the same prClassCC and
    // prPlanoCC, of 10.00 and 5.00, leave two entries and not one of 15.00. Whoever reads
    // FListaCCBaixa and wants totals has to add them up.
    TBaixasCC wBaixa;
    wBaixa.wClassCC = prClassCC;
    wBaixa.wPlanoCC = prPlanoCC;
    wBaixa.wValor = prValor;
    FListaCCBaixa.push_back(wBaixa);
}

void TDadosSensiveisRT::Clear() {
    // The dates are emptied to 0 rather than to a separate flag, so a reader has to take 0 in
    // FDtNasc and FDataEvento as no date.
    FCodCol = 0;
    FNomCol.clear();
    FCPFCol.clear();
    FDtNasc = 0;
    FRespDireto = false;
    FDataEvento = 0;
}

void TDadosSensiveisRT::Assigned(const TDadosSensiveisRT& prDados) {
    // Clear runs first, so prDados must be another object: given itself, it would be emptied
    // before the copy. The lines below write the same six fields that Clear resets, so between two
    // distinct objects nothing of the former content remains. A new field belongs in both methods.
    Clear();
    FCodCol = prDados.FCodCol;
    FNomCol = prDados.FNomCol;
    FCPFCol = prDados.FCPFCol;
    FDtNasc = prDados.FDtNasc;
    FRespDireto = prDados.FRespDireto;
    FDataEvento = prDados.FDataEvento;
}

void TConsSegDesemp::Clear() {
    FCodEmp = 0;
    FNomEmp.clear();
    FCodCol = 0;
    FNomCol.clear();
    FCodSD = 0;
    // An unfilled FPis is the punctuation of the number with blanks for its 11 digits (3, 5, 2 and
    // 1), not an empty string. After Clear its empty() is therefore false, and a test for a
    // missing PIS has to compare with this text or look for digits.
    FPis = "   .     .  - ";
    FData = 0;
    FSituacao.clear();
}

// Both lists are made with true, which in Delphi's TStringList makes the list the owner of its
// objects. AddChave relies on this: it allocates a TCodColLista, hands it over and keeps no record
// of it, and the destructor deletes just the two lists.
TEmpresaGerada::TEmpresaGerada()
    : wListaColaboradores(new TStringList(true)), wListaCC(new TStringList(true)) {
    // Sorted lists let IndexOf in AddChave search by halves instead of scanning, which counts when
    // a key is looked up for each row read. The order is that of the text, not of the numbers or
    // of arrival: "1.C.10" comes before "1.C.2". A position in the list can change with a later
    // insertion, so it should not be kept as a reference.
    wListaColaboradores->SetSorted(true);
    wListaCC->SetSorted(true);
    wValorGuia = Currency();
}

TEmpresaGerada::~TEmpresaGerada() {
    delete wListaColaboradores;
    delete wListaCC;
}

void TEmpresaGerada::AddChave(const std::string& prChave, int prEmp, int prCol, int prAut) {
    // The first entry for a key stays. A repeated call returns before the allocation, so an
    // employee met in many rows is listed once and no object is made that the list would not take.
    if (wListaColaboradores->IndexOf(prChave) >= 0) return;
    auto* wCod = new TCodColLista;
    wCod->wEmp = prEmp;
    wCod->wCol = prCol;
    wCod->wAut = prAut;
    wListaColaboradores->AddObject(prChave, wCod);
}

void TEmpresaGerada::pAddCol(int prEmp, int prCol) {
    // prEmp 3 and prCol 25 give the key "3.C.25". The letter keeps it apart from the "3.A.25" that
    // pAddAut makes, so equal numbers of the two kinds do not hide each other, and the separators
    // keep company 1 with number 23 from reading like company 12 with number 3.
    AddChave(IntToStr(prEmp) + ".C." + IntToStr(prCol), prEmp, prCol, 0);
}

void TEmpresaGerada::pAddAut(int prEmp, int prAut) {
    // wCol is 0 here and wAut is 0 in pAddCol, so a reader of the list tells the two kinds apart
    // by which of the fields is filled. Both kinds go into the same wListaColaboradores; in text
    // order the "A" keys of a company come before its "C" keys.
    AddChave(IntToStr(prEmp) + ".A." + IntToStr(prAut), prEmp, 0, prAut);
}

// ================================================================ weekday schedule pairs

void TDSemRH::Add(int prCodHora, TDateTime prHoraIni, TDateTime prHoraFim) {
    // The pair is stored as given, even when its end is earlier than its start. Nothing is sorted
    // or moved to the next day until Ordena runs, so items read before that come in order of
    // arrival and with the plain times of day.
    auto wItem = std::make_unique<TItemDSemRH>();
    wItem->FCodHora = prCodHora;
    wItem->FHoraIni = prHoraIni;
    wItem->FHoraFim = prHoraFim;
    FLista.push_back(std::move(wItem));
}

TItemDSemRH* TDSemRH::GetItem(int prIndex) const {
    // Both ends are tested because the index is signed: a -1 would otherwise be turned into a huge
    // position and read outside the vector. The pointer returned is lent and dies with the list.
    if (prIndex < 0 || prIndex >= Count())
        throw EListError("Índice da lista fora dos limites (" + IntToStr(prIndex) + ")");
    return FLista[prIndex].get();
}

// Three-way comparison on FCodHora alone; the times play no part in the order. The codes are
// compared and not subtracted, so values far apart cannot overflow the result.
int TDSemRH::CompareItemDSemRH(const TItemDSemRH* Item1, const TItemDSemRH* Item2) {
    if (Item1->FCodHora < Item2->FCodHora) return -1;
    if (Item1->FCodHora > Item2->FCodHora) return 1;
    return 0;
}

// Sorts the pairs by FCodHora and then walks them once, moving times by whole days so that the
// sequence runs on past midnight. In a TDateTime a day is 1 and the time is its fraction. The
// pairs 22:00-02:00 and 03:00-06:00 come out as 22:00-26:00 and 27:00-30:00. The changes are
// written into the items themselves, so after this call FHoraIni and FHoraFim may be 1 or more and
// are no longer plain times of day.
void TDSemRH::Ordena() {
    // Being stable, the sort leaves pairs with equal codes in the order they were added, and that
    // order decides which is chained first. The lambda turns the three-way result into the strict
    // "less than" that the algorithm requires; with <= equal items would break its contract. Just
    // the owning pointers move, so a pointer got from GetItem stays good while its index may
    // change.
    std::stable_sort(FLista.begin(), FLista.end(), [](const auto& a, const auto& b) {
        return CompareItemDSemRH(a.get(), b.get()) < 0;
    });
    // 0 stands for no previous pair, so the start of the first pair is not moved. The variable
    // holds days as a plain double, the same unit as Val.
    double wFimAnterior = 0;
    for (auto& wItem : FLista) {
        // The test is strict: a pair that starts at the very moment the previous one ended, 12:00
        // after 12:00, stays on the same day. In the example the previous end is 1.0833 (26:00)
        // and this start is 0.125 (03:00), so it becomes 1.125 (27:00). A single day is added at
        // most, whatever the distance.
        if (wFimAnterior != 0 && wFimAnterior > wItem->FHoraIni.Val) wItem->FHoraIni = wItem->FHoraIni.Val + 1;
        // Tested after the start has been moved, so that the end follows it: 0.25 (06:00) is below
        // 1.125 and becomes 1.25 (30:00). With the two lines swapped, 0.25 would be compared with
        // the unmoved 0.125, stay as it is and end up before its own start. This line also handles
        // a first pair that crosses midnight: 02:00 is below 22:00 and becomes 26:00. An end equal
        // to the start is left alone, as a pair of no length.
        if (wItem->FHoraFim.Val < wItem->FHoraIni.Val) wItem->FHoraFim = wItem->FHoraFim.Val + 1;
        // The end carried on is the one already moved. Once a pair has passed midnight, the
        // following ones are compared with a value above 1 and go to the next day as well, which a
        // comparison with the original 02:00 would miss.
        wFimAnterior = wItem->FHoraFim.Val;
    }
}

// ================================================================ health-plan values by pay item

void TVerbaValOpSaudeCalculo::Clear() {
    // Emptying the vector deletes the entries, so pointers taken from GetItem are dead afterwards.
    // The object itself stays where it is: if it sits in a TListaVerbasValOpSaudeCalculo, that
    // list goes on holding it, and GetVerba finds it under code 0 and no longer under its former
    // code.
    FVerba = 0;
    FListaOpSaude.clear();
}

TValOpSaudeCalculo* TVerbaValOpSaudeCalculo::GetItem(int prIndex) const {
    // Indexes run from 0 to Count() - 1, in the order in which the operators were added. The entry
    // lent here is deleted by Clear or by a SetItem on the same index, so it should not be kept
    // across those calls.
    if (prIndex < 0 || prIndex >= Count())
        throw EListError("Índice da lista fora dos limites (" + IntToStr(prIndex) + ")");
    return FListaOpSaude[prIndex].get();
}

void TVerbaValOpSaudeCalculo::SetItem(int prIndex, TValOpSaudeCalculo* prValue) {
    // The index is tested before ownership is taken: when this throws, the list is unchanged and
    // prValue still belongs to the caller, who has to free it.
    if (prIndex < 0 || prIndex >= Count())
        throw EListError("Índice da lista fora dos limites (" + IntToStr(prIndex) + ")");
    // From here the list owns prValue, and the entry that was in this place is deleted. prValue
    // must come from new, have no other owner and not be the entry already stored here, since
    // reset would delete it and go on holding the dead pointer. A null leaves an empty place,
    // which the loop over the shares in AddOperadoraSaude and the lines written by SaveToFile
    // would dereference. The shares of the other entries are not worked out again.
    FListaOpSaude[prIndex].reset(prValue);
}

// Adds an entry for an operator and settles the values. Without splitting, prValorIntegral is the
// value of the new entry. With splitting, it is the amount of the whole pay item, shared out
// equally among the entries present, the new one included. Operators are not compared: the same
// prOperadora given twice makes two entries, and each takes a share.
void TVerbaValOpSaudeCalculo::AddOperadoraSaude(const std::string& prOrdemDetalhe, const std::string& prOperadora,
                                                Currency prValorIntegral, bool prRateiaSeExiste) {
    auto wNovo = std::make_unique<TValOpSaudeCalculo>();
    wNovo->FOperadoraSaude = prOperadora;
    wNovo->FOrdemDetalhe = prOrdemDetalhe;
    // Taken before the move, since push_back leaves wNovo empty. The entry does not change address
    // when the vector grows, so this pointer is still good for the last line of the method.
    TValOpSaudeCalculo* wItem = wNovo.get();
    FListaOpSaude.push_back(std::move(wNovo));
    // The entries already in the list are not touched here: adding 50.00 and then 30.00 leaves
    // 50.00 and 30.00. If a later call splits, these values are replaced, so the two modes are not
    // to be mixed for one pay item unless that is wanted.
    if (!prRateiaSeExiste) {
        wItem->FValor = prValorIntegral;
        return;
    }
    // The new entry is already in the list and is counted, so the divisor is at least 1. For the
    // first entry of a pay item the split gives it the whole value.
    const Currency wQtd(Count());
    // The share is brought to two decimals before it is handed out, so that the entries hold whole
    // cents and the difference is settled once, below. For 100.00 and 3 entries the share is
    // 33.33.
    const Currency wParte = CortaQEV(Divide(prValorIntegral, wQtd), 2);
    // Values given by earlier calls are overwritten, not added to. An entry of 50.00 followed by a
    // split call of 80.00 ends as 40.00 and 40.00; the 50.00 is gone. The caller therefore passes
    // the full amount of the pay item each time and not the part of the new operator.
    for (auto& i : FListaOpSaude) i->FValor = wParte;
    // Going on with 100.00 and 3 entries, 33.33 times 3 is 99.99, so the missing 0.01 goes to the
    // entry just added: 33.33, 33.33 and 33.34, which add up to 100.00 again. A fourth split call
    // with the same amount starts afresh with 25.00 for each entry, and the extra cent of the
    // third does not remain. When the shares already reach the amount, nothing is added.
    const Currency wTotal = wParte * wQtd;
    if (prValorIntegral > wTotal) wItem->FValor += prValorIntegral - wTotal;
}

TVerbaValOpSaudeCalculo* TListaVerbasValOpSaudeCalculo::GetItem(int prIndex) const {
    // Indexes follow the order in which pay items were first added and match the values that Add
    // and GetVerba give. A -1 from a failed GetVerba ends in the exception here and not in a read
    // outside the vector.
    if (prIndex < 0 || prIndex >= Count())
        throw EListError("Índice da lista fora dos limites (" + IntToStr(prIndex) + ")");
    return FListaVerbasOP[prIndex].get();
}

void TListaVerbasValOpSaudeCalculo::SetItem(int prIndex, TVerbaValOpSaudeCalculo* prValue) {
    // As in the list of operators, the exception leaves prValue with the caller, because reset has
    // not run yet.
    if (prIndex < 0 || prIndex >= Count())
        throw EListError("Índice da lista fora dos limites (" + IntToStr(prIndex) + ")");
    // The pay item replaced is deleted together with its operator entries, so pointers to either
    // are dead afterwards. The code in prValue is not compared with those of the other places:
    // with the same FVerba in two of them, GetVerba finds the one with the lower index and the
    // other is reached by index alone. prValue must not be the object already in this place, nor
    // null, which GetVerba would dereference during its search.
    FListaVerbasOP[prIndex].reset(prValue);
}

// Scans from the start and stops at the first pay item with the code. prIndice is written whatever
// the outcome, so the caller need not prepare it, and the two results agree: a pointer comes with
// its index, nullptr comes with -1. The pointer is lent; the list goes on owning the pay item.
TVerbaValOpSaudeCalculo* TListaVerbasValOpSaudeCalculo::GetVerba(int prCodVerba, int& prIndice) const {
    for (int i = 0; i < Count(); ++i)
        if (FListaVerbasOP[i]->FVerba == prCodVerba) {
            prIndice = i;
            return FListaVerbasOP[i].get();
        }
    prIndice = -1;
    return nullptr;
}

// Finds the pay item or creates it, then hands the operator to it, and returns the position of the
// pay item, not of the operator. On an empty list, code 500 returns 0, code 501 returns 1, and
// code 500 again returns 0 and gives that pay item a second operator. The value comes before the
// detail and the operator here but after them in AddOperadoraSaude, which matters when a call is
// moved from one to the other.
int TListaVerbasValOpSaudeCalculo::Add(int prCodVerba, Currency prValorSaude, const std::string& prOrdemDetalhe,
                                       const std::string& prOperadoraSaude, bool prRateiaSeExiste) {
    int wIndice = -1;
    TVerbaValOpSaudeCalculo* wVerba = GetVerba(prCodVerba, wIndice);
    if (!wVerba) {
        auto wNova = std::make_unique<TVerbaValOpSaudeCalculo>();
        wNova->FVerba = prCodVerba;
        // Kept before the move empties wNova, so that a new pay item and one found by GetVerba go
        // through the same call below.
        wVerba = wNova.get();
        FListaVerbasOP.push_back(std::move(wNova));
        // Read after the insertion, so Count() - 1 is the place of the new pay item. GetVerba had
        // left -1 in wIndice.
        wIndice = Count() - 1;
    }
    // A split is made among the operators of this pay item alone: a call for code 500 does not
    // change the shares under code 501.
    wVerba->AddOperadoraSaude(prOrdemDetalhe, prOperadoraSaude, prValorSaude, prRateiaSeExiste);
    return wIndice;
}

void TListaVerbasValOpSaudeCalculo::SaveToFile(const std::string& prFileName) const {
    // With no pay items no file is written or emptied, so a file left under this name by an
    // earlier call stays with its old content. A reader cannot take the file as proof that this
    // call had something to save.
    if (FListaVerbasOP.empty()) return;
    TStringList wLinhas;
    for (const auto& wVerba : FListaVerbasOP) {
        // The text is a plain listing: a line with the code, a fixed heading, then a line for each
        // operator with its name, detail and value separated by "; ". Neither text is quoted or
        // escaped, so a semicolon inside one cannot be told from a separator.
        wLinhas.Add("Verba: " + IntToStr(wVerba->FVerba));
        wLinhas.Add("   Lista de operadoras de saúde:");
        // A pay item without operators still gets its two heading lines, so it can be seen in the
        // file that it was there and empty.
        for (int i = 0; i < wVerba->Count(); ++i) {
            const TValOpSaudeCalculo* wOp = wVerba->GetItem(i);
            wLinhas.Add("   -" + wOp->FOperadoraSaude + "; " + wOp->FOrdemDetalhe + "; " +
                        TString_QEV::GetMascara(wOp->FValor, 18, 2));
        }
        // Closes the block of each pay item, the last one included, so the listing ends with an
        // empty line.
        wLinhas.Add("");
    }
    // The file is touched here for the first time, when the text is complete; an exception while
    // the lines are being put together leaves the disk as it was.
    wLinhas.SaveToFile(prFileName);
}

// ================================================================ table titles

namespace {

// Plain pointers to string literals, which live as long as the program, let the table below be
// constexpr. It is then ready before any start-up code runs and does not depend on the order in
// which source units are initialised.
struct TTituloTabelaClassesRH {
    const char* Tabela;
    const char* Titulo;
};

// Each HR table with its title.
constexpr TTituloTabelaClassesRH kTitulosTabelasClassesRH[] = {
    {"KRHF_BASE_TITINERARIOS", "Cadastro de itinerários"},
    {"TEXPORTACAO_IMPOSTOS", "Exportação de impostos"},
    {"KRH_BASE_TSERVTERC", "Lançamento de serviços para terceiros/autônomos"},
    {"KRH_BASE_TSERV_PERIODO", "Lançamento de serviços por período para terceiros/autônomos"},
    {"KRH_BASE_TPLA_TSERV", "Lançamento de verbas por serviço para terceiros/autônomos"},
    {"KRHF_BASE_TVNTER", "Lançamento de verbas NÃO para terceiros/autônomos"},
    {"KRHF_BASE_TVSTER", "Lançamento de verbas SIM para terceiros/autônomos"},
    {"KRHF_BASE_CALC_TERC", "Cálculo de terceiros/autônomos"},
    {"KRH_BASE_TTERC_TDEP", "Dependentes dos terceiros/autônomos"},
    {"KRH_BASE_TTERC_TDEP_IMG", "Dependentes dos terceiros/autônomos"},
    {"KRH_BASE_TCBO", "Cadastro de CBO"},
    {"KRH_BASE_CBO_TSIN", "Cadastro de sinônimos para CBO"},
    {"KRH_BASE_TCLASSE", "Cadastro de classes"},
    {"KRH_FUNCOES_TFUC", "Cadastro de funções"},
    {"KRH_BASE_TFUNCOES", "Cadastro de planos de funções"},
    {"KRH_BASE_TQH_DIAS", "Cadastro de quadro de horários - quadro diário"},
    {"KRH_BASE_TQH", "Cadastro de quadro de horários - quadro"},
    {"KRH_BASE_TQH_HORAS", "Cadastro de quadro de horários - horário diário"},
    {"KRH_BASE_TQH_HORARIO", "Cadastro de quadro de horários - horário"},
    {"KRH_BASE_TVERBAS", "Cadastro de verbas"},
    {"KRH_BASE_TVERBAS_REF", "Cadastro de verbas por referência"},
    {"KRH_BASE_TCALCTIPO", "Cadastro de tipos de cálculos"},
    {"KRH_BASE_TCALCITENS", "Cadastro de ítens por cálculo"},
    {"KRH_BASE_TCALCVESP", "Cadastro de verbas espelho"},
    {"KRH_BASE_TSINDTRAB", "Cadastro de sindicatos dos colaboradores"},
    {"KRH_BASE_TSINDTREF", "Cadastro de sindicatos dos colaboradores por referência"},
    {"KRH_BASE_TRESPEMP", "Cadastro de responsáveis por empresa"},
    {"KRH_EMP_TDEP", "Cadastro de dependentes dos colaboradores/contribuintes"},
    {"KRH_EMP_TDEP_IMG", "Cadastro de dependentes dos colaboradores/contribuintes"},
    {"KRH_EMP_TCOLCON", "Cadastro de colaboradores/contribuintes"},
    {"KRH_EMP_TCOLCON_DOC", "Cadastro de colaboradores/contribuintes"},
    {"KRH_EMP_TCOLCON_REF", "Cadastro de colaboradores/contribuintes"},
    {"KRH_EMP_TCOLCON_VINC", "Cadastro de colaboradores/contribuintes"},
    {"KRHF_EMP_TCOLCON_BANCO", "Cadastro de colaboradores/contribuintes"},
    {"KRHF_EMP_TCOLCON_CALC", "Cadastro de colaboradores/contribuintes"},
    {"KRHF_EMP_TCOLCON_FGTSGPS", "Cadastro de colaboradores/contribuintes"},
    {"KRHF_EMP_TCOLCON_MVINC", "Cadastro de colaboradores/contribuintes"},
    {"KRH_EMP_TCOLCON_DIA", "Cadastro de colaboradores/contribuintes"},
    {"KRH_EMP_TCOLCON_IMG", "Cadastro de colaboradores/contribuintes"},
    {"KRH_EMP_TCOLCON_PARTIDA", "Cadastro de colaboradores/contribuintes"},
    {"KRH_EMP_TCOL_DOC", "Cadastro de colaboradores"},
    {"KRH_EMP_TCOL_FIS", "Cadastro de colaboradores"},
    {"KRH_EMP_TCOL_HIST", "Cadastro de colaboradores"},
    {"KRH_EMP_TCOL_PARENT", "Cadastro de colaboradores"},
    {"KRH_EMP_TCOL_VINC", "Cadastro de colaboradores"},
    {"KRH_EMP_TCOL_ADM", "Cadastro de colaboradores"},
    {"KRHF_EMP_TCOL_ANO", "Cadastro de colaboradores"},
    {"KRHF_EMP_TCOL_CALC", "Cadastro de colaboradores"},
    {"KRHF_EMP_TCOL_HIST", "Cadastro de colaboradores"},
    {"KRH_EMP_TCOL_VINCDIA", "Cadastro de colaboradores"},
    {"KRH_EMP_TCON_DOC", "Cadastro de contribuintes"},
    {"KRHF_EMP_TCON_VINC", "Cadastro de contribuintes"},
    {"KRH_EMP_TFALTAS", "Lançamento de faltas"},
    {"KRH_BASE_TMOTAUMSAL", "Motivos de alteração salarial"},
    {"KRH_BASE_TPISOSSIND", "Pisos salariais por sindicato"},
    {"KRH_BASE_TMOTFGTS", "Motivos para FGTS"},
    {"KRH_BASE_TMOTRAIS", "Motivos para RAIS"},
    {"KRH_BASE_TMOTRAIS_SIT", "Motivos para RAIS situação (afastamento)"},
    {"KRH_BASE_TMOTCAGED", "Motivos para Caged"},
    {"KRHF_EMP_TPLANLANC", "Planilha de lançamentos"},
    {"KRH_BASE_TPREPRESC", "Preparação de rescisão"},
    {"KRH_BASE_TPREPSIT", "Preparação de situação (afastamento)"},
    {"KRH_BASE_TSAQUE", "Códigos de saque FGTS"},
    {"KRH_EMP_TRESCISAO", "Rescisão"},
    {"KRH_EMP_TRESCISAO_PREVIA", "Prévia de rescisão"},
    {"KRH_EMP_TSITCOL", "Situação (afastamento)"},
    {"KRH_EMP_TFERIAS", "Cálculo de férias"},
    {"KRH_EMP_TFERIASREF", "Cálculo de férias"},
    {"KRH_BASE_TPREPESTAB", "Preparação de estabilidade"},
    {"KRH_EMP_TMANDCIPA", "Mandato Cipa"},
    {"KRH_BASE_TCUSTOM", "Cadastro de tomadores"},
    {"KRH_BASE_TCUSTOM_GPS", "Cadastro de tomadores"},
    {"KRH_BASE_TCUSTOM_END", "Cadastro de tomadores"},
    {"KRH_BASE_TCUSTOM_REF", "Cadastro de tomadores por referência"},
    {"KRH_EMP_TTRANSCOL", "Transferência de colaboradores"},
    {"KRH_BASE_TTERC", "Cadastro de terceiros/autônomos"},
    {"KRH_BASE_TTERC_DOC", "Cadastro de terceiros/autônomos"},
    {"KRH_BASE_TTERC_VINC", "Cadastro de terceiros/autônomos"},
    {"KRH_BASE_TTERC_REF", "Cadastro de terceiros/autônomos"},
    {"KRH_BASE_TTERC_IMG", "Cadastro de terceiros/autônomos"},
    {"KRHF_BASE_TTERC_BANCO", "Cadastro de terceiros/autônomos"},
    {"KRHF_BASE_TTERC_FGTSGPS", "Cadastro de terceiros/autônomos"},
    {"KRHF_BASE_TTERC_MVINC", "Lançamento de múltiplos vínculos para terceiros/autônomos"},
    {"KRH_EMP_TLANMENSAGENS", "Lançamento de mensagens"},
    {"KRH_EMP_TFOLHACOMP", "Cálculo de folha complementar"},
    {"KRHF_EMP_TFOLHACOMP", "Cálculo de folha complementar"},
    {"KRHF_EMP_TFOLTOMCOMP", "Cálculo de folha complementar"},
    {"KRH_EMP_TDARFPADRAO", "Darf emitidos"},
    {"KRH_EMP_TCAT", "Emissão de CAT"},
    {"KRH_EMP_TCAT_TESTEMUNHA", "Emissão de CAT"},
    {"KRH_BASE_PLANO_MEDIAS_SIND", "Plano de médias"},
    {"KRH_BASE_TIPO_MEDIASSIND", "Tipo de médias"},
    {"KRH_BASE_ITEMS_MEDIASSIND", "Ítens de médias"},
    {"KRH_EMP_TGRRF", "Exportação para GRRF"},
    {"KRH_BASE_THOMOLOGANET", "Códigos para dezivovizi"},
    {"KRH_BASE_TSALHORESP", "Cadastro de salários para horista especial"},
    {"KRH_EMP_TCOL_SHE", "Salários para horista especial"},
    {"KRHF_BASE_TVERBASEMP", "Verbas para empresa"},
    {"KRHF_EMP_TVNCOL", "Lançamento de verbas NÃO para colaborador"},
    {"KRHF_EMP_TVSCOL", "Lançamento de verbas SIM para colaborador"},
    {"KRH_BASE_TSIND_AVPREV", "Dias de aviso prévio por sindicato"},
    {"KRHF_BASE_TFERISIND", "Dias de férias por sindicato"},
    {"KRHF_EMP_TVNEMP", "Lançamento de verbas NÃO para empresa"},
    {"KRHF_EMP_TVSEMP", "Lançamento de verbas SIM para empresa"},
    {"KRHF_EMP_TFOLHANORMAL", "Cálculo de folha normal"},
    {"KRHF_EMP_TFOLHANORMAL_PREV_RESC", "Cálculo de prévia de rescisão"},
    {"KRHF_EMP_TADSAL", "Cálculo de adiantamento salarial"},
    {"KRHF_EMP_TA13SAL", "Cálculo de adiantamento de 13º salário"},
    {"KRHF_EMP_T13SAL", "Cálculo de 13º salário"},
    {"KRHF_EMP_TC13SAL", "Cálculo de complemento 13º salário"},
    {"KRHF_EMP_GPS_IND", "GPSs emitidas"},
    {"KRH_LISTACOL_IMPOSTO", "Impostos emitidos"},
    {"EMPRESAS_TSOC", "Cadastro de sócios da empresa"},
    {"EMPRESAS_TSOC_REF", "Cadastro de sócios da empresa por referência"},
    {"KCT_CONFIG_TELA", "Configuração das telas do controle de tarefas"},
    {"KCT_CONFIG_TELAOBRSER", "Configuração das telas do controle de tarefas"},
    {"KCT_TAREFA_INDEFINIDA", "Tarefas pendentes do controle de tarefas"},
    {"KEF_BASE_TEMPITEMSATV", "Anexos do Simples Nacional das atividades da empresa"},
    {"KEF_BASE_TEMPPARFEDPORATV", "Parâmetros federais da empresa por atividade"},
    {"KEF_BASE_TEMPPARGER", "Parâmetros gerais de impostos da empresa"},
    {"KHRF_EMP_CALC_AUTO_PREV_RESC", "Pedidos de cálculo automático de prévia de rescisão"},
    {"KRHF_BASE_ITEMS_CALCTERC", "Cálculo de terceiros/autônomos - verbas"},
    {"KRHF_BASE_TCOLCON_ESMOV", "Exportação para SEFIP - movimentações dos colaboradores"},
    {"KRHF_BASE_TCOLCON_EXPSEFIP", "Exportação para SEFIP - colaboradores"},
    {"KRHF_BASE_TCONVREFEICAO", "Cadastro de convênios de vale-refeição"},
    {"KRHF_BASE_TCONVREFEICAO_REF", "Cadastro de convênios de vale-refeição por referência"},
    {"KRHF_BASE_TEMPCALC", "Parâmetros de cálculo da empresa"},
    {"KRHF_BASE_TEMPESOCIAL", "Parâmetros do eSocial da empresa"},
    {"KRHF_BASE_TEMPGPS", "Parâmetros de GPS da empresa"},
    {"KRHF_BASE_TEMPGRCS", "Parâmetros de GRCS da empresa"},
    {"KRHF_BASE_TEMPMP932", "Opção da empresa pela MP 932/2020"},
    {"KRHF_BASE_TEMPPAR", "Parâmetros da folha da empresa"},
    {"KRHF_BASE_TEMPRAIS", "Parâmetros da RAIS da empresa"},
    {"KRHF_BASE_TEMPVINC", "Vínculos da folha da empresa (tabelas de INSS, IRRF e salário mínimo)"},
    {"KRHF_BASE_TEMP_EXPSEFIP", "Exportação para SEFIP - empresas"},
    {"KRHF_BASE_TFERIEMP", "Cadastro de feriados da empresa"},
    {"KRHF_BASE_TITINERARIO_REF", "Cadastro de itinerários por referência"},
    {"KRHF_BASE_TRUBRICAS_DOM_PADRAO", "Rubricas padrão do empregador doméstico"},
    {"KRHF_BASE_TRUBRICAS_DOM_VER_PD", "Verbas padrão das rubricas do empregador doméstico"},
    {"KRHF_BASE_TSINDPATRONAL", "Cadastro de sindicatos patronais"},
    {"KRHF_BASE_TVSPRES", "Verbas por motivo de rescisão"},
    {"KRHF_BASE_TVSSIND", "Verbas fixas por sindicato"},
    {"KRHF_CUSTOS_TVSCUSTO", "Verbas fixas por centro de custo"},
    {"KRHF_EMP_KALVO_AUMENTO_SALARIAL", "Aumentos salariais trocados com o produto web"},
    {"KRHF_EMP_KALVO_PERIODO_FERIAS", "Períodos de férias recebidos do produto web"},
    {"KRHF_EMP_KALVO_RESCISAO", "Rescisões recebidas do produto web"},
    {"KRHF_EMP_MV_AUT_CALC", "Cálculo de múltiplos vínculos"},
    {"KRHF_EMP_T13PENSAO_DEP", "Pensão alimentícia sobre o 13º salário"},
    {"KRHF_EMP_TAPVALREF", "Apuração de vale-refeição"},
    {"KRHF_EMP_TAPVALTRANS", "Apuração de vale-transporte"},
    {"KRHF_EMP_TBAIXA_CHAVE", "Baixa de cálculos"},
    {"KRHF_EMP_TCOLCON_INTEGRACOES", "Cadastro de colaboradores/contribuintes - integrações"},
    {"KRHF_EMP_TCOMERC_RURAL", "Comercialização da produção rural"},
    {"KRHF_EMP_TCONFVERBAS_REEMBOLSO", "Verbas de reembolso de plano de saúde"},
    {"KRHF_EMP_TCONVREFCOL", "Vale-refeição do colaborador"},
    {"KRHF_EMP_TDADOSCALC_BAIXA", "Baixa de cálculos"},
    {"KRHF_EMP_TFICHAHE", "Ficha de horas extras"},
    {"KRHF_EMP_TFICHAHN", "Ficha de horas normais"},
    {"KRHF_EMP_TFICHAOUTRAS", "Ficha de outras verbas"},
    {"KRHF_EMP_TFICHARAIS", "Ficha da RAIS"},
    {"KRHF_EMP_TFICHARV", "Ficha de rendimentos variáveis"},
    {"KRHF_EMP_TFOLHAAVULSA", "Cálculo de folha avulsa"},
    {"KRHF_EMP_TFOLHACOMPINT", "Cálculo de folha complementar de intermitente"},
    {"KRHF_EMP_TFOLHAINT", "Cálculo de folha de intermitente"},
    {"KRHF_EMP_TFOLHATOMADOR", "Cálculo de folha normal por tomador de serviço"},
    {"KRHF_EMP_TFOLHATOMINT", "Cálculo de folha de intermitente por tomador de serviço"},
    {"KRHF_EMP_TFOLTOMCOMPINT", "Cálculo de folha complementar de intermitente por tomador de serviço"},
    {"KRHF_EMP_TFOLTOM_PREV_RESC", "Cálculo de prévia de rescisão por tomador de serviço"},
    {"KRHF_EMP_THISTNF", "Notas fiscais de serviço com retenção"},
    {"KRHF_EMP_TITICOL", "Vale-transporte do colaborador"},
    {"KRHF_EMP_TLANBANCOHORAS", "Lançamento de banco de horas"},
    {"KRHF_EMP_TLANC_SODEXO", "Lançamento de benefícios Sodexo"},
    {"KRHF_EMP_TPGTO_CALC", "Pagamento de cálculos"},
    {"KRHF_EMP_TPGTO_CALC_CHAVE", "Pagamento de cálculos"},
    {"KRHF_EMP_TPGTO_RURAL", "Pagamento de cálculos - produtor rural"},
    {"KRHF_EMP_TPREPFN", "Histórico de alocação em centro de custo"},
    {"KRHF_EMP_TPROVISAO13", "Provisão de 13º salário"},
    {"KRHF_EMP_TPROVISAOFERIAS", "Provisão de férias"},
    {"KRHF_EMP_TSEGURODESEMPREGO", "Seguro-desemprego"},
    {"KRHF_EMP_TVERBA13", "Cálculo de 13º salário - verbas"},
    {"KRHF_EMP_TVERBAA13", "Cálculo de adiantamento de 13º salário - verbas"},
    {"KRHF_EMP_TVERBAAD", "Cálculo de adiantamento salarial - verbas"},
    {"KRHF_EMP_TVERBAC13", "Cálculo de complemento 13º salário - verbas"},
    {"KRHF_EMP_TVERBAFA", "Cálculo de folha avulsa - verbas"},
    {"KRHF_EMP_TVERBAFC", "Cálculo de folha complementar - verbas"},
    {"KRHF_EMP_TVERBAFCINT", "Cálculo de folha complementar de intermitente - verbas"},
    {"KRHF_EMP_TVERBAFCTOMADOR", "Cálculo de folha complementar por tomador de serviço - verbas"},
    {"KRHF_EMP_TVERBAFCTOMINT", "Cálculo de folha complementar de intermitente por tomador de serviço - verbas"},
    {"KRHF_EMP_TVERBAFE", "Cálculo de férias - verbas"},
    {"KRHF_EMP_TVERBAFN", "Cálculo de folha normal - verbas"},
    {"KRHF_EMP_TVERBAFN_PREV_RESC", "Cálculo de prévia de rescisão - verbas"},
    {"KRHF_EMP_TVERBAINT", "Cálculo de folha de intermitente - verbas"},
    {"KRHF_EMP_TVERBAPREPFN", "Verbas preparadas para a folha"},
    {"KRHF_EMP_TVERBARFE", "Cálculo de férias - verbas por referência"},
    {"KRHF_EMP_TVERBATOMADOR", "Cálculo de folha normal por tomador de serviço - verbas"},
    {"KRHF_EMP_TVERBATOMINT", "Cálculo de folha de intermitente por tomador de serviço - verbas"},
    {"KRHF_FORMA_FOLHA_TRAVA", "Gravação da folha (inteira ou por tomador de serviço)"},
    {"KRHF_FUNCOES_TVSFUC", "Verbas fixas por função"},
    {"KRHF_MVAUT", "Múltiplos vínculos por CPF"},
    {"KRHF_TABELAS_TFGTS", "Tabela de alíquotas do FGTS"},
    {"KRHF_TABELAS_TINSSFAIXAS", "Tabela de INSS - faixas"},
    {"KRHF_TABELAS_TIRDADOS", "Tabela de IRRF"},
    {"KRHF_TABELAS_TIRFAIXAS", "Tabela de IRRF - faixas"},
    {"KRHF_TABELAS_TSALFAM", "Tabela de salário-família"},
    {"KRHF_TABELAS_TSALMIN", "Tabela de salário mínimo"},
    {"KRHF_TOM_COMPINT_MES", "Somas da folha complementar de intermitente por tomador de serviço"},
    {"KRHF_TOM_COMPINT_VERBAS", "Somas da folha complementar de intermitente por tomador de serviço - verbas"},
    {"KRHF_TOM_COMP_MES", "Somas da folha complementar por tomador de serviço"},
    {"KRHF_TOM_COMP_VERBAS", "Somas da folha complementar por tomador de serviço - verbas"},
    {"KRHF_TOM_INT_MES", "Somas da folha de intermitente por tomador de serviço"},
    {"KRHF_TOM_INT_VERBAS", "Somas da folha de intermitente por tomador de serviço - verbas"},
    {"KRHF_TOM_NORMAL_MES", "Somas da folha normal por tomador de serviço"},
    {"KRHF_TOM_NORMAL_VERBAS", "Somas da folha normal por tomador de serviço - verbas"},
    {"KRHF_TOM_PENDENTE", "Somas por tomador de serviço a gravar com a transação"},
    {"KRHM_BASE_TTIPOCONVENIO", "Cadastro de tipos de convênio de saúde"},
    {"KRHM_EMP_COPAR_COL", "Mensalidade e coparticipação do titular do plano de saúde"},
    {"KRHM_EMP_COPAR_DEP", "Mensalidade e coparticipação do dependente do plano de saúde"},
    {"KRHP_BASE_CONF", "Configuração do ponto por empresa e sindicato"},
    {"KRHP_BASE_CONF_DET", "Configuração do ponto - faixas de horas extras"},
    {"KRHP_BASE_CONF_DET_REF", "Configuração do ponto - faixas de horas extras por referência"},
    {"KRHP_BASE_CONF_REF", "Configuração do ponto por referência"},
    {"KRHP_BASE_CONF_VERBA", "Configuração do ponto - verbas"},
    {"KRHP_BASE_IMPPONTO", "Leiautes de importação do relógio de ponto"},
    {"KRHP_BASE_IMPPONTO_BATIDA", "Leiautes de importação do relógio de ponto - batidas"},
    {"KRHP_EMP_PONTO", "Folha de ponto"},
    {"KRHP_EMP_PONTO_HORA", "Folha de ponto - batidas"},
    {"KRHP_EMP_PONTO_MANUAL", "Folha de ponto - alterações manuais"},
    {"KRHP_EMP_PONTO_VERBA", "Folha de ponto - verbas"},
    {"KRH_BASE_ALERTA_VENC", "Alertas de vencimento"},
    {"KRH_BASE_ASO_AGENTEQUIMICO", "Cadastro de agentes químicos do monitoramento biológico"},
    {"KRH_BASE_ASO_ANALISE", "Cadastro de análises de agentes químicos"},
    {"KRH_BASE_CAMPO_TTABELA", "Campos dos dados baixados do eSocial"},
    {"KRH_BASE_CONVENIO_OPERADORAS", "Cadastro de convênios das operadoras de saúde"},
    {"KRH_BASE_EMP_INSTESTAGIOADIC", "Entidades educativas da empresa"},
    {"KRH_BASE_FAIXAS_CONVENIOS", "Faixas etárias dos convênios de saúde"},
    {"KRH_BASE_MTE_TCONFRESC", "Grupos do termo de rescisão (TRCT)"},
    {"KRH_BASE_MTE_TVERBASCONF", "Verbas dos grupos do termo de rescisão (TRCT)"},
    {"KRH_BASE_TAGENTE_ESTAGIO", "Cadastro de agentes de integração de estágio"},
    {"KRH_BASE_TAMBIENTETRABALHO", "Cadastro de ambientes de trabalho"},
    {"KRH_BASE_TAMBTRAB_FR", "Fatores de risco dos ambientes de trabalho"},
    {"KRH_BASE_TAUT_PUBLICA", "Cadastro de autoridades públicas"},
    {"KRH_BASE_TAVISOPREVIO", "Tipos de aviso prévio"},
    {"KRH_BASE_TCADPREVCOMP", "Cadastro de previdência complementar"},
    {"KRH_BASE_TCALCITENS_PADRAO", "Cadastro de ítens por cálculo padrão"},
    {"KRH_BASE_TCALCVESP_PADRAO", "Cadastro de verbas espelho padrão"},
    {"KRH_BASE_TCATEGORIA", "Cadastro de categorias de trabalhadores"},
    {"KRH_BASE_TCLASSE_ESTRANGEIRO", "Cadastro de classes de trabalhadores estrangeiros"},
    {"KRH_BASE_TCONFIG_RELCUSTO", "Configuração do relatório de custos"},
    {"KRH_BASE_TCONF_FICHA", "Configuração das fichas de médias"},
    {"KRH_BASE_TCONF_FICHA_HE", "Configuração da ficha de horas extras"},
    {"KRH_BASE_TCONF_FICHA_HN", "Configuração da ficha de horas normais"},
    {"KRH_BASE_TCONF_FICHA_OUT", "Configuração da ficha de outras verbas"},
    {"KRH_BASE_TCONF_FICHA_RV", "Configuração da ficha de rendimentos variáveis"},
    {"KRH_BASE_TCONF_IMP_SERV", "Leiautes de importação de serviços de autônomos"},
    {"KRH_BASE_TCONTROLE_PONTO", "Tipos de controle de ponto"},
    {"KRH_BASE_TCONVSAUDE", "Cadastro de operadoras de saúde"},
    {"KRH_BASE_TDOENCAS", "Cadastro de doenças"},
    {"KRH_BASE_TEMPVINC", "Vínculos de cadastro da empresa"},
    {"KRH_BASE_TEXPBENEFICIO_PAR", "Exportação de benefícios - parâmetros"},
    {"KRH_BASE_TEXPCAGED", "Exportação para Caged"},
    {"KRH_BASE_TEXPDAE", "Exportação da DAE do empregador doméstico"},
    {"KRH_BASE_TEXPDYNAMICS", "Exportação para o Dynamics"},
    {"KRH_BASE_TEXPKALT", "Exportação para o KALT"},
    {"KRH_BASE_TFAIXA_CONV_SAUDE", "Faixas etárias dos planos de saúde"},
    {"KRH_BASE_TFPAS_ALIQ_TERC", "Alíquotas de terceiros por FPAS"},
    {"KRH_BASE_TFPAS_TERCEIROS", "Cadastro de FPAS e terceiros"},
    {"KRH_BASE_TINDDECISAO", "Indicadores de decisão judicial"},
    {"KRH_BASE_TINST_ESTAGIO", "Cadastro de instituições de ensino"},
    {"KRH_BASE_TIPOCONTRATO_JUD", "Tipos de contrato de processo trabalhista"},
    {"KRH_BASE_TITENSBLUESOFT", "Exportação para BlueSoft - verbas dos itens"},
    {"KRH_BASE_TLISTAJSONKALVO", "Catálogo de arquivos do produto web"},
    {"KRH_BASE_TMEDICOS", "Cadastro de médicos"},
    {"KRH_BASE_TMENSAGENS", "Cadastro de mensagens"},
    {"KRH_BASE_TMOTCONDDIFTRAB", "Tipos de condição diferenciada de trabalho"},
    {"KRH_BASE_TMOTESOCIAL_ENT", "Motivos de entrada para o eSocial"},
    {"KRH_BASE_TMOTESOCIAL_RESC", "Motivos de rescisão para o eSocial"},
    {"KRH_BASE_TMOTESOCIAL_SIT", "Motivos de afastamento para o eSocial"},
    {"KRH_BASE_TMOTESTAB_ESOCIAL", "Motivos de estabilidade para o eSocial"},
    {"KRH_BASE_TMOTRESC_ES_DOM", "Motivos de rescisão do empregado doméstico para o eSocial"},
    {"KRH_BASE_TMOTRESC_KALVO", "Motivos de rescisão no produto web"},
    {"KRH_BASE_TMS_CLASS", "Classificações de verbas das médias"},
    {"KRH_BASE_TNATUREZA_VERBAS", "Cadastro de naturezas de verbas"},
    {"KRH_BASE_TNATUREZA_VERBAS_GRUPO", "Verbas das naturezas"},
    {"KRH_BASE_TNEGATESOCIAL", "Verbas negativas para o eSocial"},
    {"KRH_BASE_TNOMESELTERC", "Seleções de terceiros/autônomos"},
    {"KRH_BASE_TOCORRENCIAFGTS", "Ocorrências do FGTS"},
    {"KRH_BASE_TORIGEM_REEMBOLSO", "Origens de reembolso de plano de saúde"},
    {"KRH_BASE_TPLACONFVERBAPONTO", "Planos de verbas da importação de ponto"},
    {"KRH_BASE_TPLACONFVERBAPONTOITEM", "Planos de verbas da importação de ponto - ítens"},
    {"KRH_BASE_TPLANOBLUESOFT", "Exportação para BlueSoft - planos"},
    {"KRH_BASE_TPLANOIMPPONTO", "Planos de importação de ponto"},
    {"KRH_BASE_TPLANO_CONVSAUDE", "Planos de convênios de saúde"},
    {"KRH_BASE_TPLANO_LPL", "Leiautes da planilha de lançamentos"},
    {"KRH_BASE_TPLANO_LPL_ITEM", "Leiautes da planilha de lançamentos - verbas"},
    {"KRH_BASE_TPLA_TCONTRATO", "Verbas da convocação de intermitente"},
    {"KRH_BASE_TPREPSIT_DIA", "Preparação de situação (afastamento) por dia"},
    {"KRH_BASE_TPREPSIT_DIA_PADRAO", "Preparação de situação (afastamento) por dia padrão"},
    {"KRH_BASE_TPREPSIT_PADRAO", "Preparação de situação (afastamento) padrão"},
    {"KRH_BASE_TPREPVERBAS_REL", "Verbas dos relatórios"},
    {"KRH_BASE_TRECLAMATORIA", "Cadastro de reclamatórias trabalhistas"},
    {"KRH_BASE_TRELCONF", "Relatórios configuráveis"},
    {"KRH_BASE_TRELCONF_ITENS", "Relatórios configuráveis - colunas"},
    {"KRH_BASE_TREPERCUSSAOPROC", "Tipos de repercussão de processo trabalhista"},
    {"KRH_BASE_TROCUPACIONAL", "Cadastro de fatores de risco ocupacional"},
    {"KRH_BASE_TRUBRICAESOCIAL", "Naturezas de rubricas do eSocial"},
    {"KRH_BASE_TRUBRICAESOCIAL_VER", "Naturezas de rubricas do eSocial das verbas"},
    {"KRH_BASE_TRUBRICAES_VER_PD", "Naturezas de rubricas do eSocial das verbas padrão"},
    {"KRH_BASE_TRUBRICAS", "Rubricas para dezivovizi"},
    {"KRH_BASE_TRUBRICAS_DOM", "Rubricas do empregador doméstico"},
    {"KRH_BASE_TRUBRICAS_DOM_VER", "Rubricas do empregador doméstico das verbas"},
    {"KRH_BASE_TRUBRICAS_TP", "Rubricas para dezivovizi padrão"},
    {"KRH_BASE_TRUBRICAS_VERBA", "Verbas das rubricas para dezivovizi"},
    {"KRH_BASE_TRUBRICAS_VERBA_TP", "Verbas das rubricas para dezivovizi padrão"},
    {"KRH_BASE_TSELCOL", "Seleções de colaboradores - colaboradores"},
    {"KRH_BASE_TSELECOESCOL", "Seleções de colaboradores"},
    {"KRH_BASE_TSELTERC", "Seleções de terceiros/autônomos - terceiros"},
    {"KRH_BASE_TSERVTERC_CHAVE", "Lançamento de serviços para terceiros/autônomos"},
    {"KRH_BASE_TSINDTRAB_DOC", "Documentos dos sindicatos"},
    {"KRH_BASE_TSINDTRAB_INDICES", "Índices de correção dos sindicatos"},
    {"KRH_BASE_TSINDTRAB_P", "Tabelas de percentuais dos sindicatos"},
    {"KRH_BASE_TSINDTRAB_PERC", "Cadastro de tabelas de percentuais sindicais"},
    {"KRH_BASE_TSINDTRAB_PERCREF", "Cadastro de tabelas de percentuais sindicais por referência"},
    {"KRH_BASE_TSIND_FERIAS", "Regras de férias dos sindicatos"},
    {"KRH_BASE_TSTATUSQC_ESOCIAL", "Situações da qualificação cadastral do eSocial"},
    {"KRH_BASE_TTABFERPARCIAL", "Tabela de férias em regime parcial"},
    {"KRH_BASE_TTABFERPROP", "Tabela de férias proporcionais"},
    {"KRH_BASE_TTERC_DOCREF", "Cadastro de terceiros/autônomos - documentos"},
    {"KRH_BASE_TTERC_FIS", "Cadastro de terceiros/autônomos - características físicas"},
    {"KRH_BASE_TTERC_FISREF", "Cadastro de terceiros/autônomos - características físicas por referência"},
    {"KRH_BASE_TTERC_PARENT", "Cadastro de terceiros/autônomos - filiação"},
    {"KRH_BASE_TTERC_QC", "Qualificação cadastral dos terceiros/autônomos"},
    {"KRH_BASE_TTERC_TDEP_REF", "Dependentes dos terceiros/autônomos por referência"},
    {"KRH_BASE_TTIPOAUTORIA", "Tipos de autoria de processo"},
    {"KRH_BASE_TTIPOCALCAVUL", "Cadastro de tipos de cálculo avulso"},
    {"KRH_BASE_TTIPOLOTACAO", "Tipos de lotação tributária"},
    {"KRH_BASE_TTIPOMOV", "Tipos de admissão"},
    {"KRH_BASE_TTPACCONV", "Tipos de acordo e convenção"},
    {"KRH_BASE_TTRIBUTACAOBENEFEXTERI", "Formas de tributação de beneficiários no exterior"},
    {"KRH_BASE_TVERBASBLUESOFT", "Exportação para BlueSoft - ítens"},
    {"KRH_BASE_TVERBASEMP_PADRAO", "Verbas padrão por categoria"},
    {"KRH_BASE_TVERBAS_PADRAO", "Cadastro de verbas padrão"},
    {"KRH_BASE_VERBA_EXC_MEDIAS", "Verbas excluídas das médias"},
    {"KRH_CAD_TIPOREVEZAMENTO", "Tipos de revezamento"},
    {"KRH_DASHBOARD_INFO_ENVIADOS", "Painel do produto web - valores enviados"},
    {"KRH_DASHBOARD_TARQUIVO", "Painel do produto web - arquivos"},
    {"KRH_DASHBOARD_TTIPO_ARQ", "Painel do produto web - tipos de valores"},
    {"KRH_EMP_BASE_EXPPLANLANC", "Exportação da planilha de lançamentos"},
    {"KRH_EMP_BUSINESSSEGMENT", "Cadastro de segmentos de negócio"},
    {"KRH_EMP_COL_PLASAUDE", "Plano de saúde do colaborador"},
    {"KRH_EMP_CONF_KCON", "Contas da contabilidade da empresa"},
    {"KRH_EMP_CONF_KCON_VERBAS", "Verbas da contabilidade da empresa"},
    {"KRH_EMP_DEP_PLASAUDE", "Plano de saúde do dependente"},
    {"KRH_EMP_ESOCIAL_BAIXAR", "Pedidos de download do eSocial"},
    {"KRH_EMP_ESOCIAL_TCONFIGSST", "Configuração de SST do eSocial da empresa"},
    {"KRH_EMP_REEMBOLSO_PLA_SAUDE_DEP", "Reembolso de plano de saúde do dependente"},
    {"KRH_EMP_TACCONV", "Acordos e convenções"},
    {"KRH_EMP_TACCONV_ADV", "Acordos e convenções - advogados"},
    {"KRH_EMP_TACCONV_COL", "Acordos e convenções - colaboradores"},
    {"KRH_EMP_TACCONV_PARC", "Acordos e convenções - parcelas"},
    {"KRH_EMP_TACERTOCAGED", "Acertos do Caged"},
    {"KRH_EMP_TAVISOFERIAS", "Aviso de férias"},
    {"KRH_EMP_TBENEFINCAPACIDADE", "Requerimentos de benefício por incapacidade"},
    {"KRH_EMP_TCADDEPENDENTE", "Dependentes do pagamento do eSocial"},
    {"KRH_EMP_TCANCELAVPREV", "Cancelamento de aviso prévio"},
    {"KRH_EMP_TCAT_AGCAUSADOR", "Emissão de CAT - agentes causadores"},
    {"KRH_EMP_TCAT_ATESTADO", "Emissão de CAT - atestado médico"},
    {"KRH_EMP_TCAT_PATINGIDAS", "Emissão de CAT - partes atingidas"},
    {"KRH_EMP_TCOLCON_ANO", "Valores anuais de imposto de renda do colaborador"},
    {"KRH_EMP_TCOLCON_ANO_CPF", "Valores anuais de imposto de renda por CPF"},
    {"KRH_EMP_TCOLCON_APRENDIZ", "Cadastro de colaboradores/contribuintes - aprendiz"},
    {"KRH_EMP_TCOLCON_BENEF", "Beneficiários de pensão alimentícia"},
    {"KRH_EMP_TCOLCON_CAD", "Cadastro de colaboradores/contribuintes"},
    {"KRH_EMP_TCOLCON_CALCDIA", "Salário base do colaborador por data"},
    {"KRH_EMP_TCOLCON_DOCREF", "Cadastro de colaboradores/contribuintes - documentos"},
    {"KRH_EMP_TCOLCON_ESTAGIO", "Cadastro de colaboradores/contribuintes - estágio"},
    {"KRH_EMP_TCOLCON_FIS", "Cadastro de colaboradores/contribuintes - características"},
    {"KRH_EMP_TCOLCON_QC", "Cadastro de colaboradores/contribuintes - cotas"},
    {"KRH_EMP_TCOL_ADMPREL", "Admissão preliminar"},
    {"KRH_EMP_TCOL_ADMREF", "Cadastro de colaboradores - admissão por referência"},
    {"KRH_EMP_TCOL_ALVARA", "Alvará judicial do colaborador"},
    {"KRH_EMP_TCOL_ASO", "Atestados de saúde ocupacional (ASO)"},
    {"KRH_EMP_TCOL_ASO_EXAME", "Atestados de saúde ocupacional (ASO) - exames"},
    {"KRH_EMP_TCOL_ASO_MONITBIO", "Atestados de saúde ocupacional (ASO) - monitoramento biológico"},
    {"KRH_EMP_TCOL_EXAME_TOX", "Exames toxicológicos"},
    {"KRH_EMP_TCOL_REINTEGRACAO", "Reintegração"},
    {"KRH_EMP_TCONDDIFTRAB", "Condições diferenciadas de trabalho"},
    {"KRH_EMP_TDADOSEXPBANCO", "Dados dos arquivos bancários da empresa"},
    {"KRH_EMP_TDEP_PENSAO", "Pensão alimentícia"},
    {"KRH_EMP_TDEP_REF", "Cadastro de dependentes dos colaboradores/contribuintes por referência"},
    {"KRH_EMP_TDET_AVISOFERIAS", "Aviso de férias - períodos"},
    {"KRH_EMP_TEMPRESASSST", "Cadastro de empresas de SST"},
    {"KRH_EMP_TEMPRESASSST_VINC", "Empresa de SST do empregador"},
    {"KRH_EMP_TESTABILIDADE", "Lançamento de estabilidade"},
    {"KRH_EMP_TEXPCAGED", "Exportação para Caged - movimentações"},
    {"KRH_EMP_TEXPCONTABAUT", "Exportação para a contabilidade - autônomos"},
    {"KRH_EMP_TEXPORTACONTAB", "Exportação para a contabilidade - colaboradores"},
    {"KRH_EMP_TEXPPELMAR", "Exportação para Pelmar"},
    {"KRH_EMP_TFALTAS_ITENS", "Lançamento de faltas"},
    {"KRH_EMP_TFERIAS_BCALC", "Cálculo de férias - bases de cálculo"},
    {"KRH_EMP_TFERIAS_COLETIVAS", "Férias coletivas"},
    {"KRH_EMP_THIST_AUM", "Alteração salarial"},
    {"KRH_EMP_THIST_AUMHE", "Alteração salarial de horista especial"},
    {"KRH_EMP_TINTERMITENTE", "Convocação de intermitente"},
    {"KRH_EMP_TINTERMITENTE_ACEI", "Convocação de intermitente - aceite"},
    {"KRH_EMP_TINTERMITENTE_QHDIAS", "Convocação de intermitente - dias"},
    {"KRH_EMP_TINTERM_QHDIAS_KALVO", "Convocação de intermitente - dias para o produto web"},
    {"KRH_EMP_TLANCPREVCOMP", "Lançamento de previdência complementar"},
    {"KRH_EMP_TLANFATRISCO", "Condições diferenciadas de trabalho - fatores de risco"},
    {"KRH_EMP_TLANFATRISCO_EPI", "Condições diferenciadas de trabalho - EPI"},
    {"KRH_EMP_TNOTIFICACOES", "Notificações disciplinares"},
    {"KRH_EMP_TNOTIFICACOES_TE", "Notificações disciplinares - testemunhas"},
    {"KRH_EMP_TPARCELAMENTOS", "Lançamento de parcelamentos"},
    {"KRH_EMP_TPARCELAMENTOS_ITENS", "Lançamento de parcelamentos - parcelas"},
    {"KRH_EMP_TPBM", "Receita bruta da empresa"},
    {"KRH_EMP_TPBM_REC", "Receita bruta da empresa - ítens"},
    {"KRH_EMP_TPENSAODEPIMPORTACAO", "Pensão alimentícia do pagamento do eSocial"},
    {"KRH_EMP_TPLANOSAUDEDEPENDENTE", "Plano de saúde do dependente no pagamento do eSocial"},
    {"KRH_EMP_TPLANOSAUDETITULAR", "Plano de saúde do titular no pagamento do eSocial"},
    {"KRH_EMP_TPREVCOMPLEMENTAR", "Previdência complementar do pagamento do eSocial"},
    {"KRH_EMP_TPROCESSOS", "Processos administrativos e judiciais"},
    {"KRH_EMP_TPROCESSOS_VERBAS", "Processos administrativos e judiciais - verbas"},
    {"KRH_EMP_TPROCESSO_DIRF", "Processos judiciais da DIRF"},
    {"KRH_EMP_TPROCESSO_DIRF_ITEM", "Processos judiciais da DIRF - ítens"},
    {"KRH_EMP_TPROCESSO_DIRF_ITEM_CPF", "Processos judiciais da DIRF - ítens por CPF"},
    {"KRH_EMP_TRDE", "Emissão de RDE"},
    {"KRH_EMP_TRDE_SECAO_2", "Emissão de RDE - seção 2"},
    {"KRH_EMP_TRDE_SECAO_3", "Emissão de RDE - seção 3"},
    {"KRH_EMP_TRDE_SECAO_31_DE", "Emissão de RDE - seção 3.1 (de)"},
    {"KRH_EMP_TRDE_SECAO_31_PARA", "Emissão de RDE - seção 3.1 (para)"},
    {"KRH_EMP_TRDE_SECAO_4", "Emissão de RDE - seção 4"},
    {"KRH_EMP_TRDE_SECAO_5", "Emissão de RDE - seção 5"},
    {"KRH_EMP_TRDT", "Emissão de RDT"},
    {"KRH_EMP_TRDT_SECAO_3", "Emissão de RDT - seção 3"},
    {"KRH_EMP_TRDT_SECAO_4", "Emissão de RDT - seção 4"},
    {"KRH_EMP_TRDT_SECAO_5", "Emissão de RDT - seção 5"},
    {"KRH_EMP_TRDT_SECAO_6", "Emissão de RDT - seção 6"},
    {"KRH_EMP_TRDT_SECAO_7", "Emissão de RDT - seção 7"},
    {"KRH_EMP_TRECLAMATORIA", "Reclamatórias trabalhistas"},
    {"KRH_EMP_TRECLAMATORIA_DEP", "Reclamatórias trabalhistas - dependentes"},
    {"KRH_EMP_TRECLAMATORIA_IRRF", "Reclamatórias trabalhistas - IRRF"},
    {"KRH_EMP_TRECLAMATORIA_PGMES", "Reclamatórias trabalhistas - pagamentos"},
    {"KRH_EMP_TRECLAMATORIA_VICCAT", "Reclamatórias trabalhistas - categorias"},
    {"KRH_EMP_TRECLAMATORIA_VINC", "Reclamatórias trabalhistas - vínculos"},
    {"KRH_EMP_TREDUCAOCOL", "Redução de salário e jornada"},
    {"KRH_EMP_TREEMBOLSO_PLANOSAUDE", "Reembolso de plano de saúde"},
    {"KRH_EMP_TRESCISAO_REINTEGRACAO", "Rescisão desfeita por reintegração"},
    {"KRH_EMP_TSALDOFERIAS", "Saldo de férias"},
    {"KRH_EMP_TSITCOL_DEC", "Situação (afastamento) decorrente"},
    {"KRH_EMP_TTRABAVULSO", "Trabalhadores avulsos não portuários"},
    {"KRH_EMP_TTRABTEMP", "Contrato de trabalho temporário"},
    {"KRH_EMP_TTRABTEMP_CPFSUBS", "Contrato de trabalho temporário - substituídos"},
    {"KRH_EMP_TTREINAMENTO", "Treinamentos"},
    {"KRH_EMP_TTRIBUTACAO_SN", "Tributação do Simples Nacional da empresa"},
    {"KRH_EMP_TVALBENEF_DIRF", "Pensão alimentícia para a DIRF"},
    {"KRH_EMP_TVALBENEF_DIRF_CPF", "Pensão alimentícia para a DIRF por CPF"},
    {"KRH_EMP_TVALCONTRIBSINDPAT", "Contribuições sindicais patronais"},
    {"KRH_EMP_TVALCONVDEP", "Valores de plano de saúde do dependente"},
    {"KRH_EMP_TVALCONVFUN", "Valores de plano de saúde do titular"},
    {"KRH_EMP_TVERDE_AMARELO", "Contrato Verde e Amarelo"},
    {"KRH_EMP_VERBA_KALVO", "Verbas publicadas no produto web"},
    {"KRH_EMP_VINC_COL_CONV", "Convênio de saúde do colaborador"},
    {"KRH_EMP_VINC_DEP_CONV", "Convênio de saúde do dependente"},
    {"KRH_ESOCIAL_ERRO_COL", "Mensagens do eSocial por trabalhador"},
    {"KRH_ESOCIAL_FECHAMENTO", "Fechamento dos eventos periódicos do eSocial"},
    {"KRH_ESOCIAL_INFOIRRF_5002", "Informações de IRRF do eSocial (S-5002)"},
    {"KRH_ESOCIAL_INFOIRRF_5012", "Informações de IRRF do eSocial (S-5012)"},
    {"KRH_ESOCIAL_INFOIRRF_C", "Informações de IRRF do eSocial por colaborador"},
    {"KRH_ESOCIAL_INFOIRRF_TER", "Informações de IRRF do eSocial por terceiro/autônomo"},
    {"KRH_ESOCIAL_SOLCONTINGENCIA", "Solicitação de contingência do eSocial"},
    {"KRH_ESOCIAL_TARQUIVO", "Eventos do eSocial"},
    {"KRH_ESOCIAL_TCATEGORIA", "Categorias de trabalhadores do eSocial"},
    {"KRH_ESOCIAL_TCPRP", "Incidências de RPPS do eSocial"},
    {"KRH_ESOCIAL_TFASEAMENTO", "Faseamento do eSocial da empresa"},
    {"KRH_ESOCIAL_TINCID_FGTS", "Incidências de FGTS do eSocial"},
    {"KRH_ESOCIAL_TINCID_INSS", "Incidências de INSS do eSocial"},
    {"KRH_ESOCIAL_TINCID_IRRF", "Incidências de IRRF do eSocial"},
    {"KRH_ESOCIAL_TINCID_PIS", "Incidências de PIS/PASEP do eSocial"},
    {"KRH_ESOCIAL_TINCID_SIND", "Incidências de contribuição sindical do eSocial"},
    {"KRH_ESOCIAL_TINDMULTVINC", "Indicadores de múltiplos vínculos do eSocial"},
    {"KRH_ESOCIAL_TOCORRENCIA_EVT", "Ocorrências dos eventos do eSocial"},
    {"KRH_ESOCIAL_TPROCDIAGNOSTICO", "Procedimentos diagnósticos do eSocial"},
    {"KRH_ESOCIAL_TTIPO_ARQ", "Tipos de eventos do eSocial"},
    {"KRH_ESOCIAL_TTREINAMENTO", "Códigos de treinamento do eSocial"},
    {"KRH_ES_BASE_MOVIMENTO_ESOCIAL", "Tipos de movimento dos registros do eSocial"},
    {"KRH_ES_BASE_TSTATUS_ESOCIAL", "Situações dos registros do eSocial"},
    {"KRH_ES_EMP_TARQ_ESOCIAL", "Registros do eSocial - documentos"},
    {"KRH_ES_EMP_TREGISTRO_ESOCIAL", "Registros do eSocial"},
    {"KRH_IMP_ECONSIGNADO", "Importação do crédito consignado"},
    {"KRH_INTEGRA_API", "Integração com plataformas parceiras - configuração"},
    {"KRH_INTEGRA_FALTAS", "Integração com plataformas parceiras - faltas enviadas"},
    {"KRH_INTEGRA_LOG_ENVIO", "Integração com plataformas parceiras - envios"},
    {"KRH_INTEGRA_LOG_REENVIO", "Integração com plataformas parceiras - reenvios"},
    {"KRH_INTEGRA_TABELAS", "Integração com plataformas parceiras - tipos de registro"},
    {"KRH_INTEGRA_THIST_AUM", "Integração com plataformas parceiras - aumentos enviados"},
    {"KRH_KALVO_FILA", "Fila de envio ao produto web"},
    {"KRH_KALVO_TARQUIVO", "Arquivos recebidos do produto web"},
    {"KRH_KALVO_TBLOQUEIO", "Bloqueio de telas no produto web"},
    {"KRH_KALVO_TREGISTRO", "Registros recebidos do produto web"},
    {"KRH_KALVO_TSINDTRAB", "Sindicatos enviados ao produto web"},
    {"KRH_KALVO_TTIPO_ARQ", "Tipos de arquivo do produto web"},
    {"KRH_TENCARGOS_RT", "Encargos das reclamatórias trabalhistas"},
    {"KRH_TIPO_CONTRATO_EXP", "Tipos de contrato de trabalho"},
    {"KRH_TTIPO_DEP_ESOCIAL", "Tipos de dependente do eSocial"},
    {"KSST_BASE_AGNOCIVO", "Cadastro de agentes nocivos"},
    {"KSST_BASE_EPI", "Cadastro de EPI"},
    {"KSST_EMP_AGENTENOCIVO", "Condições ambientais de trabalho - agentes nocivos"},
    {"KSST_EMP_AGENTENOCIVO_EPI", "Condições ambientais de trabalho - EPI"},
    {"KSST_EMP_AN_REQUISITOSEPI", "Condições ambientais de trabalho - requisitos do EPI"},
    {"KSST_EMP_CONDAMB", "Condições ambientais de trabalho"},
    {"KSST_EMP_RESPREGAMB", "Condições ambientais de trabalho - responsáveis"},
    {"KSST_EMP_TAUTODECLARACAO", "Autodeclarações de SST"},
    {"KSST_EMP_TAUTODECLARACAO_DOC", "Autodeclarações de SST - documentos"},
    {"KSUC_EMPRESAS_TLAN", "Lançamentos contábeis"},
    {"KSUC_PREPARACAO_NIVELTFUCSIS", "Preparação de migração - níveis de cargo"},
    {"KSUC_PREPARACAO_TFUCSIS", "Preparação de migração - ocupações"},
    {"KSUC_PREPARACAO_TNACSIS", "Preparação de migração - nacionalidades"},
    {"KSUC_PREPARACAO_TPLASIS", "Preparação de migração - contas contábeis"},
    {"TOL_KRHF_EMP_CALC_LAN", "Contabilização dos cálculos"},
    {"TOL_KRHF_EMP_TCALC_13", "Contabilização do 13º salário"},
    {"TOL_KRHF_EMP_TCALC_AD", "Contabilização do adiantamento salarial"},
    {"TOL_KRHF_EMP_TCALC_AUT", "Contabilização dos serviços de autônomos"},
    {"TOL_KRHF_EMP_TCALC_C13", "Contabilização do complemento do 13º salário"},
    {"TOL_KRHF_EMP_TCALC_FA", "Contabilização da folha avulsa"},
    {"TOL_KRHF_EMP_TCALC_FER", "Contabilização das férias"},
    {"TOL_KRHF_EMP_TCALC_FN", "Contabilização da folha normal"},
    {"TOL_KRHF_EMP_TCALC_FN_FC", "Contabilização da folha complementar"},
    {"TOL_KRHF_EMP_TCALC_FN_FC_INT", "Contabilização da folha complementar de intermitente"},
    {"TOL_KRHF_EMP_TCALC_FT", "Contabilização da folha por tomador de serviço"},
    {"TOL_KRHF_EMP_TCALC_FT_FC", "Contabilização da folha complementar por tomador de serviço"},
    {"TOL_KRHF_EMP_TCALC_FT_FC_INT", "Contabilização da folha complementar de intermitente por tomador de serviço"},
    {"TOL_KRHF_EMP_TCALC_INT", "Contabilização da folha de intermitente"},
    {"TOL_KRHF_EMP_TCALC_TOMINT", "Contabilização da folha de intermitente por tomador de serviço"},
    {"TOL_KRHF_EMP_TFGTS_13", "Contabilização do FGTS do 13º salário"},
    {"TOL_KRHF_EMP_TFGTS_A13", "Contabilização do FGTS do adiantamento de 13º salário"},
    {"TOL_KRHF_EMP_TFGTS_C13", "Contabilização do FGTS do complemento do 13º salário"},
    {"TOL_KRHF_EMP_TFGTS_FA", "Contabilização do FGTS da folha avulsa"},
    {"TOL_KRHF_EMP_TFGTS_FC", "Contabilização do FGTS da folha complementar"},
    {"TOL_KRHF_EMP_TFGTS_FC_INT", "Contabilização do FGTS da folha complementar de intermitente"},
    {"TOL_KRHF_EMP_TFGTS_FN", "Contabilização do FGTS da folha normal"},
    {"TOL_KRHF_EMP_TFGTS_FT", "Contabilização do FGTS da folha por tomador de serviço"},
    {"TOL_KRHF_EMP_TFGTS_FT_FC", "Contabilização do FGTS da folha complementar por tomador de serviço"},
    {"TOL_KRHF_EMP_TFGTS_FT_FC_INT", "Contabilização do FGTS da folha complementar de intermitente por tomador de serviço"},
    {"TOL_KRHF_EMP_TFGTS_INT", "Contabilização do FGTS da folha de intermitente"},
    {"TOL_KRHF_EMP_TFGTS_TOMINT", "Contabilização do FGTS da folha de intermitente por tomador de serviço"},
    {"TOL_KRHF_EMP_TPGTO_CALC", "Contabilização dos pagamentos de cálculos"},
    {"TOL_KRHF_EMP_TPROV13_DET", "Contabilização da provisão de 13º salário"},
    {"TOL_KRHF_EMP_TPROVFER_DET", "Contabilização da provisão de férias"},
    {"TOL_KRHF_EMP_TVERBA_13", "Contabilização das verbas do 13º salário"},
    {"TOL_KRHF_EMP_TVERBA_AD", "Contabilização das verbas do adiantamento salarial"},
    {"TOL_KRHF_EMP_TVERBA_AUT", "Contabilização das verbas dos serviços de autônomos"},
    {"TOL_KRHF_EMP_TVERBA_C13", "Contabilização das verbas do complemento do 13º salário"},
    {"TOL_KRHF_EMP_TVERBA_FA", "Contabilização das verbas da folha avulsa"},
    {"TOL_KRHF_EMP_TVERBA_FCINT", "Contabilização das verbas da folha complementar de intermitente"},
    {"TOL_KRHF_EMP_TVERBA_FER", "Contabilização das verbas das férias"},
    {"TOL_KRHF_EMP_TVERBA_FN", "Contabilização das verbas da folha normal"},
    {"TOL_KRHF_EMP_TVERBA_FN_FC", "Contabilização das verbas da folha complementar"},
    {"TOL_KRHF_EMP_TVERBA_FT", "Contabilização das verbas da folha por tomador de serviço"},
    {"TOL_KRHF_EMP_TVERBA_FT_FC", "Contabilização das verbas da folha complementar por tomador de serviço"},
    {"TOL_KRHF_EMP_TVERBA_FT_FC_INT", "Contabilização das verbas da folha complementar de intermitente por tomador de serviço"},
    {"TOL_KRHF_EMP_TVERBA_INT", "Contabilização das verbas da folha de intermitente"},
    {"TOL_KRHF_EMP_TVERBA_TOMINT", "Contabilização das verbas da folha de intermitente por tomador de serviço"},
    {"TOL_PBM_TBLOCOP", "Contabilização da receita bruta"},
    {"TOL_UPDATE_CONTA", "Troca do plano de contas da contabilização"},
};
// Ties the number of rows to a figure written by hand: adding or losing a row stops the build
// until the figure is changed too, so a row cannot vanish unnoticed in an edit. It counts rows and
// nothing else; a table entered twice or a misspelt name passes.
static_assert(std::size(kTitulosTabelasClassesRH) == 563, "the HR tables with a title");

}  // namespace

// Gives the title of a table by its database name, ignoring case and surrounding blanks: "
// krh_base_tcbo " gives "Cadastro de CBO". Several tables share one title, as the many of
// "Cadastro de colaboradores" do, so a title cannot be turned back into a table. Names not in the
// table above go to the base class.
std::string TNomeTabelas_RH::Nome(const std::string& prTableNameDB) {
    // Built on the first call and reused afterwards; the language makes this first construction
    // happen once even with several threads. Being local to the method, it also works for a title
    // asked for during start-up, when a map at file level might not have been built yet.
    static const std::unordered_map<std::string, const char*> wTitulos = [] {
        std::unordered_map<std::string, const char*> m;
        // The keys are upper-cased with the same function as the name searched for, which is what
        // makes the two meet. emplace does not replace: if a table stood in two rows, the title of
        // the first would be used. The map keeps the pointer to the literal and copies no title.
        for (const auto& t : kTitulosTabelasClassesRH) m.emplace(AnsiUpperCase(t.Tabela), t.Titulo);
        return m;
    }();
    // Trim and upper case apply to the search alone; prTableNameDB itself is not changed.
    const auto it = wTitulos.find(AnsiUpperCase(Trim(prTableNameDB)));
    if (it != wTitulos.end()) return it->second;
    // The qualified name calls the version of the base class directly. A plain Nome here would
    // call this method again without end. The base receives the name as the caller wrote it,
    // neither trimmed nor upper-cased.
    return TNomeTabelas_QEV::Nome(prTableNameDB);
}

namespace {
// The framework names the HR tables by these titles (the database's refusals).
[[maybe_unused]] const bool kNomeTabelasRHRegistrado = (TNomeTabelas_QEV::Registra(std::make_unique<TNomeTabelas_RH>()), true);
}  // namespace

// ================================================================ resource libraries

std::string PastaDllRH() {
    // Both library classes below take their folder from here, so the two DLLs are looked for in
    // the same place.
    const std::string wPasta = TDllImagens_Padrao_QEV::PastaExecutavel();
    // "Dll" is joined to the folder as it stands, with no separator put in, so the folder has to
    // end with one: "C:\App\" gives "C:\App\Dll". An unknown folder gives an empty text; without
    // this test the result would be the bare "Dll", a path relative to whatever directory is
    // current.
    return wPasta.empty() ? std::string() : wPasta + "Dll";
}

// LoadDll takes no arguments, so the name and the path have to be in the fields before it is
// called. It runs within the constructor, which means the library is loaded as soon as the object
// is made and not when an image is first asked for.
TDllImages_RH::TDllImages_RH() {
    FDllName = "DllRH.dll";
    FDllPath = PastaDllRH();
    LoadDll();
}

TDllImages_RH* TDllImages_RH::DLLImagens() {
    // One instance for the program, made on the first call and with a single construction even
    // when threads meet here. It is held by a plain pointer that is not deleted at exit, so code
    // that runs while the program is closing can still use it. The caller must not delete the
    // pointer it gets.
    static TDllImages_RH* const FDllImagens = new TDllImages_RH();
    return FDllImagens;
}

// Follows the same steps as TDllImages_RH with another file. The path is worked out again here, so
// the two objects do not depend on which is made first.
TDllReport_RH::TDllReport_RH() {
    FDllName = "DllReportRH.dll";
    FDllPath = PastaDllRH();
    LoadDll();
}

TDllReport_RH* TDllReport_RH::DLLReport() {
    // Independent of the instance in TDllImages_RH::DLLImagens: asking for reports does not load
    // the images library, and the other way round. Lifetime and ownership are the same as there,
    // so the pointer is shared by the callers and is not theirs to free.
    static TDllReport_RH* const FDllReport = new TDllReport_RH();
    return FDllReport;
}

// ================================================================ plan copies

void TCriaPlanosRH::CopiaPlano() {
    // 0 means that no plan was chosen to copy from, and the method ends before a query object is
    // made. FCodPlano may be 0 without stopping it, so the two zeros have different meanings.
    if (FCopiaCodPlano == 0) return;
    // The unique_ptr frees the query object on leaving the method, also when the procedure fails
    // with an exception.
    std::unique_ptr<TSQLMGR> wSQL(TSQLMGR::CreateMgr(this));
    // A new plan (FCodPlano 0) is made by the procedure.
    wSQL->CommandText("execute procedure " + GetStoredProcedure() + "(" + IntToStr(FCodPlano) + ", " +
                          IntToStr(FCopiaCodPlano) + ")",
                      1);
}

// ================================================================ payroll dashboard codes

int TUtilDashboard_Folha::TConverteCodigoSituacao(int prCodigo) {
    // Translates by a fixed list, since the two numberings follow no common rule: 1, 2 and 6 keep
    // their number while 3 becomes 16. The results cover 1 to 23. A code must be converted once: 3
    // gives 16, and 16 passed in again gives 9. There is no way back either, because several codes
    // share a result, as 17 and 71 do with 12.
    switch (prCodigo) {
        case 1: return 1;
        case 2: return 2;
        case 3: return 16;
        case 6: return 6;
        case 11: return 22;
        case 12: return 5;
        case 13: return 18;
        case 16: return 9;
        case 17: return 12;
        case 21: return 3;
        // The two labels share one return, so 30 and 31 both give 4. The pairs 61 and 62, and 75
        // and 80, are joined in the same way.
        case 30:
        case 31: return 4;
        case 32: return 13;
        case 33: return 14;
        case 34: return 15;
        case 36: return 8;
        case 38: return 7;
        case 41: return 10;
        case 51: return 11;
        case 61:
        case 62: return 21;
        case 71: return 12;
        case 72: return 20;
        case 75:
        case 80: return 23;
        case 78: return 19;
        case 85: return 17;
        // A code not listed gives 0, which no listed code gives, so the caller can tell an unknown
        // situation from a converted one. A new situation code needs its own case above, or it
        // ends here without an error.
        default: return 0;
    }
}

std::string TUtilDashboard_Folha::TGetNameJsonTipoFolhaId(TComponent* prComponent) {
    // A component that is not an indicator gives an empty text and no query is made.
    if (!TUtilDashboard::TGetIsClassDashBoard(prComponent)) return "";
    // This cast gives null for an object of another class, and its result is used below without a
    // test. The check above is what has to guarantee the type, so the two must go on agreeing on
    // what counts as an indicator.
    auto* wIndicador = dynamic_cast<TClassDashboard*>(prComponent);
    TSQLMGRDoPool wSQL;
    // The text is looked up in the database on each call and nothing is kept, so a changed
    // description shows at the next one. The code of the indicator is matched with BDCODTIPO as a
    // number, without quotes.
    wSQL->CommandText("SELECT BDDESCRICAO FROM KRH_DASHBOARD_TTIPO_ARQ WHERE BDCODTIPO = " +
                          IntToStr(wIndicador->GetCodigoClasse()),
                      0);
    // Tested before the field is read, for a code that has no row in the table. The result is the
    // same empty text as for a component that is not an indicator, so the caller cannot tell the
    // two cases apart.
    if (wSQL->IsEmpty()) return "";
    // Takes the row on which the query opens, without a loop, so one row per BDCODTIPO is
    // expected. The text goes into the returned string before wSQL leaves scope.
    return wSQL->FieldByName("BDDESCRICAO").AsString();
}

}  // namespace ondrel
