#include "calc/uVerbasCalc.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <type_traits>
#include <typeinfo>

#include "core/uUtil_RH.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uString_QEV.h"
#include "payitems/uVerbasDBMGR.h"

namespace ondrel {

namespace {

bool Comeca(const std::string& prTexto, const std::string& prPrefixo) {
    return prTexto.size() >= prPrefixo.size() && prTexto.compare(0, prPrefixo.size(), prPrefixo) == 0;
}
bool Contem(const std::string& prTexto, const std::string& prParte) {
    return prTexto.find(prParte) != std::string::npos;
}
// Amounts are combined at cents.
Currency Centavos(Currency prValor) { return RoundTo(prValor, -2); }
// Clock hours (h.mm) to decimal hours rounded to cents, and back.
Currency HorasDecimais(Currency prHoras) { return Centavos(Currency(HorasToValor(double(prHoras), true))); }
Currency HorasRelogio(Currency prDecimais) { return Currency(ValorToHoras(double(prDecimais))); }

// Level-2 classification of each leave group (the company-paid maternity has two).
struct TGrupoClasse {
    TGruPSit Grupo;
    const char* Classe;
};
const TGrupoClasse kGruposNivel2[] = {
    {gpsMaternidade, "8.001"}, {gpsMaternidadeEmp, "8.005"}, {gpsMaternidadeEmp, "8.070"}, {gpsDoenca, "8.010"},
    {gpsDoenca15, "8.015"},    {gpsDoencaTrab, "8.020"},     {gpsAciTrab, "8.030"},        {gpsAciTrab15, "8.035"},
    {gpsMilitar, "8.040"},     {gpsApoInvalidez, "8.050"},   {gpsSindical, "8.055"},       {gpsLicensa, "8.060"},
    {gpsOutras, "8.080"}};
const TGrupoClasse kGruposNivel4[] = {
    {gpsMaternidade, "8.090.0.0"}, {gpsMaternidadeEmp, "8.090.0.1"}, {gpsDoenca, "8.090.1.0"},
    {gpsDoenca15, "8.090.1.1"},    {gpsDoencaTrab, "8.090.1.2"},     {gpsAciTrab, "8.090.2.0"},
    {gpsAciTrab15, "8.090.2.1"},   {gpsMilitar, "8.090.3.1"},        {gpsApoInvalidez, "8.090.3.2"},
    {gpsSindical, "8.090.3.3"},    {gpsLicensa, "8.090.3.4"},        {gpsOutras, "8.090.3.9"}};

std::string SimNao(bool prValor) { return prValor ? "Sim" : "Não"; }

// The catalogue columns the items read, by number; the names as the catalogue query gives them
// (found without regard to case).
enum TCampoCatalogo {
    ccCODVER, ccAPEVER, ccDESCVER, ccDESCREDVER, ccREFVER, ccTIPOCODVER, ccINSSVER, ccFGTSVER, ccIRVER,
    ccTIPOREFVER, ccBASESFVER, ccPISVER, ccBASEHEVER, ccBASEMAIORVER, ccRAISVER, ccBASEGPSVER, ccMENORESVER,
    ccPROPVER, ccBASEVTVER, ccREEMBGPSVER, ccGRAVAFICHAHNVER, ccCCPRINCIPALVER, ccBaseDSRHeVer, ccBaseDSRRvVer,
    ccBaseDSRHnVer, ccBaseDSROuVer, ccHEVER, ccINATIVAVER, ccSITVER, ccORDEMVER, ccRENDISENTOIRVER,
    ccPAGAESTOUROVER, ccGARANTIAMINVER, ccNAOCONVHORASVER, ccREMINTERMVER, ccDESCCOMPULSORIOVER, ccSITMATVER,
    ccSITDOEVER, ccSITACITRABVER, ccSITMILITARVER, ccSITMATEMPVER, ccSITACITRAB15VER, ccSITDOETRABVER,
    ccSITLICVENCVER, ccSITDOE15VER, ccSITSINDICALVER, ccSITAPOINVVER, ccSITOUTRASVER, ccCHAVE, ccFORMREFAUXVER,
    ccFORMREFVER, ccFORMVALVER, ccFORMINTVER, ccDEDFORMREFAUXVER, ccDEDFORMREFVER, ccDEDFORMVALVER, ccCLAVER,
    ccQuantos
};
const char* const kCamposCatalogo[ccQuantos] = {
    "bdCODVER", "bdAPEVER", "bdDESCVER", "bdDESCREDVER", "bdREFVER", "bdTIPOCODVER", "bdINSSVER", "bdFGTSVER",
    "bdIRVER", "bdTIPOREFVER", "bdBASESFVER", "bdPISVER", "bdBASEHEVER", "bdBASEMAIORVER", "bdRAISVER",
    "bdBASEGPSVER", "bdMENORESVER", "bdPROPVER", "bdBASEVTVER", "bdREEMBGPSVER", "bdGRAVAFICHAHNVER",
    "bdCCPRINCIPALVER", "bdBaseDSRHeVer", "bdBaseDSRRvVer", "bdBaseDSRHnVer", "bdBaseDSROuVer", "bdHEVER",
    "BDINATIVAVER", "BDSITVER", "BDORDEMVER", "BDRENDISENTOIRVER", "BDPAGAESTOUROVER", "BDGARANTIAMINVER",
    "BDNAOCONVHORASVER", "BDREMINTERMVER", "BDDESCCOMPULSORIOVER", "BDSITMATVER", "BDSITDOEVER",
    "BDSITACITRABVER", "BDSITMILITARVER", "BDSITMATEMPVER", "BDSITACITRAB15VER", "BDSITDOETRABVER",
    "BDSITLICVENCVER", "BDSITDOE15VER", "BDSITSINDICALVER", "BDSITAPOINVVER", "BDSITOUTRASVER", "BDCHAVE",
    "bdFORMREFAUXVER", "bdFORMREFVER", "bdFORMVALVER", "bdFORMINTVER", "bdDEDFORMREFAUXVER", "bdDEDFORMREFVER",
    "bdDEDFORMVALVER", "bdCLAVER"};

// The integer columns whose values the index also keeps for each code: those a list reads for
// each of its items (sorting, signed totals, hour-type items, the tax bases).
constexpr int kCamposGuardados[] = {ccTIPOCODVER, ccTIPOREFVER, ccORDEMVER, ccINSSVER, ccIRVER};
enum TGuardado {
    gTIPOCODVER = TEstadoIndiceVerbas::gTIPOCODVER,
    gTIPOREFVER = TEstadoIndiceVerbas::gTIPOREFVER,
    gORDEMVER = TEstadoIndiceVerbas::gORDEMVER,
    gINSSVER = TEstadoIndiceVerbas::gINSSVER,
    gIRVER = TEstadoIndiceVerbas::gIRVER
};
constexpr int kQtdGuardados = int(std::size(kCamposGuardados));
static_assert(kQtdGuardados == TEstadoIndiceVerbas::kGuardados);
// After the kept values, each entry's place among all entries by catalogue order, then code.
constexpr int kPosicaoGuardada = kQtdGuardados;
constexpr int Guardado(int prCampo) {
    for (int g = 0; g < kQtdGuardados; ++g)
        if (kCamposGuardados[g] == prCampo) return g;
    return -1;
}

// Copies an item's plain values in parts the compiler keeps in registers (a call to the C
// library's copy costs more than the copy at this size).
inline __attribute__((always_inline)) void CopiaValoresVerba(TVerbaCalcValores* prDestino,
                                                             const TVerbaCalcValores* prOrigem) {
    static_assert(std::is_trivially_copyable_v<TVerbaCalcValores> && sizeof(TVerbaCalcValores) % 8 == 0);
    auto* d = reinterpret_cast<unsigned char*>(prDestino);
    const auto* o = reinterpret_cast<const unsigned char*>(prOrigem);
#pragma GCC unroll 32
    for (size_t i = 0; i < sizeof(TVerbaCalcValores); i += 8) __builtin_memcpy(d + i, o + i, 8);
}

}  // namespace

// Where a pay-item code sits in the catalogue: the first row holding it in code order (the row a
// keyed search on the code finds), its row number in that order, kept as a hint, and where the
// index keeps its values.
struct TLinhaCatalogoVerba {
    int Linha;
    int RecNo;
    int Valores = -1;
};

// What the items of one catalogue share, owned by the catalogue manager so that it lives as long
// as the catalogue: the positions of the columns the items read, found again when the catalogue's
// fields change (another query), and the row of each code, built again when its rows change
// (reopened, rows added, written or deleted).
class TIndiceCatalogoVerbas : public TComponent {
public:
    explicit TIndiceCatalogoVerbas(TVerbasMGR* prCatalogo)
        : TComponent(prCatalogo), FDataSet(prCatalogo->GetInstanceFactory()) {
        E.DataSet = FDataSet;
    }
    // What the items read inline to know whether the kept values hold.
    const TEstadoIndiceVerbas* Estado() const { return &E; }
    std::string ClassName() const override { return "TIndiceCatalogoVerbas"; }

    // The catalogue's index, made on first use.
    static TIndiceCatalogoVerbas* De(TVerbasMGR* prCatalogo) {
        for (int i = 0; i < prCatalogo->ComponentCount(); ++i)
            if (auto* x = dynamic_cast<TIndiceCatalogoVerbas*>(prCatalogo->Components(i))) return x;
        return new TIndiceCatalogoVerbas(prCatalogo);
    }

    TClientDataSet* DataSet() const { return FDataSet; }

    // Drops what the catalogue's changes made stale; called before each use.
    void Atualiza() {
        if (!FIniciado || E.VersaoEstrutura != FDataSet->VersaoEstrutura() || E.VersaoDados != FDataSet->VersaoDados())
            Renova();
    }
    // Changes whenever the entries are dropped, so an entry an item keeps can be checked.
    uint64_t Geracao() const { return E.Geracao; }

    // The field number of a column; -1 when the catalogue lacks it.
    int Coluna(int prCampo) {
        const int c = FColunas[prCampo];
        return __builtin_expect(c != kPendente, 1) ? c : ProcuraColuna(prCampo);
    }

    // Whether the entries answer as they stand: the catalogue unchanged since they were made,
    // browsing in code order.
    __attribute__((always_inline)) bool Pronto() const {
        return FIniciado && E.VersaoEstrutura == FDataSet->VersaoEstrutura() &&
               E.VersaoDados == FDataSet->VersaoDados() && Responde();
    }

    // The integral value of a column on a physical row where the catalogue stands (0 when the
    // catalogue lacks the column): from the cell when the column holds integers, else through
    // the field.
    int64_t InteiroDaLinha(int prCampo, int prLinha) {
        const int c = Coluna(prCampo);
        if (c < 0) return 0;
        if (FColunaInteira[prCampo]) return CelulaInteira(prLinha, c);
        return FDataSet->Fields(c).AsLargeInt();
    }
    bool LogicoDaLinha(int prCampo, int prLinha) {
        const int c = Coluna(prCampo);
        if (c < 0) return false;
        if (FColunaInteira[prCampo]) return CelulaInteira(prLinha, c) != 0;
        return FDataSet->Fields(c).AsBoolean();
    }
    // Whether the index keeps a column (and no code repeats, so that the catalogue cannot stand on
    // another row of an item's code), and the kept value for an entry.
    bool Guardavel(int prGuardado) const { return E.Guardaveis[prGuardado]; }
    // Whether the kept values hold for the catalogue as it stands: its rows and fields those they
    // were read from, no row being edited. The order does not matter: no code repeats.
    __attribute__((always_inline)) bool GuardadoVale(int prGuardado) const {
        return E.Vale(prGuardado);
    }
    int Valor(const TLinhaCatalogoVerba& prEntrada, int prGuardado) const {
        return FValores[size_t(prEntrada.Valores)][size_t(prGuardado)];
    }
    // Where the kept values of an entry lie (valid until the entries are dropped: Geracao).
    const int* Valores(const TLinhaCatalogoVerba* prEntrada) const {
        return prEntrada ? FValores[size_t(prEntrada->Valores)].data() : nullptr;
    }
    // Whether a column reads from the cell alone, the catalogue standing anywhere.
    bool LeDaCelula(int prCampo) { return Coluna(prCampo) < 0 || FColunaInteira[prCampo]; }
    // The code on a physical row (0 when null).
    // Whether a physical row holds the code (not null).
    bool CodigoNaLinha(int prLinha, int prVerba) const {
        const TFieldValue& c = FDataSet->RowCells(prLinha)[FColunas[ccCODVER]];
        return !c.Null && int(c.I) == prVerba;
    }
    // Whether some code stands on more than one row (then a row of the code other than its
    // entry's may be the one the catalogue stands on).
    bool CodigosRepetidos() {
        if (!FLinhasProntas) Indexa();
        return FRepetidos;
    }

    // The integral value of a column of the current row, read from the cell when the column holds
    // integers (as the field would read it), else through the field; false when the catalogue lacks
    // the column.
    bool Inteiro(int prCampo, int64_t& prValor) {
        const int c = Coluna(prCampo);
        if (c < 0) return false;
        TField& f = FDataSet->Fields(c);
        switch (f.DataType()) {
            case ftSmallint: case ftInteger: case ftLargeint: case ftBoolean: {
                const TFieldValue* b = FDataSet->ActiveBuffer();
                prValor = !b || b[c].Null ? 0 : b[c].I;
                return true;
            }
            default: prValor = f.AsLargeInt(); return true;
        }
    }
    bool Logico(int prCampo, bool& prValor) {
        const int c = Coluna(prCampo);
        if (c < 0) return false;
        TField& f = FDataSet->Fields(c);
        switch (f.DataType()) {
            case ftSmallint: case ftInteger: case ftLargeint: case ftBoolean: {
                const TFieldValue* b = FDataSet->ActiveBuffer();
                prValor = b && !b[c].Null && b[c].I != 0;
                return true;
            }
            default: prValor = f.AsBoolean(); return true;
        }
    }

    void Renova() {
        if (!FIniciado || E.VersaoEstrutura != FDataSet->VersaoEstrutura()) {
            FIniciado = true;
            E.VersaoEstrutura = FDataSet->VersaoEstrutura();
            std::fill(std::begin(FColunas), std::end(FColunas), kPendente);
            const int c = Coluna(ccCODVER);
            const TFieldType t = c < 0 ? ftUnknown : FDataSet->Fields(c).DataType();
            FCodigoInteiro = t == ftSmallint || t == ftInteger || t == ftLargeint;
            E.VersaoDados = FDataSet->VersaoDados() - 1;   // the rows are indexed again
        }
        if (E.VersaoDados != FDataSet->VersaoDados()) {
            E.VersaoDados = FDataSet->VersaoDados();
            FLinhas.clear();
            FLinhasProntas = false;
            ++E.Geracao;
        }
    }

    // Whether the index answers as the keyed search would: the catalogue is browsing (not being
    // edited) and already in code order (else the search itself orders it), and the code is an
    // integer column.
    __attribute__((always_inline)) bool Responde() const {
        if (!FCodigoInteiro || FDataSet->State() != dsBrowse) return false;
        const std::string& o = FDataSet->IndexFieldNames();
        return o.size() == 8 && (std::memcmp(o.data(), "BDCODVER", 8) == 0 || SameText(o, "BDCODVER"));
    }

    // Whether the current row holds the code (an integer code column, the catalogue browsing).
    bool NaLinhaDe(int prVerba) const {
        const int r = FDataSet->CurrentRow();
        return r >= 0 && CodigoNaLinha(r, prVerba);
    }

    // The entry of a code (null when no row holds it); false when the index does not know the
    // code (one far above the others) and the keyed search must answer.
    bool Entrada(int64_t prVerba, TLinhaCatalogoVerba*& prEntrada) {
        if (!FLinhasProntas) Indexa();
        prEntrada = nullptr;
        if (prVerba < FMenor) return true;
        const uint64_t k = uint64_t(prVerba) - uint64_t(FMenor);
        if (k >= FLinhas.size()) return FCompleto;
        TLinhaCatalogoVerba& e = FLinhas[size_t(k)];
        if (e.Linha >= 0) prEntrada = &e;
        return true;
    }

    // Positions the catalogue on the entry's row: on its row number when the row is still there,
    // else by the row itself (the order changed direction); false when the row is gone.
    __attribute__((always_inline)) bool Posiciona(TLinhaCatalogoVerba& prEntrada) {
        if (prEntrada.RecNo <= FDataSet->RecordCount()) {
            FDataSet->SetRecNo(prEntrada.RecNo);
            if (FDataSet->CurrentRow() == prEntrada.Linha) return true;
        }
        if (!FDataSet->GotoRow(prEntrada.Linha)) return false;
        prEntrada.RecNo = FDataSet->RecNo();
        return true;
    }

private:
    static constexpr int kPendente = -2;

    __attribute__((noinline)) int ProcuraColuna(int prCampo) {
        const int c = FDataSet->FieldIndex(kCamposCatalogo[prCampo]);
        const TFieldType t = c < 0 ? ftUnknown : FDataSet->Fields(c).DataType();
        FColunaInteira[prCampo] = t == ftSmallint || t == ftInteger || t == ftLargeint || t == ftBoolean;
        FColunas[prCampo] = c;
        return c;
    }

    // An integer cell of a physical row, 0 when null.
    int64_t CelulaInteira(int prLinha, int prColuna) const {
        const TFieldValue& v = FDataSet->RowCells(prLinha)[prColuna];
        return v.Null ? 0 : v.I;
    }

    // The live rows in code order (no code first, ties by row), as the dataset orders them; the
    // first row of each code is its entry.
    void Indexa() {
        const int c = Coluna(ccCODVER);
        struct TChave {
            bool Tem;
            int64_t Cod;
            int Linha;
        };
        std::vector<TChave> chaves;
        chaves.reserve(size_t(FDataSet->RecordCount()));
        for (int r = 0; r < FDataSet->PhysicalRowCount(); ++r) {
            if (FDataSet->RowDeleted(r)) continue;
            const TFieldValue& v = FDataSet->RowCells(r)[c];
            chaves.push_back({!v.Null, v.Null ? 0 : v.I, r});
        }
        std::sort(chaves.begin(), chaves.end(), [](const TChave& a, const TChave& b) {
            if (a.Tem != b.Tem) return !a.Tem;
            if (a.Cod != b.Cod) return a.Cod < b.Cod;
            return a.Linha < b.Linha;
        });
        // Pay-item codes are small numbers: a table from the smallest to the largest code, unless
        // they are too spread for it (then codes far from the rest are left to the keyed search).
        FLinhas.clear();
        FValores.clear();
        for (int g = 0; g < kQtdGuardados; ++g) E.Guardaveis[g] = LeDaCelula(kCamposGuardados[g]);
        FMenor = 0;
        FCompleto = true;
        FRepetidos = false;
        size_t i = 0;
        while (i < chaves.size() && !chaves[i].Tem) ++i;
        if (i < chaves.size()) {
            FMenor = chaves[i].Cod;
            const uint64_t faixa = uint64_t(chaves.back().Cod) - uint64_t(FMenor);
            const uint64_t maior = std::max<uint64_t>(65536, 8 * chaves.size());
            FLinhas.assign(size_t(std::min(faixa, maior - 1) + 1), TLinhaCatalogoVerba{-1, 0});
            for (; i < chaves.size(); ++i) {
                const uint64_t k = uint64_t(chaves[i].Cod) - uint64_t(FMenor);
                if (k >= FLinhas.size()) {
                    FCompleto = false;
                    break;
                }
                if (FLinhas[size_t(k)].Linha < 0)
                    FLinhas[size_t(k)] = TLinhaCatalogoVerba{chaves[i].Linha, int(i) + 1, GuardaValores(chaves[i].Linha)};
                else
                    FRepetidos = true;
            }
        }
        if (FRepetidos) std::fill(std::begin(E.Guardaveis), std::end(E.Guardaveis), false);
        // The place of each entry by order, then code (the entries stand in code order).
        if (E.Guardaveis[gORDEMVER]) {
            std::vector<int> e(FValores.size());
            for (size_t k = 0; k < e.size(); ++k) e[k] = int(k);
            std::stable_sort(e.begin(), e.end(),
                             [&](int a, int b) { return FValores[size_t(a)][gORDEMVER] < FValores[size_t(b)][gORDEMVER]; });
            for (size_t k = 0; k < e.size(); ++k) FValores[size_t(e[k])][kPosicaoGuardada] = int(k);
        }
        FLinhasProntas = true;
    }

public:
    // How many entries have a place (see kPosicaoGuardada).
    size_t QtdEntradas() const { return FValores.size(); }

private:

    // Keeps the values of the kept columns of a row; answers where.
    int GuardaValores(int prLinha) {
        std::array<int, kQtdGuardados + 1> v{};
        for (int g = 0; g < kQtdGuardados; ++g)
            if (E.Guardaveis[g]) v[g] = int(InteiroDaLinha(kCamposGuardados[g], prLinha));
        FValores.push_back(v);
        return int(FValores.size()) - 1;
    }

    TClientDataSet* FDataSet;
    bool FIniciado = false;
    TEstadoIndiceVerbas E;   // versions of the catalogue the entries were made for, and their generation
    int FColunas[ccQuantos];
    bool FColunaInteira[ccQuantos] = {};   // the column holds integers (read from the cell)
    bool FCodigoInteiro = false;
    bool FLinhasProntas = false;
    bool FCompleto = true;
    bool FRepetidos = false;
    int64_t FMenor = 0;                          // the smallest code, at the table's start
    std::vector<TLinhaCatalogoVerba> FLinhas;    // by code - FMenor; Linha -1: no row
    std::vector<std::array<int, kQtdGuardados + 1>> FValores;   // the kept values of each entry
};

// ============================================================== TVerbaCalc

TVerbaCalc::TVerbaCalc(TComponent* /*prOwner*/, TVerbasMGR* prVerbasDAO) : TComponent(nullptr), FVerbasDAO(prVerbasDAO) {}

TVerbaCalc::~TVerbaCalc() = default;

void TVerbaCalc::EscreveTexto(std::string TTextos::*prTexto, const std::string& prValor) {
    if (!FTextos) FTextos = std::make_unique<TTextos>();
    (*FTextos).*prTexto = prValor;
}

void TVerbaCalc::SetVerba(int v) {
    if (v == FV.wVerba) return;
    FV.wVerba = v;
    FV.FIndiceConhece = false;   // the entry was the old code's
    FV.FGeracaoIndice = 0;
    if (FLista) FLista->FCodigosValidos = false;
}

void TVerbaCalc::Assign(const TPersistent* Source) {
    const auto* o = dynamic_cast<const TVerbaCalc*>(Source);
    if (!o || o == this) return;
    FV.wNaturezaRubrica = o->FV.wNaturezaRubrica;
    SetVerba(o->FV.wVerba);
    if (o->wDataIni) DataIni()->SetData(o->wDataIni->GetData().Val);
    if (o->wDataFim) DataFim()->SetData(o->wDataFim->GetData().Val);
    FV.wProp = o->FV.wProp;
    FV.wPropAno = o->FV.wPropAno;
    FV.wRef = o->FV.wRef;
    FV.wRefInt = o->FV.wRefInt;
    FV.wRefAux = o->FV.wRefAux;
    FV.wRefAuxInt = o->FV.wRefAuxInt;
    FV.wValor = o->FV.wValor;
    FV.wValorInt = o->FV.wValorInt;
    FV.wIgFormRefAux = o->FV.wIgFormRefAux;
    FV.wIgFormRef = o->FV.wIgFormRef;
    FV.wIgFormVal = o->FV.wIgFormVal;
    SetFormRefAux(o->FormRefAux());
    SetFormRef(o->FormRef());
    SetwFormVal(o->FormVal());
    SetFormInt(o->FormInt());
    FV.wOrVerba = o->FV.wOrVerba;
    SetDescCompOrigemVerba(o->DescCompOrigemVerba());
    FV.FOrdemVerba = o->OrdemVerba();
    SetDescFormRefAux(o->DescFormRefAux());
    SetDescFormRef(o->DescFormRef());
    SetDescFormVal(o->DescFormVal());
    FV.wRefAuxiliarCalculada = o->FV.wRefAuxiliarCalculada;
    FV.wReferenciaCalculada = o->FV.wReferenciaCalculada;
    FV.wValorCalculado = o->FV.wValorCalculado;
    FV.wEstaCalculandoRefAux = o->FV.wEstaCalculandoRefAux;
    FV.wEstaCalculandoRef = o->FV.wEstaCalculandoRef;
    FV.wEstaCalculandoValor = o->FV.wEstaCalculandoValor;
    FV.wDataIniInt = o->FV.wDataIniInt;
    FV.wDataFimInt = o->FV.wDataFimInt;
    if (o->wDataLanc) DataLancamento()->SetData(o->wDataLanc->GetData().Val);
    FV.wApagarVerba = o->FV.wApagarVerba;
    FV.wIncideNot = o->FV.wIncideNot;
    FV.wPercAdicNot = o->FV.wPercAdicNot;
    FV.wIncideIns = o->FV.wIncideIns;
    FV.wPercAdicIns = o->FV.wPercAdicIns;
    FV.wIncidePer = o->FV.wIncidePer;
    FV.wPercAdicPer = o->FV.wPercAdicPer;
    FV.wSalHoraHERelMedias = o->FV.wSalHoraHERelMedias;
    FV.FDedFormRefAux = o->FV.FDedFormRefAux;
    FV.FDedFormRef = o->FV.FDedFormRef;
    FV.FDedFormVal = o->FV.FDedFormVal;
    FV.FVerbaEspecialPorPensao = o->FV.FVerbaEspecialPorPensao;
    ListaVerbasBase()->Clear();
    if (o->wListaVerbaBase)
        for (const auto& s : *o->wListaVerbaBase) wListaVerbaBase->Add(s);
    FV.FReferenciaCalculo = o->FV.FReferenciaCalculo;
    FV.FDetalheCompetencia = o->FV.FDetalheCompetencia;
    FV.FAlteracaoInterna = o->FV.FAlteracaoInterna;
    FV.FAltHoraDecimal = o->FV.FAltHoraDecimal;
}

// ---------------------------------------------------------------- catalogue

TIndiceCatalogoVerbas* TVerbaCalc::Indice() const {
    if (!FIndice) LigaIndice(TIndiceCatalogoVerbas::De(FVerbasDAO));
    return FIndice;
}

void TVerbaCalc::LigaIndice(TIndiceCatalogoVerbas* prIndice) const {
    FIndice = prIndice;
    FEstadoIndice = prIndice ? prIndice->Estado() : nullptr;
}

void TVerbaCalc::TomaEntrada(TIndiceCatalogoVerbas* prIndice) const {
    FV.FIndiceConhece = prIndice->Entrada(FV.wVerba, FV.FLinhaIndice);
    FV.FGuardados = prIndice->Valores(FV.FLinhaIndice);
    FV.FGeracaoIndice = prIndice->Geracao();
    FV.FVerbaIndice = FV.wVerba;
}

void TVerbaCalc::Libera() {
    // What the item made on first use, and what was given to it, goes as it would with the item.
    wDataIni.reset();
    wDataFim.reset();
    wDataLanc.reset();
    wListaVerbaBase.reset();
    FTextos.reset();
    if (ComponentCount()) DestroyComponents();
    if (!Name.empty()) Name.clear();
    Tag = 0;
    FLista = nullptr;
}

bool TVerbaCalc::FindVerba() const {
    if (!FVerbasDAO || !FVerbasDAO->Active() || FVerbasDAO->IsEmpty()) return false;
    TIndiceCatalogoVerbas* idx = Indice();
    idx->Atualiza();
    const int col = idx->Coluna(ccCODVER);
    if (col < 0) return false;
    const TField& f = idx->DataSet()->Fields(col);
    if (idx->Responde()) {
        // already on the item's row: nothing to search
        if (idx->NaLinhaDe(FV.wVerba)) return true;
        if (FV.FGeracaoIndice != idx->Geracao() || FV.FVerbaIndice != FV.wVerba) TomaEntrada(idx);
        if (FV.FIndiceConhece) {
            if (!FV.FLinhaIndice) return false;
            if (idx->Posiciona(*FV.FLinhaIndice)) return true;
        }
    } else if (!f.IsNull() && f.AsInteger() == FV.wVerba) {
        return true;
    }
    // the row where the item was last found, while it still holds the item
    if (FV.FRecNoCatalogo > 0 && FV.FRecNoCatalogo <= FVerbasDAO->RecordCount()) {
        FVerbasDAO->SetRecNo(FV.FRecNoCatalogo);
        if (!f.IsNull() && f.AsInteger() == FV.wVerba) return true;
    }
    if (!FVerbasDAO->SearchKey("BDCODVER", {Variant(FV.wVerba)})) return false;
    FV.FRecNoCatalogo = FVerbasDAO->RecNo();
    return true;
}

int TVerbaCalc::SearchVerba() const {
    if (!FVerbasDAO || !FVerbasDAO->Active()) return -1;
    int baixo = 1, alto = FVerbasDAO->RecordCount();
    while (baixo <= alto) {
        const int meio = (baixo + alto) / 2;
        FVerbasDAO->SetRecNo(meio);
        const int cod = FVerbasDAO->FN("BDCODVER").AsInteger();
        if (cod == FV.wVerba) return meio;
        if (cod < FV.wVerba)
            baixo = meio + 1;
        else
            alto = meio - 1;
    }
    return -1;
}

int TVerbaCalc::Linha() const {
    // The entry the item keeps, while the catalogue is as it was when the entry was taken: no
    // search, and the catalogue moves only when it stands on another code.
    TIndiceCatalogoVerbas* idx = FIndice;
    if (__builtin_expect(idx && FV.FIndiceConhece && FV.FGeracaoIndice == idx->Geracao() && idx->Pronto(), 1)) {
        if (!FV.FLinhaIndice) return kSemLinha;
        // Already on a row of the code: nothing moves (with no code repeated, that is the entry's).
        const int r = idx->DataSet()->CurrentRow();
        if (r == FV.FLinhaIndice->Linha) return r;
        if (r >= 0 && idx->CodigosRepetidos() && idx->CodigoNaLinha(r, FV.wVerba)) return r;
        if (idx->Posiciona(*FV.FLinhaIndice)) return FV.FLinhaIndice->Linha;
    }
    return FindVerba() ? kLinhaAtual : kSemLinha;
}

const TField* TVerbaCalc::Cat(int prCampo) const {
    if (Linha() == kSemLinha) return nullptr;
    const int c = FIndice->Coluna(prCampo);
    return c < 0 ? nullptr : &FIndice->DataSet()->Fields(c);
}
bool TVerbaCalc::CatBool(int prCampo) const {
    const int r = Linha();
    if (r >= 0) return FIndice->LogicoDaLinha(prCampo, r);
    bool v = false;
    return r == kLinhaAtual && FIndice->Logico(prCampo, v) && v;
}
int TVerbaCalc::CatGuardadoLento(int prGuardado) const {
    const int prCampo = kCamposGuardados[prGuardado];
    // No entry for the code yet, or one of an earlier state: taken now, without moving the
    // catalogue, when the index answers for it as it stands.
    if (FVerbasDAO && FVerbasDAO->Active()) {
        TIndiceCatalogoVerbas* i = Indice();
        i->Atualiza();
        if (i->Pronto()) {
            TomaEntrada(i);
            if (FV.FIndiceConhece && i->GuardadoVale(prGuardado))
                return FV.FGuardados ? FV.FGuardados[prGuardado] : 0;
        }
    }
    return CatInt(prCampo);
}

int TVerbaCalc::CatInt(int prCampo) const {
    const int r = Linha();
    if (r >= 0) return int(FIndice->InteiroDaLinha(prCampo, r));
    int64_t v = 0;
    return r == kLinhaAtual && FIndice->Inteiro(prCampo, v) ? int(v) : 0;
}
std::string TVerbaCalc::CatStr(int prCampo) const {
    const TField* f = Cat(prCampo);
    return f ? f->AsString() : std::string();
}

int TVerbaCalc::CodVer() const { return CatInt(ccCODVER); }
std::string TVerbaCalc::ApeVer() const { return CatStr(ccAPEVER); }
std::string TVerbaCalc::DescVer() const { return CatStr(ccDESCVER); }
std::string TVerbaCalc::DescRedVer() const { return CatStr(ccDESCREDVER); }
int TVerbaCalc::RefVer() const { return CatInt(ccREFVER); }
TVerbaIncidencia TVerbaCalc::FGTSVer() const { return static_cast<TVerbaIncidencia>(CatInt(ccFGTSVER)); }
TVerbaBaseSF TVerbaCalc::BaseSFVer() const { return static_cast<TVerbaBaseSF>(CatInt(ccBASESFVER)); }
bool TVerbaCalc::PISVer() const { return CatBool(ccPISVER); }
bool TVerbaCalc::BaseHEVer() const { return CatBool(ccBASEHEVER); }
bool TVerbaCalc::BaseMaiorVer() const { return CatBool(ccBASEMAIORVER); }
bool TVerbaCalc::RAISVer() const { return CatBool(ccRAISVER); }
bool TVerbaCalc::BaseGPSVer() const { return CatBool(ccBASEGPSVER); }
bool TVerbaCalc::MenoresVer() const { return CatBool(ccMENORESVER); }
bool TVerbaCalc::PropVer() const { return CatBool(ccPROPVER); }
bool TVerbaCalc::BaseVTVer() const { return CatBool(ccBASEVTVER); }
bool TVerbaCalc::ReembGPSVer() const { return CatBool(ccREEMBGPSVER); }
bool TVerbaCalc::GravaFichaHNVer() const { return CatBool(ccGRAVAFICHAHNVER); }
bool TVerbaCalc::CCPrincipalVer() const { return CatBool(ccCCPRINCIPALVER); }
bool TVerbaCalc::BaseDSRHeVer() const { return CatBool(ccBaseDSRHeVer); }
bool TVerbaCalc::BaseDSRRvVer() const { return CatBool(ccBaseDSRRvVer); }
bool TVerbaCalc::BaseDSRHnVer() const { return CatBool(ccBaseDSRHnVer); }
bool TVerbaCalc::BaseDSROuVer() const { return CatBool(ccBaseDSROuVer); }
double TVerbaCalc::HEVER() const {
    const TField* f = Cat(ccHEVER);
    return f ? f->AsFloat() : 0;
}
bool TVerbaCalc::Inativa() const { return CatBool(ccINATIVAVER); }
TSituacaoVerbas TVerbaCalc::SituacaoVerba() const { return static_cast<TSituacaoVerbas>(CatInt(ccSITVER)); }
bool TVerbaCalc::RendimentoIsentoIR() const { return CatBool(ccRENDISENTOIRVER); }
bool TVerbaCalc::PagaEstouro() const { return CatBool(ccPAGAESTOUROVER); }
bool TVerbaCalc::GarantiaMinima() const { return CatBool(ccGARANTIAMINVER); }
bool TVerbaCalc::NaoConverteRefEmHoras() const { return CatBool(ccNAOCONVHORASVER); }
bool TVerbaCalc::RemAvPrevIntermitente() const { return CatBool(ccREMINTERMVER); }
bool TVerbaCalc::DescontoCompulsorio() const { return CatBool(ccDESCCOMPULSORIOVER); }
bool TVerbaCalc::SitMaternidade() const { return CatBool(ccSITMATVER); }
bool TVerbaCalc::SitDoenca() const { return CatBool(ccSITDOEVER); }
bool TVerbaCalc::SitAcidenteTrabalho() const { return CatBool(ccSITACITRABVER); }
bool TVerbaCalc::SitServicoMilitar() const { return CatBool(ccSITMILITARVER); }
bool TVerbaCalc::SitMaternidadeEmpresa() const { return CatBool(ccSITMATEMPVER); }
bool TVerbaCalc::SitAcidenteTrabalho15() const { return CatBool(ccSITACITRAB15VER); }
bool TVerbaCalc::SitDoencaTrabalho() const { return CatBool(ccSITDOETRABVER); }
bool TVerbaCalc::SitLicensaSemVencimentos() const { return CatBool(ccSITLICVENCVER); }
bool TVerbaCalc::SitDoenca15() const { return CatBool(ccSITDOE15VER); }
bool TVerbaCalc::SitMandatoSindical() const { return CatBool(ccSITSINDICALVER); }
bool TVerbaCalc::SitAposentadoria() const { return CatBool(ccSITAPOINVVER); }
bool TVerbaCalc::SitOutras() const { return CatBool(ccSITOUTRASVER); }
int TVerbaCalc::RubricaeSocial() const { return CatInt(ccCHAVE); }

std::string TVerbaCalc::FormRefAuxVer() {
    if (FormRefAux().empty()) SetFormRefAux(CatStr(ccFORMREFAUXVER));
    return FormRefAux();
}
std::string TVerbaCalc::FormRefVer() {
    if (FormRef().empty()) SetFormRef(CatStr(ccFORMREFVER));
    return FormRef();
}
std::string TVerbaCalc::FormValVer() {
    if (FormVal().empty()) SetwFormVal(CatStr(ccFORMVALVER));
    return FormVal();
}
std::string TVerbaCalc::FormIntVer() {
    if (FormInt().empty()) SetFormInt(CatStr(ccFORMINTVER));
    if (FormInt().empty()) SetFormInt(FormValVer());
    return FormInt();
}

bool TVerbaCalc::DedFormRefAux() const {
    return FV.FDedFormRefAux == 0 || FV.FDedFormRefAux == 1 ? FV.FDedFormRefAux == 1 : CatBool(ccDEDFORMREFAUXVER);
}
bool TVerbaCalc::DedFormRef() const {
    return FV.FDedFormRef == 0 || FV.FDedFormRef == 1 ? FV.FDedFormRef == 1 : CatBool(ccDEDFORMREFVER);
}
bool TVerbaCalc::DedFormVal() const {
    return FV.FDedFormVal == 0 || FV.FDedFormVal == 1 ? FV.FDedFormVal == 1 : CatBool(ccDEDFORMVALVER);
}

// ---------------------------------------------------------------- classification

std::string TVerbaCalc::Classificacao() const { return CatStr(ccCLAVER); }

bool TVerbaCalc::ClaVer(const std::string& prClasse) const { return Comeca(Classificacao(), prClasse); }

std::string TVerbaCalc::ClaVerNivel(int prNivel) const {
    const std::string c = Classificacao();
    switch (prNivel) {
        case 1: return c.substr(0, 1);
        case 2: return c.substr(0, 5);
        case 3: return c.substr(0, 7);
        case 4: return c.substr(0, 9);
        default: return c;
    }
}

int TVerbaCalc::GetNaturezaRubrica_eSocial() {
    int wNatureza = 0;
    std::string wClasse = Classificacao();
    while (wNatureza == 0 && wClasse.find('.') != std::string::npos) {
        if (FVerbasDAO->SearchKey("BDCLAVER", {Variant(wClasse)})) {
            const TField* f = FVerbasDAO->FindField("BDCHAVE");
            wNatureza = f ? f->AsInteger() : 0;
        }
        wClasse.erase(wClasse.rfind('.'));
    }
    FindVerba();
    return wNatureza;
}

TGruPSit TVerbaCalc::GetTipoSituacaoVerba() const {
    const std::string n2 = ClaVerNivel(2);
    if (n2 == "8.090") {
        const std::string n4 = ClaVerNivel(4);
        for (const auto& g : kGruposNivel4)
            if (n4 == g.Classe) return g.Grupo;
        return gpsOutras;
    }
    for (const auto& g : kGruposNivel2)
        if (n2 == g.Classe) return g.Grupo;
    return gpsOutras;
}

bool TVerbaCalc::IsVerbaDoGrupoDeSituacao(TGruPSit prGrupoSit) const {
    for (const auto& g : kGruposNivel2)
        if (g.Grupo == prGrupoSit && ClaVer(g.Classe)) return true;
    return false;
}

bool TVerbaCalc::IsVerbaIndenizada() const {
    const std::string c = Classificacao();
    for (const char* p : {"7.001.3", "7.020", "7.021", "7.060"})
        if (Comeca(c, p)) return true;
    return false;
}

bool TVerbaCalc::IsVerbaPensao() const {
    const std::string c = Classificacao();
    for (const char* p : {"0.030.0", "5.001.8", "3.001.8", "2.001.1", "2.002.1", "4.001.8", "1.040.0", "0.601.8", "6.001.8"})
        if (Comeca(c, p)) return true;
    return false;
}

bool TVerbaCalc::IsVerbaSituacaoFolhaNormal() const {
    const std::string c = Classificacao();
    for (const char* p : {"8.001.2", "8.005.2", "8.010.2", "8.015.2", "8.020.2", "8.030.2", "8.035.2", "8.040.2",
                          "8.050.2", "8.055.2", "8.080.9"})
        if (Comeca(c, p)) return true;
    return false;
}

bool TVerbaCalc::FormulaContem(const std::string& prTexto, bool prCaseSensitive) {
    for (std::string f : {FormRefAuxVer(), FormRefVer(), FormValVer()}) {
        if (!prCaseSensitive) f = LowerCase(f);
        if (Contem(f, prTexto)) return true;
    }
    return false;
}

bool TVerbaCalc::IsVerbaSaude(const char* const prTextos[3]) {
    if (!ClaVer("0.030.1.0") && !ClaVer("0.420.0.2")) return false;
    for (int i = 0; i < 3; ++i)
        if (FormulaContem(prTextos[i], true)) return true;
    return false;
}

bool TVerbaCalc::IsVerbaSaudeTitularMensalidade() {
    static const char* const t[3] = {"VALPLANOSAUDETIT", "VALPLANOSAUDECONVTIT", "VALPLANOSAUDETIPOCONVTIT"};
    return IsVerbaSaude(t);
}
bool TVerbaCalc::IsVerbaSaudeDependenteMensalidade() {
    static const char* const t[3] = {"VALPLANOSAUDEDEP", "VALPLANOSAUDECONVDEP", "VALPLANOSAUDETIPOCONVDEP"};
    return IsVerbaSaude(t);
}
bool TVerbaCalc::IsVerbaSaudeTitularCoparticipacao() {
    static const char* const t[3] = {"VALCOPARTTIT", "VALCOPARTCONVTIT", "VALCOPARTTIPOCONVTIT"};
    return IsVerbaSaude(t);
}
bool TVerbaCalc::IsVerbaSaudeDependenteCoparticipacao() {
    static const char* const t[3] = {"VALCOPARTDEP", "VALCOPARTCONVDEP", "VALCOPARTTIPOCONVDEP"};
    return IsVerbaSaude(t);
}

bool TVerbaCalc::GetVerbaDependeDaPensaoCalculada() {
    for (const std::string& f : {FormValVer(), FormRefVer(), FormRefAuxVer()})
        if (Contem(LowerCase(f), "valorestimadoeconsignado")) return true;
    return false;
}

bool TVerbaCalc::VerbaEspecialPorFormula() {
    if (FV.wIgFormVal) return false;
    const bool classe9 = ClaVerNivel(1) == "9";
    auto especial = [&](const std::string& prFormula, bool prValor) {
        const std::string f = LowerCase(prFormula);
        if (Contem(f, "totdes") || Contem(f, "totpro")) return true;
        if (classe9) return false;
        for (const char* b :
             {"baseinss", "baseinss13", "baseinssfe", "baseir", "baseir13", "baseirfe", "basefgts", "basefgts13"})
            if (Contem(f, b)) return true;
        if (prValor)
            for (const char* b : {"correcaoaliqpensaon", "correcaoaliqpensao13", "correcaoaliqpensaofe"})
                if (Contem(f, b)) return true;
        return false;
    };
    return especial(FormRefAuxVer(), false) || especial(FormRefVer(), false) || especial(FormValVer(), true);
}

bool TVerbaCalc::VerbaEspecial() {
    if (FV.wIgFormVal) return false;
    if (!FV.FVerbaEspecialPorPensao && VerbaEspecialPorFormula()) return true;
    if (ClaVerNivel(3) == "0.030.0") return true;
    const std::string n4 = ClaVerNivel(4);
    for (const char* c : {"3.001.8.0", "3.001.8.1", "5.001.8.0", "5.001.8.1", "6.001.8.0", "6.001.8.1", "2.001.1.0",
                          "2.002.1.0", "2.001.1.1", "2.002.1.1"})
        if (n4 == c) return true;
    return false;
}

bool TVerbaCalc::GetVerbaEspecialPensao() {
    FV.FVerbaEspecialPorPensao = true;
    const bool r = VerbaEspecial();
    FV.FVerbaEspecialPorPensao = false;
    return r;
}

bool TVerbaCalc::VerbaEspecialTopo() {
    if (FV.wIgFormVal) return false;
    return FormulaContem("totdes", false) || FormulaContem("totpro", false);
}

bool TVerbaCalc::ContabilizaVerba() const {
    if (FV.wValor == Currency(0)) return false;
    const TVerbaProvDesc t = TipoCodVer();
    return t == vpdProvento || t == vpdDesconto || (t == vpdOutrosProventos && ClaVerNivel(3) == "9.050.1");
}


std::string TVerbaCalc::GetRefStr() const { return FloatToStr(double(FV.wRef)); }
std::string TVerbaCalc::GetRefAuxStr() const { return FloatToStr(double(FV.wRefAux)); }
std::string TVerbaCalc::GetValStr() const { return FloatToStr(double(FV.wValor)); }

void TVerbaCalc::ZeraSoReferencias() {
    if (FV.wIgFormRef) return;
    FV.wRef = FV.wRefInt = Currency(0);
    FV.FDedFormRef = -1;
}
void TVerbaCalc::ZeraSoReferenciasAuxiliares() {
    if (FV.wIgFormRefAux) return;
    FV.wRefAux = FV.wRefAuxInt = Currency(0);
    FV.FDedFormRefAux = -1;
}
void TVerbaCalc::ZeraSoValores() {
    if (FV.wIgFormVal) return;
    FV.wValor = FV.wValorInt = Currency(0);
    FV.FDedFormVal = -1;
}
void TVerbaCalc::ZeraValores() {
    ZeraSoReferencias();
    ZeraSoValores();
}

// ---------------------------------------------------------------- dates and base items

TDateTime_QEV* TVerbaCalc::DataIni() {
    if (!wDataIni) wDataIni = std::make_unique<TDateTime_QEV>();
    return wDataIni.get();
}
void TVerbaCalc::SetDataIni(const TDateTime_QEV* v) { DataIni()->SetData(v ? v->GetData().Val : 0.0); }
TDateTime_QEV* TVerbaCalc::DataFim() {
    if (!wDataFim) wDataFim = std::make_unique<TDateTime_QEV>();
    return wDataFim.get();
}
void TVerbaCalc::SetDataFim(const TDateTime_QEV* v) { DataFim()->SetData(v ? v->GetData().Val : 0.0); }
TDateTime_QEV* TVerbaCalc::DataLancamento() {
    if (!wDataLanc) wDataLanc = std::make_unique<TDateTime_QEV>();
    return wDataLanc.get();
}
void TVerbaCalc::SetDataLancamento(const TDateTime_QEV* v) { DataLancamento()->SetData(v ? v->GetData().Val : 0.0); }

TStringList* TVerbaCalc::ListaVerbasBase() {
    if (!wListaVerbaBase) {
        wListaVerbaBase = std::make_unique<TStringList>();
        wListaVerbaBase->SetSorted(true);
        wListaVerbaBase->SetDuplicates(dupIgnore);
    }
    return wListaVerbaBase.get();
}
void TVerbaCalc::SetListaVerbasBase(TStringList* prLista) { wListaVerbaBase.reset(prLista); }
void TVerbaCalc::AddVerbaBase(int prCodVer) {
    TStringList* l = ListaVerbasBase();
    if (l->IndexOf(IntToStr(prCodVer)) < 0) l->Add(IntToStr(prCodVer));
}
bool TVerbaCalc::ExisteVerbaBase(int prCodVer) { return ListaVerbasBase()->IndexOf(IntToStr(prCodVer)) >= 0; }
void TVerbaCalc::ClearVerbaBase() { ListaVerbasBase()->Clear(); }

// ---------------------------------------------------------------- arithmetic

void TVerbaCalc::Sum(TVerbaCalc* prVerbaCalc, bool prConvHorasEmp, bool prIgnoraIF, bool prRRA) {
    if (!prVerbaCalc) return;
    if (prIgnoraIF || prVerbaCalc->DedFormRef()) {
        const TVerbaTipoRef tipo = TipoRefVer();
        if (prConvHorasEmp && tipo == vtfHora)
            FV.wRef = HorasRelogio(HorasDecimais(FV.wRef) + HorasDecimais(prVerbaCalc->FV.wRef));
        else if (tipo == vtfPercentual && prRRA)
            FV.wRef = std::max(FV.wRef, prVerbaCalc->FV.wRef);
        else
            FV.wRef = Centavos(FV.wRef) + Centavos(prVerbaCalc->FV.wRef);
    }
    if ((prIgnoraIF || prVerbaCalc->DedFormRefAux()) && !ClaVer("0.110.0.0") && !ClaVer("0.130.0.0") &&
        !ClaVer("0.150.0.0") && !ClaVer("0.170.0.0"))
        FV.wRefAux = Centavos(FV.wRefAux) + Centavos(prVerbaCalc->FV.wRefAux);
    if (prIgnoraIF || prVerbaCalc->DedFormVal()) FV.wValor = Centavos(FV.wValor) + Centavos(prVerbaCalc->FV.wValor);
}

void TVerbaCalc::Sub(TVerbaCalc* prVerbaCalc, bool prConvHorasEmp) {
    if (!prVerbaCalc) return;
    if (prVerbaCalc->TipoRefVer() != vtfPercentual) {
        if (prConvHorasEmp && TipoRefVer() == vtfHora)
            FV.wRef = HorasRelogio(HorasDecimais(FV.wRef) - HorasDecimais(prVerbaCalc->FV.wRef));
        else
            FV.wRef = Centavos(FV.wRef) - Centavos(prVerbaCalc->FV.wRef);
    }
    if (prVerbaCalc->DedFormRefAux()) FV.wRefAux = Centavos(FV.wRefAux) - Centavos(prVerbaCalc->FV.wRefAux);
    FV.wValor = Centavos(FV.wValor) - Centavos(prVerbaCalc->FV.wValor);
    FV.wValorInt = Centavos(FV.wValorInt) - Centavos(prVerbaCalc->FV.wValorInt);
}

namespace {
// The share of the part in the whole, in decimal hours when the amounts are clock hours.
double Fator(Currency prTotal, Currency prProporc, bool prHoras) {
    if (prHoras) return HorasToValor(double(prProporc), true) / HorasToValor(double(prTotal), true);
    return double(prProporc) / double(prTotal);
}
}  // namespace

void TVerbaCalc::ProporcRef(Currency prTotal, Currency prProporc, bool prConvHorasEmp) {
    const TVerbaTipoRef tipo = TipoRefVer();
    if (tipo == vtfPercentual) return;
    if (prTotal == Currency(0)) {
        FV.wRef = Currency(0);
        return;
    }
    if (prConvHorasEmp && tipo == vtfHora)
        FV.wRef = Currency(ValorToHoras(double(Arredonda(HorasToValor(double(FV.wRef), true) *
                                                          HorasToValor(double(prProporc), true) /
                                                          HorasToValor(double(prTotal), true),
                                                      2))));
    else
        FV.wRef = Arredonda(double(FV.wRef) * double(prProporc) / double(prTotal), 2);
}

void TVerbaCalc::ProporcRefAux(Currency prTotal, Currency prProporc, bool prConvHorasEmp) {
    if (prTotal <= Currency(0)) {
        FV.wRefAux = Currency(0);
        return;
    }
    FV.wRefAux = Arredonda(double(FV.wRefAux) * Fator(prTotal, prProporc, prConvHorasEmp && TipoRefVer() == vtfHora), 2);
}

void TVerbaCalc::ProporcVal(Currency prTotal, Currency prProporc, bool prConvHorasEmp) {
    if (FV.wValor == Currency(0)) return;
    if (prTotal <= Currency(0)) {
        FV.wValor = Currency(0);
        return;
    }
    FV.wValor = Arredonda(double(FV.wValor) * Fator(prTotal, prProporc, prConvHorasEmp && TipoRefVer() == vtfHora), 2);
}

void TVerbaCalc::ProporcValInt(Currency prTotal, Currency prProporc, bool prConvHorasEmp) {
    if (FV.wValorInt == Currency(0)) return;
    if (prTotal <= Currency(0)) {
        FV.wValorInt = Currency(0);
        return;
    }
    FV.wValorInt =
        Arredonda(double(FV.wValorInt) * Fator(prTotal, prProporc, prConvHorasEmp && TipoRefVer() == vtfHora), 2);
}

void TVerbaCalc::Proporc(Currency prTotal, Currency prProporc, bool prConvHorasEmp) {
    if (DedFormRefAux()) ProporcRefAux(prTotal, prProporc, false);
    ProporcRef(prTotal, prProporc, prConvHorasEmp);
    ProporcVal(prTotal, prProporc, false);
    ProporcValInt(prTotal, prProporc, false);
}

void TVerbaCalc::ProporcParaRefHoras(Currency prTotal, Currency prProporc, bool prConvHorasEmp) {
    if (DedFormRefAux()) ProporcRefAux(prTotal, prProporc, prConvHorasEmp);
    ProporcRef(prTotal, prProporc, prConvHorasEmp);
    ProporcVal(prTotal, prProporc, prConvHorasEmp);
    ProporcValInt(prTotal, prProporc, prConvHorasEmp);
}

int CompareVerbasCalc(TVerbaCalc* prItem1, TVerbaCalc* prItem2) {
    const int o1 = prItem1->OrdemVerba(), o2 = prItem2->OrdemVerba();
    if (o1 != o2) return o1 < o2 ? -1 : 1;
    return CompareVerbasCalcCod(prItem1, prItem2);
}

int CompareVerbasCalcCod(TVerbaCalc* prItem1, TVerbaCalc* prItem2) {
    if (prItem1->Verba() == prItem2->Verba()) return 0;
    return prItem1->Verba() < prItem2->Verba() ? -1 : 1;
}

// ============================================================== TVerbasCalc

TVerbasCalc::TVerbasCalc(TComponent* prOwner, TVerbasMGR* prVerbasDAO) : TComponent(prOwner), FVerbasDAO(prVerbasDAO) {}

TVerbasCalc::~TVerbasCalc() {
    FListaVerbas.clear();
    for (TVerbaCalc* v : FLivres) delete v;
}

void TVerbasCalc::Assign(const TPersistent* Source) {
    if (Source == this) return;
    Clear();
    if (const auto* o = dynamic_cast<const TVerbasCalc*>(Source))
        for (const auto& v : o->FListaVerbas) AddObj()->Assign(v.get());
}

void TVerbasCalc::SetItem(int Index, TVerbaCalc* prItem) {
    if (Index < 0 || Index >= Count()) return;
    if (FListaVerbas[size_t(Index)].get() != prItem) {
        FListaVerbas[size_t(Index)].reset(prItem);
        if (prItem) prItem->FLista = this;
        FCodigosValidos = false;
    }
}

void TVerbasCalc::CresceCodigos(int prPosicao) const {
    FCodigos.assign(std::max<size_t>(128, FCodigos.size() * 2), TCodigoPosicao{0, -1, 0});
    FCarimbo = 1;
    FCodigosUsados = 0;
    for (int i = 0; i < prPosicao; ++i)
        if (const TVerbaCalc* v = FListaVerbas[size_t(i)].get()) EntraCodigo(v->FV.wVerba, i);
}

inline __attribute__((always_inline)) void TVerbasCalc::EntraCodigo(int prVerba, int prPosicao) const {
    // A quarter full at most, so that a search seldom probes twice; the first position of a code
    // stays.
    if (__builtin_expect(size_t(FCodigosUsados + 1) * 4 > FCodigos.size(), 0)) CresceCodigos(prPosicao);
    const size_t m = FCodigos.size() - 1;
    for (size_t i = (uint32_t(prVerba) * 0x9E3779B1u) & m;; i = (i + 1) & m) {
        TCodigoPosicao& e = FCodigos[i];
        if (e.Carimbo != FCarimbo) {
            e = TCodigoPosicao{prVerba, prPosicao, FCarimbo};
            ++FCodigosUsados;
            return;
        }
        if (e.Verba == prVerba) return;
    }
}

void TVerbasCalc::EsvaziaCodigos() const {
    if (++FCarimbo == 0) {   // every stamp used: the slots are cleared once
        std::fill(FCodigos.begin(), FCodigos.end(), TCodigoPosicao{0, -1, 0});
        FCarimbo = 1;
    }
    FCodigosUsados = 0;
}

void TVerbasCalc::IndexaCodigos() const {
    EsvaziaCodigos();
    FCodigosValidos = true;
    for (int i = 0; i < Count(); ++i)
        if (const TVerbaCalc* v = FListaVerbas[size_t(i)].get()) EntraCodigo(v->FV.wVerba, i);
}

inline __attribute__((always_inline)) void TVerbasCalc::Acrescenta(TVerbaCalc* prItem) {
    FListaVerbas.emplace_back(prItem);
    prItem->FLista = this;
    if (FCodigosValidos) EntraCodigo(prItem->FV.wVerba, Count() - 1);
}

int TVerbasCalc::Add(TVerbaCalc* AObject) {
    if (!AObject) {
        FListaVerbas.emplace_back(nullptr);
        FCodigosValidos = false;
    } else {
        Acrescenta(AObject);
    }
    return Count() - 1;
}

inline __attribute__((always_inline)) TIndiceCatalogoVerbas* TVerbasCalc::Indice() {
    if (!FIndice) FIndice = TIndiceCatalogoVerbas::De(FVerbasDAO);
    return FIndice;
}

inline __attribute__((always_inline)) TVerbaCalc* TVerbasCalc::NovoItem() {
    if (FLivres.empty()) {
        auto* v = new TVerbaCalc(this, FVerbasDAO);
        if (FVerbasDAO) v->LigaIndice(Indice());
        v->FV.FDaLista = true;
        return v;
    }
    // An item the list cleared: its values start again, the rest was freed when it was cleared.
    TVerbaCalc* v = FLivres.back();
    FLivres.pop_back();
    static const TVerbaCalcValores kInicio;
    CopiaValoresVerba(&v->FV, &kInicio);
    v->FV.FDaLista = true;
    if (!v->FIndice && FVerbasDAO) v->LigaIndice(Indice());
    return v;
}

TVerbaCalc* TVerbasCalc::AddObj() {
    TVerbaCalc* v = NovoItem();
    Acrescenta(v);
    return v;
}

inline __attribute__((always_inline)) bool TVerbasCalc::LocalizaNoCatalogo(int prVerba, TLinhaCatalogoVerba*& prEntrada) {
    TIndiceCatalogoVerbas* idx = Indice();
    idx->Atualiza();
    prEntrada = nullptr;
    TLinhaCatalogoVerba* e = nullptr;
    // The index answers without moving the catalogue: an item positions it when it reads a column
    // that is not kept (Linha), so the add itself need not.
    if (idx->Responde() && idx->Entrada(prVerba, e)) {
        prEntrada = e;
        return e != nullptr;
    }
    return FVerbasDAO->SearchKey("BDCODVER", {Variant(prVerba)});
}

TVerbaCalc* TVerbasCalc::AddVerba(int prVerba, Currency prRef, Currency prVal, Currency prRefInt, Currency prValInt,
                                  Currency prRefAux, TOrVerba prOrVerba, const std::string& prDescCompOrigemVerba) {
    TVerbaCalc* v = GetVerba(prVerba);
    if (!v) {
        TLinhaCatalogoVerba* e;
        if (!FVerbasDAO || !FVerbasDAO->Active() || !LocalizaNoCatalogo(prVerba, e)) return nullptr;
        v = NovoItem();
        TVerbaCalcValores& n = v->FV;
        n.wVerba = prVerba;
        if (e) {   // the item's entry, as its first read would take it
            n.FLinhaIndice = e;
            n.FGuardados = FIndice->Valores(e);
            n.FGeracaoIndice = FIndice->Geracao();
            n.FVerbaIndice = prVerba;
            n.FIndiceConhece = true;
        }
        n.wRef = prRef;
        n.wValor = prVal;
        n.wOrVerba = prOrVerba;
        Acrescenta(v);
    } else {
        if (!v->IgFormRef()) v->SetRef(prRef);
        if (!v->IgFormVal()) v->SetValor(prVal);
    }
    v->SetDescCompOrigemVerba(prDescCompOrigemVerba);
    v->FV.wRefInt = prRefInt != Currency(0) ? prRefInt : prRef;
    v->FV.wValorInt = prValInt != Currency(0) ? prValInt : prVal;
    v->FV.wRefAux = prRefAux;
    return v;
}

TVerbaCalc* TVerbasCalc::AddObjVerbaEm(TVerbaCalc* prObjVerba, bool prTopo) {
    if (!prObjVerba) return nullptr;
    TLinhaCatalogoVerba* e;
    if (prObjVerba->Verba() != 0 && FVerbasDAO &&
        (!FVerbasDAO->Active() || !LocalizaNoCatalogo(prObjVerba->Verba(), e)))
        return nullptr;
    if (TVerbaCalc* existente = GetVerba(prObjVerba->Verba())) return existente;
    if (prTopo) {
        FListaVerbas.insert(FListaVerbas.begin(), std::unique_ptr<TVerbaCalc>(prObjVerba));
        prObjVerba->FLista = this;
        FCodigosValidos = false;
    } else {
        Acrescenta(prObjVerba);
    }
    return prObjVerba;
}

TVerbaCalc* TVerbasCalc::AddObjVerba(TVerbaCalc* prObjVerba) { return AddObjVerbaEm(prObjVerba, false); }
TVerbaCalc* TVerbasCalc::AddObjVerbaTopo(TVerbaCalc* prObjVerba) { return AddObjVerbaEm(prObjVerba, true); }

TVerbaCalc* TVerbasCalc::AddCopyVerba(TVerbaCalc* prVerba) {
    if (!prVerba) return nullptr;
    if (TVerbaCalc* existente = GetVerba(prVerba->Verba())) return existente;
    TVerbaCalc* copia = AddObj();
    copia->Assign(prVerba);
    return copia;
}

void TVerbasCalc::DeleteVerba(int prVerba) {
    const int i = IndexOf(prVerba);
    if (i >= 0) Delete(i);
}

void TVerbasCalc::Delete(int prItem) {
    if (prItem >= 0 && prItem < Count()) {
        FListaVerbas.erase(FListaVerbas.begin() + prItem);
        FCodigosValidos = false;
    }
}

void TVerbasCalc::Clear() {
    // The items are freed; plain items are kept, freed of what they held, for the next ones, as a
    // list is cleared and filled again for every employee of a run.
    for (auto& v : FListaVerbas) {
        TVerbaCalc* p = v.release();
        if (!p) continue;
        if (p->FV.FDaLista || (typeid(*p) == typeid(TVerbaCalc) && p->FVerbasDAO == FVerbasDAO)) {
            // Most items made nothing on first use and were given nothing: no call for them.
            if (p->wDataIni || p->wDataFim || p->wDataLanc || p->wListaVerbaBase || p->FTextos || p->Tag ||
                p->ComponentCount() || !p->Name.empty())
                p->Libera();
            p->FLista = nullptr;
            FLivres.push_back(p);
        } else {
            delete p;
        }
    }
    FListaVerbas.clear();
    if (FCodigosUsados) EsvaziaCodigos();
    FCodigosValidos = true;
}

TVerbaCalc* TVerbasCalc::GetVerbaPorClassificacao(const std::string& prClaVerba) const {
    for (const auto& v : FListaVerbas)
        if (v->ClaVer(prClaVerba)) return v.get();
    return nullptr;
}

bool TVerbasCalc::ExisteClassificacao(const std::string& prClassificacao) const {
    return GetVerbaPorClassificacao(prClassificacao) != nullptr;
}

bool TVerbasCalc::ExisteVerbaComValor() const {
    for (const auto& v : FListaVerbas)
        if (v->Valor() > Currency(0)) return true;
    return false;
}

std::string TVerbasCalc::ClassificacaoVerba(int prVerba, uint8_t prNivel) const {
    const TVerbaCalc* v = GetVerba(prVerba);
    return v ? v->ClaVerNivel(prNivel) : std::string();
}

std::string TVerbasCalc::FormulaReferencia(int prVerba) const {
    TVerbaCalc* v = GetVerba(prVerba);
    return v ? v->FormRefVer() : std::string();
}

std::string TVerbasCalc::FormulaValor(int prVerba) const {
    TVerbaCalc* v = GetVerba(prVerba);
    return v ? v->FormValVer() : std::string();
}

TVerbaProvDesc TVerbasCalc::TipoCodigoVerba(int prVerba) const {
    const TVerbaCalc* v = GetVerba(prVerba);
    return v ? v->TipoCodVer() : vpdDesconto;
}

bool TVerbasCalc::OrdenaPorPosicao() {
    // Each item's place in the catalogue's order marks a bit; the marks read in turn give the
    // sorted list. Not for an item without a place as the catalogue stands, nor for a code that
    // stands twice in the list.
    const TIndiceCatalogoVerbas* idx = FIndice;
    if (!idx || !idx->GuardadoVale(gORDEMVER)) return false;
    const uint64_t geracao = idx->Geracao();
    const size_t m = idx->QtdEntradas();
    const size_t palavras = (m + 63) / 64;
    if (FMarcas.size() < palavras) FMarcas.assign(palavras, 0);
    if (FPorPosicao.size() < m) FPorPosicao.resize(m);
    bool serve = true;
    for (const auto& p : FListaVerbas) {
        TVerbaCalc* v = p.get();
        if (!v || v->FIndice != idx || !v->FV.FIndiceConhece || v->FV.FGeracaoIndice != geracao || !v->FV.FGuardados) {
            serve = false;
            break;
        }
        const int* g = v->FV.FGuardados;
        v->FV.FOrdemVerba = g[gORDEMVER];
        const size_t r = size_t(g[kPosicaoGuardada]);
        const uint64_t bit = uint64_t(1) << (r & 63);
        if (FMarcas[r >> 6] & bit) {
            serve = false;
            break;
        }
        FMarcas[r >> 6] |= bit;
        FPorPosicao[r] = v;
    }
    if (!serve) {
        std::fill(FMarcas.begin(), FMarcas.begin() + ptrdiff_t(palavras), 0);
        return false;
    }
    size_t i = 0;
    for (size_t w = 0; w < palavras; ++w) {
        uint64_t b = FMarcas[w];
        FMarcas[w] = 0;
        while (b) {
            FListaVerbas[i++].release();
            FListaVerbas[i - 1].reset(FPorPosicao[w * 64 + size_t(__builtin_ctzll(b))]);
            b &= b - 1;
        }
    }
    FCodigosValidos = false;
    return true;
}

void TVerbasCalc::OrdenaVerbas() {
    if (FListaVerbas.size() < 2) {
        for (const auto& p : FListaVerbas)
            if (p) p->OrdemVerba();
        return;
    }
    if (OrdenaPorPosicao()) return;
    // The order of CompareVerbasCalc, with each item's catalogue order read once instead of on
    // every comparison (the catalogue cannot change while the list is sorted).
    struct TChave {
        int Ordem;
        int Verba;
        TVerbaCalc* Item;
    };
    const size_t n = FListaVerbas.size();
    std::vector<TChave> chaves(n);
    for (size_t i = 0; i < n; ++i) {
        TVerbaCalc* v = FListaVerbas[i].get();
        chaves[i] = TChave{v->OrdemVerba(), v->Verba(), v};
    }
    std::sort(chaves.begin(), chaves.end(), [](const TChave& a, const TChave& b) {
        return a.Ordem != b.Ordem ? a.Ordem < b.Ordem : a.Verba < b.Verba;
    });
    for (size_t i = 0; i < n; ++i) FListaVerbas[i].release();
    for (size_t i = 0; i < n; ++i) FListaVerbas[i].reset(chaves[i].Item);
    FCodigosValidos = false;
}

void TVerbasCalc::OrdenaVerbasCodigo() {
    std::sort(FListaVerbas.begin(), FListaVerbas.end(),
              [](const auto& a, const auto& b) { return CompareVerbasCalcCod(a.get(), b.get()) < 0; });
    FCodigosValidos = false;
}

void TVerbasCalc::Sum(TVerbasCalc* prVerbasCalc, bool prConvHorasEmp, bool prIgnoraIF, bool prRRA) {
    if (!prVerbasCalc || prVerbasCalc == this) return;
    const std::string cr2 = "\r\r";
    for (const auto& origem : prVerbasCalc->FListaVerbas) {
        if (TVerbaCalc* v = GetVerba(origem->Verba())) {
            v->Sum(origem.get(), prConvHorasEmp, prIgnoraIF, prRRA);
            v->SetDescFormRefAux(v->DescFormRefAux() + cr2 + origem->DescFormRefAux());
            v->SetDescFormRef(v->DescFormRef() + cr2 + origem->DescFormRef());
            v->SetDescFormVal(v->DescFormVal() + cr2 + origem->DescFormVal());
        } else {
            AddObj()->Assign(origem.get());
        }
    }
}

void TVerbasCalc::SumBases(Currency& prINSS, Currency& prIRRF, TVerbaIncidencia prIncidencia) const {
    for (const auto& v : FListaVerbas) {
        if (v->INSSVer() == prIncidencia) prINSS += v->Valor();
        if (v->IRVer() == prIncidencia) prIRRF += v->Valor();
    }
}

Currency TVerbasCalc::getBaseInssClass(const std::string& prClass) const {
    Currency s;
    for (const auto& v : FListaVerbas)
        if (v->ClaVer(prClass) && v->INSSVer() != viNao_Incide) s += v->SomaValor();
    return s;
}

Currency TVerbasCalc::SomaValorPrefixos(std::initializer_list<const char*> prPrefixos) const {
    Currency s;
    for (const auto& v : FListaVerbas)
        for (const char* p : prPrefixos)
            if (v->ClaVer(p)) {
                s += v->Valor();
                break;
            }
    return s;
}

Currency TVerbasCalc::SomaValorAssinadoPrefixos(std::initializer_list<const char*> prPrefixos) const {
    Currency s;
    for (const auto& v : FListaVerbas)
        for (const char* p : prPrefixos)
            if (v->ClaVer(p)) {
                s += v->SomaValor();
                break;
            }
    return s;
}

Currency TVerbasCalc::SomaVerbasConsignado() const {
    return SomaValorPrefixos({"0.070.1.1", "0.100.4.1", "7.001.4.1", "2.002.2.1", "0.009.1.1", "0.009.1.2", "2.003.0.0"});
}
Currency TVerbasCalc::SomaVerbasConsignadoFolNormal() const { return SomaValorPrefixos({"0.070.1.1", "7.001.4.1"}); }
Currency TVerbasCalc::SomaVerbasConsignadoAsSalFolha() const { return SomaValorPrefixos({"0.009.1.1", "0.009.1.2"}); }
Currency TVerbasCalc::SomaVerbasConsignadoDemonstrativoFerias() const { return SomaValorPrefixos({"0.100.4.1"}); }
Currency TVerbasCalc::SomaVerbasConsignadoFerias() const { return SomaValorPrefixos({"3.001.4.1"}); }
Currency TVerbasCalc::SomaVerbasConsignadoRescisao() const { return SomaValorPrefixos({"7.001.4.1"}); }
Currency TVerbasCalc::SomaVerbasDemonstrativoFerias() const {
    return SomaValorAssinadoPrefixos({"0.100", "0.110", "0.120", "0.130"});
}
Currency TVerbasCalc::SomaVerbasSituacao() const { return SomaValorAssinadoPrefixos({"8"}); }

void TVerbasCalc::VerbasNaoCalculadas() {
    for (const auto& v : FListaVerbas) {
        v->SetRefAuxiliarCalculada(false);
        v->SetReferenciaCalculada(false);
        v->SetValorCalculado(false);
    }
}

std::unique_ptr<TStringList> TVerbasCalc::GetVerbasToFile(bool prSomenteRais) const {
    using S = TString_QEV;
    auto esq = [](const std::string& t, int n) { return S::GetPreencheDireita(t, n); };   // left-justified
    auto dir = [](const std::string& t, int n) { return S::GetPreencheEsquerda(t, n); };  // right-justified
    auto num = [&](Currency v) { return dir(S::GetMascara(v, 16, 2), 18); };
    auto lista = std::make_unique<TStringList>();
    lista->Add("Código " + esq("Descrição", 70) + " " + dir("Referência auxiliar", 18) + " " + dir("Referência", 18) +
               " " + dir("Proventos", 18) + " " + dir("Descontos", 18) + " " + dir("Valor Integral", 18) + " " +
               esq("Origem verba", 50) + " " + esq("Ref.aux.congelada", 20) + " " + esq("Referência congelada", 20) +
               " " + esq("Valor congelado", 20) + " " + esq("Valor alterado interno", 22));
    const std::string vazio(18, ' ');
    for (const auto& v : FListaVerbas) {
        if (prSomenteRais && !v->RAISVer()) continue;
        const TVerbaProvDesc tipo = v->TipoCodVer();
        const bool provento = tipo == vpdProvento || tipo == vpdOutrosProventos;
        const bool desconto = tipo == vpdDesconto || tipo == vpdOutrosDescontos;
        lista->Add(S::GetStrZero(int64_t(v->Verba()), 6) + " " + S::GetPreencheDireitaCortando(v->DescVer(), 70) +
                   "  " + num(v->RefAux()) + " " + num(v->Ref()) + " " + (provento ? num(v->Valor()) : vazio) + " " +
                   (desconto ? num(v->Valor()) : vazio) + " " + num(v->ValorInt()) + " " +
                   esq(TPreencheCombosRH::GetDescOrigemVerbas(int(v->OrVerba())), 50) + " " +
                   esq(SimNao(v->IgFormRefAux()), 20) + " " + esq(SimNao(v->IgFormRef()), 20) + " " +
                   esq(SimNao(v->IgFormVal()), 20) + " " + esq(SimNao(v->AlteracaoInterna()), 22));
    }
    return lista;
}

void TVerbasCalc::SaveToFile(const std::string& prCaminho) const { GetVerbasToFile(false)->SaveToFile(prCaminho); }

void TVerbasCalc::SaveToFile_Rais(const std::string& prCaminho) const { GetVerbasToFile(true)->SaveToFile(prCaminho); }

}  // namespace ondrel
