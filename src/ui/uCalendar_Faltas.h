#pragma once
// The absence calendar: marks days of the shown month with colours, a font style, up to two images
// and two captions, and a hint built from every mark of the day; the weekly rest day is written in
// red; a double click hands the day's marks to the screen. It never takes the focus.
#include <functional>
#include <string>
#include <vector>

#include "framework/uCalendar.h"

namespace ondrel {

class TItemsDataFaltas : public TObject {
public:
    std::string ClassName() const override { return "TItemsDataFaltas"; }
    std::string FData;
    int FImagem = -1;
    int FImagem2 = -1;
    TAlignment FAlignment = taLeftJustify;
    TColor FFontColor = clWindowText;
    TFontStyles FFontStyle = 0;
    TColor FBrushColor = clWindow;
    std::string FCaption;
    std::string FCaption2;
    std::string FHint;
    void Clear() { *this = TItemsDataFaltas(); }
};

using TOnDblClickFaltas = std::function<void(TObject* Sender, TItemsDataFaltas* prItem)>;

// How one cell of the calendar is drawn.
struct TDesenhoDiaFaltas {
    std::string Texto;
    TAlignment Alinhamento = taLeftJustify;
    TColor CorFonte = clWindowText;
    TFontStyles Estilo = 0;
    TColor Fundo = clWindow;
    int AlturaLinha = 0;
    struct Imagem {
        int Indice;
        int Left;
        TBitmap Bitmap;   // the image with its background made transparent against the cell
    };
    std::vector<Imagem> Imagens;
    std::string Legenda;   // the caption line at the foot (empty: none)
};

class TCalendar_Faltas : public TCalendar {
public:
    static constexpr double C_HEIGHT_TITLE = 0.65;

    explicit TCalendar_Faltas(TComponent* AOwner = nullptr);
    ~TCalendar_Faltas() override;
    std::string ClassName() const override { return "TCalendar_Faltas"; }

    void Clear();
    void AddData(const std::string& prDia, const std::string& prCaption, const std::string& prHint, int prImagem,
                 TAlignment prAlinhamento, TColor prCorFonte, TFontStyles prEstilo, TColor prFundo);
    void AddData(TDateTime prData, const std::string& prCaption, const std::string& prHint, int prImagem,
                 TAlignment prAlinhamento, TColor prCorFonte, TFontStyles prEstilo, TColor prFundo);
    std::string GetDDMMYYYY_SEP(int prCol, int prRow) const;
    std::string GetMMYYYY_SEP() const;

    int DiaDescanso = 0;   // the rest weekday, 0 Sunday to 6 Saturday
    TImageList* ImageList() const { return FImageList; }
    void SetImageList(TImageList* prLista) { FImageList = prLista; Repaint(); }
    TOnDblClickFaltas OnDblClickFaltas;
    bool CanFocus() const override { return false; }

    // The colour of the bitmap's bottom-right pixel becomes prCor everywhere.
    static void SetTransparent(TColor prCor, TBitmap* prBitmap);

    TItemsDataFaltas* Item(int prCol, int prRow) const { return FObjectsData[size_t(prCol)][size_t(prRow)]; }
    TDesenhoDiaFaltas DrawCell(int prCol, int prRow);
    void MouseMove(int prCol, int prRow);
    void DblClick();
    // Times the application's current hint was cancelled.
    int HintsCancelados() const { return FHintsCancelados; }

protected:
    void MostraDados(int prCol, int prRow, TAparenciaCelula& prAparencia) override;

private:
    TItemsDataFaltas* FObjectsData[7][7] = {};
    TImageList* FImageList = nullptr;
    int FPosMouseCol = -1, FPosMouseRow = -1;
    int FGCAntCol = -1, FGCAntRow = -1;
    int FHintsCancelados = 0;
};

}  // namespace ondrel
