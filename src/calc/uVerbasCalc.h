#pragma once
// The pay items of one calculation held in memory: each item keeps the numbers of the
// calculation (reference, auxiliary reference, value, their integral amounts, what the user froze,
// where the item came from); everything the pay-item catalogue says about it is read on demand
// from the shared catalogue manager, positioned on the item's code each time. The items of one
// catalogue share an index of it (column positions, the row of each code, the values read for
// every item of a run), so that positioning and reading cost no search while the catalogue stays
// as it was loaded. A list finds its items by code through a table, and keeps the storage of the
// items it clears for the next ones, as a list is cleared and filled for every employee of a run.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/DBClient.h"

namespace ondrel {

class TVerbasMGR;
class TVerbasCalc;
class TDateTime_QEV;
class TField;
class TIndiceCatalogoVerbas;
struct TLinhaCatalogoVerba;

// What tells whether the values the catalogue's index keeps for each code (kind, reference type,
// order, INSS and IR incidence) still hold: the catalogue's rows and fields those they were read
// from, no row being edited, and the entries of the generation an item took its own from. Read
// inline by the items, as a list reads them for each of its items.
struct TEstadoIndiceVerbas {
    static constexpr int kGuardados = 5;
    enum { gTIPOCODVER, gTIPOREFVER, gORDEMVER, gINSSVER, gIRVER };
    const TClientDataSet* DataSet = nullptr;
    uint64_t VersaoEstrutura = 0;
    uint64_t VersaoDados = 0;
    uint64_t Geracao = 1;
    // The column is kept: it reads from the cell, and no code repeats.
    bool Guardaveis[kGuardados] = {};
    bool Vale(int prGuardado) const {
        return Guardaveis[prGuardado] && VersaoDados == DataSet->VersaoDados() &&
               VersaoEstrutura == DataSet->VersaoEstrutura() && DataSet->State() == dsBrowse;
    }
};

// The plain values of a calculated pay item, with their starting values.
struct TVerbaCalcValores {
    Currency wPropAno;
    Currency wRef;
    Currency wRefInt;
    Currency wRefOriginal;
    Currency wRefAux;
    Currency wRefAuxInt;
    Currency wRefAuxOriginal;
    Currency wValor;
    Currency wValorInt;
    Currency wValorOriginal;
    Currency wPercAdicNot;
    Currency wPercAdicIns;
    Currency wPercAdicPer;
    Currency wSalHoraHERelMedias;
    double wIndCorrecao = 0;
    // The item's entry in the shared index, while the index and the code are the ones it was taken
    // for (null entry: the code is not in the catalogue), and where the index keeps its values.
    TLinhaCatalogoVerba* FLinhaIndice = nullptr;
    const int* FGuardados = nullptr;
    uint64_t FGeracaoIndice = 0;
    int wNaturezaRubrica = 0;
    int wVerba = 0;
    int wProp = 0;
    int FOrdemVerba = 0;
    int wDataIniInt = 0;
    int wDataFimInt = 0;
    int FDedFormRefAux = -1, FDedFormRef = -1, FDedFormVal = -1;
    int FRecNoCatalogo = 0;   // catalogue row where the item was last found
    int FVerbaIndice = 0;
    int FReferenciaCalculo = 0;
    TOrVerba wOrVerba = tovNenhum;
    TColIncAdic wIncideNot = ciaNenhum;
    TColIncAdic wIncideIns = ciaNenhum;
    TColIncAdic wIncidePer = ciaNenhum;
    bool wIgFormRefAux = false;
    bool wIgFormRef = false;
    bool wIgFormVal = false;
    bool wApagarVerba = false;
    bool wFeriasVNao = false;
    bool w13VNao = false;
    bool wRefAuxiliarCalculada = false, wReferenciaCalculada = false, wValorCalculado = false;
    bool wEstaCalculandoRefAux = false, wEstaCalculandoRef = false, wEstaCalculandoValor = false;
    bool FIndiceConhece = false;
    bool FDaLista = false;   // a plain item the list made over its catalogue
    bool FRecalcularRateio = false;
    bool FVerbaEspecialPorPensao = false;
    bool FDetalheCompetencia = false, FAlteracaoInterna = false, FAltHoraDecimal = false;
};

class TVerbaCalc : public TComponent {
    // The item's texts (formulas, their descriptions, the origin's description, the host's
    // classification), kept apart and made when the first is written: most items of a run have
    // none, and an item is made for every pay item of every employee.
    struct TTextos {
        std::string FormRefAux, FormRef, FormVal, FormInt;
        std::string DescCompOrigemVerba;
        std::string DescFormRefAux, DescFormRef, DescFormVal;
        std::string ClassificacaoVerba;
    };
    static inline const std::string kSemTexto;
    std::unique_ptr<TTextos> FTextos;
    // Writes a text; an empty one where the item has none changes nothing.
    void DefineTexto(std::string TTextos::*prTexto, const std::string& prValor) {
        if (FTextos || !prValor.empty()) EscreveTexto(prTexto, prValor);
    }
    void EscreveTexto(std::string TTextos::*prTexto, const std::string& prValor);

public:
    // The owner argument is not made the component owner: the list that holds the item frees it.
    TVerbaCalc(TComponent* prOwner, TVerbasMGR* prVerbasDAO);
    ~TVerbaCalc() override;
    std::string ClassName() const override { return "TVerbaCalc"; }

    // Copies another item (not the host's slots RefOriginal, RefAuxOriginal, ValorOriginal,
    // IndiceCorrecao, ClassificacaoVerba, FeriasVerbasNao, DecimoTercVerbasNao, RecalcularRateio,
    // nor the catalogue manager).
    void Assign(const TPersistent* Source);

    // ---- catalogue position
    bool FindVerba() const;
    // Binary search of the code over the catalogue rows by row number (the catalogue ordered by
    // code): the row number, or -1; the catalogue stays on the last row probed.
    int SearchVerba() const;

    // ---- catalogue attributes. Each positions the catalogue on the item's row first, but those
    // the catalogue's index keeps for every code (TipoCodVer, TipoRefVer, OrdemVerba, INSSVer,
    // IRVer), which are answered from the index without moving the catalogue while it browses in
    // code order.
    int CodVer() const;
    std::string ApeVer() const;
    std::string DescVer() const;
    std::string DescRedVer() const;
    int RefVer() const;
    TVerbaProvDesc TipoCodVer() const { return static_cast<TVerbaProvDesc>(Guardado(TEstadoIndiceVerbas::gTIPOCODVER)); }
    TVerbaIncidencia INSSVer() const { return static_cast<TVerbaIncidencia>(Guardado(TEstadoIndiceVerbas::gINSSVER)); }
    TVerbaIncidencia FGTSVer() const;
    TVerbaIncidencia IRVer() const { return static_cast<TVerbaIncidencia>(Guardado(TEstadoIndiceVerbas::gIRVER)); }
    TVerbaTipoRef TipoRefVer() const { return static_cast<TVerbaTipoRef>(Guardado(TEstadoIndiceVerbas::gTIPOREFVER)); }
    TVerbaBaseSF BaseSFVer() const;
    bool PISVer() const;
    bool BaseHEVer() const;
    bool BaseMaiorVer() const;
    bool RAISVer() const;
    bool BaseGPSVer() const;
    bool MenoresVer() const;
    bool PropVer() const;
    bool BaseVTVer() const;
    bool ReembGPSVer() const;
    bool GravaFichaHNVer() const;
    bool CCPrincipalVer() const;
    bool BaseDSRHeVer() const;
    bool BaseDSRRvVer() const;
    bool BaseDSRHnVer() const;
    bool BaseDSROuVer() const;
    double HEVER() const;
    bool Inativa() const;
    TSituacaoVerbas SituacaoVerba() const;
    int OrdemVerba() const { return FV.FOrdemVerba = Guardado(TEstadoIndiceVerbas::gORDEMVER); }
    void SetOrdemVerba(int prValor) { FV.FOrdemVerba = prValor; }
    bool RendimentoIsentoIR() const;
    bool PagaEstouro() const;
    bool GarantiaMinima() const;
    bool NaoConverteRefEmHoras() const;
    bool RemAvPrevIntermitente() const;
    bool DescontoCompulsorio() const;
    bool SitMaternidade() const;
    bool SitDoenca() const;
    bool SitAcidenteTrabalho() const;
    bool SitServicoMilitar() const;
    bool SitMaternidadeEmpresa() const;
    bool SitAcidenteTrabalho15() const;
    bool SitDoencaTrabalho() const;
    bool SitLicensaSemVencimentos() const;
    bool SitDoenca15() const;
    bool SitMandatoSindical() const;
    bool SitAposentadoria() const;
    bool SitOutras() const;
    int RubricaeSocial() const;
    // Formula texts, cached: an empty cache is read again from the catalogue. The integral
    // formula falls back on the value formula.
    std::string FormRefAuxVer();
    std::string FormRefVer();
    std::string FormValVer();
    std::string FormIntVer();
    // The catalogue flags, unless the item overrides them (SetDedForm...).
    bool DedFormRefAux() const;
    bool DedFormRef() const;
    bool DedFormVal() const;
    void SetDedFormRefAux(bool prValue) { FV.FDedFormRefAux = prValue ? 1 : 0; }
    void SetDedFormRef(bool prValue) { FV.FDedFormRef = prValue ? 1 : 0; }
    void SetDedFormVal(bool prValue) { FV.FDedFormVal = prValue ? 1 : 0; }

    // ---- classification
    // The classification begins with the prefix.
    bool ClaVer(const std::string& prClasse) const;
    // The classification cut to a level (1: 1 character, 2: 5, 3: 7, 4: 9, other: whole); empty
    // when the code is not in the catalogue.
    std::string ClaVerNivel(int prNivel) const;
    // The eSocial nature of the item's row or of the nearest title above it that has one (up to
    // the two-level title); 0 when none.
    int GetNaturezaRubrica_eSocial();
    TGruPSit GetTipoSituacaoVerba() const;
    bool IsVerbaDoGrupoDeSituacao(TGruPSit prGrupoSit) const;
    bool IsVerbaIndenizada() const;
    bool IsVerbaPensao() const;
    bool IsVerbaSituacaoFolhaNormal() const;
    bool IsVerbaSaudeTitularMensalidade();
    bool IsVerbaSaudeDependenteMensalidade();
    bool IsVerbaSaudeTitularCoparticipacao();
    bool IsVerbaSaudeDependenteCoparticipacao();
    bool GetVerbaDependeDaPensaoCalculada();
    bool VerbaDependeDaPensaoCalculada() { return GetVerbaDependeDaPensaoCalculada(); }
    bool VerbaEspecial();
    bool VerbaEspecialPorFormula();
    bool VerbaEspecialTopo();
    bool VerbaEspecialPorPensao() { return GetVerbaEspecialPensao(); }
    bool GetVerbaEspecialPensao();
    bool ContabilizaVerba() const;
    // Signed value for totals (proventos plus, descontos minus, informative kinds 0), and the
    // integral value signed (only descontos negative).
    Currency SomaValor() const {
        switch (TipoCodVer()) {
            case vpdProvento: return FV.wValor;
            case vpdDesconto: return -FV.wValor;
            default: return Currency(0);
        }
    }
    Currency SomaValorInt() const { return TipoCodVer() == vpdDesconto ? -FV.wValorInt : FV.wValorInt; }
    std::string GetRefStr() const;
    std::string GetRefAuxStr() const;
    std::string GetValStr() const;
    bool AlteradaManualmente() const { return FV.wIgFormRefAux || FV.wIgFormRef || FV.wIgFormVal; }
    void DescongelaVerba() { FV.wIgFormRefAux = FV.wIgFormRef = FV.wIgFormVal = false; }
    void ZeraSoReferencias();
    void ZeraSoReferenciasAuxiliares();
    void ZeraSoValores();
    void ZeraValores();

    // ---- base items (codes as decimal text, each once)
    void AddVerbaBase(int prCodVer);
    bool ExisteVerbaBase(int prCodVer);
    void ClearVerbaBase();
    TStringList* ListaVerbasBase();
    // Takes the list (the item frees it).
    void SetListaVerbasBase(TStringList* prLista);

    // ---- arithmetic (amounts rounded to cents first)
    void Sum(TVerbaCalc* prVerbaCalc, bool prConvHorasEmp, bool prIgnoraIF, bool prRRA);
    void Sub(TVerbaCalc* prVerbaCalc, bool prConvHorasEmp);
    void Proporc(Currency prTotal, Currency prProporc, bool prConvHorasEmp);
    void ProporcParaRefHoras(Currency prTotal, Currency prProporc, bool prConvHorasEmp);
    void ProporcRef(Currency prTotal, Currency prProporc, bool prConvHorasEmp);
    void ProporcRefAux(Currency prTotal, Currency prProporc, bool prConvHorasEmp);
    void ProporcVal(Currency prTotal, Currency prProporc, bool prConvHorasEmp);
    void ProporcValInt(Currency prTotal, Currency prProporc, bool prConvHorasEmp);

    // ---- fields and their properties
    int NaturezaRubrica() const { return FV.wNaturezaRubrica; }
    void SetNaturezaRubrica(int v) { FV.wNaturezaRubrica = v; }
    int Verba() const { return FV.wVerba; }
    void SetVerba(int v);
    // Date objects, created on first read and owned by the item; the setters copy the date.
    TDateTime_QEV* DataIni();
    void SetDataIni(const TDateTime_QEV* v);
    TDateTime_QEV* DataFim();
    void SetDataFim(const TDateTime_QEV* v);
    TDateTime_QEV* DataLancamento();
    void SetDataLancamento(const TDateTime_QEV* v);
    int Prop() const { return FV.wProp; }
    void SetProp(int v) { FV.wProp = v; }
    Currency PropAno() const { return FV.wPropAno; }
    void SetPropAno(Currency v) { FV.wPropAno = v; }
    Currency Ref() const { return FV.wRef; }
    void SetRef(Currency v) { FV.wRef = v; }
    Currency RefInt() const { return FV.wRefInt; }
    void SetRefInt(Currency v) { FV.wRefInt = v; }
    Currency RefOriginal() const { return FV.wRefOriginal; }
    void SetRefOriginal(Currency v) { FV.wRefOriginal = v; }
    Currency RefAux() const { return FV.wRefAux; }
    void SetRefAux(Currency v) { FV.wRefAux = v; }
    Currency RefAuxInt() const { return FV.wRefAuxInt; }
    void SetRefAuxInt(Currency v) { FV.wRefAuxInt = v; }
    Currency RefAuxOriginal() const { return FV.wRefAuxOriginal; }
    void SetRefAuxOriginal(Currency v) { FV.wRefAuxOriginal = v; }
    Currency Valor() const { return FV.wValor; }
    void SetValor(Currency v) { FV.wValor = v; }
    Currency ValorInt() const { return FV.wValorInt; }
    void SetValorInt(Currency v) { FV.wValorInt = v; }
    Currency ValorOriginal() const { return FV.wValorOriginal; }
    void SetValorOriginal(Currency v) { FV.wValorOriginal = v; }
    double IndiceCorrecao() const { return FV.wIndCorrecao; }
    void SetIndiceCorrecao(double v) { FV.wIndCorrecao = v; }
    bool IgFormRefAux() const { return FV.wIgFormRefAux; }
    void SetIgFormRefAux(bool v) { FV.wIgFormRefAux = v; }
    bool IgFormRef() const { return FV.wIgFormRef; }
    void SetIgFormRef(bool v) { FV.wIgFormRef = v; }
    bool IgFormVal() const { return FV.wIgFormVal; }
    void SetIgFormVal(bool v) { FV.wIgFormVal = v; }
    const std::string& FormRefAux() const { return FTextos ? FTextos->FormRefAux : kSemTexto; }
    void SetFormRefAux(const std::string& v) { DefineTexto(&TTextos::FormRefAux, v); }
    const std::string& FormRef() const { return FTextos ? FTextos->FormRef : kSemTexto; }
    void SetFormRef(const std::string& v) { DefineTexto(&TTextos::FormRef, v); }
    const std::string& FormVal() const { return FTextos ? FTextos->FormVal : kSemTexto; }
    void SetwFormVal(const std::string& v) { DefineTexto(&TTextos::FormVal, v); }
    const std::string& FormInt() const { return FTextos ? FTextos->FormInt : kSemTexto; }
    void SetFormInt(const std::string& v) { DefineTexto(&TTextos::FormInt, v); }
    TOrVerba OrVerba() const { return FV.wOrVerba; }
    void SetOrVerba(TOrVerba v) { FV.wOrVerba = v; }
    const std::string& DescCompOrigemVerba() const { return FTextos ? FTextos->DescCompOrigemVerba : kSemTexto; }
    void SetDescCompOrigemVerba(const std::string& v) { DefineTexto(&TTextos::DescCompOrigemVerba, v); }
    const std::string& DescFormRefAux() const { return FTextos ? FTextos->DescFormRefAux : kSemTexto; }
    void SetDescFormRefAux(const std::string& v) { DefineTexto(&TTextos::DescFormRefAux, v); }
    const std::string& DescFormRef() const { return FTextos ? FTextos->DescFormRef : kSemTexto; }
    void SetDescFormRef(const std::string& v) { DefineTexto(&TTextos::DescFormRef, v); }
    const std::string& DescFormVal() const { return FTextos ? FTextos->DescFormVal : kSemTexto; }
    void SetDescFormVal(const std::string& v) { DefineTexto(&TTextos::DescFormVal, v); }
    const std::string& ClassificacaoVerba() const { return FTextos ? FTextos->ClassificacaoVerba : kSemTexto; }
    void SetClassificacaoVerba(const std::string& v) { DefineTexto(&TTextos::ClassificacaoVerba, v); }
    int DataIniInt() const { return FV.wDataIniInt; }
    void SetDataIniInt(int v) { FV.wDataIniInt = v; }
    int DataFimInt() const { return FV.wDataFimInt; }
    void SetDataFimInt(int v) { FV.wDataFimInt = v; }
    bool ApagarVerba() const { return FV.wApagarVerba; }
    void SetApagarVerba(bool v) { FV.wApagarVerba = v; }
    bool FeriasVerbasNao() const { return FV.wFeriasVNao; }
    void SetFeriasVerbasNao(bool v) { FV.wFeriasVNao = v; }
    bool DecimoTercVerbasNao() const { return FV.w13VNao; }
    void SetDecimoTercVerbasNao(bool v) { FV.w13VNao = v; }
    TColIncAdic IncideNot() const { return FV.wIncideNot; }
    void SetIncideNot(TColIncAdic v) { FV.wIncideNot = v; }
    Currency PercAdicNot() const { return FV.wPercAdicNot; }
    void SetPercAdicNot(Currency v) { FV.wPercAdicNot = v; }
    TColIncAdic IncideIns() const { return FV.wIncideIns; }
    void SetIncideIns(TColIncAdic v) { FV.wIncideIns = v; }
    Currency PercAdicIns() const { return FV.wPercAdicIns; }
    void SetPercAdicIns(Currency v) { FV.wPercAdicIns = v; }
    TColIncAdic IncidePer() const { return FV.wIncidePer; }
    void SetIncidePer(TColIncAdic v) { FV.wIncidePer = v; }
    Currency PercAdicPer() const { return FV.wPercAdicPer; }
    void SetPercAdicPer(Currency v) { FV.wPercAdicPer = v; }
    bool RefAuxiliarCalculada() const { return FV.wRefAuxiliarCalculada; }
    void SetRefAuxiliarCalculada(bool v) { FV.wRefAuxiliarCalculada = v; }
    bool ReferenciaCalculada() const { return FV.wReferenciaCalculada; }
    void SetReferenciaCalculada(bool v) { FV.wReferenciaCalculada = v; }
    bool ValorCalculado() const { return FV.wValorCalculado; }
    void SetValorCalculado(bool v) { FV.wValorCalculado = v; }
    bool EstaCalculandoRefAux() const { return FV.wEstaCalculandoRefAux; }
    void SetEstaCalculandoRefAux(bool v) { FV.wEstaCalculandoRefAux = v; }
    bool EstaCalculandoRef() const { return FV.wEstaCalculandoRef; }
    void SetEstaCalculandoRef(bool v) { FV.wEstaCalculandoRef = v; }
    bool EstaCalculandoValor() const { return FV.wEstaCalculandoValor; }
    void SetEstaCalculandoValor(bool v) { FV.wEstaCalculandoValor = v; }
    Currency SalHoraHERelMedias() const { return FV.wSalHoraHERelMedias; }
    void SetSalHoraHERelMedias(Currency v) { FV.wSalHoraHERelMedias = v; }
    bool RecalcularRateio() const { return FV.FRecalcularRateio; }
    void SetRecalcularRateio(bool v) { FV.FRecalcularRateio = v; }
    int ReferenciaCalculo() const { return FV.FReferenciaCalculo; }
    void SetReferenciaCalculo(int v) { FV.FReferenciaCalculo = v; }
    bool DetalheCompetencia() const { return FV.FDetalheCompetencia; }
    void SetDetalheCompetencia(bool v) { FV.FDetalheCompetencia = v; }
    bool AlteracaoInterna() const { return FV.FAlteracaoInterna; }
    void SetAlteracaoInterna(bool v) { FV.FAlteracaoInterna = v; }
    bool AltHoraDecimal() const { return FV.FAltHoraDecimal; }
    void SetAltHoraDecimal(bool v) { FV.FAltHoraDecimal = v; }
    TVerbasMGR* VerbasDAO() const { return FVerbasDAO; }

private:
    friend class TVerbasCalc;
    // The index the items of this catalogue share (made on first use).
    TIndiceCatalogoVerbas* Indice() const;
    // Takes the item's entry in the index as it stands now.
    void TomaEntrada(TIndiceCatalogoVerbas* prIndice) const;
    // Frees what the item holds besides its values (dates, base list, texts, components), as
    // freeing the item would, when the list keeps it to make its next item.
    void Libera();
    // The catalogue column (one of the unit's column numbers) of the item's row; null when the
    // item is not in the catalogue (or the catalogue lacks the column).
    const TField* Cat(int prCampo) const;
    // The catalogue row of the item, the catalogue positioned on it: the physical row when the
    // index answered (read the row's cells), kLinhaAtual when a search found it (read the
    // current row), kSemLinha when the item is not in the catalogue.
    static constexpr int kLinhaAtual = -2, kSemLinha = -1;
    int Linha() const;
    bool CatBool(int prCampo) const;
    int CatInt(int prCampo) const;
    // An integer column the index keeps for each code (prGuardado: its place there), answered
    // from the item's entry while it holds for the catalogue as it stands; else taken again, or
    // read as CatInt.
    int Guardado(int prGuardado) const {
        const TEstadoIndiceVerbas* e = FEstadoIndice;
        if (__builtin_expect(e && FV.FIndiceConhece && FV.FGeracaoIndice == e->Geracao && e->Vale(prGuardado), 1))
            return FV.FGuardados ? FV.FGuardados[prGuardado] : 0;
        return CatGuardadoLento(prGuardado);
    }
    int CatGuardadoLento(int prGuardado) const;
    void LigaIndice(TIndiceCatalogoVerbas* prIndice) const;
    std::string CatStr(int prCampo) const;
    std::string Classificacao() const;
    bool FormulaContem(const std::string& prTexto, bool prCaseSensitive);
    bool IsVerbaSaude(const char* const prTextos[3]);

    // The objects an item makes on first use (dates, base list), freed with it.
    std::unique_ptr<TDateTime_QEV> wDataIni;
    std::unique_ptr<TDateTime_QEV> wDataFim;
    std::unique_ptr<TDateTime_QEV> wDataLanc;
    std::unique_ptr<TStringList> wListaVerbaBase;
    TVerbasMGR* FVerbasDAO = nullptr;
    // The shared index of the catalogue (null until first use).
    mutable TIndiceCatalogoVerbas* FIndice = nullptr;
    mutable const TEstadoIndiceVerbas* FEstadoIndice = nullptr;   // the index's state
    // The list that holds the item (told when the code changes), or null.
    TVerbasCalc* FLista = nullptr;
    // Every other field is a plain value, so that an item the list takes again after clearing is
    // made new by one assignment.
    mutable TVerbaCalcValores FV;
};


// Order of the catalogue (then the code), and the code alone.
int CompareVerbasCalc(TVerbaCalc* prItem1, TVerbaCalc* prItem2);
int CompareVerbasCalcCod(TVerbaCalc* prItem1, TVerbaCalc* prItem2);

class TVerbasCalc : public TComponent {
public:
    TVerbasCalc(TComponent* prOwner, TVerbasMGR* prVerbasDAO);
    ~TVerbasCalc() override;
    std::string ClassName() const override { return "TVerbasCalc"; }

    // Clears the list and appends a copy of each item of another list, in order.
    void Assign(const TPersistent* Source);
    void Assign(const TVerbasCalc& Source) { Assign(static_cast<const TPersistent*>(&Source)); }

    int Count() const { return int(FListaVerbas.size()); }
    // Null for an index outside the list.
    TVerbaCalc* GetItem(int Index) const {
        return Index < 0 || Index >= Count() ? nullptr : FListaVerbas[size_t(Index)].get();
    }
    TVerbaCalc* Items(int Index) const { return GetItem(Index); }
    // Replaces (and frees) the item at that position; the list takes the new one.
    void SetItem(int Index, TVerbaCalc* prItem);
    // Appends the item, no checks; the list takes it.
    int Add(TVerbaCalc* AObject);
    // A new empty item bound to the catalogue, appended.
    TVerbaCalc* AddObj();
    // Adds the pay item with its values, or updates the one in the list (frozen reference and
    // value kept); null when the code is not in the catalogue.
    TVerbaCalc* AddVerba(int prVerba, Currency prRef, Currency prVal, Currency prRefInt, Currency prValInt,
                         Currency prRefAux, TOrVerba prOrVerba, const std::string& prDescCompOrigemVerba);
    // Takes a ready item (at the end, or first): the item already in the list with that code is
    // returned instead and the object is not taken (the caller keeps it); null, and not taken,
    // for a code the catalogue lacks.
    TVerbaCalc* AddObjVerba(TVerbaCalc* prObjVerba);
    TVerbaCalc* AddObjVerbaTopo(TVerbaCalc* prObjVerba);
    // The item with the same code, or a copy appended.
    TVerbaCalc* AddCopyVerba(TVerbaCalc* prVerba);
    void DeleteVerba(int prVerba);
    void Delete(int prItem);
    void Clear();
    int IndexOf(int prVerba) const {
        if (!FCodigosValidos) IndexaCodigos();
        if (FCodigos.empty()) return -1;
        const size_t m = FCodigos.size() - 1;
        for (size_t i = (uint32_t(prVerba) * 0x9E3779B1u) & m;; i = (i + 1) & m) {
            const TCodigoPosicao& e = FCodigos[i];
            if (e.Carimbo != FCarimbo) return -1;
            if (e.Verba == prVerba) return e.Posicao;
        }
    }
    TVerbaCalc* GetVerba(int prCodVerba) const { return GetItem(IndexOf(prCodVerba)); }
    TVerbaCalc* GetVerbaPorClassificacao(const std::string& prClaVerba) const;
    bool ExisteClassificacao(const std::string& prClassificacao) const;
    bool ExisteVerbaComValor() const;
    std::string ClassificacaoVerba(int prVerba, uint8_t prNivel) const;
    std::string FormulaReferencia(int prVerba) const;
    std::string FormulaValor(int prVerba) const;
    TVerbaProvDesc TipoCodigoVerba(int prVerba) const;
    void OrdenaVerbas();
    void OrdenaVerbasCodigo();
    // Accumulates another list: items of the same code are summed (their formula descriptions
    // joined by two carriage returns), the others copied.
    void Sum(TVerbasCalc* prVerbasCalc, bool prConvHorasEmp, bool prIgnoraIF, bool prRRA);
    void SumBases(Currency& prINSS, Currency& prIRRF, TVerbaIncidencia prIncidencia) const;
    Currency getBaseInssClass(const std::string& prClass) const;
    Currency SomaVerbasConsignado() const;
    Currency SomaVerbasConsignadoFolNormal() const;
    Currency SomaVerbasConsignadoAsSalFolha() const;
    Currency SomaVerbasConsignadoDemonstrativoFerias() const;
    Currency SomaVerbasConsignadoFerias() const;
    Currency SomaVerbasConsignadoRescisao() const;
    Currency SomaVerbasDemonstrativoFerias() const;
    Currency SomaVerbasSituacao() const;
    void VerbasNaoCalculadas();
    // The text table of the items (all, or the RAIS items only).
    std::unique_ptr<TStringList> GetVerbasToFile(bool prSomenteRais) const;
    // The text table written to the path (Windows-1252, CR LF).
    void SaveToFile(const std::string& prCaminho) const;
    void SaveToFile_Rais(const std::string& prCaminho) const;
    TVerbasMGR* VerbasDAO() const { return FVerbasDAO; }

private:
    friend class TVerbaCalc;
    TVerbaCalc* AddObjVerbaEm(TVerbaCalc* prObjVerba, bool prTopo);
    // Sorts by the places the catalogue's index keeps; false (nothing moved) when it cannot.
    bool OrdenaPorPosicao();
    // Appends an item the list takes, its code entered in the table of codes.
    void Acrescenta(TVerbaCalc* prItem);
    // A new empty item bound to the catalogue, from the storage of cleared items when there is
    // some; not in the list yet.
    TVerbaCalc* NovoItem();
    // The table of codes: where each code first stands in the list, by open addressing.
    void IndexaCodigos() const;
    void EsvaziaCodigos() const;
    void EntraCodigo(int prVerba, int prPosicao) const;
    void CresceCodigos(int prPosicao) const;
    // Whether the catalogue holds the code, with the code's entry in the index when the index
    // knows it (else null, found by the keyed search, which moves the catalogue). Where the
    // catalogue stands after an add is no part of the add: every read positions it itself.
    bool LocalizaNoCatalogo(int prVerba, TLinhaCatalogoVerba*& prEntrada);
    TIndiceCatalogoVerbas* Indice();
    Currency SomaValorPrefixos(std::initializer_list<const char*> prPrefixos) const;
    Currency SomaValorAssinadoPrefixos(std::initializer_list<const char*> prPrefixos) const;

    std::vector<std::unique_ptr<TVerbaCalc>> FListaVerbas;
    TVerbasMGR* FVerbasDAO = nullptr;
    TIndiceCatalogoVerbas* FIndice = nullptr;
    // Items the list cleared, freed of what they held, made new for the next items it makes.
    std::vector<TVerbaCalc*> FLivres;
    // The table of codes, valid while FCodigosValidos: anything that moves items or changes a
    // code drops it, and the next search builds it again. A slot is taken when it bears the
    // table's current stamp, so that emptying the table is changing the stamp.
    struct TCodigoPosicao {
        int Verba;
        int Posicao;
        uint32_t Carimbo;
    };
    mutable std::vector<TCodigoPosicao> FCodigos;
    // For sorting by place: a mark per place (all clear between sorts), and the item of each.
    std::vector<uint64_t> FMarcas;
    std::vector<TVerbaCalc*> FPorPosicao;
    mutable int FCodigosUsados = 0;
    mutable uint32_t FCarimbo = 1;
    mutable bool FCodigosValidos = true;
};

}  // namespace ondrel
