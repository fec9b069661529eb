// The periodic pay-item report's datasets: the report's query is read once and its rows become, in
// memory, the headers per employee (or autonomous worker) and cost centre, the values of each
// header, the totals per company and cost centre and the catalogue of the report's columns; the
// datasets are written whole at the end, in the order of their indexes. The auxiliary data
// (employees, job functions, bases, pay-item kinds, cost centres) is read once per call into hash
// maps; nothing is asked of the database per employee. The totals model builds the pay-item lines
// and the personnel movements instead.
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/uAvisoFolhaDuasFormas.h"
#include "core/uCheckListBox_TipoCalculo_RH.h"
#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uContasPlanosMGR.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"
#include "framework/uString_QEV.h"
#include "payitems/uVerbasDBMGR.h"
#include "people/uRH_COLCON_CALCDIADBMGR.h"

namespace ondrel {

namespace {

// These texts are compared with prModelo exactly, case and spaces included. A model that matches
// none of them still runs through the employee branch, with summed values, total of earnings as
// its one synthetic column, and no deductions or net.
constexpr const char* kRelPerVerbasFolhas = "VERBAS FOLHAS";
constexpr const char* kRelPerAnalitico = "ANALITICO DE VERBAS E BASES";
constexpr const char* kRelPerDetalhamento = "DETALHAMENTO DE PROVENTOS E DESCONTOS";
constexpr const char* kRelPerTotais = "TOTAIS DE VERBAS DA FOLHA";

// Stands for a null centre inside the keys. Centre 0 can't serve, because the row loop tells "no
// centre" from "centre 0" and IntOuNull must know which cells to leave unwritten. The value lies
// far outside a 32-bit centre code, so the two can't meet.
constexpr int64_t kRelPerSemCentro = std::numeric_limits<int64_t>::min();

// The keys of the report's rows: company, month (0 outside period mode), centre (null as
// kRelPerSemCentro), employee and pay item.
struct TRelPerChave {
    int Emp = 0, Ref = 0;
    int64_t Centro = kRelPerSemCentro;
    int Col = 0, Ver = 0;
    bool operator==(const TRelPerChave& o) const {
        return Emp == o.Emp && Ref == o.Ref && Centro == o.Centro && Col == o.Col && Ver == o.Ver;
    }
};
// Mixes the same five fields that operator== compares, one after the other, so equal keys give
// equal hashes. A field added to the key has to enter both functions: left out of the comparison,
// rows that differ in it would be summed together. The last shift folds the high bits into the low
// ones that choose the bucket.
struct TRelPerHash {
    size_t operator()(const TRelPerChave& k) const {
        uint64_t h = 1469598103934665603ull;
        auto mix = [&](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
        mix(uint32_t(k.Emp));
        mix(uint32_t(k.Ref));
        mix(uint64_t(k.Centro));
        mix(uint32_t(k.Col));
        mix(uint32_t(k.Ver));
        return size_t(h ^ (h >> 29));
    }
};
using TRelPerIndice = std::unordered_map<TRelPerChave, int, TRelPerHash>;

// The company takes the high 32 bits and the employee the low 32: company 2 and employee 5 give
// 0x0000000200000005. Both pass through uint32_t first, since a negative code widened directly
// would fill the high half with ones and overwrite the company.
inline uint64_t RelPerChaveCol(int prEmp, int prCol) { return (uint64_t(uint32_t(prEmp)) << 32) | uint32_t(prCol); }

// One cell of the report: a pay item, or a synthetic column, of one header. Rows merged under the
// same key keep the texts of the first one. Synthetic rows and fillers leave Desc and Comp empty.
struct TRelPerValor {
    TRelPerChave K;
    std::string Cla, Desc, Comp, RefTxt;
    int Tipo = 0;
    Currency Valor, RefTot;
    // The running sum behind RefTot and RefTxt for hour references, counted in hundredths of a
    // minute. Both are recomputed from it at each row, so rounding doesn't pile up over the
    // months.
    int64_t RefMinutos = 0;   // hour references of a company that keeps them as H,MM: exact minutes
    bool RefNull = true;      // no reference text yet
};

// One header per company, month, centre and employee; K.Ver stays 0. Everything outside the key
// comes from the row that opens the header, and later rows of the same key change nothing here.
struct TRelPerCab {
    TRelPerChave K;
    std::string NomEmp, NomCol, SitCol, ClaVer, DescVer, DescTipo, CtaLon, NomCta, DescFuc, CompCalc, NomCtaUlt;
    int Grau = 0, Dias = 0, CodVer = 0, Comp = 0, TipoCalc = 0, Tomador = 0, Plano = 0, CodPlaFuc = 0, CodFuc = 0;
    int MostraRef = 0, CodTPCCUlt = 0;
    // These flags start true and are cleared where the value is known. The writing step skips a
    // cell whose flag is still true, so it stays null instead of showing a zero.
    bool GrauNull = true, DiasNull = true, SitNull = true, OrdemNull = true, PlanoNull = true, FucNull = true;
    bool MostraCC = false, UltNull = true;
    int Ordem = 0;
    Currency SalBase;
};

// A column's sum over the employees of one company, month and centre. K.Col must be 0 here: with
// an employee code left in it, the sum would split into one row per person.
struct TRelPerTotal {
    TRelPerChave K;
    std::string Cla;
    int Tipo = 0;
    Currency Valor;
};

struct TRelPerColuna {
    int Ver = 0;
    std::string Cla, Desc;
    int Tipo = 0;
};

// Sind, Cla, Rescisao, SitCol and Dias come from columns the query includes on demand. When a
// column isn't asked for, its field keeps the default given here, so it should be read only under
// the same condition that requests it.
struct TRelPerEmpregado {
    std::string NomEmp, NomCol, SitCol;
    int Grau = 0, Sind = 0, Cla = 0, Rescisao = 0, Dias = 0;
    bool GrauNull = true;
    Currency SalBase;
};

struct TRelPerFuncao {
    int Plano = 0, Func = 0;
    std::string Desc;
};

struct TRelPerBases {
    Currency Inss, Fgts;
};

struct TRelPerCentro {
    int TPCC = 0, Tipo = 0;
    std::string CtaLon, Nome;
};

// A text cut to a field's size in characters (UTF-8 sequences kept whole).
std::string RelPerCorta(const std::string& prTexto, int prTamanho) {
    // The lead byte gives the length of each sequence, and n counts characters, not bytes. "ção"
    // cut to 2 characters advances i by 2 and then by 2, and returns the four bytes of "çã". A
    // plain cut at 2 bytes would return "ç" alone.
    size_t i = 0;
    int n = 0;
    while (i < prTexto.size() && n < prTamanho) {
        unsigned char c = static_cast<unsigned char>(prTexto[i]);
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++n;
    }
    // A text that ends in the middle of a sequence can push i past its end, hence the lower of the
    // two.
    return prTexto.substr(0, std::min(i, prTexto.size()));
}

// Writes rows straight into a dataset's cells (no edit states, no index upkeep while filling).
class TRelPerEscritor {
public:
    explicit TRelPerEscritor(TClientDataSet& prDS) : FDS(prDS) {}
    // Must come before the setters of a row, which write through FCel without checking it. FCel
    // points at the cells of the row added last, so a row has to be finished before the next one
    // is opened.
    void Nova() { FCel = FDS.AddRow(); }
    void Int(int prCol, int prValor) {
        FCel[prCol].I = prValor;
        FCel[prCol].Null = false;
    }
    void IntOuNull(int prCol, int64_t prValor) {
        // A null centre leaves the cell untouched, which counts on the cells of a new row starting
        // out as null.
        if (prValor != kRelPerSemCentro) Int(prCol, int(prValor));
    }
    void Curr(int prCol, Currency prValor) {
        FCel[prCol].I = prValor.Raw();
        FCel[prCol].Null = false;
    }
    void Bool(int prCol, bool prValor) {
        FCel[prCol].I = prValor ? 1 : 0;
        FCel[prCol].Null = false;
    }
    void Str(int prCol, const std::string& prValor) {
        // The text is cut to the field's declared size before it is stored. An empty text is
        // stored as an empty, non-null value; a null cell comes from not calling Str at all. The
        // cell takes the pointer returned by GuardaTexto, because w ends with this call.
        const std::string w = RelPerCorta(prValor, FDS.Fields(prCol).Size());
        FCel[prCol].T = w.empty() ? nullptr : FDS.GuardaTexto(w.data(), w.size());
        FCel[prCol].N = uint32_t(w.size());
        FCel[prCol].Null = false;
    }

private:
    TClientDataSet& FDS;
    TFieldValue* FCel = nullptr;
};

// The month as the report titles it: the month's name, "/", the year.
std::string RelPerCompetenciaCalc(int prRef) {
    // A reference below 100, such as 0, can't hold a year and month, so it gives an empty title
    // instead of reaching the date functions.
    if (prRef < 100) return "";
    TReferencia_QEV wRef(nullptr, prRef);
    return FormatDateTime("mmmm", wRef.GetPriDiaToDate()) + "/" + IntToStr(wRef.GetAno());
}

// H,MM (four decimals as the database keeps them) to exact minutes, in hundredths of a minute.
int64_t RelPerMinutos(Currency prHoras) {
    // The sign is set aside first so that the division and remainder work on a positive number.
    // 1,3000 has raw 13000: h is 1, frac is 3000, and the result is 6000 + 3000 = 9000 hundredths,
    // or 90 minutes. Reading it as decimal hours would give 78 minutes.
    int64_t raw = prHoras.Raw();
    const bool neg = raw < 0;
    if (neg) raw = -raw;
    const int64_t h = raw / Currency::Scale, frac = raw % Currency::Scale;   // frac: MM.mm in ten-thousandths
    const int64_t m = h * 6000 + frac;   // hundredths of a minute: 0,3000 is 30 minutes = 3000
    return neg ? -m : m;
}

// Exact minutes back to decimal hours, and to the H,MM the hour mask writes.
Currency RelPerHorasDecimais(int64_t prMinutos) {
    // hundredths of a minute / 6000 = hours; to four decimals, half away from zero
    const int64_t num = prMinutos * Currency::Scale;
    // 9000 hundredths of a minute give 90000000 / 6000 = 15000, that is 1,5000 hours. One minute,
    // 100 hundredths, gives 166 with remainder 4000; twice 4000 reaches 6000, so it becomes 167,
    // or 0,0167. The remainder carries the sign of num, hence its absolute value and the signed
    // step.
    const int64_t q = num / 6000, r = num % 6000;
    return Currency::FromRaw(q + (std::llabs(r) * 2 >= 6000 ? (num < 0 ? -1 : 1) : 0));
}
Currency RelPerHorasMinutos(int64_t prMinutos) {
    const bool neg = prMinutos < 0;
    const int64_t m = neg ? -prMinutos : prMinutos;
    // whole minutes, rounded to two decimals of H,MM
    const int64_t minutos = (m + 50) / 100;
    // Rounding to whole minutes is done before the split into hours, so that it can carry. 59,9
    // minutes are 5990 hundredths, which round to 60 and are written 1,00; rounding after the
    // split would write 0,60. 9000 hundredths give 90 minutes, 1 hour and 30 * 100, raw 13000,
    // read as 1,30.
    const int64_t raw = (minutos / 60) * Currency::Scale + (minutos % 60) * 100;
    return Currency::FromRaw(neg ? -raw : raw);
}

// The report's in-memory engine for the employee models.
class TRelPerMotor {
public:
    bool Periodo = false, Analitico = false, Detalhe = false, VerbasFolhas = false, RefVerba = false;
    bool MostrarSit = false, MostrarBases = false, EmitirCC = false;
    int Emissao = 0, Sindicato = 0, Classe = 0, Funcao = 0, CompIni = 0;

    std::unordered_map<uint64_t, TRelPerEmpregado> Empregados;
    // The first employee read for each company, which lends its company name to the rows of
    // autonomous workers. The pointers lead into Empregados: an unordered_map keeps its elements
    // in place while it grows, but erasing entries or copying the whole engine would leave them
    // pointing at the wrong object.
    std::unordered_map<int, const TRelPerEmpregado*> EmpresaPrimeiro;
    std::unordered_map<uint64_t, TRelPerFuncao> Funcoes;
    std::unordered_map<uint64_t, TRelPerBases> Bases;
    std::unordered_map<int, int> Tipos;
    // Filled when prEmissao is 1; in the other modes it stays empty and ResolveTomador isn't
    // called.
    std::unordered_map<std::string, TRelPerCentro> Centros;   // plan + "|" + long code
    TContasPlanosMGR* Planos = nullptr;

    // Values, headers, totals and columns are each kept as a vector in order of arrival plus a map
    // from key to position. Positions are stored rather than pointers because the vectors move
    // their rows as they grow. A row has to be entered in both, with the position taken before the
    // push_back. The detail model is the exception: it leaves its value rows out of IdxValores, so
    // equal keys stay apart.
    std::vector<TRelPerValor> Valores;
    TRelPerIndice IdxValores;
    std::vector<TRelPerCab> Cabs;
    TRelPerIndice IdxCabs;
    std::vector<TRelPerTotal> Totais;
    TRelPerIndice IdxTotais;
    std::vector<TRelPerColuna> Colunas;
    std::unordered_map<int, int> IdxColunas;

    // The first registration of a code wins, here and in the row loop. Running this before the
    // loop puts the synthetic columns in the catalogue even if no row ever feeds them.
    void ColunaSintetica(int prCod, const char* prCla, const char* prDesc, int prTipo) {
        if (IdxColunas.count(prCod)) return;
        IdxColunas[prCod] = int(Colunas.size());
        Colunas.push_back({prCod, prCla, prDesc, prTipo});
    }

    // A service taker: the centre of type 1 at or above the row's centre in the chart.
    void ResolveTomador(int prPlano, std::string& prCtaLon, int64_t& prCentro, std::string& prNome) {
        // Finds the taker by climbing from the row's own account. If account A isn't of type 1 but
        // the one above it, B, is, the three reference arguments come back as B's, and rows of A
        // and of its siblings end in the same header. The key is built from the starting account,
        // before the arguments change, so the climb is made once per account.
        const std::string wChaveIni = IntToStr(prPlano) + "|" + prCtaLon;
        auto c = FCacheTomador.find(wChaveIni);
        if (c == FCacheTomador.end()) {
            TRelPerCentro wRes{int(prCentro == kRelPerSemCentro ? 0 : prCentro), 0, prCtaLon, prNome};
            bool wAchou = false;
            std::string wConta = prCtaLon;
            // The climb ends at a blank account, which is also what a missing Planos yields. The
            // limit of 64 steps keeps it from running forever if the level above should ever lead
            // back to an account already visited.
            for (int passo = 0; passo < 64 && !Trim(wConta).empty(); ++passo) {
                auto it = Centros.find(IntToStr(prPlano) + "|" + wConta);
                if (it == Centros.end()) break;   // not in the chart: what there is stays
                if (it->second.Tipo == 1) {
                    wRes = it->second;
                    wAchou = true;
                    break;
                }
                wConta = Planos ? Planos->GetNivelAcimaConta(prPlano, wConta) : std::string();
            }
            // Failed searches are cached too, with the flag false, so an account without a taker
            // isn't climbed again for each of its rows.
            c = FCacheTomador.emplace(wChaveIni, std::make_pair(wAchou, wRes)).first;
        }
        // Code, account and name change together or not at all. Without a taker the caller keeps
        // the row's own centre.
        if (c->second.first) {
            prCentro = c->second.second.TPCC;
            prCtaLon = c->second.second.CtaLon;
            prNome = c->second.second.Nome;
        }
    }

    // Returns the row of a synthetic column, creating it at zero when the key is new. The
    // reference points into Valores and holds only until another value row is added, so callers
    // use it at once and don't store it.
    TRelPerValor& ValorSintetico(const TRelPerChave& prK) {
        auto it = IdxValores.find(prK);
        if (it != IdxValores.end()) return Valores[size_t(it->second)];
        TRelPerValor v;
        v.K = prK;
        v.Cla = ClaSintetica(prK.Ver);
        v.Tipo = TipoSintetico(prK.Ver);
        IdxValores.emplace(prK, int(Valores.size()));
        Valores.push_back(std::move(v));
        return Valores.back();
    }
    // Finds or creates a total row; class and kind are used just when it is created. The caller
    // must pass K.Col as 0. As with ValorSintetico, the reference may be invalid after the next
    // row is added, which is why callers finish adding to one total before asking for another.
    TRelPerTotal& Total(const TRelPerChave& prK, const std::string& prCla, int prTipo, bool& prNovo) {
        auto it = IdxTotais.find(prK);
        prNovo = it == IdxTotais.end();
        if (!prNovo) return Totais[size_t(it->second)];
        IdxTotais.emplace(prK, int(Totais.size()));
        Totais.push_back({prK, prCla, prTipo, Currency()});
        return Totais.back();
    }

    static std::string ClaSintetica(int c) {
        // The orders by kind and class depend on these texts: "Z." sorts after classes that begin
        // with a digit, so a total follows the pay items of its kind. The termination net begins
        // with 7 and comes before the Z columns. The catalogue is given the same texts in
        // ColunaSintetica, so a change here must be repeated there.
        switch (c) {
            case 0: return "Z.000";
            case 1: return "Z.001";
            case 2: return "Z.002";
            case -2: return "7.999.9.9.999";
            default: return "Z.003";
        }
    }
    static int TipoSintetico(int c) { return (c == 1 || c == 2 || c == -2 || c == 3) ? 1 : 0; }

    // Whether a synthetic column takes a pay item's value, and with which sign (0: not at all).
    static int SinalSintetico(int c, int k, const std::string& prCla) {
        // Kinds 2 and 3 enter no synthetic column. With an earning (kind 0) of 1000 and a
        // deduction (kind 1) of 200, column 0 takes +1000, column 1 takes +200, and the net
        // columns take +1000 and -200, giving 800. Column 1 is the one place where a deduction is
        // added, since it lists deductions as a positive amount.
        if (k == 2 || k == 3) return 0;
        if (c == 0 && k == 1) return 0;
        if (c == 1 && k == 0) return 0;
        // Column 3 is reduced by the deductions of these three class groups and by no other
        // deduction. The comparison takes the first seven characters, so the whole group under the
        // prefix counts; a shorter class can't match.
        if (c == 3 && k == 1) {
            const std::string w = prCla.substr(0, 7);
            if (w != "0.007.0" && w != "0.007.2" && w != "0.007.3") return 0;
        }
        return (k == 1 && c != 1) ? -1 : 1;
    }

    void SinteticoValor(const TRelPerChave& prBase, int c, int k, const std::string& prCla, Currency prValor,
                        bool prRescisao) {
        const int s = SinalSintetico(c, k, prCla);
        if (s == 0) return;
        TRelPerChave wK = prBase;
        wK.Ver = c;
        TRelPerValor& v = ValorSintetico(wK);
        // A net goes to column 2 or to column -2, depending on the termination flag. The row is
        // created in both cases: a terminated employee with a net of 500 has 500 in column -2 and
        // a zero in column 2, not a gap.
        const bool conta = c == 2 ? !prRescisao : c == -2 ? prRescisao : true;
        if (conta) {
            v.Valor = s > 0 ? v.Valor + prValor : v.Valor - prValor;
        } else {
            v.Valor = Currency();
            v.RefTot = Currency();
        }
    }

    // Follows the signs of SinteticoValor but doesn't clear the sum when the row belongs to the
    // other net column. A total is shared by several employees: with one terminated at 500 and one
    // active at 800, column -2 holds 500 and column 2 holds 800, while clearing would wipe out
    // what the others had added.
    void SinteticoTotal(const TRelPerChave& prBase, int c, int k, const std::string& prCla, Currency prValor,
                        bool prRescisao) {
        const int s = SinalSintetico(c, k, prCla);
        if (s == 0) return;
        TRelPerChave wK = prBase;
        wK.Col = 0;
        wK.Ver = c;
        bool novo = false;
        TRelPerTotal& t = Total(wK, ClaSintetica(c), TipoSintetico(c), novo);
        const bool conta = c == 2 ? !prRescisao : c == -2 ? prRescisao : true;
        if (conta) t.Valor = s > 0 ? t.Valor + prValor : t.Valor - prValor;
    }

    // The FGTS and INSS bases of a header's employee, once per header.
    void BasesDoCabecalho(const TRelPerChave& prCab) {
        TRelPerChave k3 = prCab;
        k3.Ver = 3;
        // The presence of the column 3 row marks the header as done. Without this stop a second
        // call would add the same bases to the centre's totals again.
        if (IdxValores.count(k3)) return;
        Currency fgts, inss;
        // Bases are looked up by company and employee alone, with no month or centre, so several
        // headers of one employee receive the same amounts. An employee without bases gets zeros,
        // and the rows are created all the same.
        auto it = Bases.find(RelPerChaveCol(prCab.Emp, prCab.Col));
        if (it != Bases.end()) {
            fgts = it->second.Fgts;
            inss = it->second.Inss;
        }
        TRelPerChave k4 = prCab;
        k4.Ver = 4;
        ValorSintetico(k3).Valor = fgts;
        ValorSintetico(k4).Valor = inss;
        bool novo = false;
        // The value keys are copied before Col is cleared, so the totals land on the company and
        // centre while the values above keep the employee.
        TRelPerChave t3 = k3, t4 = k4;
        t3.Col = t4.Col = 0;
        TRelPerTotal& a = Total(t3, "Z.003", 1, novo);
        a.Valor = a.Valor + fgts;
        TRelPerTotal& b = Total(t4, "Z.003", 1, novo);
        b.Valor = b.Valor + inss;
    }

private:
    // Lives as long as the engine, which is one call of the report. Its answers depend on Centros
    // and Planos, so both must be in place before the first search and stay unchanged after it.
    std::unordered_map<std::string, std::pair<bool, TRelPerCentro>> FCacheTomador;
};

// The order of the definitions sets the cell numbers that TRelPerEscritor is given, so inserting
// or moving a field means renumbering the writes that use fixed positions.
void RelPerCampos(TClientDataSet& prDS, const std::vector<TFieldDef>& prDefs) {
    for (const auto& d : prDefs) prDS.AddFieldDef(d.Name, d.DataType, d.Size);
    prDS.CreateDataSet();
}

}  // namespace

// Returns false, leaving prQtdLinhaCabecalho as it came, when no calculation type is selected, the
// months are inverted or the query is empty. The totals model doesn't set that count either. The
// three text filters are SQL conditions, not lists of codes: they are placed inside the where
// clauses as they stand.
bool TVerbasMGR::GetRelPeriodicosVerbasFolha(
    const std::string& prEmpresas, const std::string& prColaboradores, const std::string& prAutonomos,
    int prCompetencia, int prEmissao, const TCheckListBox_TipoCalculo_RH* prCheckListBoxTipoCalculoRH,
    TTipoComboOrdenacao prOrdemRel, TSituacaoFuncionario prSituacao, int prCentroCusto, int prSindicato,
    int prClasse, int prFuncao, int prCodPlanoCC, int& prQtdLinhaCabecalho, const std::string& prModelo,
    int prCompetenciaFinal, bool prRefVerba, bool prAgrupaCC, bool prMostrarSituacaoDiasTrab,
    bool prMostrarBasesInssFgts, bool prRelPorPeriodo, bool prEmitirCC) {
    TTiposCheckListBoxCalc wSelecionados;
    // A null check list leaves the selection empty and ends in the same message as a list with
    // nothing ticked.
    if (prCheckListBoxTipoCalculoRH) wSelecionados = prCheckListBoxTipoCalculoRH->GetItemsSelecionados();
    if (wSelecionados.Empty()) {
        DlgInfOk("Favor selecionar pelo menos um tipo de cálculo.");
        return false;
    }
    // The pay-sheet and analytic models skip this test, so they may be called with a final month
    // of 0; wCompFinal then falls back to the initial month. Other models are refused in that
    // case, because the initial month is greater than 0.
    if (prModelo != kRelPerVerbasFolhas && prModelo != kRelPerAnalitico && prCompetencia > prCompetenciaFinal) {
        DlgInfOk("A competência final não pode ser menor que a inicial.");
        return false;
    }

    LiberaDataSets();
    SetControlMemory(true);
    CommandText(GetSQLRelPeriodicosVerbasFolha(prEmpresas, prColaboradores, prAutonomos, prCompetencia,
                                               prCheckListBoxTipoCalculoRH, prCentroCusto, prSituacao,
                                               prCompetenciaFinal, prAgrupaCC, prRelPorPeriodo, prEmitirCC),
                0);
    if (IsEmpty()) return false;

    const int wCompFinal = prCompetenciaFinal >= 1 ? prCompetenciaFinal : prCompetencia;
    // The months of the report stored in both forms, each counted in its whole form, are named.
    std::string wTiposFolha;
    if (wSelecionados.Contains(clbFolhaNormal)) wTiposFolha = "1, 3";
    // The separator goes in only if the normal types are already there: both selections give "1,
    // 3, 2", the complementary one alone gives "2". With neither selected the text stays empty and
    // the check for months in two forms is skipped.
    if (wSelecionados.Contains(clbFolhaComplementar)) wTiposFolha += std::string(wTiposFolha.empty() ? "" : ", ") + "2";
    if (!wTiposFolha.empty()) {
        std::string wCond = "BDTIPOFOLHA in (" + wTiposFolha + ") and BDREFFN between " + IntToStr(prCompetencia) +
                            " and " + IntToStr(wCompFinal);
        if (!Trim(prEmpresas).empty()) wCond += " and (" + Trim(prEmpresas) + ")";
        if (!Trim(prColaboradores).empty()) wCond += " and (" + Trim(prColaboradores) + ")";
        AvisaMesesEmDuasFormas(MesesEmDuasFormas(wCond));
    }
    TReferencia_QEV wRefIni(nullptr, prCompetencia), wRefFim(nullptr, wCompFinal);
    // Three dates, not interchangeable: first and last day of the initial month, and last day of
    // the final month. Salary, situation and termination are taken at the initial month, the job
    // function at the end of the final one. In a report of one month the last two are equal.
    const std::string wPriDia = wRefIni.GetPriDiaToStr(MMDDYYYY_SEP), wUltDiaIni = wRefIni.GetUltDiaToStr(MMDDYYYY_SEP),
                      wUltDia = wRefFim.GetUltDiaToStr(MMDDYYYY_SEP);

    // ---------------------------------------------------------------- totals model
    if (prModelo == kRelPerTotais) {
        // Services count in the movements only if they are selected and the workers' filter isn't
        // the word "NENHUM", which is compared without regard to case or outer spaces.
        const bool wServicos =
            wSelecionados.Contains(clbServicos) && UpperCase(Trim(prAutonomos)) != "NENHUM";
        std::unique_ptr<TSQLMGR> wMov(TSQLMGR::CreateMgr(nullptr));
        wMov->CommandText("select BDCODEMP, BDCODMOV, BDDESC, BDQTDADE, BDREF, BDCTALON, BDCODCENTRO, BDCODTPCC, BDNOMCTA "
                          "from SP_KRHF_MOVIMENTACAO_COL(" +
                              IntToStr(prCompetencia) + ", " + IntToStr(wCompFinal) + ", " + QuotedStr(prEmpresas) +
                              ", 0, 0, '', 0, 0, 0, 0, 1, " + (wServicos ? "1" : "0") +
                              ") ORDER BY BDCODEMP, BDREF, BDCODCENTRO, BDCODTPCC, BDCODMOV",
                          0);
        TClientDataSet wLinhas;
        RelPerCampos(wLinhas, {{"BDCODEMP", ftInteger, 0},
                               {"BDSITUACAO", ftString, 20},
                               {"BDEVENTO", ftString, 50},
                               {"BDVALOR", ftCurrency, 0},
                               {"BDCOMPETENCIA", ftString, 15},
                               {"BDREF", ftInteger, 0},
                               {"BDCODTPCC", ftInteger, 0},
                               {"BDNOMCTACC", ftString, 40}});
        TRelPerEscritor w(wLinhas);
        // Used as a set of the company, month and centre groups that have at least one pay-item
        // line; the stored 1 has no meaning.
        std::unordered_map<TRelPerChave, int, TRelPerHash> wGrupos;
        TClientDataSet* q = GetInstanceFactory();
        TField &fEmp = q->FieldByName("BDCODEMP"), &fVer = q->FieldByName("BDCODVER"),
               &fComp = q->FieldByName("BDCOMPETENCIA"), &fVal = q->FieldByName("BDVALORVERBA"),
               &fTPCC = q->FieldByName("BDCODTPCC"), &fNom = q->FieldByName("BDNOMCTACC"),
               &fTipo = q->FieldByName("BDTIPOCODVER"), &fDesc = q->FieldByName("BDDESCVER");
        for (q->First(); !q->Eof(); q->Next()) {
            // A null kind becomes -1 and falls among the movements. The number in front of the
            // three texts gives the order of the blocks, since iORDEM sorts by this column within
            // the centre.
            const int k = fTipo.IsNull() ? -1 : fTipo.AsInteger();
            w.Nova();
            w.Int(0, fEmp.AsInteger());
            w.Str(1, (k == 0 || k == 2) ? "01 - Proventos" : (k == 1 || k == 3) ? "02 - Descontos" : "03 - Movimentos");
            w.Str(2, IntToStr(fVer.AsInteger()) + " - " + fDesc.AsString());
            w.Curr(3, fVal.AsCurrency());
            w.Str(4, RelPerCompetenciaCalc(fComp.AsInteger()));
            w.Int(5, fComp.AsInteger());
            // A line without centre is the company's own, centre 0, as the movements give it.
            w.Int(6, fTPCC.IsNull() ? 0 : fTPCC.AsInteger());
            w.Str(7, fNom.AsString());
            // A null centre becomes 0 here, not kRelPerSemCentro, and the movements below use the
            // same rule. The two must agree, or a movement without centre wouldn't find its group.
            TRelPerChave g{fEmp.AsInteger(), fComp.AsInteger(), fTPCC.IsNull() ? 0 : fTPCC.AsInteger(), 0, 0};
            wGrupos.emplace(g, 1);
        }
        for (wMov->First(); !wMov->Eof(); wMov->Next()) {
            TRelPerChave g{wMov->FN("BDCODEMP").AsInteger(), wMov->FN("BDREF").AsInteger(),
                           wMov->FN("BDCODTPCC").IsNull() ? 0 : wMov->FN("BDCODTPCC").AsInteger(), 0, 0};
            // Movements don't open a group of their own: one for a company, month and centre
            // without pay-item lines is left out.
            if (!wGrupos.count(g)) continue;
            w.Nova();
            w.Int(0, g.Emp);
            w.Str(1, "03 - Movimentos");
            w.Str(2, wMov->FN("BDDESC").AsString());
            w.Curr(3, wMov->FN("BDQTDADE").AsCurrency());
            w.Str(4, RelPerCompetenciaCalc(g.Ref));
            w.Int(5, g.Ref);
            w.Int(6, int(g.Centro));
            w.Str(7, wMov->FN("BDNOMCTA").AsString());
        }
        wLinhas.RowsLoaded();
        auto* wDS = new TClientDataSet(this);
        CloneDataSet(wLinhas, *wDS);
        wDS->AddIndex("iFIND", "BDCODEMP;BDREF;BDCODTPCC;", ixCaseInsensitive);
        wDS->AddIndex("iORDEM", "BDCODEMP;BDREF;BDCODTPCC;BDSITUACAO;", ixCaseInsensitive);
        wDS->SetIndexName("iORDEM");
        wDS->First();
        SetReportInstanceFactory(wDS);
        return true;
    }

    // ---------------------------------------------------------------- employee models
    TRelPerMotor m;
    m.Periodo = prRelPorPeriodo;
    m.Analitico = prModelo == kRelPerAnalitico;
    m.Detalhe = prModelo == kRelPerDetalhamento;
    m.VerbasFolhas = prModelo == kRelPerVerbasFolhas;
    m.RefVerba = prRefVerba;
    m.MostrarSit = prMostrarSituacaoDiasTrab;
    // The bases take the codes 3 and 4, which in "VERBAS FOLHAS" are the column "Base Cálculo".
    m.MostrarBases = prMostrarBasesInssFgts && !m.VerbasFolhas;
    m.EmitirCC = prEmitirCC;
    m.Emissao = prEmissao;
    m.Sindicato = prSindicato;
    m.Classe = prClasse;
    m.Funcao = prFuncao;
    m.CompIni = prCompetencia;

    // The employee filter of the query: employees, then companies.
    std::string wFiltro;
    if (!Trim(prColaboradores).empty()) wFiltro = "(" + Trim(prColaboradores) + ") ";
    // Builds "(employees) and (companies) ", or one part alone. The parentheses keep an "or"
    // inside either condition from reaching over the "and".
    if (!Trim(prEmpresas).empty()) wFiltro += (wFiltro.empty() ? "(" : "and (") + Trim(prEmpresas) + ") ";
    // Gives the filter as " where ..." with the two code fields tied to the given alias, or an
    // empty text when there is no filter. The qualifying is needed because the joined tables carry
    // fields of the same names.
    auto filtroDe = [&](const std::string& prAlias) {
        if (Trim(wFiltro).empty()) return std::string();
        std::string w = QualificaCampoExterno(wFiltro, "BDCODEMP", prAlias + ".BDCODEMP");
        return " where " + QualificaCampoExterno(w, "BDCODCOL", prAlias + ".BDCODCOL");
    };

    {   // Employees (MontaDAOEmpCol).
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->SetCompentencia(prCompetencia);
        const std::string F = QuotedStr(wPriDia), L = QuotedStr(wUltDiaIni);
        std::string s = "select tCol.BDCODEMP, EMP.BDNOMEMP, tCol.BDCODCOL, tCol.BDNOMCOL, tCol.BDGRAUINSTCOL, "
                        "case when VINC.BDCODCLA = 3 then 0 else SAL.BDSALBASECOL end BDSALBASECOL";
        // Columns that depend on an option are matched by the FindField calls below, which give
        // null when the column isn't there. Adding one means adding its reader under the same
        // test.
        if (prSindicato > 0) s += ", SV.BDCODSINTRAB";
        if (prClasse > 0) s += ", VINC.BDCODCLA";
        if (prMostrarSituacaoDiasTrab) {
            // An unfinished condition: each use completes it with its own date test. The flag
            // BDRESCISAO asks for a termination within the initial month, while 'Demitido' accepts
            // one on any day up to its end. The flag is read under this option alone; without it
            // Rescisao stays 0 and the net goes to column 2.
            const std::string wRes = "exists (select 1 from KRH_EMP_TRESCISAO R where R.BDCODEMP = tCol.BDCODEMP and "
                                     "R.BDCODCOL = tCol.BDCODCOL and R.BDDATARESCISAO ";
            s += ", case when " + wRes + "between " + F + " and " + L + ") then 1 else 0 end BDRESCISAO";
            // The first case that fits wins: terminated, then on leave, then on vacation, then
            // active. Vacation means being on it on the last day of the month, or more than 5 days
            // by date difference. From the 1st to the 7th gives 6 and counts; from the 1st to the
            // 6th gives 5 and doesn't.
            s += ", case when " + wRes + "<= " + L +
                 ") then 'Demitido' "
                 "when exists (select 1 from KRH_EMP_TSITCOL S where S.BDCODEMP = tCol.BDCODEMP and S.BDCODCOL = "
                 "tCol.BDCODCOL and S.BDDATAINISIT <= " +
                 L + " and (S.BDDATAFIMSIT > " + L +
                 " or S.BDDATAFIMSIT is null)) then 'Afastado' "
                 "when exists (select 1 from KRH_EMP_TFERIAS FE where FE.BDCODEMP = tCol.BDCODEMP and FE.BDCODCOL = "
                 "tCol.BDCODCOL and FE.BDINIPERGOZOFE <= " +
                 L + " and FE.BDFIMPERGOZOFE >= " + L +
                 ") or (select sum(DATEDIFF(DAY FROM FE.BDINIPERGOZOFE TO case when FE.BDFIMPERGOZOFE < " + L +
                 " then FE.BDFIMPERGOZOFE else CAST(" + L +
                 " AS DATE) end)) from KRH_EMP_TFERIAS FE where FE.BDCODEMP = tCol.BDCODEMP and FE.BDCODCOL = "
                 "tCol.BDCODCOL and FE.BDINIPERGOZOFE <= " +
                 L + " and FE.BDFIMPERGOZOFE >= " + F +
                 ") > 5 then 'Férias' else 'Ativo' end BDSITCOL";
            s += ", COALESCE(DT.BDDIASTRAB, 0) BDDIASTRAB";
        }
        s += " from VW_KRH_EMP_TCOLCON_CAD tCol ";
        s += GetJoinFiltroColaboradores(prSituacao, wPriDia, wUltDia, "tSitCol", "tCol", "BDCODEMP", "BDCODCOL", "");
        // The salary join is an inner one: an employee without a salary in force on the last day
        // of the initial month isn't returned, and the row loop then drops that person's pay
        // items. The bond is joined as optional, so its absence doesn't remove anyone.
        s += " join VW_TEMPRESAS_REF EMP on (EMP.BDCODEMP = tCol.BDCODEMP) "
             "left outer join VW_KRH_EMP_TCOLCON_VINC VINC on (VINC.BDCODEMP = tCol.BDCODEMP and VINC.BDCODCOL = "
             "tCol.BDCODCOL) "
             "join KRH_EMP_TCOLCON_CALCDIA SAL on (SAL.BDCODEMP = tCol.BDCODEMP and SAL.BDCODCOL = tCol.BDCODCOL and " +
             TRH_COLCON_CALCDIAMGR::CondicaoSalarioVigente("SAL", "tCol.BDCODEMP", "tCol.BDCODCOL", L) + ") ";
        if (prSindicato > 0)
            s += "left outer join VW_KRH_EMP_TCOL_VINC SV on (SV.BDCODEMP = tCol.BDCODEMP and SV.BDCODCOL = "
                 "tCol.BDCODCOL) ";
        if (prMostrarSituacaoDiasTrab) {
            const std::string c = IntToStr(prCompetencia);
            // Days worked are the day references of earnings minus those of the other kinds,
            // within the listed classes. 30 days of salary and 2 days of absence give 28. The sum
            // runs over the regular and the second view of the initial month, grouped beforehand
            // so that the join doesn't multiply the employee's row.
            s += "left outer join (select V.BDCODEMP, V.BDCODCOL, SUM(case when R.BDTIPOCODVER = 0 then V.BDREF else "
                 "-V.BDREF end) BDDIASTRAB from ("
                 "select BDCODEMP, BDCODCOL, BDCODVER, BDREFVFN BDREF from VW_FOLHA_NORMAL_MES_VERBAS where BDREFFN = " +
                 c +
                 " union all select BDCODEMP, BDCODCOL, BDCODVER, BDREFVFN from VW_FOLHA_INT_MES_VERBAS where BDREFFN = " +
                 c +
                 ") V join KRH_BASE_TVERBAS VB on (VB.BDCODVER = V.BDCODVER) "
                 "join VW_KRH_BASE_TVERBAS_REF R on (R.BDCODVER = V.BDCODVER) "
                 "where (VB.BDCLAVER starting with '0.001.0' or VB.BDCLAVER starting with '0.007.0' or VB.BDCLAVER "
                 "starting with '0.007.3') and R.BDTIPOREFVER = 2 group by V.BDCODEMP, V.BDCODCOL) DT on "
                 "(DT.BDCODEMP = tCol.BDCODEMP and DT.BDCODCOL = tCol.BDCODCOL) ";
        }
        s += filtroDe("tCol");
        SalvaTextoArquivoProjeto("RelVerbasPeriodicoEmpCol.sql", s);
        q->CommandText(s, 0);
        TClientDataSet* d = q->GetInstanceFactory();
        TField &fEmp = d->FieldByName("BDCODEMP"), &fCol = d->FieldByName("BDCODCOL"),
               &fNomEmp = d->FieldByName("BDNOMEMP"), &fNomCol = d->FieldByName("BDNOMCOL"),
               &fGrau = d->FieldByName("BDGRAUINSTCOL"), &fSal = d->FieldByName("BDSALBASECOL");
        TField* fSind = d->FindField("BDCODSINTRAB");
        TField* fCla = d->FindField("BDCODCLA");
        TField* fRes = d->FindField("BDRESCISAO");
        TField* fSit = d->FindField("BDSITCOL");
        TField* fDias = d->FindField("BDDIASTRAB");
        for (d->First(); !d->Eof(); d->Next()) {
            auto ins = m.Empregados.emplace(RelPerChaveCol(fEmp.AsInteger(), fCol.AsInteger()), TRelPerEmpregado());
            // If the joins return an employee twice, the first row stays and the later ones are
            // ignored.
            if (!ins.second) continue;
            TRelPerEmpregado& e = ins.first->second;
            e.NomEmp = fNomEmp.AsString();
            e.NomCol = fNomCol.AsString();
            e.GrauNull = fGrau.IsNull();
            e.Grau = fGrau.AsInteger();
            e.SalBase = fSal.AsCurrency();
            if (fSind) e.Sind = fSind->AsInteger();
            if (fCla) e.Cla = fCla->AsInteger();
            if (fRes) e.Rescisao = fRes->AsInteger();
            if (fSit) e.SitCol = fSit->AsString();
            // A fractional number of days is cut, not rounded: 28,5 becomes 28.
            if (fDias) e.Dias = int(fDias->AsFloat());
            m.EmpresaPrimeiro.emplace(fEmp.AsInteger(), &e);
        }
    }
    {   // Job functions (MontaDAOFuncCol): the row in force on the last day.
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->SetCompentencia(prCompetencia);
        const std::string L = QuotedStr(wUltDia);
        std::string s = "select tCol.BDCODEMP, tCol.BDCODCOL, tCol.BDCODPLAFUC, tCol.BDCODTFUC, FUC.BDDESCTFUC "
                        "from VW_TCOLCON_VINCDIA tCol ";
        s += GetJoinFiltroColaboradores(prSituacao, wPriDia, wUltDia, "tSitCol", "tCol", "BDCODEMP", "BDCODCOL", "");
        // The function table is optional, so a function without a description still counts for the
        // function filter. The dates select the bond that covers the last day of the final month,
        // with an open end accepted.
        s += " left outer join KRH_FUNCOES_TFUC FUC on (FUC.BDCODPLAFUC = tCol.BDCODPLAFUC and FUC.BDCODTFUC = "
             "tCol.BDCODTFUC) where tCol.BDDATACOL <= " +
             L + " and (tCol.BDDATAFIMCOL is null or tCol.BDDATAFIMCOL >= " + L + ")";
        std::string f = filtroDe("tCol");
        // The query already has its where, so the seven characters of " where " are removed from
        // the filter and " and " takes their place. A change to the text filtroDe begins with must
        // be reflected in this number.
        if (!f.empty()) s += " and " + f.substr(7);
        q->CommandText(s, 0);
        for (q->First(); !q->Eof(); q->Next())
            m.Funcoes.emplace(RelPerChaveCol(q->FN("BDCODEMP").AsInteger(), q->FN("BDCODCOL").AsInteger()),
                              TRelPerFuncao{q->FN("BDCODPLAFUC").AsInteger(), q->FN("BDCODTFUC").AsInteger(),
                                            q->FN("BDDESCTFUC").AsString()});
    }
    if (m.MostrarBases) {   // Bases of the first month.
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText(RetornaSQLBasesInssFgts(prEmpresas, prColaboradores, prAutonomos, IntToStr(prCompetencia),
                                               prCheckListBoxTipoCalculoRH),
                       0);
        for (q->First(); !q->Eof(); q->Next()) {
            // A new entry starts at zero and the amounts are added, so an employee whose bases
            // come in several rows gets their sum.
            TRelPerBases& b = m.Bases[RelPerChaveCol(q->FN("BDCODEMP").AsInteger(), q->FN("BDCODCOL").AsInteger())];
            b.Inss = b.Inss + q->FN("BDBASEINSS").AsCurrency();
            b.Fgts = b.Fgts + q->FN("BDBASEFGTS").AsCurrency();
        }
    }
    {   // Pay-item kinds (MontaDAOVerbaRef).
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText("Select bdCODVER, bdTIPOCODVER from vw_tverbas_ref", 0);
        for (q->First(); !q->Eof(); q->Next())
            m.Tipos.emplace(q->FN("BDCODVER").AsInteger(), q->FN("BDTIPOCODVER").AsInteger());
    }
    // Declared outside the block because the engine keeps a bare pointer to it and uses it in the
    // row loop.
    std::unique_ptr<TContasPlanosMGR> wPlanos;
    if (prEmissao == 1) {   // Cost centres (MontaDAOCC).
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText("select BDCODCENTRO, BDCODTPCC, BDCTALON, BDTIPCTA, BDNOMCTA, BDTIPO from CENTROS_TPCC" +
                           (prCodPlanoCC > 0 ? " where BDCODCENTRO = " + IntToStr(prCodPlanoCC) : std::string()),
                       0);
        for (q->First(); !q->Eof(); q->Next())
            m.Centros.emplace(IntToStr(q->FN("BDCODCENTRO").AsInteger()) + "|" + q->FN("BDCTALON").AsString(),
                              TRelPerCentro{q->FN("BDCODTPCC").AsInteger(), q->FN("BDTIPO").AsInteger(),
                                            q->FN("BDCTALON").AsString(), q->FN("BDNOMCTA").AsString()});
        wPlanos.reset(TContasPlanosMGR::CreateMgr(nullptr, false));
        m.Planos = wPlanos.get();
    }

    // Synthetic columns.
    m.ColunaSintetica(0, "Z.000", "Total de proventos", 0);
    if (m.Analitico) {
        m.ColunaSintetica(1, "Z.001", "Total de descontos", 1);
        m.ColunaSintetica(-2, "7.999.9.9.999", "Líquido Rescisão", 1);
        m.ColunaSintetica(2, "Z.002", "Líquido", 1);
        m.ColunaSintetica(3, "Z.003", "Base FGTS", 1);
        m.ColunaSintetica(4, "Z.003", "Base INSS", 1);
    } else if (m.VerbasFolhas) {
        m.ColunaSintetica(3, "Z.003", "Base Cálculo", 1);
    }

    // Row loop.
    TClientDataSet* q = GetInstanceFactory();
    TField &fEmp = q->FieldByName("BDCODEMP"), &fCol = q->FieldByName("BDCODCOL"), &fVer = q->FieldByName("BDCODVER"),
           &fComp = q->FieldByName("BDCOMPETENCIA"), &fVal = q->FieldByName("BDVALORVERBA"),
           &fTipoCalc = q->FieldByName("BDTIPOCALCULO"), &fDescTipo = q->FieldByName("BDDESCTIPOCALCULO"),
           &fTomador = q->FieldByName("BDCC_TOMADOR"), &fOrdem = q->FieldByName("BDORDEMCC"),
           &fCentro = q->FieldByName("BDCODCENTRO"), &fTPCC = q->FieldByName("BDCODTPCC"),
           &fCtaLon = q->FieldByName("BDCTALONCC"), &fNomCta = q->FieldByName("BDNOMCTACC"),
           &fNomCol = q->FieldByName("BDNOMCOL"), &fRef = q->FieldByName("BDREFVERBA"),
           &fCla = q->FieldByName("BDCLAVER"), &fDesc = q->FieldByName("BDDESCVER"),
           &fTipoRef = q->FieldByName("BDTIPOREFVER"), &fTipoCod = q->FieldByName("BDTIPOCODVER"),
           &fHorEmp = q->FieldByName("BDREFHOREMP");
    TField* fTPCCUlt = q->FindField("BDCODTPCC_ULTIMO");
    TField* fNomUlt = q->FindField("BDNOMCTA_ULTIMO");
    const std::string wCompCalc = RelPerCompetenciaCalc(prCompetencia);

    for (q->First(); !q->Eof(); q->Next()) {
        const int wEmp = fEmp.AsInteger(), wCol = fCol.AsInteger(), wVer = fVer.AsInteger();
        const bool wServico = fTipoCalc.AsInteger() == 2;
        // 1-2. The employee (or the worker's company) and the selection filters.
        const TRelPerEmpregado* e = nullptr;
        if (wServico) {
            auto it = m.EmpresaPrimeiro.find(wEmp);
            // A worker's company must have at least one employee in the map, because that is where
            // its name is taken from. Otherwise the worker's rows are skipped.
            if (it == m.EmpresaPrimeiro.end()) continue;
            e = it->second;
        } else {
            auto it = m.Empregados.find(RelPerChaveCol(wEmp, wCol));
            // An employee absent from the map was excluded by the query's joins or filters. Rows
            // are dropped here, ahead of any sum, so values, headers and totals leave out the same
            // people.
            if (it == m.Empregados.end()) continue;
            e = &it->second;
        }
        const TRelPerFuncao* fuc = nullptr;
        if (!wServico) {
            auto it = m.Funcoes.find(RelPerChaveCol(wEmp, wCol));
            if (it != m.Funcoes.end()) fuc = &it->second;
            // The union, class and function filters apply to employees alone; autonomous workers
            // pass. An employee with no function in force fails the function filter.
            if (prSindicato > 0 && e->Sind != prSindicato) continue;
            if (prClasse > 0 && e->Cla != prClasse) continue;
            if (prFuncao > 0 && (!fuc || fuc->Func != prFuncao)) continue;
        }
        // A worker is never terminated; an employee by the termination flag of the month.
        const bool wRescisao = !wServico && e->Rescisao == 1;
        // 3. Kind.
        int k = fTipoCod.AsInteger();
        // The kind from the reference view takes precedence over the one in the report's row,
        // which serves when the pay item isn't in the view.
        if (auto it = m.Tipos.find(wVer); it != m.Tipos.end()) k = it->second;
        const std::string wCla = fCla.AsString();
        // 4. Header centre.
        int64_t wCentro = fTPCC.IsNull() ? kRelPerSemCentro : fTPCC.AsInteger();
        std::string wCtaLon = fCtaLon.AsString(), wNomCta = fNomCta.AsString();
        const int wTomador = fTomador.AsInteger();
        // The mode decides how many headers an employee gets. With pay items in centres 10 and 20,
        // mode 0 gives one header without centre, mode 2 gives two, and mode 1 gives one per
        // service taker, with whatever isn't under a taker gathered in a header titled with the
        // company's name.
        if (prEmissao == 0) {
            wCentro = kRelPerSemCentro;
            wCtaLon.clear();
            wNomCta.clear();
        } else if (prEmissao == 1) {
            if (wTomador == 1 && wCentro != kRelPerSemCentro && wCentro > 0) {
                m.ResolveTomador(fCentro.AsInteger(), wCtaLon, wCentro, wNomCta);
            } else {
                // Not under a taker: the company's own header.
                wCentro = kRelPerSemCentro;
                wCtaLon.clear();
                wNomCta = e->NomEmp;
            }
        } else if (prEmissao == 2 && wCentro == kRelPerSemCentro) {
            wCtaLon.clear();
            wNomCta = "Colaborador(es) sem centro de custo";
        }
        const int wMes = fComp.AsInteger();
        // Built after the centre is settled, so rows of different centres that lead to one taker
        // share a header. Outside period mode the month is 0 and the months of the range are
        // summed together.
        const TRelPerChave wCab{wEmp, prRelPorPeriodo ? wMes : 0, wCentro, wCol, 0};
        TRelPerChave wKV = wCab;
        wKV.Ver = wVer;
        const Currency wValor = fVal.AsCurrency();

        // 5. Value row.
        TRelPerValor* v = nullptr;
        // The detail model keeps one value row per row of the query. The others add up rows of the
        // same key: 100 in one month and 150 in the next give one row of 250 outside period mode,
        // with the month text of the first.
        if (!m.Detalhe) {
            auto it = m.IdxValores.find(wKV);
            if (it != m.IdxValores.end()) {
                v = &m.Valores[size_t(it->second)];
                v->Valor = v->Valor + wValor;
            }
        }
        if (!v) {
            TRelPerValor nv;
            nv.K = wKV;
            nv.Cla = wCla;
            nv.Tipo = k;
            nv.Desc = fDesc.AsString();
            nv.Comp = IntToStr(wMes);
            nv.Valor = wValor;
            if (!m.Detalhe) m.IdxValores.emplace(wKV, int(m.Valores.size()));
            m.Valores.push_back(std::move(nv));
            v = &m.Valores.back();
        }
        // 6. References.
        if (prRefVerba && !fRef.IsNull()) {
            const int wTipoRef = fTipoRef.AsInteger();
            const Currency wRef = fRef.AsCurrency();
            const bool wHorEmp = UpperCase(fHorEmp.AsString()) == "TRUE";
            // Hours written as H,MM can't be added as decimals: 1,40 + 1,40 would give 2,80. As
            // minutes they are 10000 + 10000 hundredths, shown as 3,20 in the text and held as
            // 3,3333 decimal hours in RefTot.
            if (wTipoRef == 1 && wHorEmp) {
                v->RefMinutos += RelPerMinutos(wRef);
                v->RefTot = RelPerHorasDecimais(v->RefMinutos);
                v->RefTxt = TString_QEV::GetStrToMascaraHora(RelPerHorasMinutos(v->RefMinutos));
            } else {
                // References of type 4 are replaced, not added: two rows of 8 leave 8, while
                // another type would show 16. The row read last decides the value.
                v->RefTot = wTipoRef == 4 ? wRef : v->RefTot + wRef;
                v->RefTxt = CurrToStr(v->RefTot);
            }
            v->RefNull = false;
        }
        // 7. Catalogue.
        if (!m.IdxColunas.count(wVer)) {
            m.IdxColunas[wVer] = int(m.Colunas.size());
            m.Colunas.push_back({wVer, wCla, prRefVerba ? IntToStr(wVer) + " - " + fDesc.AsString() : fDesc.AsString(), k});
        }
        // 8. Header.
        if (!m.IdxCabs.count(wCab)) {
            TRelPerCab h;
            h.K = wCab;
            h.NomEmp = e->NomEmp;
            if (wServico) {
                h.NomCol = fNomCol.AsString();
                // A worker has no schooling level or situation: the level is marked -1 and the
                // situation is an empty text rather than null. The days worked stay null, while an
                // employee gets at least 0.
                if (prMostrarSituacaoDiasTrab) {
                    h.Grau = -1;
                    h.GrauNull = false;
                    h.SitNull = false;
                }
            } else {
                h.NomCol = e->NomCol;
                h.SalBase = e->SalBase;
                h.Dias = 0;
                h.DiasNull = false;
                if (prMostrarSituacaoDiasTrab) {
                    h.Grau = e->Grau;
                    h.GrauNull = e->GrauNull;
                    h.Dias = e->Dias;
                    h.SitCol = e->SitCol;
                    h.SitNull = false;
                }
                if (fuc) {
                    h.CodPlaFuc = fuc->Plano;
                    h.CodFuc = fuc->Func;
                    h.DescFuc = fuc->Desc;
                    h.FucNull = false;
                }
            }
            // The last centre is shown in the analytic model alone. The FindField results are
            // tested because the query may not bring these columns, and a null name turns into a
            // readable title.
            if ((wServico || fuc) && m.Analitico && prEmitirCC) {
                h.CodTPCCUlt = (fTPCCUlt && !fTPCCUlt->IsNull()) ? fTPCCUlt->AsInteger() : 0;
                h.NomCtaUlt = (fNomUlt && !fNomUlt->IsNull()) ? fNomUlt->AsString() : "Sem Centro de Custos";
                h.UltNull = false;
                h.MostraCC = true;
            }
            // Comes before the synthetic values of the same row and runs once, when the header is
            // opened. It adds rows to Valores.
            if (m.MostrarBases) m.BasesDoCabecalho(wCab);
            h.CodVer = wVer;
            h.ClaVer = wCla;
            h.DescVer = fDesc.AsString();
            h.Comp = wMes;
            h.TipoCalc = fTipoCalc.AsInteger();
            h.DescTipo = fDescTipo.AsString();
            h.Tomador = wTomador;
            h.OrdemNull = fOrdem.IsNull();
            h.Ordem = fOrdem.AsInteger();
            h.PlanoNull = fCentro.IsNull();
            h.Plano = fCentro.AsInteger();
            h.CtaLon = wCtaLon;
            h.NomCta = wNomCta;
            h.MostraRef = prRefVerba ? 1 : 0;
            h.CompCalc = wCompCalc;
            m.IdxCabs.emplace(wCab, int(m.Cabs.size()));
            m.Cabs.push_back(std::move(h));
        }
        // 9. Synthetic values of the header.
        if (!m.Detalhe) m.SinteticoValor(wCab, 0, k, wCla, wValor, wRescisao);
        if (m.Analitico) {
            m.SinteticoValor(wCab, 1, k, wCla, wValor, wRescisao);
            m.SinteticoValor(wCab, 2, k, wCla, wValor, wRescisao);
            m.SinteticoValor(wCab, -2, k, wCla, wValor, wRescisao);
        }
        if (m.VerbasFolhas) m.SinteticoValor(wCab, 3, k, wCla, wValor, wRescisao);
        // 10. Totals of the company and centre.
        TRelPerChave wKT = wKV;
        wKT.Col = 0;
        bool novo = false;
        TRelPerTotal& t = m.Total(wKT, wCla, k, novo);
        // Added before the synthetic totals are touched, since those calls may add rows to Totais
        // and leave t invalid.
        t.Valor = t.Valor + wValor;
        m.SinteticoTotal(wCab, 0, k, wCla, wValor, wRescisao);
        if (m.Analitico) {
            m.SinteticoTotal(wCab, 1, k, wCla, wValor, wRescisao);
            m.SinteticoTotal(wCab, 2, k, wCla, wValor, wRescisao);
            m.SinteticoTotal(wCab, -2, k, wCla, wValor, wRescisao);
        }
        if (m.VerbasFolhas) m.SinteticoTotal(wCab, 3, k, wCla, wValor, wRescisao);
    }

    // Completion: fillers.
    for (const TRelPerCab& h : m.Cabs) {
        // Completes the grid: after this, outside the detail model, each header has a value for
        // each catalogue column, so 3 headers and 10 columns give at least 30 value rows. It must
        // wait for the end of the row loop, as a pay item first seen in the last row is also owed
        // to the first header.
        for (const TRelPerColuna& c : m.Colunas) {
            TRelPerChave kv = h.K;
            kv.Ver = c.Ver;
            if (!m.Detalhe && !m.IdxValores.count(kv)) {
                TRelPerValor nv;
                nv.K = kv;
                nv.Cla = c.Cla;
                nv.Tipo = c.Tipo;
                // The "-" tells a pay item the employee doesn't have from one that has no
                // reference, whose cell stays null.
                nv.RefTxt = "-";
                nv.RefNull = false;
                m.IdxValores.emplace(kv, int(m.Valores.size()));
                m.Valores.push_back(std::move(nv));
            }
            kv.Col = 0;
            bool novo = false;
            // Called for its side effect: a missing total is created at zero, an existing one
            // isn't changed. kv is a fresh copy for each column, so clearing its employee doesn't
            // affect the next turn.
            m.Total(kv, c.Cla, c.Tipo, novo);
        }
    }

    // The datasets, written whole.
    const bool P = prRelPorPeriodo;
    auto comRef = [&](std::vector<TFieldDef> prDefs, size_t prPos) {
        // In period mode the month goes in right after the company and moves the later fields one
        // place. The writers make up for it with the offset o: the centre is cell 1 without the
        // month and cell 2 with it. The list is taken by value, so the insertion touches a copy.
        if (P) prDefs.insert(prDefs.begin() + long(prPos), TFieldDef{"BDREFCALC", ftInteger, 0});
        return prDefs;
    };
    // Put after the company in the indexes and the links, so that period mode separates the months
    // there as it does in the keys.
    const std::string R = P ? "BDREFCALC;" : "";

    auto* wValores = new TClientDataSet(this);
    RelPerCampos(*wValores, comRef({{"BDCODEMP", ftInteger, 0},
                                    {"BDCODTPCC", ftInteger, 0},
                                    {"BDCODCOL", ftInteger, 0},
                                    {"BDCODVER", ftInteger, 0},
                                    {"BDCLAVER", ftString, 20},
                                    {"BDTIPOCODVER", ftInteger, 0},
                                    {"BDVALORVERBA", ftCurrency, 0},
                                    {"BDDESCVERBA", ftString, 40},
                                    {"BDCOMPETENCIA", ftString, 7},
                                    {"BDREFVERBA", ftString, 7},
                                    {"BDREFVERBATOT", ftCurrency, 0}},
                                   1));
    {
        TRelPerEscritor w(*wValores);
        const int o = P ? 1 : 0;
        for (const TRelPerValor& v : m.Valores) {
            w.Nova();
            w.Int(0, v.K.Emp);
            if (P) w.Int(1, v.K.Ref);
            w.IntOuNull(1 + o, v.K.Centro);
            w.Int(2 + o, v.K.Col);
            w.Int(3 + o, v.K.Ver);
            w.Str(4 + o, v.Cla);
            w.Int(5 + o, v.Tipo);
            w.Curr(6 + o, v.Valor);
            w.Str(7 + o, v.Desc);
            w.Str(8 + o, v.Comp);
            // A row that got no reference keeps a null cell; the numeric total beside it is
            // written as zero.
            if (!v.RefNull) w.Str(9 + o, v.RefTxt);
            w.Curr(10 + o, v.RefTot);
        }
    }
    wValores->AddIndex("iFIND", "BDCODEMP;" + R + "BDCODTPCC;BDCODCOL;BDCODVER", ixCaseInsensitive);
    // Kind comes first and class second, which places earnings before deductions and each "Z."
    // column at the end of its kind.
    wValores->AddIndex("iORDEM", "BDCODEMP;" + R + "BDCODTPCC;BDCODCOL;BDTIPOCODVER;BDCLAVER", ixCaseInsensitive);

    auto* wCabs = new TClientDataSet(this);
    RelPerCampos(*wCabs, comRef({{"BDCODEMP", ftInteger, 0},        {"BDNOMEMP", ftString, 100},
                                 {"BDCODCOL", ftInteger, 0},        {"BDNOMCOL", ftString, 100},
                                 {"BDSITCOL", ftString, 100},       {"BDGRAUINSTCOL", ftInteger, 0},
                                 {"BDDIASTRAB", ftInteger, 0},      {"BDCODVER", ftInteger, 0},
                                 {"BDCLAVER", ftString, 20},        {"BDDESCVER", ftString, 40},
                                 {"BDCOMPETENCIA", ftInteger, 0},   {"BDSALBASECOL", ftCurrency, 0},
                                 {"BDTIPOCALCULO", ftInteger, 0},   {"BDDESCTIPOCALCULO", ftString, 50},
                                 {"BDCC_TOMADOR", ftInteger, 0},    {"BDORDEMCC", ftInteger, 0},
                                 {"BDCODCENTRO", ftInteger, 0},     {"BDCODTPCC", ftInteger, 0},
                                 {"BDCTALONCC", ftString, 20},      {"BDNOMCTACC", ftString, 40},
                                 {"BDCODPLAFUC", ftInteger, 0},     {"BDCODTFUC", ftInteger, 0},
                                 {"BDDESCTFUC", ftString, 40},      {"BDMOSTRAREF", ftInteger, 0},
                                 {"BDCOMPETENCIACALC", ftString, 20}, {"BDMOSTRACC", ftBoolean, 0},
                                 {"BDCODTPCC_ULT", ftInteger, 0},   {"BDNOMCTACC_ULT", ftString, 40}},
                                1));
    {
        TRelPerEscritor w(*wCabs);
        auto col = [&](const char* n) { return wCabs->FieldIndex(n); };
        // The positions are looked up by name once, ahead of the loop, so the month column needs
        // no offset here. cRef is -1 outside period mode and is used under the same test.
        const int cEmp = col("BDCODEMP"), cRef = P ? col("BDREFCALC") : -1, cNomEmp = col("BDNOMEMP"),
                  cCol = col("BDCODCOL"), cNomCol = col("BDNOMCOL"), cSit = col("BDSITCOL"),
                  cGrau = col("BDGRAUINSTCOL"), cDias = col("BDDIASTRAB"), cVer = col("BDCODVER"),
                  cCla = col("BDCLAVER"), cDesc = col("BDDESCVER"), cComp = col("BDCOMPETENCIA"),
                  cSal = col("BDSALBASECOL"), cTipo = col("BDTIPOCALCULO"), cDescTipo = col("BDDESCTIPOCALCULO"),
                  cTom = col("BDCC_TOMADOR"), cOrd = col("BDORDEMCC"), cCentro = col("BDCODCENTRO"),
                  cTPCC = col("BDCODTPCC"), cCtaLon = col("BDCTALONCC"), cNomCta = col("BDNOMCTACC"),
                  cPla = col("BDCODPLAFUC"), cFuc = col("BDCODTFUC"), cDescFuc = col("BDDESCTFUC"),
                  cMostraRef = col("BDMOSTRAREF"), cCompCalc = col("BDCOMPETENCIACALC"),
                  cMostraCC = col("BDMOSTRACC"), cUlt = col("BDCODTPCC_ULT"), cNomUlt = col("BDNOMCTACC_ULT");
        for (const TRelPerCab& h : m.Cabs) {
            w.Nova();
            w.Int(cEmp, h.K.Emp);
            if (P) w.Int(cRef, h.K.Ref);
            w.Str(cNomEmp, h.NomEmp);
            w.Int(cCol, h.K.Col);
            w.Str(cNomCol, h.NomCol);
            if (!h.SitNull) w.Str(cSit, h.SitCol);
            if (!h.GrauNull) w.Int(cGrau, h.Grau);
            if (!h.DiasNull) w.Int(cDias, h.Dias);
            w.Int(cVer, h.CodVer);
            w.Str(cCla, h.ClaVer);
            w.Str(cDesc, h.DescVer);
            w.Int(cComp, h.Comp);
            w.Curr(cSal, h.SalBase);
            w.Int(cTipo, h.TipoCalc);
            w.Str(cDescTipo, h.DescTipo);
            w.Int(cTom, h.Tomador);
            if (!h.OrdemNull) w.Int(cOrd, h.Ordem);
            if (!h.PlanoNull) w.Int(cCentro, h.Plano);
            w.IntOuNull(cTPCC, h.K.Centro);
            w.Str(cCtaLon, h.CtaLon);
            w.Str(cNomCta, h.NomCta);
            if (!h.FucNull) {
                w.Int(cPla, h.CodPlaFuc);
                w.Int(cFuc, h.CodFuc);
                w.Str(cDescFuc, h.DescFuc);
            }
            w.Int(cMostraRef, h.MostraRef);
            w.Str(cCompCalc, h.CompCalc);
            w.Bool(cMostraCC, h.MostraCC);
            if (!h.UltNull) {
                w.Int(cUlt, h.CodTPCCUlt);
                w.Str(cNomUlt, h.NomCtaUlt);
            }
        }
    }
    wCabs->AddIndex("iFIND", "BDCODEMP;" + R + "BDCODTPCC;BDCODCOL", ixCaseInsensitive);
    wCabs->AddIndex("iALFA", "BDCODEMP;" + R + "BDCODTPCC;BDNOMCOL", ixCaseInsensitive);

    auto* wTotais = new TClientDataSet(this);
    RelPerCampos(*wTotais, comRef({{"BDCODEMP", ftInteger, 0},
                                   {"BDCODTPCC", ftInteger, 0},
                                   {"BDCODVER", ftInteger, 0},
                                   {"BDCLAVER", ftString, 20},
                                   {"BDTIPOCODVER", ftInteger, 0},
                                   {"BDVALORTOTAL", ftCurrency, 0}},
                                  1));
    {
        TRelPerEscritor w(*wTotais);
        const int o = P ? 1 : 0;
        for (const TRelPerTotal& t : m.Totais) {
            w.Nova();
            w.Int(0, t.K.Emp);
            if (P) w.Int(1, t.K.Ref);
            w.IntOuNull(1 + o, t.K.Centro);
            w.Int(2 + o, t.K.Ver);
            w.Str(3 + o, t.Cla);
            w.Int(4 + o, t.Tipo);
            w.Curr(5 + o, t.Valor);
        }
    }
    wTotais->AddIndex("iFIND", "BDCODEMP;" + R + "BDCODTPCC;BDCODVER", ixCaseInsensitive);
    wTotais->AddIndex("iORDEM", "BDCODEMP;" + R + "BDCODTPCC;BDTIPOCODVER;BDCLAVER", ixCaseInsensitive);

    auto* wColunas = new TClientDataSet(this);
    RelPerCampos(*wColunas, {{"BDCODVER", ftInteger, 0},
                             {"BDCLAVER", ftString, 20},
                             {"BDDESCVER", ftString, 100},
                             {"BDTIPOCODVER", ftInteger, 0}});
    {
        TRelPerEscritor w(*wColunas);
        for (const TRelPerColuna& c : m.Colunas) {
            w.Nova();
            w.Int(0, c.Ver);
            w.Str(1, c.Cla);
            w.Str(2, c.Desc);
            w.Int(3, c.Tipo);
        }
    }
    wColunas->AddIndex("iFIND", "BDCODVER", ixCaseInsensitive);
    wColunas->AddIndex("iORDEM", "BDTIPOCODVER;BDCLAVER", ixCaseInsensitive);

    // The rows were written straight into the cells, so this has to follow the last of them and
    // precede the first walk through any of the four datasets.
    for (TClientDataSet* d : {wValores, wCabs, wTotais, wColunas}) d->RowsLoaded();

    // Header lines: two per change of centre, two per header that shows references.
    prQtdLinhaCabecalho = 0;
    // Counting needs the headers grouped by centre; in order of arrival the centres could
    // alternate and be counted again. For one company with headers in no centre, 10, 10 and 20,
    // there are two changes, 4 lines; with references shown, 4 headers add 8 more, 12 in total.
    // Starting at 0 means a header without centre adds no change.
    wCabs->SetIndexName("iFIND");
    {
        int wAnterior = 0;
        TField &fC = wCabs->FieldByName("BDCODTPCC"), &fM = wCabs->FieldByName("BDMOSTRAREF");
        for (wCabs->First(); !wCabs->Eof(); wCabs->Next()) {
            const int c = fC.IsNull() ? 0 : fC.AsInteger();
            if (c != wAnterior) prQtdLinhaCabecalho += 2;
            wAnterior = c;
            if (fM.AsInteger() == 1) prQtdLinhaCabecalho += 2;
        }
    }

    // Orders and links.
    if (m.Detalhe) {
        // Here the same pay item can appear several times for an employee, so the lines are
        // ordered by month and then by pay item instead of by kind and class.
        wValores->AddIndex("iCOMPETENCIA", "BDCODEMP;" + R + "BDCODTPCC;BDCODCOL;BDCOMPETENCIA;BDCODVER",
                           ixCaseInsensitive);
        wValores->SetIndexName("iCOMPETENCIA");
    } else {
        wValores->SetIndexName("iORDEM");
    }
    wTotais->SetIndexName("iORDEM");
    wColunas->SetIndexName("iORDEM");
    // Otherwise iFIND stays active from the count above, which lists employees by code.
    if (prOrdemRel == coAlfabetica) wCabs->SetIndexName("iALFA");
    for (TClientDataSet* d : {wValores, wCabs, wTotais, wColunas}) d->First();

    // Kept in a member because the linked datasets go on using it after this method returns. It
    // must be replaced or released together with them.
    FReportDataSource = std::make_unique<TDataSource>(nullptr);
    FReportDataSource->SetDataSet(wCabs);
    wValores->SetMasterSource(FReportDataSource.get());
    // As the headers move, the values follow the employee and the totals follow the centre. The
    // active index of each detail begins with these same fields in the same order, so an index
    // chosen above has to keep that beginning.
    wValores->SetMasterFields("BDCODEMP;" + R + "BDCODTPCC;BDCODCOL");
    wTotais->SetMasterSource(FReportDataSource.get());
    wTotais->SetMasterFields("BDCODEMP;" + R + "BDCODTPCC");

    SetReportInstanceFactory(wValores);
    SetReportInstanceFactoryAux(wCabs);
    SetReportInstanceFactoryTotal(wTotais);
    // The catalogue becomes this object's own dataset in place of the query's result, so q and its
    // field references aren't used from here on.
    SetClientDataSet(wColunas);
    // If the filters dropped every row of the query the result is false, although the four
    // datasets have been created and handed over.
    return !wValores->IsEmpty();
}

}  // namespace ondrel
