/*
 * Shows and edits a weekly work schedule, keeping for each weekday touched a list of times and a
 * day type behind the cells. A load runs from model to cells: AdicionaColunasNoLoad makes room,
 * AddParHorario fills the day lists, and FinalizaLoad writes the cells and records the state that
 * GetAlterouLista later compares with. Editing runs the other way: a temporary time edit or type
 * list writes its cell, then AtualizaLista or AtualizaLista_2 carries the value into the day's
 * list. After a change AtualizaDiaria must run before AtualizaTotais, because the second may
 * replace the daily sums written by the first.
 */
#include "ui/uStringGrid_QuadroHoras.h"

#include "core/uPaletaComponentes_RH.h"
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uMD5_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uTime_QEV.h"

namespace ondrel {

namespace {

// The constant exists only for its initializer, which registers the factory during static
// initialization, before any grid is asked for by class name.
const bool cRegistradoQuadroHoras = [] {
    RegisterComponents("RH Additional", {{"TStringGrid_QuadroHoras", [](TComponent* o) -> TComponent* {
                                              return new TStringGrid_QuadroHoras(o);
                                          }}});
    return true;
}();

// Indexed by row minus one, so Sunday must stay first to agree with LinhaDoDia and DiaDaLinha.
const char* const cDiasQuadroHoras[7] = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};
// The position in this list is the number stored in the type cell and cast to the day type, so the
// order must agree with the enum and with the texts MostraDados compares.
const char* const cTiposQuadroHoras[4] = {"Trabalhado", "Descanso", "Compensado", "Não informado"};
// Row 0 holds the titles and rows 1 to 7 the weekdays, which puts the totals on row 8; CreateWnd's
// row count of 9 depends on this.
constexpr int cLinhaTotaisQH = 8;
constexpr int cLarguraTipoQH = 120;
constexpr int cLarguraColunaQH = 64;

// Minutes of a time HH:MM; -1 when the text is not one.
int MinutosQH(const std::string& prHora) {
    const std::string t = Trim(prHora);
    const size_t p = t.find(':');
    if (p == std::string::npos) return -1;
    // "08:30" gives 8 * 60 + 30 = 510. Both halves must convert, so a half-typed "08:" also yields
    // -1.
    int h = 0, m = 0;
    if (!TryStrToInt(t.substr(0, p), h) || !TryStrToInt(t.substr(p + 1), m)) return -1;
    return h * 60 + m;
}

// Pads both parts to two digits: 7 and 5 give "07:05". Hours of 100 or more keep their third
// digit, which a weekly total may need. Minutes are expected already reduced to 0 to 59.
std::string HorasMinutosQH(int prHoras, int prMinutos) {
    std::string h = IntToStr(prHoras);
    if (h.size() < 2) h = "0" + h;
    return h + ":" + (prMinutos < 10 ? "0" : "") + IntToStr(prMinutos);
}

// A cell holding only the colon of an unfilled time counts as empty.
bool VazioSemDoisPontosQH(const std::string& prTexto) {
    return Trim(StringReplace(prTexto, ":", "", rfReplaceAll)).empty();
}

// The first prMax characters of a UTF-8 text.
std::string CortaCaracteresQH(const std::string& prTexto, size_t prMax) {
    // Bytes of the form 10xxxxxx continue a character, so only the others are counted. The loop
    // stops at the first byte of character prMax + 1, which keeps an accented letter such as the
    // "í" in "Flexível" from being cut in half.
    size_t n = 0, i = 0;
    for (; i < prTexto.size(); ++i) {
        if ((static_cast<unsigned char>(prTexto[i]) & 0xC0) != 0x80) {
            if (n == prMax) break;
            ++n;
        }
    }
    return prTexto.substr(0, i);
}

}  // namespace

// ================================================================ model

std::string TSGObjHora::Chave() const { return IntToStr(FLinha) + "." + IntToStr(FColuna); }

// Comparing numbers puts column 10 after column 9; comparing the text from Chave would put "2.10"
// before "2.9".
void TSGListaHoras::Ordena() {
    std::stable_sort(FItens.begin(), FItens.end(), [](const auto& a, const auto& b) {
        return a->FLinha != b->FLinha ? a->FLinha < b->FLinha : a->FColuna < b->FColuna;
    });
}

// Places the time in the next free column by count: with an empty list in the normal layout the
// first goes to column 2, the second to 3. DiaSemana and Flexivel must be set beforehand, since
// row and column derive from them. The returned pointer survives the sort, because only the owning
// pointers move.
TSGObjHora* TSGListaHoras::AddHora(const std::string& prHora) {
    auto item = std::make_unique<TSGObjHora>();
    item->FLinha = GetLinhaSenama();
    item->FColuna = Count() + (Flexivel ? 1 : 2);
    item->FHora = prHora;
    TSGObjHora* r = item.get();
    FItens.push_back(std::move(item));
    Ordena();
    return r;
}

// Returns null when the cell has no item; AtualizaLista relies on that to decide between changing
// and adding.
TSGObjHora* TSGListaHoras::GetItemHora(int prLinha, int prColuna) const {
    for (const auto& i : FItens)
        if (i->FLinha == prLinha && i->FColuna == prColuna) return i.get();
    return nullptr;
}

void TSGListaHoras::DeleteItemHora(int prLinha, int prColuna) {
    FItens.erase(std::remove_if(FItens.begin(), FItens.end(),
                                [&](const auto& i) { return i->FLinha == prLinha && i->FColuna == prColuna; }),
                 FItens.end());
}

// The index is a position in the sorted list, not a grid column; an index outside the list throws.
TSGObjHora* TSGListaHoras::GetItem(int prIndice) const {
    if (prIndice < 0 || prIndice >= Count()) throw std::out_of_range("Índice fora do escopo. TSGListaHoras.GetItem");
    return FItens[size_t(prIndice)].get();
}

bool TSGListaHoras::GetAlterouHorario() const {
    return std::any_of(FItens.begin(), FItens.end(), [](const auto& i) { return i->Alterou(); });
}

// Times are joined by spaces, as in "08:00 12:00 13:00 17:00". The cut to 50 characters comes
// after the flexible suffix is added, so a long day can lose part of that suffix.
std::string TSGListaHoras::DescricaoHorario() const {
    std::string r;
    for (size_t i = 0; i < FItens.size(); ++i) r += (i ? " " : "") + Trim(FItens[i]->FHora);
    if (Flexivel) r += " (Flexível)";
    return CortaCaracteresQH(r, 50);
}

// Covers the times alone, not the weekday or the type, so two days with the same times in the same
// order share a hash. The "|" keeps the boundaries between times in the hashed text; blank times
// count too.
std::string TSGListaHoras::Hash() const {
    std::string t;
    for (const auto& i : FItens) t += i->FHora + "|";
    return MD5Hex(t);
}

// A list with DiaSemana 7, meaning no day, also lands on row 1, the Sunday row.
int TSGListaHoras::GetLinhaSenama() const { return TStringGrid_QuadroHoras::LinhaDoDia(DiaSemana); }

void TSGListaHoras::Clear() {
    DiaSemana = 7;
    TipoDSR = FTipoDiaA = dqhNenhum;
    Flexivel = false;
    FItens.clear();
}

// ================================================================ grid

int TStringGrid_QuadroHoras::LinhaDoDia(int prDiaSemana) {
    // Monday (1) goes to row 2 and Saturday (6) to row 7. Sunday (0) and any value out of range
    // fall to row 1.
    return prDiaSemana >= 1 && prDiaSemana <= 6 ? prDiaSemana + 1 : 1;
}
// Inverse of LinhaDoDia for rows 1 to 7; the title and totals rows also give 0, so callers check
// the row first where it matters.
int TStringGrid_QuadroHoras::DiaDaLinha(int prLinha) { return prLinha >= 2 && prLinha <= 7 ? prLinha - 1 : 0; }

TStringGrid_QuadroHoras::TStringGrid_QuadroHoras(TComponent* AOwner) : TStringGrid_QEV(AOwner) {
    CriaMenu();
    CreateWnd();
}

TStringGrid_QuadroHoras::~TStringGrid_QuadroHoras() = default;

void TStringGrid_QuadroHoras::CriaMenu() {
    PopupMenu = new TPopupMenu(this);
    PopupMenu->Name = "pmQuadroHoras";
    TComponent* dono = Owner() ? Owner() : this;
    // The names are the keys AntesAbrirMenu uses to find the items, so a rename must be made in
    // both places. Separators carry no action and get no click handler.
    const std::vector<std::tuple<const char*, const char*, std::function<void()>>> itens = {
        {"pmi_CopiaLinha", "Copiar toda a linha para as linhas seguintes, menos no sábado",
         [this] { OnClickCopiaLinhaParaTodasAbaixoMenosSabado(); }},
        {"pmi_CopiaLinhaBaixo", "Copiar toda a linha para as linhas seguintes", [this] { OnClickCopiaLinhaParaTodasAbaixo(); }},
        {"pmi_Separa_1", "-", nullptr},
        {"pmi_IncluiTurno", "Incluir colunas de horários", [this] { OnClickIncluirColunasBatidas(); }},
        {"pmi_RemoveTurno", "Excluir colunas de horários", [this] { OnClickRemoverColunasBatidas(); }},
        {"pmi_Separa_2", "-", nullptr},
        {"pmi_LimpaLinha", "Limpa as informações da linha", [this] { OnClickLimpaLinha(); }},
        {"pmi_LimpaColuna", "Limpa as informações da coluna", [this] { OnClickLimpaColuna(); }},
        {"pmi_LimpaTudo", "Limpa as informações do quadro", [this] { OnClickLimpaTudo(); }},
    };
    for (const auto& [nome, legenda, acao] : itens) {
        auto* mi = new TMenuItem(dono);
        mi->Name = nome;
        mi->Caption = legenda;
        if (acao) mi->OnClick = [acao](TObject*) { acao(); };
        PopupMenu->Items.push_back(mi);
    }
    // The enabled states depend on the focused cell and the layout, so they are worked out again
    // at each opening.
    PopupMenu->OnPopup = [this](TObject*) { AntesAbrirMenu(); };
}

void TStringGrid_QuadroHoras::CreateWnd() {
    // The rows must exist before MontaGrid, which writes the day names and the totals row.
    SetRowCount(9);
    FixedRows = 1;
    DefaultRowHeight = 20;
    FonteNome = "Courier New";
    FonteTamanho = 10;
    FonteEstilo = 0;
    FonteTitulosNegrito = true;
    // Lines only: the cells are edited through the grid's own editors, never the grid itself.
    Options = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine;
    ScrollBars = ssHorizontal;
    // The flexible layout keeps its one fixed column when the window is made after the switch.
    FixedCols = FFlexivel ? 1 : 2;
    MontaGrid();
}

void TStringGrid_QuadroHoras::SetFlexivel(bool prValor) {
    if (prValor == FFlexivel) return;
    // Clear runs before the flag changes because it finds the editable columns through the layout
    // still on screen. The day lists go too, since their columns mean something else in the other
    // layout.
    Clear();
    FFlexivel = prValor;
    FixedCols = FFlexivel ? 1 : 2;
    MontaGrid();
}

// Rebuilds titles, widths and column count for the current layout, dropping any pairs added by
// AddColunas. Normal: day, daily sum, two entry and exit pairs, type (7 columns). Flexible: day,
// interval, flexible time, type (4 columns). It leaves the day lists alone.
void TStringGrid_QuadroHoras::MontaGrid() {
    SetCells(0, cLinhaTotaisQH, "TOTAIS");
    for (int r = 1; r <= 7; ++r) SetCells(0, r, cDiasQuadroHoras[r - 1]);
    SetColCount(FFlexivel ? 4 : 7);
    for (int c = 0; c < ColCount(); ++c) SetColWidths(c, cLarguraColunaQH);
    FContaTurno = 1;
    if (FFlexivel) {
        SetCells(1, 0, "Intervalo");
        SetCells(2, 0, "Flexível");
        SetCells(3, 0, "Tipo");
    } else {
        SetCells(1, 0, "Diário");
        SetCells(2, 0, "Entrada 1");
        SetCells(3, 0, "Saída 1");
        SetCells(4, 0, "Entrada 2");
        SetCells(5, 0, "Saída 2");
        SetCells(6, 0, "Tipo");
        FContaTurno = 2;
    }
    // Comes after SetColCount, since the type column is defined as the last one.
    SetColWidths(ColunaTipo(), cLarguraTipoQH);
    AtualizaDiaria();
    AtualizaTotais();
}

// The type column has to stay last, so the new pair takes its place and the type moves two to the
// right: from 7 columns, the type goes from 6 to 8 and the pair fills 6 and 7. Existing times keep
// their columns, so the day lists need no change.
void TStringGrid_QuadroHoras::AddColunas() {
    if (FFlexivel) return;
    const int tipoAntigo = ColunaTipo();
    SetColCount(ColCount() + 2);
    ++FContaTurno;
    const int tipoNovo = ColunaTipo();
    SetCells(tipoNovo - 2, 0, "Entrada " + IntToStr(FContaTurno));
    SetCells(tipoNovo - 1, 0, "Saída " + IntToStr(FContaTurno));
    for (int r = 1; r <= cLinhaTotaisQH; ++r) {
        // Copy first, blank after: column tipoNovo - 2 is the old type column, and clearing it
        // earlier would lose the types.
        SetCells(tipoNovo, r, Cells(tipoAntigo, r));
        SetCells(tipoNovo - 2, r, "");
        SetCells(tipoNovo - 1, r, "");
    }
    SetCells(tipoNovo, 0, "Tipo");
    SetColWidths(tipoAntigo, cLarguraColunaQH);
    SetColWidths(tipoNovo, cLarguraTipoQH);
}

void TStringGrid_QuadroHoras::AdicionaColunasNoLoad(TDAOFactory* prDao) {
    // Counts the time columns the fullest day needs, two per record, and widens the grid to fit.
    // Records of one day must come together. Three records of type 0 for the same day give 6; the
    // normal layout starts with 7 - 3 = 4 time columns, so one pair is added. Cells and day lists
    // are not filled here.
    int conta = 0, diaAnt = -1;
    for (prDao->First(); !prDao->Eof(); prDao->Next()) {
        const int dia = prDao->FN("BDDIASEMQH").AsInteger();
        const int tipo = prDao->FN("BDTIPODSR").AsInteger();
        // A record of another type needs no time columns and restarts the count.
        if (tipo != 0)
            conta = 0;
        else if (dia != diaAnt || conta == 0)
            conta = 2;
        else
            conta += 2;
        diaAnt = dia;
        while (conta > ColCount() - 3 && !FFlexivel) AddColunas();
        // The flexible layout has a fixed set of columns, so there is nothing to widen and the
        // remaining records are not read.
        if (FFlexivel) break;
    }
}

// Binary search by weekday that creates the day when absent, so even a lookup can raise
// CountInfoHorario and thereby affect GetAlterouLista. Inserting at the found position keeps the
// vector sorted, which the search needs. Pointers returned earlier survive an insertion but not
// Clear or AtualizaInformacaoInterna.
TSGListaHoras* TStringGrid_QuadroHoras::GetListaHorasSemana(int prDiaSemana) {
    auto it = std::lower_bound(FQuadroHorario.begin(), FQuadroHorario.end(), prDiaSemana,
                               [](const auto& p, int d) { return p.first < d; });
    if (it != FQuadroHorario.end() && it->first == prDiaSemana) return it->second.get();
    auto dia = std::make_unique<TSGListaHoras>();
    dia->DiaSemana = prDiaSemana;
    dia->Flexivel = FFlexivel;
    TSGListaHoras* r = dia.get();
    FQuadroHorario.insert(it, {prDiaSemana, std::move(dia)});
    return r;
}

// Takes a position among the days present, not a weekday: with only Monday loaded, index 0 is
// Monday.
TSGListaHoras* TStringGrid_QuadroHoras::GetItemListaHorasSemana(int prIndice) const {
    if (prIndice < 0 || prIndice >= CountInfoHorario())
        throw std::out_of_range("ìndice fora do range: TStringGrid_QuadroHoras.GetListaHorasSemana");
    return FQuadroHorario[size_t(prIndice)].second.get();
}

void TStringGrid_QuadroHoras::AddParHorario(int prDiaSemana, const std::string& prEntrada, const std::string& prSaida,
                                            TTipoDiaQuadroHorario prTipo) {
    // Changes only the model; the cells follow in FinalizaLoad. When a day receives several pairs,
    // the type of the last one stands.
    TSGListaHoras* dia = GetListaHorasSemana(prDiaSemana);
    dia->TipoDSR = prTipo;
    dia->Flexivel = FFlexivel;
    dia->AddHora(prEntrada);
    dia->AddHora(prSaida);
}

// Ends a load and needs the columns in place first: a day's fifth time belongs to column 6, which
// is still the type column while the grid has 7 columns.
void TStringGrid_QuadroHoras::FinalizaLoad() {
    for (auto& [diaSem, dia] : FQuadroHorario) {
        for (int i = 0; i < dia->Count(); ++i) {
            TSGObjHora* h = dia->GetItem(i);
            SetCells(h->FColuna, h->FLinha, h->FHora);
            // From here on Alterou compares with the loaded text.
            h->FHoraA = h->FHora;
        }
        SetCells(ColunaTipo(), dia->GetLinhaSenama(), IntToStr(int(dia->TipoDSR)));
        dia->FTipoDiaA = dia->TipoDSR;
    }
    // Days added after this point show as a change of count in GetAlterouLista.
    FCountAntes = CountInfoHorario();
    FFlexAntes = FFlexivel;
    Repaint();
    AtualizaDiaria();
    AtualizaTotais();
    FocaCelula(PrimeiraColunaEditavel(), 1);
}

// Rebuilds the day lists from the cells, leaving all seven days present, blank ones included. A
// blank type becomes 0. The new items have no loaded text, so filled times read as changed until
// FinalizaLoad runs.
void TStringGrid_QuadroHoras::AtualizaInformacaoInterna() {
    FQuadroHorario.clear();
    for (int r = 1; r <= 7; ++r) {
        const int tipo = StrToIntDef(Trim(Cells(ColunaTipo(), r)), 0);
        for (int c = PrimeiraColunaEditavel(); c + 1 <= UltimaColunaHora(); c += 2)
            AddParHorario(DiaDaLinha(r), Cells(c, r), Cells(c + 1, r), TTipoDiaQuadroHorario(tipo));
    }
}

// Empties cells and day lists but keeps the layout, the added columns and the recorded load state,
// so clearing a schedule that was loaded with days is reported as a change.
void TStringGrid_QuadroHoras::Clear() {
    FQuadroHorario.clear();
    for (int r = 1; r <= cLinhaTotaisQH; ++r)
        for (int c = PrimeiraColunaEditavel(); c < ColCount(); ++c) SetCells(c, r, "");
    Repaint();
    AtualizaDiaria();
    AtualizaTotais();
}

// Sums the pairs of each row into column 1. In the flexible layout that column is typed by the
// user, hence the early return.
void TStringGrid_QuadroHoras::AtualizaDiaria() {
    if (FFlexivel) return;
    for (int r = 1; r <= 7; ++r) {
        int soma = 0;
        for (int c = 2; c + 1 <= UltimaColunaHora(); c += 2) {
            const int e = MinutosQH(Cells(c, r)), s = MinutosQH(Cells(c + 1, r));
            // A pair missing its entry or exit adds nothing, instead of being read as running from
            // or to midnight.
            if (Trim(Cells(c, r)).empty() || Trim(Cells(c + 1, r)).empty() || e < 0 || s < 0) continue;
            // An exit earlier than the entry belongs to the next day: 22:00 to 05:00 is 300 + 1440
            // - 1320 = 420 minutes, shown as "07:00".
            soma += s >= e ? s - e : s + 24 * 60 - e;
        }
        SetCells(1, r, soma > 0 ? HorasMinutosQH(soma / 60, soma % 60) : "00:00");
    }
}

void TStringGrid_QuadroHoras::AtualizaTotais() {
    for (int c = 1; c <= UltimaColunaHora(); ++c) SetCells(c, cLinhaTotaisQH, "");
    // Turns a cell into decimal hours by fixed positions, so the text must be "HH:MM": "08:30"
    // gives 8.5, while anything shorter than five characters counts as 0.
    auto horas = [](const std::string& t) -> double {
        if (t.size() < 5) return 0;
        int h = 0, m = 0;
        if (!TryStrToInt(t.substr(0, 2), h) || !TryStrToInt(t.substr(3, 2), m)) return 0;
        return double(ArredondaQEV(h + m / 60.0, 4));
    };
    double semana = 0, flexivel = 0;
    for (int r = 1; r <= 7; ++r) {
        std::vector<std::string> celulas;
        for (int c = 2; c <= UltimaColunaHora(); ++c)
            if (!Trim(Cells(c, r)).empty()) celulas.push_back(Cells(c, r));
        // In the flexible layout column 1 holds the typed interval, which a sum must not replace.
        std::string dia = FFlexivel ? std::string() : TTime_QEV::SomaHorasIntervalo(celulas, HorasNoturnasReduzidas);
        // With no sum returned, the value already in column 1 counts: the one from AtualizaDiaria
        // in the normal layout, the typed interval in the flexible one.
        if (dia.empty())
            dia = Cells(1, r);
        else
            SetCells(1, r, dia);
        semana += horas(dia);
        if (FFlexivel && !Trim(Cells(2, r)).empty()) flexivel += horas(Cells(2, r));
    }
    // A week without hours shows blank totals rather than "00:00".
    if (semana <= 0 && flexivel <= 0) {
        SetCells(1, cLinhaTotaisQH, "");
        SetCells(2, cLinhaTotaisQH, "");
        return;
    }
    // Goes back from decimal hours to hours and minutes: 44.33 gives 44 and 0.33 * 60 = 19.8,
    // rounded to 20, so "44:20". With two decimals the fraction is at most 0.99, or 59 minutes, so
    // the minutes do not reach 60.
    auto escreve = [&](int prCol, double prHoras) {
        const double v = double(ArredondaQEV(prHoras, 2));
        const int h = int(std::floor(v));
        int m = int(std::lround((v - h) * 60));
        SetCells(prCol, cLinhaTotaisQH, HorasMinutosQH(h, m));
    };
    escreve(1, semana);
    if (FFlexivel) escreve(2, flexivel);
}

// When the row is full in the normal layout, AddColunas opens a blank pair and the second pass
// finds it: with columns 2 to 5 filled, the result is 6.
int TStringGrid_QuadroHoras::GetNextColuna(int prLinha) {
    for (;;) {
        for (int c = 2; c <= UltimaColunaHora(); ++c)
            if (VazioSemDoisPontosQH(Cells(c, prLinha))) return c;
        if (FFlexivel) return -1;
        AddColunas();
    }
}

// Asking has a side effect: a change of layout or of the number of days is reported once, then
// taken as the new reference. Changed times and types keep being reported. Before any load the
// reference count is -1, so the first call returns true.
bool TStringGrid_QuadroHoras::GetAlterouLista() {
    if (FFlexivel != FFlexAntes || CountInfoHorario() != FCountAntes) {
        FFlexAntes = FFlexivel;
        FCountAntes = CountInfoHorario();
        return true;
    }
    for (auto& [d, dia] : FQuadroHorario)
        if (dia->TipoDSR != dia->FTipoDiaA || dia->GetAlterouHorario()) return true;
    return false;
}

// ---------------------------------------------------------------- model updates from cells

void TStringGrid_QuadroHoras::AtualizaLista(int prLinha, int prColuna, const std::string& prHora) {
    // Blanking a time stores "" and keeps the item, so a loaded time that was emptied still
    // compares as changed.
    TSGListaHoras* dia = GetListaHorasSemana(DiaDaLinha(prLinha));
    dia->Flexivel = FFlexivel;
    if (TSGObjHora* h = dia->GetItemHora(prLinha, prColuna)) {
        h->FHora = prHora;
        return;
    }
    // The new item stands for the cell it was typed in, so that a later edit of that cell finds it.
    TSGObjHora* h = dia->AddHora(prHora);
    h->FColuna = prColuna;
    // AddHora sorted by the column it chose; the column has just changed, so the order must be
    // restored.
    dia->Ordena();
}

// The type belongs to the whole day, which is why the column is ignored.
void TStringGrid_QuadroHoras::AtualizaLista_2(int prLinha, int, int prTipo) {
    TSGListaHoras* dia = GetListaHorasSemana(DiaDaLinha(prLinha));
    dia->Flexivel = FFlexivel;
    dia->TipoDSR = TTipoDiaQuadroHorario(prTipo);
}

// Removing a time that is not listed does nothing to the items, though the lookup still adds the
// day if it was absent.
void TStringGrid_QuadroHoras::RemoveDaLista(int prLinha, int prColuna) {
    TSGListaHoras* dia = GetListaHorasSemana(DiaDaLinha(prLinha));
    dia->Flexivel = FFlexivel;
    dia->DeleteItemHora(prLinha, prColuna);
}

// ---------------------------------------------------------------- keyboard and mouse

void TStringGrid_QuadroHoras::KeyDown(Word& prKey, TShiftState prShift) {
    if (prKey == VK_TAB) return;
    if (FEstaEditando || prShift != 0) return;
    const int c = Col(), r = Row();
    // Totals, titles and the computed daily sum accept no typing; column 1 is editable only in the
    // flexible layout.
    if (r < 1 || r >= cLinhaTotaisQH || (!FFlexivel && c == 1)) return;
    if (c >= PrimeiraColunaEditavel() && c <= UltimaColunaHora()) {
        char digito = 0;
        if (prKey >= '0' && prKey <= '9') digito = char(prKey);
        // Codes 96 to 105 are the numeric keypad digits: 97 becomes '1'.
        if (prKey >= 96 && prKey <= 105) digito = char('0' + prKey - 96);
        if (digito)
            CriaEdit(c, r, digito);
        else if (prKey == VK_RETURN)
            CriaEdit(c, r, 0);
        else if (prKey == 46) {   // Delete
            SetCells(c, r, "");
            RemoveDaLista(r, c);
            AtualizaDiaria();
            AtualizaTotais();
        }
    } else if (c == ColunaTipo()) {
        // The characters passed on are commands for CriaCombo, not the numbers stored in the cell.
        if (prKey == 'T')
            CriaCombo(c, r, '0');
        else if (prKey == 'D')
            CriaCombo(c, r, '2');
        else if (prKey == 'C')
            CriaCombo(c, r, '1');
        else if (prKey == VK_RETURN)
            CriaCombo(c, r, '3');
    }
}

// Focuses the cell under the pointer, because the menu commands act on Col and Row.
void TStringGrid_QuadroHoras::MouseDireito(int prCol, int prRow) {
    if (prRow >= 1 && prRow <= cLinhaTotaisQH && prCol >= PrimeiraColunaEditavel() && prCol < ColCount())
        FocaCelula(prCol, prRow);
}

void TStringGrid_QuadroHoras::DblClick(int prCol, int prRow) {
    if (prRow < 1 || prRow > 7) return;
    FocaCelula(prCol, prRow);
    if (prCol >= PrimeiraColunaEditavel() && prCol <= UltimaColunaHora())
        CriaEdit(prCol, prRow, 0);
    else if (prCol == ColunaTipo())
        CriaCombo(prCol, prRow, '3');   // the list opens on the cell's own type
}

// ---------------------------------------------------------------- time edit

void TStringGrid_QuadroHoras::CriaEdit(int prCol, int prRow, char prDigito) {
    // Only one time edit exists at a time. The cell is remembered in FEditCol and FEditRow, so
    // saving goes there wherever the focus moves.
    delete FEditHora;
    FEditHora = new TEdit_Hora_Padrao_QEV(this);
    FEditHora->Name = "edHora" + IntToStr(prRow) + "_" + IntToStr(prCol);
    FEditHora->AceitaVazio = true;
    FEditHora->AceitaNulo = true;
    FEditCol = prCol;
    FEditRow = prRow;
    PerdeFoco();
    if (prDigito) {
        FEditHora->SetText(std::string(1, prDigito));
        // The typed digit stays and the other four positions of HH:MM are selected, so the next
        // keys continue the time.
        FEditHora->SelStart = 1;
        FEditHora->SelLength = 4;
    } else {
        FEditHora->SetText(Cells(prCol, prRow));
        FEditHora->SelStart = 0;
        FEditHora->SelLength = int(FEditHora->Text().size());
    }
    // While this is set, KeyDown ignores grid keys other than its early return for Tab.
    FEstaEditando = true;
}

// An empty or inconsistent time is saved as blank. The model takes its value back from the cell,
// so the two agree.
void TStringGrid_QuadroHoras::SalvaEdit() {
    if (!FEditHora) return;
    if (FEditHora->Vazio() || FEditHora->Inconsistente())
        SetCells(FEditCol, FEditRow, "");
    else
        SetCells(FEditCol, FEditRow, FEditHora->Text());
    AtualizaLista(FEditRow, FEditCol, Cells(FEditCol, FEditRow));
}

void TStringGrid_QuadroHoras::DestroyEdit() {
    if (!FEditHora) return;
    // Entering a valid time makes the day a worked one, replacing its previous type. This must
    // happen before the edit is deleted, since it is the edit that is asked.
    if (!FEditHora->Vazio() && FEditHora->HoraValida()) {
        SetCells(ColunaTipo(), FEditRow, "0");
        AtualizaLista_2(FEditRow, ColunaTipo(), dqhTrabalhado);
    }
    FEditHora->Visivel = false;
    delete FEditHora;
    FEditHora = nullptr;
    FEstaEditando = false;
    SetFocus();
    AtualizaDiaria();
    AtualizaTotais();
}

void TStringGrid_QuadroHoras::EditHoraKeyDown(Word& prKey, TShiftState prShift) {
    if (!FEditHora || prShift != 0) return;
    if (prKey == VK_ESCAPE) {
        // Emptying the edit first keeps DestroyEdit from changing the day type; the cell was not
        // written yet, so it keeps its old time.
        FEditHora->SetText("");
        DestroyEdit();
        return;
    }
    if (prKey == VK_RETURN || prKey == VK_UP || prKey == VK_DOWN) {
        FEditHora->ValidaAoSair = false;
        // An invalid time keeps the edit open and nothing is saved.
        if (!FEditHora->Vazio() && !FEditHora->HoraValida()) return;
        const int c = FEditCol, r = FEditRow;
        SalvaEdit();
        DestroyEdit();
        // Moves to the next column; after the last exit that is the type column.
        FocaCelula(std::min(c + 1, ColCount() - 1), r);
    }
}

void TStringGrid_QuadroHoras::NewEditExit() {
    // Does nothing when a key has already closed the edit.
    if (!FEditHora) return;
    const int r = FEditRow;
    SalvaEdit();
    DestroyEdit();
    Repaint();
    // The handler is called last, when cells, day list and totals already reflect the edit.
    if (OnAlteraDiaDaSemana) OnAlteraDiaDaSemana(this, GetListaHorasSemana(DiaDaLinha(r)));
}

// ---------------------------------------------------------------- type list

void TStringGrid_QuadroHoras::CriaCombo(int prCol, int prRow, char prCodigo) {
    delete FComboTipo;
    FComboTipo = new TComboBox_Padrao_QEV(this);
    FComboTipo->Name = "cbTipo" + IntToStr(prRow) + "_" + IntToStr(prCol);
    for (const char* t : cTiposQuadroHoras) FComboTipo->Items().Add(t);
    FEditCol = prCol;
    FEditRow = prRow;
    // Kept so that Escape can restore the selection; a blank cell counts as 0.
    FComboAntes = StrToIntDef(Trim(Cells(prCol, prRow)), 0);
    FComboTipo->SetItemIndex(FComboAntes);
    PerdeFoco();
    // The codes come from KeyDown and differ from the list positions: '1' selects dqhCompensado
    // and '2' dqhDescanso. '3' keeps the cell's own type selected.
    switch (prCodigo) {
        case '0': FComboTipo->SetItemIndex(dqhTrabalhado); break;
        case '1': FComboTipo->SetItemIndex(dqhCompensado); break;
        case '2': FComboTipo->SetItemIndex(dqhDescanso); break;
        default: break;
    }
    FEstaEditando = true;
}

// The list position is both the cell text and the day type, which ties the order of
// cTiposQuadroHoras to the enum.
void TStringGrid_QuadroHoras::SalvaCombo() {
    if (!FComboTipo) return;
    const int i = FComboTipo->ItemIndex();
    SetCells(FEditCol, FEditRow, IntToStr(i));
    AtualizaLista_2(FEditRow, FEditCol, i);
}

// Closes without saving; callers that want the choice kept call SalvaCombo first.
void TStringGrid_QuadroHoras::DestroyCombo() {
    delete FComboTipo;
    FComboTipo = nullptr;
    FEstaEditando = false;
    SetFocus();
    AtualizaDiaria();
    AtualizaTotais();
}

void TStringGrid_QuadroHoras::ComboKeyDown(Word& prKey, TShiftState prShift) {
    if (!FComboTipo || prShift != 0) return;
    if (prKey == VK_ESCAPE) {
        FComboTipo->SetItemIndex(FComboAntes);
        DestroyCombo();
    } else if (prKey == VK_RETURN) {
        const int r = FEditRow;
        SalvaCombo();
        DestroyCombo();
        // The type is the last cell of a row, so Enter goes on to the first editable cell of the
        // next day and stays on Saturday at the end.
        FocaCelula(PrimeiraColunaEditavel(), std::min(r + 1, 7));
    }
}

void TStringGrid_QuadroHoras::NewComboExit() {
    if (!FComboTipo) return;
    const int r = FEditRow;
    SalvaCombo();
    // Read before DestroyCombo, which deletes the list.
    const int tipo = FComboTipo->ItemIndex();
    DestroyCombo();
    Repaint();
    AtualizaLista_2(r, ColunaTipo(), tipo);
    if (OnAlteraDiaDaSemana) OnAlteraDiaDaSemana(this, GetListaHorasSemana(DiaDaLinha(r)));
}

// ---------------------------------------------------------------- popup commands

void TStringGrid_QuadroHoras::AntesAbrirMenu() {
    const int c = Col(), r = Row();
    const bool linhaDia = r >= 1 && r <= 7, naoFixa = c >= FixedCols;
    PopupMenu->Item("pmi_IncluiTurno")->Enabled = !FFlexivel && linhaDia && naoFixa;
    PopupMenu->Item("pmi_RemoveTurno")->Enabled = !FFlexivel && linhaDia && naoFixa && c != ColunaTipo();
    PopupMenu->Item("pmi_CopiaLinha")->Enabled = linhaDia;
    // Saturday has no row after it to copy to.
    PopupMenu->Item("pmi_CopiaLinhaBaixo")->Enabled = r >= 1 && r <= 6;
    PopupMenu->Item("pmi_LimpaColuna")->Enabled = naoFixa && c != ColunaTipo();
    PopupMenu->Item("pmi_LimpaLinha")->Enabled = true;
    PopupMenu->Item("pmi_LimpaTudo")->Enabled = true;
}

// Copies times and type from the focused row down to prUltimaLinha. Blank source cells are
// skipped, so the target keeps what it had there. The daily sum is not copied but computed again
// at the end.
void TStringGrid_QuadroHoras::CopiaLinhaAte(int prUltimaLinha) {
    const int origem = Row();
    for (int r = origem + 1; r <= prUltimaLinha; ++r)
        for (int c = PrimeiraColunaEditavel(); c <= ColunaTipo(); ++c) {
            const std::string t = Cells(c, origem);
            if (t.empty()) continue;
            SetCells(c, r, t);
            // The length tells a type from a time: "1" goes to the day type, "08:00" to the list
            // of times.
            if (t.size() < 2)
                AtualizaLista_2(r, c, StrToIntDef(t, 0));
            else
                AtualizaLista(r, c, t);
        }
    AtualizaDiaria();
    AtualizaTotais();
}

void TStringGrid_QuadroHoras::OnClickCopiaLinhaParaTodasAbaixo() { CopiaLinhaAte(7); }
void TStringGrid_QuadroHoras::OnClickCopiaLinhaParaTodasAbaixoMenosSabado() { CopiaLinhaAte(6); }

void TStringGrid_QuadroHoras::OnClickIncluirColunasBatidas() {
    if (FFlexivel) return;
    AddColunas();
    AtualizaDiaria();
    AtualizaTotais();
}

void TStringGrid_QuadroHoras::OnClickRemoverColunasBatidas() {
    // With a single pair left the removal is refused. The flexible layout has just two such
    // columns, so it stops here too.
    if (UltimaColunaHora() - PrimeiraColunaEditavel() + 1 <= 2) {
        DlgInfOk("Você não pode ter menos que 2 colunas para informar o horário de trabalho!");
        return;
    }
    const int c = Col();
    // Entries sit on even columns, so either column of a pair leads to its entry: 4 and 5 both
    // give 4.
    const int primeira = c % 2 == 0 ? c : c - 1;
    if (DlgConfSimNao("Você deseja excluir as colunas ^" + Cells(primeira, 0) + " e ^" + Cells(primeira + 1, 0) + "?") !=
        mrYes)
        return;
    const int tipo = ColunaTipo();
    // Shifts the cells after the pair two to the left, then the type. With 9 columns and the pair
    // at 4 and 5, columns 6 and 7 move to 4 and 5 and the type moves from 8 to 6. The last two
    // columns can then be dropped.
    for (int r = 1; r <= cLinhaTotaisQH; ++r) {
        for (int k = primeira + 2; k < tipo; ++k) {
            SetCells(k - 2, r, Cells(k, r));
            if (r <= 7) RemoveDaLista(r, k);
        }
        SetCells(tipo - 2, r, Cells(tipo, r));
    }
    SetColCount(ColCount() - 2);
    SetCells(ColunaTipo(), 0, "Tipo");
    SetColWidths(ColunaTipo(), cLarguraTipoQH);
    // The titles were not shifted, so the pairs are numbered again from 1; the recount also gives
    // AddColunas the right next number.
    FContaTurno = 0;
    for (int k = PrimeiraColunaEditavel(); k + 1 <= UltimaColunaHora(); k += 2) {
        ++FContaTurno;
        SetCells(k, 0, "Entrada " + IntToStr(FContaTurno));
        SetCells(k + 1, 0, "Saída " + IntToStr(FContaTurno));
    }
    AtualizaDiaria();
    AtualizaTotais();
}

// Times are blanked rather than removed from the day list, so the loaded values remain for
// comparison. The callers refresh the sums.
void TStringGrid_QuadroHoras::LimpaCelulasLinha(int prLinha) {
    for (int c = PrimeiraColunaEditavel(); c <= ColunaTipo(); ++c) {
        SetCells(c, prLinha, "");
        if (c == ColunaTipo())
            AtualizaLista_2(prLinha, c, dqhNenhum);
        else
            AtualizaLista(prLinha, c, "");
    }
}

void TStringGrid_QuadroHoras::OnClickLimpaColuna() {
    const int c = Col();
    if (c <= 1) return;
    if (DlgConfSimNao("Deseja limpar as informações da coluna ^" + Cells(c, 0) + "?") != mrYes) return;
    for (int r = 1; r <= 7; ++r) {
        SetCells(c, r, "");
        if (c == ColunaTipo())
            AtualizaLista_2(r, c, dqhNenhum);
        else
            AtualizaLista(r, c, "");
    }
    AtualizaDiaria();
    AtualizaTotais();
}

void TStringGrid_QuadroHoras::OnClickLimpaLinha() {
    const int r = Row();
    if (r < 1 || r > 7) return;
    if (DlgConfSimNao("Deseja limpar as informações da linha ^" + Cells(0, r) + "?") != mrYes) return;
    LimpaCelulasLinha(r);
    AtualizaDiaria();
    AtualizaTotais();
}

void TStringGrid_QuadroHoras::OnClickLimpaTudo() {
    if (Row() < 1 || Row() > 7 || Col() <= 1) return;
    if (DlgConfSimNao("Deseja limpar as informações de todo o quadro?") != mrYes) return;
    // Clear also refreshes the daily sums and totals, so nothing more is needed here.
    Clear();
}

// ---------------------------------------------------------------- drawing

void TStringGrid_QuadroHoras::MostraDados(int prCol, int prRow, TAparenciaCelula& a) {
    // The focused cell keeps its own font colour in the totals and daily sum rules below. Later
    // rules override earlier ones, so their order matters.
    const bool focada = Focused() && prCol == Col() && prRow == Row();
    if (!Focused() && prRow >= 1 && prCol >= FixedCols) {
        a.Fundo = clWindow;
        a.CorFonte = clWindowText;
    }
    if (prRow >= 1) {
        a.FonteNome = "Courier New";
        a.FonteTamanho = 10;
    }
    if (prCol >= 1 && prCol <= UltimaColunaHora()) a.Alinhamento = taCenter;
    if (prCol == ColunaTipo()) a.Alinhamento = taLeftJustify;
    if (prRow == cLinhaTotaisQH && !focada) {
        a.CorFonte = clBlue;
        a.Estilo |= fsBold;
    }
    if (!FFlexivel && prCol == 1 && prRow >= 1) {
        if (!focada) a.CorFonte = clBlue;
        a.Fundo = clWindow;
        if (prRow <= 7) a.Estilo &= ~unsigned(fsBold);
    }
    if (prRow >= 1 && prRow <= 7) {
        const std::string tipo = Trim(Cells(ColunaTipo(), prRow));
        if (prCol == ColunaTipo()) {
            if (!focada) a.Fundo = clBtnFace;
            // Only the drawn text changes; the cell keeps the number, which the saving and copying
            // code reads.
            a.Texto = tipo == "0" ? "Trabalhado" : tipo == "1" ? "Descanso" : tipo == "2" ? "Compensado" : "";
            // Drawing writes to the grid here, but only while column 1 is blank, so the write is
            // not repeated at each repaint.
            if ((tipo == "1" || tipo == "2") && Trim(Cells(1, prRow)).empty()) SetCells(1, prRow, "00:00");
        }
        // Coming last, the day type colours the whole row, including the blue daily sum and the
        // focused cell.
        if (tipo == "2") a.CorFonte = clGreen;
        if (tipo == "1") a.CorFonte = clRed;
    }
}

}  // namespace ondrel
