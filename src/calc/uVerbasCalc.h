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

namespace ondrel {

class TVerbasMGR;
class TVerbasCalc;
class TDateTime_QEV;
class TField;
class TIndiceCatalogoVerbas;
struct TLinhaCatalogoVerba;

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
    TVerbaProvDesc TipoCodVer() const;
    TVerbaIncidencia INSSVer() const;
    TVerbaIncidencia FGTSVer() const;
    TVerbaIncidencia IRVer() const;
    TVerbaTipoRef TipoRefVer() const;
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
    int OrdemVerba() const;
    void SetOrdemVerba(int prValor) { FOrdemVerba = prValor; }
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
    void SetDedFormRefAux(bool prValue) { FDedFormRefAux = prValue ? 1 : 0; }
    void SetDedFormRef(bool prValue) { FDedFormRef = prValue ? 1 : 0; }
    void SetDedFormVal(bool prValue) { FDedFormVal = prValue ? 1 : 0; }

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
    Currency SomaValor() const;
    Currency SomaValorInt() const;
    std::string GetRefStr() const;
    std::string GetRefAuxStr() const;
    std::string GetValStr() const;
    bool AlteradaManualmente() const { return wIgFormRefAux || wIgFormRef || wIgFormVal; }
    void DescongelaVerba() { wIgFormRefAux = wIgFormRef = wIgFormVal = false; }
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
    int NaturezaRubrica() const { return wNaturezaRubrica; }
    void SetNaturezaRubrica(int v) { wNaturezaRubrica = v; }
    int Verba() const { return wVerba; }
    void SetVerba(int v);
    // Date objects, created on first read and owned by the item; the setters copy the date.
    TDateTime_QEV* DataIni();
    void SetDataIni(const TDateTime_QEV* v);
    TDateTime_QEV* DataFim();
    void SetDataFim(const TDateTime_QEV* v);
    TDateTime_QEV* DataLancamento();
    void SetDataLancamento(const TDateTime_QEV* v);
    int Prop() const { return wProp; }
    void SetProp(int v) { wProp = v; }
    Currency PropAno() const { return wPropAno; }
    void SetPropAno(Currency v) { wPropAno = v; }
    Currency Ref() const { return wRef; }
    void SetRef(Currency v) { wRef = v; }
    Currency RefInt() const { return wRefInt; }
    void SetRefInt(Currency v) { wRefInt = v; }
    Currency RefOriginal() const { return wRefOriginal; }
    void SetRefOriginal(Currency v) { wRefOriginal = v; }
    Currency RefAux() const { return wRefAux; }
    void SetRefAux(Currency v) { wRefAux = v; }
    Currency RefAuxInt() const { return wRefAuxInt; }
    void SetRefAuxInt(Currency v) { wRefAuxInt = v; }
    Currency RefAuxOriginal() const { return wRefAuxOriginal; }
    void SetRefAuxOriginal(Currency v) { wRefAuxOriginal = v; }
    Currency Valor() const { return wValor; }
    void SetValor(Currency v) { wValor = v; }
    Currency ValorInt() const { return wValorInt; }
    void SetValorInt(Currency v) { wValorInt = v; }
    Currency ValorOriginal() const { return wValorOriginal; }
    void SetValorOriginal(Currency v) { wValorOriginal = v; }
    double IndiceCorrecao() const { return wIndCorrecao; }
    void SetIndiceCorrecao(double v) { wIndCorrecao = v; }
    bool IgFormRefAux() const { return wIgFormRefAux; }
    void SetIgFormRefAux(bool v) { wIgFormRefAux = v; }
    bool IgFormRef() const { return wIgFormRef; }
    void SetIgFormRef(bool v) { wIgFormRef = v; }
    bool IgFormVal() const { return wIgFormVal; }
    void SetIgFormVal(bool v) { wIgFormVal = v; }
    const std::string& FormRefAux() const { return FTextos ? FTextos->FormRefAux : kSemTexto; }
    void SetFormRefAux(const std::string& v) { DefineTexto(&TTextos::FormRefAux, v); }
    const std::string& FormRef() const { return FTextos ? FTextos->FormRef : kSemTexto; }
    void SetFormRef(const std::string& v) { DefineTexto(&TTextos::FormRef, v); }
    const std::string& FormVal() const { return FTextos ? FTextos->FormVal : kSemTexto; }
    void SetwFormVal(const std::string& v) { DefineTexto(&TTextos::FormVal, v); }
    const std::string& FormInt() const { return FTextos ? FTextos->FormInt : kSemTexto; }
    void SetFormInt(const std::string& v) { DefineTexto(&TTextos::FormInt, v); }
    TOrVerba OrVerba() const { return wOrVerba; }
    void SetOrVerba(TOrVerba v) { wOrVerba = v; }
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
    int DataIniInt() const { return wDataIniInt; }
    void SetDataIniInt(int v) { wDataIniInt = v; }
    int DataFimInt() const { return wDataFimInt; }
    void SetDataFimInt(int v) { wDataFimInt = v; }
    bool ApagarVerba() const { return wApagarVerba; }
    void SetApagarVerba(bool v) { wApagarVerba = v; }
    bool FeriasVerbasNao() const { return wFeriasVNao; }
    void SetFeriasVerbasNao(bool v) { wFeriasVNao = v; }
    bool DecimoTercVerbasNao() const { return w13VNao; }
    void SetDecimoTercVerbasNao(bool v) { w13VNao = v; }
    TColIncAdic IncideNot() const { return wIncideNot; }
    void SetIncideNot(TColIncAdic v) { wIncideNot = v; }
    Currency PercAdicNot() const { return wPercAdicNot; }
    void SetPercAdicNot(Currency v) { wPercAdicNot = v; }
    TColIncAdic IncideIns() const { return wIncideIns; }
    void SetIncideIns(TColIncAdic v) { wIncideIns = v; }
    Currency PercAdicIns() const { return wPercAdicIns; }
    void SetPercAdicIns(Currency v) { wPercAdicIns = v; }
    TColIncAdic IncidePer() const { return wIncidePer; }
    void SetIncidePer(TColIncAdic v) { wIncidePer = v; }
    Currency PercAdicPer() const { return wPercAdicPer; }
    void SetPercAdicPer(Currency v) { wPercAdicPer = v; }
    bool RefAuxiliarCalculada() const { return wRefAuxiliarCalculada; }
    void SetRefAuxiliarCalculada(bool v) { wRefAuxiliarCalculada = v; }
    bool ReferenciaCalculada() const { return wReferenciaCalculada; }
    void SetReferenciaCalculada(bool v) { wReferenciaCalculada = v; }
    bool ValorCalculado() const { return wValorCalculado; }
    void SetValorCalculado(bool v) { wValorCalculado = v; }
    bool EstaCalculandoRefAux() const { return wEstaCalculandoRefAux; }
    void SetEstaCalculandoRefAux(bool v) { wEstaCalculandoRefAux = v; }
    bool EstaCalculandoRef() const { return wEstaCalculandoRef; }
    void SetEstaCalculandoRef(bool v) { wEstaCalculandoRef = v; }
    bool EstaCalculandoValor() const { return wEstaCalculandoValor; }
    void SetEstaCalculandoValor(bool v) { wEstaCalculandoValor = v; }
    Currency SalHoraHERelMedias() const { return wSalHoraHERelMedias; }
    void SetSalHoraHERelMedias(Currency v) { wSalHoraHERelMedias = v; }
    bool RecalcularRateio() const { return FRecalcularRateio; }
    void SetRecalcularRateio(bool v) { FRecalcularRateio = v; }
    int ReferenciaCalculo() const { return FReferenciaCalculo; }
    void SetReferenciaCalculo(int v) { FReferenciaCalculo = v; }
    bool DetalheCompetencia() const { return FDetalheCompetencia; }
    void SetDetalheCompetencia(bool v) { FDetalheCompetencia = v; }
    bool AlteracaoInterna() const { return FAlteracaoInterna; }
    void SetAlteracaoInterna(bool v) { FAlteracaoInterna = v; }
    bool AltHoraDecimal() const { return FAltHoraDecimal; }
    void SetAltHoraDecimal(bool v) { FAltHoraDecimal = v; }
    TVerbasMGR* VerbasDAO() const { return FVerbasDAO; }

private:
    friend class TVerbasCalc;
    // The index the items of this catalogue share (made on first use).
    TIndiceCatalogoVerbas* Indice() const;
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
    // from the index while it holds for the catalogue as it stands; else as CatInt.
    int CatGuardado(int prGuardado, int prCampo) const;
    int CatGuardadoLento(int prGuardado, int prCampo) const;
    std::string CatStr(int prCampo) const;
    std::string Classificacao() const;
    bool FormulaContem(const std::string& prTexto, bool prCaseSensitive);
    bool IsVerbaSaude(const char* const prTextos[3]);

    int wNaturezaRubrica = 0;
    int wVerba = 0;
    std::unique_ptr<TDateTime_QEV> wDataIni;
    std::unique_ptr<TDateTime_QEV> wDataFim;
    int wProp = 0;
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
    double wIndCorrecao = 0;
    bool wIgFormRefAux = false;
    bool wIgFormRef = false;
    bool wIgFormVal = false;
    TOrVerba wOrVerba = tovNenhum;
    mutable int FOrdemVerba = 0;
    int wDataIniInt = 0;
    int wDataFimInt = 0;
    std::unique_ptr<TDateTime_QEV> wDataLanc;
    bool wApagarVerba = false;
    bool wFeriasVNao = false;
    bool w13VNao = false;
    TColIncAdic wIncideNot = ciaNenhum;
    Currency wPercAdicNot;
    TColIncAdic wIncideIns = ciaNenhum;
    Currency wPercAdicIns;
    TColIncAdic wIncidePer = ciaNenhum;
    Currency wPercAdicPer;
    bool wRefAuxiliarCalculada = false, wReferenciaCalculada = false, wValorCalculado = false;
    bool wEstaCalculandoRefAux = false, wEstaCalculandoRef = false, wEstaCalculandoValor = false;
    std::unique_ptr<TStringList> wListaVerbaBase;
    int FDedFormRefAux = -1, FDedFormRef = -1, FDedFormVal = -1;
    TVerbasMGR* FVerbasDAO = nullptr;
    mutable int FRecNoCatalogo = 0;   // catalogue row where the item was last found
    // The shared index, and the item's entry in it while the index and the code are the ones it
    // was taken for (null entry: the code is not in the catalogue).
    mutable TIndiceCatalogoVerbas* FIndice = nullptr;
    mutable TLinhaCatalogoVerba* FLinhaIndice = nullptr;
    mutable uint64_t FGeracaoIndice = 0;
    mutable int FVerbaIndice = 0;
    mutable bool FIndiceConhece = false;
    // The list that holds the item (told when the code changes), or null.
    TVerbasCalc* FLista = nullptr;
    Currency wSalHoraHERelMedias;
    bool FRecalcularRateio = false;
    bool FVerbaEspecialPorPensao = false;
    int FReferenciaCalculo = 0;
    bool FDetalheCompetencia = false, FAlteracaoInterna = false, FAltHoraDecimal = false;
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
            if (e.Posicao < 0) return -1;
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
    // Appends an item the list takes, its code entered in the table of codes.
    void Acrescenta(TVerbaCalc* prItem);
    // A new empty item bound to the catalogue, from the storage of cleared items when there is
    // some; not in the list yet.
    TVerbaCalc* NovoItem();
    // The table of codes: where each code first stands in the list, by open addressing.
    void IndexaCodigos() const;
    void EntraCodigo(int prVerba, int prPosicao) const;
    // Positions the catalogue on the code, as a keyed search on it would; true when found, with
    // the code's entry in the index when the index found it (else null).
    bool LocalizaNoCatalogo(int prVerba, TLinhaCatalogoVerba*& prEntrada);
    TIndiceCatalogoVerbas* Indice();
    Currency SomaValorPrefixos(std::initializer_list<const char*> prPrefixos) const;
    Currency SomaValorAssinadoPrefixos(std::initializer_list<const char*> prPrefixos) const;

    std::vector<std::unique_ptr<TVerbaCalc>> FListaVerbas;
    TVerbasMGR* FVerbasDAO = nullptr;
    TIndiceCatalogoVerbas* FIndice = nullptr;
    // Storage of items the list cleared, for the next items it makes.
    std::vector<void*> FLivres;
    // The table of codes (position -1: a free slot), valid while FCodigosValidos: anything that
    // moves items or changes a code drops it, and the next search builds it again.
    struct TCodigoPosicao {
        int Verba;
        int Posicao;
    };
    mutable std::vector<TCodigoPosicao> FCodigos;
    mutable int FCodigosUsados = 0;
    mutable bool FCodigosValidos = true;
};

}  // namespace ondrel
