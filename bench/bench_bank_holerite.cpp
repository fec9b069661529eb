// The VanPix and Caixa payslip files of a generated company of 10,000 employees with 20 pay items
// each (15 earnings, 4 deductions, 1 informative; half the employees with an e-mail), in the same
// run:
//   ours - the writer through Exporta: the readers loaded once, every employee positioned in
//     memory, the lines written and the file saved;
//   raw - the Firebird client library alone fetches the same rows (the readers' own texts) and
//     plain code formats them into the same bytes.
// The two files must be equal. Reported: the two medians and their ratio ("razao"), our employees
// per second, and the statements our run sends (which do not grow with the employees).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "bank/payslip/uExportacaoBancoCaixaSIEMD.h"
#include "bank/payslip/uExportacaoHoleriteVanPix.h"
#include "bank/uDaoBanco.h"
#include "bench/BenchBancoBruto.h"
#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

using namespace ondrel;

namespace {

// Sets the employees generated, the space reserved for the raw files and the rate reported at the
// end.
const int kEmpregadosHol = EmpregadosBenchBanco();
// The month as yyyymm, the same as in the payroll inserts. The raw files also repeat it as
// literals, "202403" in VanPix and "03/2024" in Caixa, so a change has to reach all of them.
const int kReferenciaHol = 202403;

// Two execute blocks build the data inside the server, first the 20 pay items and then the
// employees. Items 1 to 15 have type 0, 16 to 19 type 1 and 20 type 2. Employee 1 earns 200 + v +
// 0.01 on each of the first 15, 3120.15 in all, and has 26 + 27 + 28 + 29 = 110 deducted. Even
// employees alone get the row that holds the e-mail.
std::vector<std::string> EmpresaBenchHolerite() {
    const std::string n = std::to_string(kEmpregadosHol);
    return {
        "insert into TBANCOS (BDCODBAN, BDCODFEBRABAN, BDNOMBAN) values (1, 104, 'Caixa Economica Federal')",
        "insert into TBANCOS_AG (BDCODBAN, BDCODAG, BDCODAGBAN, BDCODAGBANDV) values (1, 1, '0350', '7')",
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (1, 'Empresa Bench Ltda', '12.345.678/0001-95')",
        "insert into TEMPRESAS_CTACORRENTE (BDCODEMP, BDCHAVE, BDCODBAN, BDCODAG, BDCTACORRENTE, BDDIGCTACORRENTE, "
        "BDCONVENIO) values (1, 1, 1, 1, '12345', '6', '4567')",
        "execute block as declare v integer = 1; begin while (v <= 20) do begin "
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER, BDORDEMVER) values (:v, '1.001.0.0.' || "
        "lpad(:v, 3, '0'), 'Verba ' || :v, :v); "
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (:v, 190001, iif(:v <= 15, 0, "
        "iif(:v <= 19, 1, 2))); v = v + 1; end end",
        "execute block as declare i integer = 1; declare v integer; begin while (i <= " + n + ") do begin "
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDCPFCOL, BDDATAADMCOL) values (1, :i, "
        "'Empregado numero ' || :i, lpad(:i, 11, '0'), '2020-01-10'); "
        "if (mod(:i, 2) = 0) then insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, "
        "BDEMAILCOL) values (1, :i, 202001, 'Empregado numero ' || :i, 'empregado' || :i || '@exemplo.com.br'); "
        "insert into KRHF_EMP_TCOLCON_BANCO (BDCODEMP, BDCODCOL, BDREFCOL, BDCODBAN, BDCODAG, BDCTADEPCOL, "
        "BDDIGCTADEPCOL, BDTIPOCTACOL) values (1, :i, 202001, 1, 1, :i, mod(:i, 10), mod(:i, 3)); "
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDSALBASEFN, BDBINSSFN, BDBFGTSFN, BDFGTSFN, "
        "BDBIRRFFN, BDINSSFN, BDALIQIRRFFN) values (1, :i, 202403, 3000 + :i, 3000 + :i, 3000 + :i, 240, 2700, 300, "
        "7.5); "
        "v = 1; while (v <= 20) do begin "
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, :i, "
        "202403, :v, 1, iif(:v <= 15, 200 + :v + mod(:i, 97) / 100.0, 10 + :v)); v = v + 1; end "
        "i = i + 1; end end"};
}

// First called when ComparaHolerite opens its raw connection, ahead of both measured bodies.
const std::string& BenchDbHolerite() { return bench::BancoBench("bank_holerite", {EmpresaBenchHolerite()}); }

// ---------------------------------------------------------------- the raw side

// The raw side's rows: the bank benchmarks' own fetch through the client library alone.
using TValorHol = TColunaBrutaBanco;
using TTabelaHol = TResultadoBrutoBanco;

// Ten-thousandths of a scaled number.
int64_t Milesimos4Hol(const TValorHol& v) {
    int64_t x = v.Inteiro;
    int e = v.Escala;
    // The stored integer stands for itself times ten to the power of Escala. 20101 with scale -2
    // is 201.01 and is multiplied twice, to 2010100; a scale below -4 loses its extra digits by
    // truncation.
    for (; e < -4; ++e) x /= 10;
    for (; e > -4; --e) x *= 10;
    return x;
}
// Rounds half away from zero: 12350 ten-thousandths give 124 cents and -12350 give -124. Negative
// values are turned round first, because integer division cuts toward zero and (-12350 + 50) / 100
// would give -123.
int64_t CentavosHol(const TValorHol& v) {
    const int64_t x = Milesimos4Hol(v);
    return x >= 0 ? (x + 50) / 100 : -((-x + 50) / 100);
}
// Fills with zeros up to n and keeps the last n characters of a longer number, so 123456 in 5
// positions becomes "23456" and the record keeps its length. The widest call here asks for 20,
// well within the buffer.
std::string ZerosHol(int64_t v, int n) {
    char b[32];
    std::snprintf(b, sizeof b, "%0*lld", n, static_cast<long long>(v));
    return std::string(b).substr(std::max(0, int(std::strlen(b)) - n));
}
// Aligns to the right with spaces, and a text that is too long loses its beginning.
std::string DireitaHol(const std::string& s, size_t n) { return s.size() >= n ? s.substr(s.size() - n) : std::string(n - s.size(), ' ') + s; }
// Cents as "1234,56".
std::string ReaisHol(int64_t prCentavos) { return std::to_string(prCentavos / 100) + "," + ZerosHol(prCentavos % 100, 2); }

// The rows of a run: company, employees, calculations, pay items, walked together.
struct TRodadaHol {
    // The four results are held whole in memory, so they can be walked after their transaction has
    // ended.
    TTabelaHol Emp, Cols, Calc, Verbas;
};

// Runs the readers' four queries in one transaction and returns the rows by value. The 104 in the
// filter is the same bank code that ComparaHolerite gives our writer; with different codes the two
// sides could select different employees.
TRodadaHol BuscaRodadaHol(bench::TConexaoBruta& b) {
    TFiltroBanco filtro;
    filtro.Empresa = 1;
    filtro.Referencia = kReferenciaHol;
    filtro.CodFebraban = 104;
    Firebird::ITransaction* tra = b.Inicia();
    TRodadaHol r{BuscaBrutaBanco(b, tra, TDaoEmpresaBanco::GetSQL(1, 1, kReferenciaHol)), BuscaBrutaBanco(b, tra, TDaoColaboradorBanco::GetSQL(filtro)),
                 BuscaBrutaBanco(b, tra, TDaoCalculoBanco::GetSQL(filtro)), BuscaBrutaBanco(b, tra, TDaoVerbaBanco::GetSQL(filtro))};
    tra->commit(&b.St);
    return r;
}

// Calls prLinha for each calculation row with its employee row and its pay items [ini, fim).
void PercorreHol(const TRodadaHol& r,
                 const std::function<void(const std::vector<TValorHol>&, const std::vector<TValorHol>&, size_t, size_t)>& prLinha) {
    const size_t cEmp = r.Calc.Col("BDCODEMP"), cCol = r.Calc.Col("BDCODCOL");
    const size_t kEmp = r.Cols.Col("BDCODEMP"), kCol = r.Cols.Col("BDCODCOL");
    const size_t vEmp = r.Verbas.Col("BDCODEMP"), vCol = r.Verbas.Col("BDCODCOL");
    // Both positions only move forward, so the whole join is a single pass over the three lists.
    // This needs all of them in ascending order of company and employee.
    size_t k = 0, v = 0;
    // Pairs compare the company first and the employee second, the order the lists must have.
    auto chave = [](const std::vector<TValorHol>& l, size_t e, size_t c) { return std::make_pair(l[e].Inteiro, l[c].Inteiro); };
    for (const auto& c : r.Calc.Linhas) {
        const auto alvo = chave(c, cEmp, cCol);
        while (k < r.Cols.Linhas.size() && chave(r.Cols.Linhas[k], kEmp, kCol) < alvo) ++k;
        // A calculation without an employee row is passed over. Its pay items stay where they are,
        // and the loop below steps past them at the next calculation.
        if (k >= r.Cols.Linhas.size() || chave(r.Cols.Linhas[k], kEmp, kCol) != alvo) continue;
        while (v < r.Verbas.Linhas.size() && chave(r.Verbas.Linhas[v], vEmp, vCol) < alvo) ++v;
        // Finds the end of the employee's run of items. An employee without items gets ini equal
        // to fim and still reaches prLinha with an empty range.
        size_t fim = v;
        while (fim < r.Verbas.Linhas.size() && chave(r.Verbas.Linhas[fim], vEmp, vCol) == alvo) ++fim;
        prLinha(c, r.Cols.Linhas[k], v, fim);
        // The next employee's items cannot start before this point, so the ones just handed over
        // are not read again.
        v = fim;
    }
}

// Writes the header 0, then for each employee the records A and B, C when there is a contact, L
// for each earning and deduction, LB with the bases and 5 as the end mark, and finally the 9 that
// closes the file. It needs the connection only to decode dates, since the rows are already in
// memory.
std::string ArquivoBrutoVanPix(bench::TConexaoBruta& b, const TRodadaHol& r) {
    const auto& e = r.Emp.Linhas.at(0);
    std::string s;
    // A line takes 112 characters: 100 of content, 10 of sequence number and the line break.
    s.reserve(size_t(kEmpregadosHol) * 22 * 112);
    int64_t n = 0;
    // Callers pass exactly 100 characters. The sequence goes behind them and is incremented first,
    // so the header is number 1.
    auto add = [&](const std::string& l) {
        s += l;
        s += ZerosHol(++n, 10);
        s += "\r\n";
    };
    // The payment date and the month are literals that must agree with FedDataPgto and FedData in
    // ComparaHolerite.
    add("0" + DigitosBrutoBanco(e[r.Emp.Col("BDCNPJEMP")].Texto, 14) + DireitaBrutoBanco(e[r.Emp.Col("BDCONVENIO")].Texto, 15) +
        "20240405" "202403" "0 " + DireitaBrutoBanco("FOLHA MENSAL", 30) + "P001" + std::string(20, ' '));
    const size_t kCol = r.Cols.Col("BDCODCOL"), kNome = r.Cols.Col("BDNOMCOL"), kFeb = r.Cols.Col("BDCODFEBRABAN"),
                 kAg = r.Cols.Col("BDCODAGBAN"), kAgDv = r.Cols.Col("BDCODAGBANDV"), kCta = r.Cols.Col("BDCTADEPCOL"),
                 kDig = r.Cols.Col("BDDIGCTADEPCOL"), kCpf = r.Cols.Col("BDCPFCOL"), kAdm = r.Cols.Col("BDDATAADMCOL"),
                 kEmail = r.Cols.Col("BDEMAIL"), kDdd = r.Cols.Col("BDDDDCELCOL"), kCel = r.Cols.Col("BDCELCOL");
    const size_t cFuc = r.Calc.Col("BDDESCTFUC"), cCC = r.Calc.Col("BDNOMCC"), cSal = r.Calc.Col("BDSALBASE"),
                 cBinss = r.Calc.Col("BDBINSS"), cBfgts = r.Calc.Col("BDBFGTS"), cFgts = r.Calc.Col("BDFGTS"),
                 cAliq = r.Calc.Col("BDALIQIRRF"), cBirrf = r.Calc.Col("BDBIRRF");
    const size_t vCod = r.Verbas.Col("BDCODVER"), vDesc = r.Verbas.Col("BDDESCVER"), vTipo = r.Verbas.Col("BDTIPOCODVER"),
                 vValor = r.Verbas.Col("BDVALOR"), vRef = r.Verbas.Col("BDREFV"), vTipoRef = r.Verbas.Col("BDTIPOREFVER");
    // Fetched once for the whole file; its decodeDate splits the admission date that record B
    // needs.
    Firebird::IUtil* util = b.Master->getUtilInterface();
    PercorreHol(r, [&](const std::vector<TValorHol>& c, const std::vector<TValorHol>& p, size_t ini, size_t fim) {
        // Agency and account are joined with their check digits before being padded, so agency
        // 0350 with digit 7 fills its five positions as 03507.
        add("A" + ZerosHol(p[kCol].Inteiro, 8) + DireitaBrutoBanco(MaiusculasBrutoBanco(p[kNome].Texto), 35) + "0    " +
            ZerosHol(p[kFeb].Inteiro, 3) + DigitosBrutoBanco(p[kAg].Texto + p[kAgDv].Texto, 5) +
            DigitosBrutoBanco(p[kCta].Texto + p[kDig].Texto, 12) + DigitosBrutoBanco(p[kCpf].Texto, 11) + std::string(20, ' '));
        unsigned ano = 0, mes = 0, dia = 0;
        util->decodeDate(ISC_DATE(p[kAdm].Data), &ano, &mes, &dia);
        add("B" + ZerosHol(dia, 2) + ZerosHol(mes, 2) + ZerosHol(ano, 4) + DireitaBrutoBanco(MaiusculasBrutoBanco(c[cFuc].Texto), 40) +
            DireitaBrutoBanco(MaiusculasBrutoBanco(c[cCC].Texto), 30) + std::string(21, ' '));
        const std::string email = MaiusculasBrutoBanco(p[kEmail].Texto), cel = DigitosBrutoBanco(p[kCel].Texto, 0);
        // Any one of area code, mobile and e-mail is enough for the contact record. The script
        // gives odd employees none of them, so they go without it.
        if (p[kDdd].Inteiro != 0 || !cel.empty() || !email.empty())
            add("C" + ZerosHol(p[kDdd].Inteiro, 3) + DigitosBrutoBanco(cel, 9) + "  " + DireitaBrutoBanco(email, 65) + std::string(20, ' '));
        bool algum = false;
        for (size_t i = ini; i < fim; ++i) {
            const auto& it = r.Verbas.Linhas[i];
            const int64_t tipo = it[vTipo].Inteiro;
            // Earnings and deductions alone become L lines. The informative item 20 stops here,
            // which leaves 19 lines for each generated employee.
            if (tipo != 0 && tipo != 1) continue;
            algum = true;
            const int64_t ref = CentavosHol(it[vRef]);
            // The reference is printed just for reference type 0 and a value above zero, so 1
            // becomes "1,00"; in the other cases the field stays blank but keeps its 30 positions.
            const std::string texto = it[vTipoRef].Inteiro == 0 && ref > 0 ? ReaisHol(ref) : "";
            add(std::string("L") + (tipo == 0 ? "C" : "D") + ZerosHol(it[vCod].Inteiro, 6) +
                DireitaBrutoBanco(MaiusculasBrutoBanco(it[vDesc].Texto), 30) + DireitaBrutoBanco(texto, 30) + ZerosHol(CentavosHol(it[vValor]), 12) +
                std::string(20, ' '));
        }
        // The bases follow the items and are left out when no L line was written. The rate goes in
        // hundredths like the money, so 7.5 is written as 00750.
        if (algum)
            add("LB000000" + ZerosHol(CentavosHol(c[cSal]), 12) + ZerosHol(CentavosHol(c[cBinss]), 12) +
                ZerosHol(CentavosHol(c[cBfgts]), 12) + ZerosHol(CentavosHol(c[cFgts]), 12) + "     00" +
                ZerosHol(CentavosHol(c[cAliq]), 5) + ZerosHol(CentavosHol(c[cBirrf]), 12) + std::string(20, ' '));
        // Ends the employee's block even when there were no items to list.
        add("5" + std::string(99, ' '));
    });
    add("9" + std::string(99, ' '));
    return s;
}

// Writes the file header, a first lot that describes the titles of the payslip, a lot for each
// employee and the file trailer. Three counters run along: n numbers the lines of the file, lotes
// the lots, and noLote the lines of the current lot.
std::string ArquivoBrutoCaixa(const TRodadaHol& r) {
    const auto& e = r.Emp.Linhas.at(0);
    std::string s;
    // A line has 141 characters of content, 9 of sequence and the line break, 152 in all. An
    // employee with 20 items takes 69 lines, so 80 leaves room.
    s.reserve(size_t(kEmpregadosHol) * 80 * 152);
    int64_t n = 0, lotes = 0, noLote = 0;
    // Here the number is used before it is incremented, because the header is line zero and was
    // written without this helper.
    auto add = [&](const std::string& l) {
        s += l;
        s += ZerosHol(n++, 9);
        s += "\r\n";
        ++noLote;
    };
    // The header carries its own sequence of nine zeros and belongs to no lot, so it bypasses add
    // and n is advanced by hand. The 000009 is the sequence that BM_Banco_HoleriteCaixaSIEMD sets
    // in our writer.
    s += "0001" + DigitosBrutoBanco(e[r.Emp.Col("BDCONVENIO")].Texto, 6) + "020015" "20210101" "000009" "20240405" "2024" "03" "01" +
         std::string(78, ' ') + "EMISSAO DOCUMENTO" "000000000\r\n";
    ++n;
    add("10" + DireitaBrutoBanco("T", 139));
    // Each row has the kind, the long title with a code and the short title with a code. The
    // length of each title is measured when its line is written, so a new text needs no count
    // beside it.
    const char* const titulos[][5] = {
        {"1", "DEMONSTRATIVO DE PAGAMENTO", "00", "DEMONSTRATIVO DE PAGAMENTO", "00"},
        {"2", "NOME DO FUNCIONARIO", "48", "NOME", "35"},
        {"2", "CPF", "60", "CPF", "35"},
        {"2", "REFERENCIA", "40", "REFERENCIA", "35"},
        {"1", "DEMONSTRATIVO DOS VALORES", "00", "DEMONSTRATIVO DOS VALORES", "00"},
        {"3", "RUBRICA", "04", "COD", "04"},
        {"3", "DESCRICAO LANCAMENTO", "40", "DESCRICAO", "22"},
        {"3", "VALOR", "11", "VALOR", "11"},
        {"4", "SALARIO LIQUIDO", "11", "SALARIO LIQUIDO", "11"},
    };
    int seq = 0;
    for (const auto& t : titulos)
        add(std::string("2") + t[0] + DireitaBrutoBanco(t[1], 90) + ZerosHol(int64_t(std::strlen(t[1])), 2) + t[2] + DireitaBrutoBanco(t[3], 35) +
            ZerosHol(int64_t(std::strlen(t[3])), 2) + t[4] + ZerosHol(++seq, 2) + "A0  ");
    add("4" + ZerosHol(n, 6) + std::string(134, ' '));
    ++lotes;
    const size_t kCol = r.Cols.Col("BDCODCOL"), kNome = r.Cols.Col("BDNOMCOL"), kAg = r.Cols.Col("BDCODAGBAN"),
                 kAgDv = r.Cols.Col("BDCODAGBANDV"), kCta = r.Cols.Col("BDCTADEPCOL"), kDig = r.Cols.Col("BDDIGCTADEPCOL"),
                 kCpf = r.Cols.Col("BDCPFCOL"), kTipoCta = r.Cols.Col("BDTIPOCTACOL");
    const size_t cFgts = r.Calc.Col("BDFGTS"), cLiq = r.Calc.Col("BDLIQUIDO");
    const size_t vCod = r.Verbas.Col("BDCODVER"), vDesc = r.Verbas.Col("BDDESCVER"), vTipo = r.Verbas.Col("BDTIPOCODVER"),
                 vValor = r.Verbas.Col("BDVALOR");
    // Writes the same value twice, in 90 positions and in 35, matching the long and the short
    // titles declared in the first lot.
    auto campo = [&](const char* d, const char* t, const std::string& v) {
        add(std::string("3") + d + t + DireitaBrutoBanco(v, 90) + DireitaBrutoBanco(v, 35) + " 0" + std::string(9, ' '));
    };
    PercorreHol(r, [&](const std::vector<TValorHol>& c, const std::vector<TValorHol>& p, size_t ini, size_t fim) {
        ++lotes;
        // Cleared before the opening line, which add then counts as the first of the lot.
        noLote = 0;
        const int64_t tipoCta = p[kTipoCta].Inteiro;
        // The account type selects three digits: 1 gives 013, 2 gives 037 and anything else 001.
        // The script's mod(i, 3) goes through all three; employee 4 has type 1 and gets 013.
        add("10D" + ZerosHol(p[kCol].Inteiro, 20) + DigitosBrutoBanco(p[kAg].Texto, 4) + DigitosBrutoBanco(p[kAgDv].Texto, 1) +
            (tipoCta == 1 ? "013" : tipoCta == 2 ? "037" : "001") + DigitosBrutoBanco(p[kCta].Texto, 8) +
            DigitosBrutoBanco(p[kDig].Texto, 1) + DigitosBrutoBanco(p[kCpf].Texto, 14) + std::string(87, ' '));
        campo("01", "02", MaiusculasBrutoBanco(p[kNome].Texto));
        campo("01", "03", p[kCpf].Texto);
        campo("01", "04", "03/2024");
        // All items are listed here, the informative one included, each as three fields for code,
        // description and value.
        for (size_t i = ini; i < fim; ++i) {
            const auto& it = r.Verbas.Linhas[i];
            const int64_t tipo = it[vTipo].Inteiro;
            campo("05", "06", std::to_string(it[vCod].Inteiro));
            campo("05", "07", it[vDesc].Texto);
            // The sign follows the 12 positions of the amount, so the field has 13: item 16, a
            // deduction of 26.00, is seven spaces and "26,00-". Types 1 and 3 are negative and the
            // others positive.
            campo("05", "08", DireitaHol(ReaisHol(CentavosHol(it[vValor])), 12) + (tipo == 1 || tipo == 3 ? "-" : "+"));
        }
        // FGTS is added after the pay items as one more entry with the code 1, taking its amount
        // from the calculation row.
        campo("05", "06", "1");
        campo("05", "07", "FGTS");
        // In this field and the next, the sign or space is part of the 12 positions, unlike in the
        // items above, so the two forms are not interchangeable.
        campo("05", "08", DireitaHol(ReaisHol(CentavosHol(c[cFgts])) + "+", 12));
        campo("05", "09", DireitaHol(ReaisHol(CentavosHol(c[cLiq])) + " ", 12));
        // The count includes this closing line. With 20 items there are 1 + 3 + 60 + 4 = 68 lines
        // before it, so it says 000069.
        add("4" + ZerosHol(noLote + 1, 6) + std::string(134, ' '));
    });
    // As numbering began at zero, n equals the lines written so far and n + 1 includes the
    // trailer. With one employee of 20 items that is 1 + 11 + 69 + 1 = 82 lines and 2 lots. The
    // trailer has a fixed 999999999 where the others have their sequence, so it also bypasses add.
    s += "9" + ZerosHol(lotes, 6) + ZerosHol(n + 1, 6) + std::string(128, ' ') + "999999999\r\n";
    return s;
}

// Reads the bytes unchanged, CRLF included; a path that cannot be opened gives an empty text,
// which then fails the comparison with the raw file.
std::string LeHol(const std::string& prCaminho) {
    std::ifstream f(prCaminho, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Ours and the raw baseline of one writer, alternately; the files must be equal.
template <class TWriter>
void ComparaHolerite(benchmark::State& state, const char* prPasta, const std::function<void(TWriter&)>& prAjusta,
                     const std::function<std::string(bench::TConexaoBruta&, const TRodadaHol&)>& prBruto) {
    // One raw connection serves all the runs of the raw side, so connecting is not part of them.
    bench::TConexaoBruta bruta(BenchDbHolerite());
    const std::string pasta = (std::filesystem::temp_directory_path() / prPasta).string();
    std::filesystem::create_directories(pasta);
    WP_PERSONALIZACAO_CODIGO = 50;   // the fixed clock, so both files carry the same moment
    std::string nosso, bruto;
    uint64_t comandos = 0;
    // The common fields are set first and prAjusta comes after them, so a benchmark can add to
    // them or replace them. All of this happens before the stopwatch is started.
    auto rodaNosso = [&](bench::TCronometro& c) {
        TWriter e;
        e.FedEmpresa = "1";
        e.FedData = EncodeDate(2024, 3, 31);
        e.FedDataPgto = EncodeDate(2024, 4, 5);
        e.FCodBanFebrabanConta = 104;
        e.FedArquivo = pasta;
        prAjusta(e);
        c.Inicia();
        // The count is shared by the class and is not reset, so only its growth during Exporta is
        // kept.
        const uint64_t antes = TFBConnection::StatementsRun();
        if (!e.Exporta()) state.SkipWithError("no file written");
        comandos = TFBConnection::StatementsRun() - antes;
        nosso = LeHol(e.CaminhoSalvo());
    };
    // Fetches all rows, formats them and saves the result, so this side also pays for writing a
    // file. The stream is a temporary and is closed at the end of its statement.
    auto rodaBruto = [&](bench::TCronometro&) {
        bruto = prBruto(bruta, BuscaRodadaHol(bruta));
        std::ofstream(pasta + "/bruto.txt", std::ios::binary) << bruto;
    };
    bench::Intercala(state, rodaNosso, rodaBruto, 3, true);
    // Compares the contents left by the last run of each side. A difference marks the benchmark as
    // failed, and the counters below are still filled.
    if (nosso != bruto) state.SkipWithError("the two files differ");
    state.counters["empregados"] = kEmpregadosHol;
    // Both payslip layouts end their last line with a break, so counting breaks gives the number
    // of lines.
    state.counters["linhas"] = double(std::count(nosso.begin(), nosso.end(), '\n'));
    state.counters["comandos"] = double(comandos);
    // Depends on nosso_ms, which must already be among the counters, so it stays after Intercala.
    state.counters["nosso_empregados_por_s"] = kEmpregadosHol / (state.counters["nosso_ms"] / 1e3);
}

// The writer needs no settings of its own. The raw side gets the connection as well as the rows,
// because it decodes the admission dates through the client library.
void BM_Banco_HoleriteVanPix(benchmark::State& state) {
    ComparaHolerite<TExportacaoHoleriteVanPix>(
        state, "ondrel_bench_bank_vanpix", [](TExportacaoHoleriteVanPix&) {},
        [](bench::TConexaoBruta& b, const TRodadaHol& r) { return ArquivoBrutoVanPix(b, r); });
}
// A single iteration, as Intercala already alternates the two sides inside one call.
BENCHMARK(BM_Banco_HoleriteVanPix)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Banco_HoleriteCaixaSIEMD(benchmark::State& state) {
    ComparaHolerite<TExportacaoBancoCaixaSIEMD>(
        state, "ondrel_bench_bank_caixa",
        [](TExportacaoBancoCaixaSIEMD& e) {
            // These settings have to agree with the literals in the header that ArquivoBrutoCaixa
            // writes; changing one here alone makes the files differ.
            e.SetSequencia(9);
            e.SetTipoDocumento("01");
            e.SetTipoCompromisso("2");
            e.SetCodCompromisso("15");
            e.SetCodTipoMovimento("0");
        },
        [](bench::TConexaoBruta&, const TRodadaHol& r) { return ArquivoBrutoCaixa(r); });
}
BENCHMARK(BM_Banco_HoleriteCaixaSIEMD)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
