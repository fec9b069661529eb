// The configurable report over a generated company of 5,000 employees with a normal payroll of 30
// pay items each for one competence, vacations (every tenth employee), salary advances (every
// fifth) and 13th salaries (every fourth): a report of 20 columns (the name, INSS, FGTS and IRRF
// values and bases, totals of earnings and deductions, net pay, overtime, vacation, advance and 13th
// earnings, five pay-item columns and one all-pay-items column). Our side switches to the
// competence (TrocaCompetenciaCarregaDaos) and, per person, computes the columns (CalculaColunas)
// and writes the cells and totals (CriaCdsColunasValoresUnificado); the baseline fetches the same
// statements (captured from a first, untimed run) with the client library alone and computes the
// same numeric cells in plain C++ from the fetched rows. Both sides run in turn in one benchmark
// (medians, ranges, ratio); the sums of the cells are compared. The statements of a competence
// switch for 1,000 and for 5,000 employees are counted: they are the same.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "parser/uParserRCONF.h"

using namespace ondrel;

namespace {

constexpr int kColaboradoresRC = 5000;
constexpr int kVerbasRC = 30;
constexpr int kRefRC = 202403;

// Pay item 100 + i: kind mod(i - 1, 3) (earning, deduction, informative earning); items 2, 3 and 4
// are overtime (classification 0.006).
bool EhHoraExtraRC(int64_t prCodVer) { return prCodVer >= 102 && prCodVer <= 104; }

// Generates the company and the report layout. Item 100 + i of employee c pays 10 * i + mod(c, 97)
// + 0.25, so item 103 of employee 100 is 33.25. The steps of 10, 5 and 4 overlap: employee 20 has
// a vacation, an advance and a 13th salary besides the normal payroll, so item 101 has to be
// summed across four kinds of payroll.
const std::string& BancoRelConf() {
    const std::string n = std::to_string(kColaboradoresRC), v = std::to_string(kVerbasRC);
    std::vector<std::string> s = {
        "insert into TEMPRESAS (BDCODEMP) values (1)",
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Empresa gerada')",
        "execute block as declare i integer = 1; begin while (i <= " + v +
            ") do begin insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (100 + :i, case when :i "
            "between 2 and 4 then '0.006.' || :i || '.0.001' else '0.0' || lpad(:i + 10, 2, '0') || '.0.0.001' end, "
            "'Verba ' || :i); insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDINSSVER) values "
            "(100 + :i, 202001, mod(:i - 1, 3), 1); i = i + 1; end end",
        "execute block as declare c integer = 1; begin while (c <= " + n +
            ") do begin insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, :c, '2020-01-01'); "
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, :c, 202001, "
            "'Colaborador ' || :c); insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, "
            "BDBINSSFN, BDINSSFN, BDBFGTSFN, BDFGTSFN, BDBIRRFFN, BDIRRFFN) values (1, :c, " + std::to_string(kRefRC) +
            ", '2024-03-30', 2000 + :c, 160, 2000 + :c, 160, 1800, 50); c = c + 1; end end",
        "execute block as declare c integer = 1; declare i integer; begin while (c <= " + n +
            ") do begin i = 1; while (i <= " + v +
            ") do begin insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, :c, " +
            std::to_string(kRefRC) + ", 100 + :i, 10 * :i + mod(:c, 97) + 0.25); i = i + 1; end c = c + 1; end end",
        "execute block as declare c integer = 10; begin while (c <= " + n +
            ") do begin insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFINIFE, "
            "BDREFPAGFE, BDINIPERGOZOFE, BDDATAPAGFE, BDBASEINSSFE, BDVALORINSSFE, BDBASEIRFE, BDVALORIRFE) values "
            "(1, :c, '2023-01-01', 1, 202403, 202403, '2024-03-10', '2024-03-08', 500, 40, 500, 10); "
            "insert into KRHF_EMP_TVERBAFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDCODVER, BDVALVFE) values "
            "(1, :c, '2023-01-01', 1, 101, 500); insert into KRHF_EMP_TVERBAFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, "
            "BDCODFE, BDCODVER, BDVALVFE) values (1, :c, '2023-01-01', 1, 102, 40); c = c + 10; end end",
        "execute block as declare c integer = 5; begin while (c <= " + n +
            ") do begin insert into KRHF_EMP_TADSAL (BDCODEMP, BDCODCOL, BDDATAAD, BDREFAD, BDBASEIRAD) values (1, :c, "
            "'2024-03-15', 202403, 400); insert into KRHF_EMP_TVERBAAD (BDCODEMP, BDCODCOL, BDDATAAD, BDCODVER, "
            "BDVALVAD) values (1, :c, '2024-03-15', 101, 400); c = c + 5; end end",
        "execute block as declare c integer = 4; begin while (c <= " + n +
            ") do begin insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13, BDDATAPGTO13, BDBASEINSS13, "
            "BDVALORINSS13, BDBASEFGTS13, BDFGTS13, BDBASEIR13, BDVALORIR13) values (1, :c, 202403, '2024-03-20', 900, "
            "70, 900, 72, 900, 20); insert into KRHF_EMP_TVERBA13 (BDCODEMP, BDCODCOL, BDREF13, BDCODVER, BDVALV13) "
            "values (1, :c, 202403, 101, 900); insert into KRHF_EMP_TVERBA13 (BDCODEMP, BDCODCOL, BDREF13, BDCODVER, "
            "BDVALV13) values (1, :c, 202403, 102, 70); c = c + 4; end end",
        "insert into KRH_BASE_TRELCONF (BDCODRELCONF, BDTITULOREL) values (1, 'Custos do mês')",
    };
    // Columns 1 to 14, in this order. The parser is given the same names in TRelConfNosso, and
    // TRelConfBruto adds up a matching cell for the numeric ones, so a change here has to be made
    // in those places too.
    const std::vector<std::string> formulas = {
        "RCONF_NOME",        "RCONF_VALORINSS",  "RCONF_BASEINSS_TOT", "RCONF_VALORFGTS",   "RCONF_BASEFGTS_TOT",
        "RCONF_VALORIRRF",   "RCONF_BASEIRRF_TOT", "RCONF_TOTPROV",    "RCONF_TOTDESC",     "RCONF_LIQUIDO",
        "RCONF_VALORHE",     "RCONF_TOTPROV_FER", "RCONF_TOTPROV_ADTO", "RCONF_TOTPROV_13"};
    int cod = 1;
    for (size_t i = 0; i < formulas.size(); ++i, ++cod)
        s.push_back("insert into KRH_BASE_TRELCONF_ITENS (BDCODIGO, BDCODRELCONF, BDCOLUNA, BDTITULO, BDFORM) values (" +
                    std::to_string(cod) + ", 1, " + std::to_string(i + 1) + ", 'Coluna " + std::to_string(i + 1) +
                    "', '" + formulas[i] + "')");
    // cod keeps counting across the three groups, so the layout rows get distinct codes. Here i =
    // 0 gives column 15 for pay item 101 and i = 4 gives column 19 for pay item 105.
    for (int i = 0; i < 5; ++i, ++cod)
        s.push_back("insert into KRH_BASE_TRELCONF_ITENS (BDCODIGO, BDCODRELCONF, BDCOLUNA, BDTITULO, BDCODVER) values (" +
                    std::to_string(cod) + ", 1, " + std::to_string(15 + i) + ", 'Verba', " + std::to_string(101 + i) + ")");
    s.push_back("insert into KRH_BASE_TRELCONF_ITENS (BDCODIGO, BDCODRELCONF, BDCOLUNA, BDTITULO, BDFORM) values (" +
                std::to_string(cod) + ", 1, 20, 'Proventos', 'RCONF_TODAS_VERBAS_PROV')");
    return ondrel::bench::BancoBench("relconf", {s});
}

// Our side: the parser made and its titles built once, as the host does before the competences.
struct TRelConfNosso {
    TComponent Dono;
    TStringList Formulas;
    TParserRCONF* P = nullptr;

    // Sets the report, company and competence first, then prepares the DAOs, the datasets and the
    // titles, in that order and once per object. Executa can then be called repeatedly.
    TRelConfNosso() {
        for (const char* f : {"RCONF_NOME", "RCONF_VALORINSS", "RCONF_BASEINSS_TOT", "RCONF_VALORFGTS",
                              "RCONF_BASEFGTS_TOT", "RCONF_VALORIRRF", "RCONF_BASEIRRF_TOT", "RCONF_TOTPROV",
                              "RCONF_TOTDESC", "RCONF_LIQUIDO", "RCONF_VALORHE", "RCONF_TOTPROV_FER",
                              "RCONF_TOTPROV_ADTO", "RCONF_TOTPROV_13", "RCONF_TODAS_VERBAS_PROV"})
            Formulas.Add(f);
        P = new TParserRCONF(&Dono, &Formulas);
        P->SetCodRel("1");
        P->SetCodEmp("1");
        P->FiltroEmp = "BDCODEMP = 1";
        P->RefIni = P->RefFim = P->RefAtual = kRefRC;
        P->UtilizaModeloUnificado = true;
        P->PossuiColunaVerbas = true;
        P->VerificaUsoDaos();
        P->CriaDaosCdsUnificado();
        P->CriaCdsColunasTitulosUnificado();
    }
    // The competence and every person's cells; answers the number of persons.
    int Executa(int prAte) {
        // The filter is left empty for the full company, while Executa(1000) sets BDCODCOL <=
        // 1000. It has to be in place before the competence is loaded.
        P->FiltroCol = prAte < kColaboradoresRC ? "BDCODCOL <= " + std::to_string(prAte) : "";
        // Rows of the previous run are removed; otherwise repeated runs would pile up cells and
        // Soma would count them several times.
        P->CdsColunasValores->EmptyDataSet();
        P->CdsTodasVerTotCCSet->EmptyDataSet();
        P->CdsTodasVerTotRef->EmptyDataSet();
        P->CdsTodasVerTotEmp->EmptyDataSet();
        P->TrocaCompetenciaCarregaDaos(kRefRC, nullptr);
        TStringList cel, log;
        for (int c = 1; c <= prAte; ++c) {
            // The current person has to be set before DefineDemitido and CalculaColunas.
            // CalculaColunas fills cel, which CriaCdsColunasValoresUnificado then stores, and cel
            // is cleared first so that one person's cells do not reach the next.
            P->SetCodCol(std::to_string(c));
            P->Nome = "Colaborador " + std::to_string(c);
            P->DefineDemitido();
            cel.Clear();
            log.Clear();
            P->CalculaColunas(cel, log, nullptr);
            P->CriaCdsColunasValoresUnificado(cel);
        }
        return prAte;
    }
    // Adds the raw scaled integers of the cells with their stored signs, so the comparison with
    // the baseline is exact and free of rounding.
    int64_t Soma() const {
        int64_t s = 0;
        TClientDataSet* d = P->CdsColunasValores;
        TField& f = d->FieldByName("BDVALOR");
        for (d->First(); !d->Eof(); d->Next()) s += f.AsCurrency().Raw();
        return s;
    }
};

// The baseline's cells from the fetched payroll results and pay items (fields by position).
struct TRelConfBruto {
    int64_t Soma = 0;
    size_t Linhas = 0;
    static int64_t Abs(int64_t v) { return v < 0 ? -v : v; }
    // prFolhas and prVerbas are the positions in prDados of the payroll results and of the pay
    // items. Columns are read by number, so a changed select list in the report's SQL needs the
    // numbers here changed as well.
    void Calcula(const std::vector<bench::TLinhasBrutas>& prDados, size_t prFolhas, size_t prVerbas) {
        const bench::TLinhasBrutas& f = prDados[prFolhas];
        const bench::TLinhasBrutas& v = prDados[prVerbas];
        Linhas = f.Quantas() + v.Quantas();
        struct TPessoa {
            int64_t Inss = 0, BInss = 0, Fgts = 0, BFgts = 0, Ir = 0, BIr = 0;
            int64_t Prov = 0, Desc = 0, He = 0, ProvFer = 0, ProvAdto = 0, Prov13 = 0;
            int64_t Verba[5] = {0, 0, 0, 0, 0};
            // One sum per earning item, because the last column gives a cell per pay item.
            // Earnings therefore count in Prov and again here.
            std::map<int64_t, int64_t> Proventos;
        };
        std::unordered_map<int64_t, TPessoa> pessoas;
        auto em = [](int64_t t, std::initializer_list<int> s) {
            for (int k : s)
                if (t == k) return true;
            return false;
        };
        for (size_t l = 0; l < f.Quantas(); ++l) {
            TPessoa& p = pessoas[f.At(l, 1)];
            const int64_t t = f.At(l, 5);
            auto F = [&](int c) { return f.At(l, size_t(c)); };
            // A row's kind can satisfy several of these tests, and its amounts then add up. Kind 6
            // passes nc, n and m: INSS takes columns 20, 22 and 24, FGTS takes 11, 13 and 15, and
            // the FGTS base takes 10, 12 and 14. Kinds 4 and 5 add neither INSS nor FGTS.
            const bool nc = em(t, {3, 6, 7, 8, 9, 10, 11, 12, 13}), n = em(t, {3, 6, 7, 8, 9, 13}),
                       m = em(t, {6, 7, 8, 9}), c = em(t, {10, 11, 12});
            if (nc) p.Inss += F(20) + F(24) + F(22), p.BInss += F(19) + F(23) + F(21);
            if (t == 1 || t == 2) p.Inss += F(20), p.BInss += F(19);
            if (n) p.Fgts += F(11) + F(15), p.BFgts += F(10) + F(14) + F(12);
            if (m) p.Fgts += F(13);
            if (c) p.Fgts += F(11) + F(13), p.BFgts += F(10) + F(12);
            if (t == 0 || t == 1 || t == 2) p.Fgts += F(11), p.BFgts += F(10);
            // Taken together, the three lines count columns 7 and 6 once for kinds 0 to 13 and add
            // columns 9 and 8 for kinds 4 to 12. Kind 6 gets both pairs from the first two lines,
            // kind 10 from the last two, and kind 13 gets the first pair alone.
            if (em(t, {6, 7, 8, 9, 13})) p.Ir += F(7), p.BIr += F(6);
            if (em(t, {4, 5, 6, 7, 8, 9, 10, 11, 12})) p.Ir += F(9), p.BIr += F(8);
            if (em(t, {0, 1, 2, 3, 4, 5, 10, 11, 12})) p.Ir += F(7), p.BIr += F(6);
        }
        for (size_t l = 0; l < v.Quantas(); ++l) {
            TPessoa& p = pessoas[v.At(l, 1)];
            const int64_t cod = v.At(l, 6), val = v.At(l, 8), t = v.At(l, 10), tipo = v.At(l, 12);
            // Prov takes earnings from whatever payroll they come, while t, the row's origin, also
            // credits them to vacation, advance or 13th. An informative item (tipo 2) enters
            // neither Prov nor Desc but still reaches its own column below.
            if (tipo == 0) {
                p.Prov += val;
                p.Proventos[cod] += val;
                if (t == 5) p.ProvFer += val;
                if (t == 3) p.ProvAdto += val;
                if (t == 0 || t == 1) p.Prov13 += val;
            }
            if (tipo == 1) p.Desc += val;
            // Deductions count as negative and informative items as zero. Employee 1 has 21.25
            // deducted in item 102, 31.25 informative in 103 and 41.25 earned in 104, so the
            // overtime is 20.00.
            if (EhHoraExtraRC(cod)) p.He += tipo == 0 ? val : tipo == 1 ? -val : 0;
            if (cod >= 101 && cod <= 105) p.Verba[cod - 101] += tipo == 1 ? -val : val;
        }
        // Calcula runs repeatedly on the same object, so the sum restarts here.
        Soma = 0;
        for (const auto& [col, p] : pessoas) {
            // Magnitudes are added here, while the report's Soma keeps the stored signs, so the
            // two agree when the report stores its cells unsigned. Employee 1 earns 1462.50 and
            // has 1562.50 deducted, and the net of -100.00 counts as 100.00.
            for (int64_t x : {p.Inss, p.BInss, p.Fgts, p.BFgts, p.Ir, p.BIr, p.Prov, p.Desc, p.Prov - p.Desc, p.He,
                              p.ProvFer, p.ProvAdto, p.Prov13})
                Soma += Abs(x);
            for (int64_t x : p.Verba) Soma += Abs(x);
            for (const auto& [cod, x] : p.Proventos) Soma += x;
        }
    }
};

void BM_RelatorioConfiguravel(benchmark::State& state) {
    BancoRelConf();
    TRelConfNosso nosso;
    std::vector<std::string> textos;
    // Records the SELECT texts of the first run for the baseline to replay. The test uses a
    // trimmed upper-case copy, but the original text is kept, since the unions are later
    // recognised by exact spelling. The observer refers to the local textos, so it is removed
    // right after the run.
    SetObservadorSQL([&](const std::string& t) {
        const std::string u = UpperCase(TrimLeft(t));
        if (u.rfind("SELECT", 0) == 0 && u.find("RDB$SET_CONTEXT") == std::string::npos) textos.push_back(t);
    });
    nosso.Executa(kColaboradoresRC);
    SetObservadorSQL(nullptr);
    // An index equal to the size means not found. The two unions are recognised by their opening
    // text, including case and spaces, so rewording the report's SQL ends in the error below.
    size_t iFolhas = textos.size(), iVerbas = textos.size();
    for (size_t i = 0; i < textos.size(); ++i) {
        if (textos[i].rfind("select * from ( ", 0) == 0) iFolhas = i;
        if (textos[i].rfind("SELECT * FROM (  select F.BDCODEMP, F.BDCODCOL", 0) == 0) iVerbas = i;
    }
    if (iFolhas == textos.size() || iVerbas == textos.size()) {
        state.SkipWithError("the unions were not among the statements of the competence");
        return;
    }
    // Counted on an object that has already run once, so statements issued just the first time do
    // not enter. The two counts are reported, not compared.
    uint64_t antes = TFBConnection::StatementsRun();
    nosso.Executa(1000);
    const uint64_t inst1000 = TFBConnection::StatementsRun() - antes;
    antes = TFBConnection::StatementsRun();
    nosso.Executa(kColaboradoresRC);
    const uint64_t inst5000 = TFBConnection::StatementsRun() - antes;

    // The same name with no scripts, after BancoRelConf has generated the data, to reach that
    // database again.
    bench::TConexaoBruta bruta(bench::BancoBench("relconf", {}));
    TRelConfBruto plano;
    bench::Intercala(
        state, [&](bench::TCronometro&) { nosso.Executa(kColaboradoresRC); },
        [&](bench::TCronometro&) {
            Firebird::ITransaction* tra = bruta.Inicia();
            std::vector<bench::TLinhasBrutas> dados;
            for (const std::string& t : textos) dados.push_back(bench::BuscaBruta(bruta, tra, t));
            tra->commit(&bruta.St);
            plano.Calcula(dados, iFolhas, iVerbas);
        },
        3, true);
    // The last report run covered the full company, so its dataset can be compared with the
    // baseline's last result. Adding up the report's cells stays outside the timed part.
    if (nosso.Soma() != plano.Soma) state.SkipWithError("the two sides compute different cells");
    state.counters["statements_1000"] = double(inst1000);
    state.counters["statements_5000"] = double(inst5000);
    state.counters["statements_capturados"] = double(textos.size());
    state.counters["linhas"] = double(plano.Linhas);
    state.counters["nosso_pessoas_por_s"] = double(kColaboradoresRC) / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_pessoas_por_s"] = double(kColaboradoresRC) / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_RelatorioConfiguravel)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
