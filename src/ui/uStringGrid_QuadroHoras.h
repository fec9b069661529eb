#pragma once
// The work-schedule grid: one row per weekday (Sunday to Saturday) and a totals row, pairs of
// entry and exit columns, the day's hours and the day type; in-cell editors for times and day
// types; a popup menu that copies and clears rows and columns and adds or removes pairs. Behind
// the cells a model per weekday tells the screen what was loaded, what changed, and each day's
// description and hash. Items of a day are ordered by row and column as numbers.
#include <memory>
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/uStringGrid_QEV.h"
#include "framework/uComponentes_Padrao_QEV.h"

namespace ondrel {

class TDAOFactory;

class TSGObjHora : public TObject {
public:
    std::string ClassName() const override { return "TSGObjHora"; }
    int FLinha = -1;
    int FColuna = -1;
    std::string FHora;
    std::string FHoraA;
    bool Alterou() const { return FHora != FHoraA; }
    std::string Chave() const;
};

class TSGListaHoras : public TObject {
public:
    std::string ClassName() const override { return "TSGListaHoras"; }
    int DiaSemana = 7;   // 0 Sunday to 6 Saturday; 7 none
    TTipoDiaQuadroHorario TipoDSR = dqhNenhum;
    TTipoDiaQuadroHorario FTipoDiaA = dqhNenhum;
    bool Flexivel = false;

    TSGObjHora* AddHora(const std::string& prHora);
    TSGObjHora* GetItemHora(int prLinha, int prColuna) const;
    void DeleteItemHora(int prLinha, int prColuna);
    TSGObjHora* GetItem(int prIndice) const;
    int Count() const { return int(FItens.size()); }
    bool GetAlterouHorario() const;
    std::string DescricaoHorario() const;
    std::string Hash() const;
    int GetLinhaSenama() const;
    void Clear();
    // Puts an item at its place in row-and-column order.
    void Ordena();

private:
    std::vector<std::unique_ptr<TSGObjHora>> FItens;
};

using TOnAlteraDiaDaSemana = std::function<void(TObject* Sender, TSGListaHoras* prDia)>;

class TStringGrid_QuadroHoras : public TStringGrid_QEV {
public:
    explicit TStringGrid_QuadroHoras(TComponent* AOwner = nullptr);
    ~TStringGrid_QuadroHoras() override;
    std::string ClassName() const override { return "TStringGrid_QuadroHoras"; }

    static int LinhaDoDia(int prDiaSemana);
    static int DiaDaLinha(int prLinha);

    bool Flexivel() const { return FFlexivel; }
    void SetFlexivel(bool prValor);
    bool HorasNoturnasReduzidas = false;
    TOnAlteraDiaDaSemana OnAlteraDiaDaSemana;
    bool EstaEditando() const { return FEstaEditando; }
    int CountAntes() const { return FCountAntes; }
    bool FlexAntes() const { return FFlexAntes; }
    int ContaTurno() const { return FContaTurno; }

    void CreateWnd();
    void MontaGrid();
    void AdicionaColunasNoLoad(TDAOFactory* prDao);
    void AddParHorario(int prDiaSemana, const std::string& prEntrada, const std::string& prSaida,
                       TTipoDiaQuadroHorario prTipo);
    void FinalizaLoad();
    void AtualizaInformacaoInterna();
    void Clear();
    void AddColunas();
    void AtualizaTotais();
    // The first empty time column of the row; adds a pair when none is empty (normal layout); -1
    // in the flexible layout when its time column is filled.
    int GetNextColuna(int prLinha);
    int CountInfoHorario() const { return int(FQuadroHorario.size()); }
    TSGListaHoras* GetItemListaHorasSemana(int prIndice) const;
    TSGListaHoras* ItemDiaSemana(int prIndice) const { return GetItemListaHorasSemana(prIndice); }
    TSGListaHoras* GetListaHorasSemana(int prDiaSemana);
    bool GetAlterouLista();
    bool AlterouLista() { return GetAlterouLista(); }

    int PrimeiraColunaEditavel() const { return FFlexivel ? 1 : 2; }
    int ColunaTipo() const { return ColCount() - 1; }
    int UltimaColunaHora() const { return ColCount() - 2; }

    // --- keyboard and mouse on the grid
    void KeyDown(Word& prKey, TShiftState prShift) override;
    void MouseDireito(int prCol, int prRow);
    void DblClick(int prCol, int prRow);

    // --- in-cell editors (the open one, or none)
    TEdit_Hora_Padrao_QEV* EditHora() const { return FEditHora; }
    TComboBox_Padrao_QEV* ComboTipo() const { return FComboTipo; }
    void EditHoraKeyDown(Word& prKey, TShiftState prShift);
    void NewEditExit();
    void ComboKeyDown(Word& prKey, TShiftState prShift);
    void NewComboExit();

    // --- popup menu commands
    void OnClickCopiaLinhaParaTodasAbaixo();
    void OnClickCopiaLinhaParaTodasAbaixoMenosSabado();
    void OnClickIncluirColunasBatidas();
    void OnClickRemoverColunasBatidas();
    void OnClickLimpaColuna();
    void OnClickLimpaLinha();
    void OnClickLimpaTudo();
    void AntesAbrirMenu();

protected:
    void MostraDados(int prCol, int prRow, TAparenciaCelula& prAparencia) override;

private:
    void CriaEdit(int prCol, int prRow, char prDigito);
    void CriaCombo(int prCol, int prRow, char prCodigo);
    void SalvaEdit();
    void DestroyEdit();
    void SalvaCombo();
    void DestroyCombo();
    void AtualizaDiaria();
    void AtualizaLista(int prLinha, int prColuna, const std::string& prHora);
    void AtualizaLista_2(int prLinha, int prColuna, int prTipo);
    void RemoveDaLista(int prLinha, int prColuna);
    void CopiaLinhaAte(int prUltimaLinha);
    void LimpaCelulasLinha(int prLinha);
    void CriaMenu();

    TEdit_Hora_Padrao_QEV* FEditHora = nullptr;
    TComboBox_Padrao_QEV* FComboTipo = nullptr;
    bool FFlexivel = false;
    bool FEstaEditando = false;
    int FContaTurno = 1;
    std::vector<std::pair<int, std::unique_ptr<TSGListaHoras>>> FQuadroHorario;   // by weekday
    bool FFlexAntes = false;
    int FCountAntes = -1;
    int FComboAntes = 0;
    int FEditCol = -1, FEditRow = -1;
};

}  // namespace ondrel
