// Bradesco's PagFor remittance and Mentore's card registration of a generated company of 10,000
// employees (two banks, both account types, addresses with and without a number, mobiles, "-"
// mobiles with a landline, neither), in the same run:
//   ours - the writer through Exporta: the readers loaded once, every employee positioned in
//     memory, the lines written and the file saved;
//   raw - the Firebird client library alone fetches the same rows (the readers' own texts) and
//     plain code formats them into the same bytes.
// The two files must be equal. Reported: the two medians and their ratio, our employees per
// second, and the statements our run sends (which do not grow with the employees).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "bank/credit/uExportacaoBancoMentoreCadastroCartao.h"
#include "bank/credit/uExportacaoBradescoPagFor.h"
#include "bank/uDaoBanco.h"
#include "bench/BenchBancoBruto.h"
#include "bench/BenchSupport.h"
#include "framework/FBClient.h"
#include "framework/uPublicas.h"

using namespace ondrel;

namespace {

// One number drives the rows the script generates, the sizes reserved for the raw files and the
// employees-per-second counter, so the three cannot drift apart.
const int kEmpregadosCredito = EmpregadosBenchBanco();
// Year and month as yyyymm. It has to match the 202403 written in the payroll inserts of the
// script below, or the filters would ask for a month without rows.
const int kReferenciaCredito = 202403;

// The employees come from one execute block, so the loop runs inside the server and the count is
// pasted into its text. The mod() rules pick the cases: employee 5 has "-" as mobile and a
// landline, employee 15 has "-" and no landline, employee 33 has neither, employee 7 has an empty
// house number. Odd employees get bank 237 and even ones bank 341, and the pay adds mod(i, 97)
// cents, so employee 100 earns 1100.03.
std::vector<std::string> EmpresaBenchCredito() {
    const std::string n = std::to_string(kEmpregadosCredito);
    return {
        "insert into TUF (BDCODUF, BDSIGLAUF, BDDESCUF) values (42, 'SC', 'Santa Catarina')",
        "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (4202404, 'Blumenau', 42)",
        "insert into TBANCOS (BDCODBAN, BDCODFEBRABAN, BDNOMBAN) values (1, 341, 'Banco Itau S.A.')",
        "insert into TBANCOS (BDCODBAN, BDCODFEBRABAN, BDNOMBAN) values (2, 237, 'Banco Bradesco S.A.')",
        "insert into TBANCOS_AG (BDCODBAN, BDCODAG, BDCODAGBAN, BDCODAGBANDV) values (1, 1, '0350', '7')",
        "insert into TBANCOS_AG (BDCODBAN, BDCODAG, BDCODAGBAN, BDCODAGBANDV) values (2, 2, '1234', '5')",
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP, BDCODMATRIZ) values (1, 'Empresa Bench Ltda', "
        "'12.345.678/0001-95', 1)",
        "insert into TEMPRESAS_CTACORRENTE (BDCODEMP, BDCHAVE, BDCODBAN, BDCODAG, BDCTACORRENTE, BDDIGCTACORRENTE, "
        "BDCONVENIO) values (1, 1, 2, 2, '12345', '6', '123456')",
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER, BDORDEMVER) values (1, '1.001.0.0.001', "
        "'Salario', 1)",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (1, 190001, 0)",
        "execute block as declare i integer = 1; begin while (i <= " + n + ") do begin "
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDCPFCOL, BDDATAADMCOL, BDDATANASCCOL, BDSEXOCOL, "
        "BDEMAIL2COL) values (1, :i, 'Empregado numero ' || :i, lpad(:i, 11, '0'), '2020-01-10', dateadd(:i day to "
        "date '1970-01-01'), mod(:i, 2), 'e' || :i || '@exemplo.com.br'); "
        "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDLOGRCOL, BDENDCOL, BDNUMCOL, "
        "BDBAICOL, BDCEPCOL, BDCODCID, BDCOMPLCOL, BDESTCIVCOL, BDDDDCELCOL, BDCELCOL, BDDDDCOL, BDFONECOL, "
        "BDEMAILCOL) values (1, :i, 202001, 'Empregado numero ' || :i, 'Rua', 'Numero ' || mod(:i, 300), "
        "iif(mod(:i, 7) = 0, '', :i), 'Centro', '89010-' || lpad(mod(:i, 1000), 3, '0'), 4202404, 'Casa', "
        "mod(:i, 6), 47, iif(mod(:i, 5) = 0, '-', iif(mod(:i, 11) = 0, null, '9' || lpad(:i, 8, '0'))), 47, "
        "iif(mod(:i, 3) = 0, null, '3333-' || mod(:i, 10000)), iif(mod(:i, 4) = 0, null, 'c' || :i || "
        "'@exemplo.com.br')); "
        "insert into KRH_EMP_TCOLCON_DOCREF (BDCODEMP, BDCODCOL, BDREFCOL, BDRGCOL, BDORGEMIRGCOL, BDDATAEMIRGCOL, "
        "BDCODUFRG) values (1, :i, 202001, '12.345.' || :i, 'SSP', iif(mod(:i, 9) = 0, null, date '2010-06-15'), 42); "
        "insert into KRH_EMP_TCOL_PARENT (BDCODEMP, BDCODCOL, BDNOMMAECOL) values (1, :i, 'Mae ' || :i); "
        "insert into KRHF_EMP_TCOLCON_BANCO (BDCODEMP, BDCODCOL, BDREFCOL, BDCODBAN, BDCODAG, BDCTADEPCOL, "
        "BDDIGCTADEPCOL, BDTIPOCTACOL) values (1, :i, 202001, 1 + mod(:i, 2), 1 + mod(:i, 2), :i, mod(:i, 10), "
        "mod(:i, 3)); "
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDSALBASEFN) values (1, :i, "
        "202403, '2024-04-05', 3000); "
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, :i, "
        "202403, 1, 30, 1000 + :i + mod(:i, 97) / 100.0); "
        "i = i + 1; end end"};
}

// Called while ComparaArquivoCredito opens the raw connection, before either side runs, so
// generating the company stays outside the two measured bodies.
const std::string& BenchDbCredito() { return bench::BancoBench("bank_credito", {EmpresaBenchCredito()}); }

// ---------------------------------------------------------------- the raw side

// A date of the client library (days since 17 November 1858) as its day, month and year.
void DiaBrutoCredito(int prDias, int& d, int& m, int& a) {
    // days since 1 March 2000 (day 51604 of the library's count), by the civil-from-days rule
    const long z = long(prDias) - 51604;
    // Blocks of 400 years, 146097 days each. Division in C++ cuts toward zero, so a day before
    // March 2000 is shifted first to round down: z = -1 gives -146097 / 146097 = -1, and doe stays
    // within 0 to 146096.
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. For 5 April 2024, z is 8801 and 8801 / 1460
    // is 6, so (8801 - 6) / 365 gives year 24 of the block.
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    // Day of a year that starts on 1 March, which puts 29 February at the very end, where it
    // disturbs no other month. In the same example it is 8801 - (8760 + 6) = 35.
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March as 0. Day 35 gives (175 + 2) / 153 = 1, which is April, and the
    // next line gives 35 - 31 + 1 = 5.
    const long mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March year that began before them, so they need one more:
    // 10 January 2020 is computed in year 19 and comes out as 2020.
    a = int(yoe + era * 400 + 2000 + (m <= 2 ? 1 : 0));
}
// Eight characters in either order: 5 April 2024 is "20240405" with the year first and "05042024"
// otherwise. A column that was not found or a null date gives eight spaces, which keeps the later
// fields of a record in position; the null identity-card date of employee 9 takes this path.
std::string DataBrutaCredito(const TLinhaBrutaBanco& l, int c, bool prAnoPrimeiro) {
    if (c < 0 || l[c].Nulo) return std::string(8, ' ');
    int d, m, a;
    DiaBrutoCredito(l[c].Data, d, m, a);
    // Three ints print at most 11 characters each, so 40 bytes hold the text and its terminator
    // whatever the date value.
    char b[40];
    if (prAnoPrimeiro) std::snprintf(b, sizeof b, "%04d%02d%02d", a, m, d);
    else std::snprintf(b, sizeof b, "%02d%02d%04d", d, m, a);
    return b;
}
// Strips the punctuation of documents, postal codes and phones: "89010-005" becomes "89010005". A
// text without digits, such as "-", becomes empty, and the padding around the call then fills the
// whole field.
std::string SoDigitosCredito(const std::string& s) {
    std::string d;
    for (char c : s)
        if (c >= '0' && c <= '9') d += c;
    return d;
}
// Removes spaces at both ends and leaves tabs and line breaks alone.
std::string TrimCredito(const std::string& s) {
    const size_t i = s.find_first_not_of(' ');
    // A text of nothing but spaces has to leave here, since substr with npos as its start would
    // throw.
    if (i == std::string::npos) return "";
    return s.substr(i, s.find_last_not_of(' ') - i + 1);
}
// Filled on the left with prC to prN, the last prN characters of a longer text.
std::string EsqCredito(const std::string& s, size_t n, char c = '0') {
    return s.size() >= n ? s.substr(s.size() - n) : std::string(n - s.size(), c) + s;
}
// The counterpart of EsqCredito: zeros go on the right and the first n characters are kept, so
// "8901" in 8 positions is "89010000". The card file uses it for the postal code, while PagFor
// pads the same data on the left.
std::string Dir0Credito(const std::string& s, size_t n) {
    return s.size() >= n ? s.substr(0, n) : s + std::string(n - s.size(), '0');
}

// Writes a header, a payment line for each calculation that finds its employee, and a trailer with
// the total. The two lists are joined by walking them side by side, so both must arrive in
// ascending order of company and employee. An empty company result makes at(0) throw.
std::string ArquivoBrutoPagFor(const TResultadoBrutoBanco& emp, const TResultadoBrutoBanco& cols,
                               const TResultadoBrutoBanco& calc, int prNumeroPagto) {
    const TLinhaBrutaBanco& e = emp.Linhas.at(0);
    std::string s;
    // A record has 500 characters and the line break 2; the two extra records are the header and
    // the trailer.
    s.reserve(size_t(kEmpregadosCredito + 2) * 502);
    int linhas = 0;
    // The break goes in front of a line, except the first, so the file ends without one.
    // ComparaArquivoCredito allows for this when it counts lines.
    auto add = [&](const std::string& l) {
        if (linhas) s += "\r\n";
        s += l;
        ++linhas;
    };
    const std::string cnpj = TrimCredito(TextoBrutoBanco(e, emp.Col("BDCNPJEMP")));
    const std::string digitos = SoDigitosCredito(cnpj);
    // The number of digits tells the kind of document: 11 for a CPF, 14 for a CNPJ, anything else
    // "3". The generated 12.345.678/0001-95 has 14 digits, so it gives "2" and is written as
    // 012345678000195.
    const std::string tipo = digitos.size() == 11 ? "1" : digitos.size() == 14 ? "2" : "3";
    // The date and time are literals because ComparaArquivoCredito fixes the clock our writer
    // uses. The argument is built before add increments linhas, hence linhas + 1 for a line's own
    // number here and below.
    add("0" + EsqCredito(TrimCredito(TextoBrutoBanco(e, emp.Col("BDCONVENIO"))), 8) + tipo + EsqCredito(digitos, 15) +
        DireitaBrutoBanco(MaiusculasBrutoBanco(TrimCredito(TextoBrutoBanco(e, emp.Col("BDNOMEMP")))), 40) + "20" +
        "1" + "00000" + "00000" + "20210101" + "010101" + std::string(13, ' ') + "0" + std::string(388, ' ') +
        ZerosBrutoBanco(linhas + 1, 6));
    // The company's account goes without its check digit, cut or filled to seven positions:
    // "12345" becomes "0012345". It closes each payment line, so it is prepared once.
    const std::string contaEmpresa = EsqCredito(TrimCredito(TextoBrutoBanco(e, emp.Col("BDCTACORRENTE"))), 7);
    // Column positions are looked up by name once, ahead of the loop, and the rows are then read
    // by index.
    const int cEmp = calc.Col("BDCODEMP"), cCol = calc.Col("BDCODCOL"), cLiq = calc.Col("BDLIQUIDO"),
              cPg = calc.Col("BDDATAPGTO");
    const int kEmp = cols.Col("BDCODEMP"), kCol = cols.Col("BDCODCOL"), kCpf = cols.Col("BDCPFCOL"),
              kNome = cols.Col("BDNOMCOL"), kLogr = cols.Col("BDLOGRCOL"), kEnd = cols.Col("BDENDCOL"),
              kNum = cols.Col("BDNUMCOL"), kCep = cols.Col("BDCEPCOL"), kFeb = cols.Col("BDCODFEBRABAN"),
              kAg = cols.Col("BDCODAGBAN"), kAgDv = cols.Col("BDCODAGBANDV"), kCta = cols.Col("BDCTADEPCOL"),
              kDig = cols.Col("BDDIGCTADEPCOL"), kTipo = cols.Col("BDTIPOCTACOL");
    // Set from the first payment that is written and repeated in the rest, so the file carries a
    // single due date. The script gives all employees 5 April 2024.
    std::string vencimento;
    int64_t soma = 0;
    size_t k = 0;
    for (const TLinhaBrutaBanco& c : calc.Linhas) {
        const int64_t empresa = InteiroBrutoBanco(c, cEmp), col = InteiroBrutoBanco(c, cCol);
        // k never moves back, so the join costs one pass over both lists. It stops at the first
        // employee row that is not below the calculation's company and number.
        while (k < cols.Linhas.size() && (InteiroBrutoBanco(cols.Linhas[k], kEmp) < empresa ||
                                          (InteiroBrutoBanco(cols.Linhas[k], kEmp) == empresa &&
                                           InteiroBrutoBanco(cols.Linhas[k], kCol) < col)))
            ++k;
        // In this one-company run, a calculation without its employee row is left out: it gets no
        // line, uses up no payment number and adds nothing to the total.
        if (k >= cols.Linhas.size() || InteiroBrutoBanco(cols.Linhas[k], kCol) != col) continue;
        const TLinhaBrutaBanco& p = cols.Linhas[k];
        if (vencimento.empty()) vencimento = DataBrutaCredito(c, cPg, true);
        // Padding to 11 digits makes both substr calls below valid even for a short or empty CPF.
        // The first nine digits and the last two are written apart, with "0000" between them.
        const std::string cpf = EsqCredito(SoDigitosCredito(TextoBrutoBanco(p, kCpf)), 11);
        const std::string num = TrimCredito(TextoBrutoBanco(p, kNum));
        // True for an empty number and for one made of zeros. Employee 7 has no number and gets ",
        // S/N" after the street, while employee 8 gets ", 8".
        const bool semNumero = num.find_first_not_of('0') == std::string::npos;
        const std::string endereco = TrimCredito(TextoBrutoBanco(p, kLogr)) + " " +
                                     TrimCredito(TextoBrutoBanco(p, kEnd)) + (semNumero ? ", S/N" : ", " + num);
        const int64_t febraban = InteiroBrutoBanco(p, kFeb);
        const int64_t centavos = CentavosBrutoBanco(c, cLiq, true);
        // The total is kept in whole cents, from the same value the line prints, so the trailer
        // equals the sum of the lines with no rounding of its own.
        soma += centavos;
        // The fields are positional and add up to 500 characters, so changing one width shifts all
        // that follow. Bank 237 is paid with "05" and other banks with "03", and account type 1 is
        // written as "2" and the rest as "1". The payment number advances here, once for each line
        // written.
        add("11" + cpf.substr(0, 9) + "0000" + cpf.substr(9, 2) +
            DireitaBrutoBanco(MaiusculasBrutoBanco(TrimCredito(TextoBrutoBanco(p, kNome))), 30) +
            DireitaBrutoBanco(MaiusculasBrutoBanco(endereco), 40) + EsqCredito(SoDigitosCredito(TextoBrutoBanco(p, kCep)), 8) +
            EsqCredito(std::to_string(febraban), 3) + EsqCredito(TrimCredito(TextoBrutoBanco(p, kAg)), 5) +
            DireitaBrutoBanco(TrimCredito(TextoBrutoBanco(p, kAgDv)), 1) +
            EsqCredito(TrimCredito(TextoBrutoBanco(p, kCta)), 13) +
            DireitaBrutoBanco(TrimCredito(TextoBrutoBanco(p, kDig)), 2) + "RH" + ZerosBrutoBanco(prNumeroPagto++, 14) +
            std::string(30, '0') + vencimento + std::string(31, '0') + ZerosBrutoBanco(centavos, 15) +
            std::string(30, '0') + "05" + std::string(10, '0') + "  " + (febraban == 237 ? "05" : "03") + vencimento +
            "   " + "01" + std::string(10, ' ') + "0" + "00" + std::string(122, ' ') + "00" + std::string(57, ' ') +
            "00298" + " " + (InteiroBrutoBanco(p, kTipo) == 1 ? "2" : "1") + contaEmpresa + std::string(8, ' ') +
            ZerosBrutoBanco(linhas + 1, 6));
    }
    // Both counts include the trailer itself: with three payments, linhas is 4 and the trailer
    // says 5 twice.
    add("9" + ZerosBrutoBanco(linhas + 1, 6) + ZerosBrutoBanco(soma, 17) + std::string(470, ' ') +
        ZerosBrutoBanco(linhas + 1, 6));
    return s;
}

// Builds the card file from the employee rows alone, without calculations. Records nest: 11 opens
// the file, 21 opens a company, 31, 32 and perhaps 33 describe an employee, 29 closes the company
// and 19 the file. Unlike PagFor, the last line also ends with a line break.
std::string ArquivoBrutoCartao(const TResultadoBrutoBanco& emp, const TResultadoBrutoBanco& cols) {
    const TLinhaBrutaBanco& e = emp.Linhas.at(0);
    std::string s;
    // An employee takes at most 341 + 217 + 54 = 612 characters in records 31, 32 and 33 with
    // their line breaks; the rest leaves some room for the opening and closing records.
    s.reserve(size_t(kEmpregadosCredito) * 620);
    int linhas = 0;
    auto add = [&](const std::string& l) {
        s += l;
        s += "\r\n";
        ++linhas;
    };
    // The tail of each record: its own number in five digits and "00". It has to be called while
    // the argument of add is being built, before linhas moves on.
    auto linha = [&] { return ZerosBrutoBanco(linhas + 1, 5) + "00"; };
    const std::string cnpj = EsqCredito(SoDigitosCredito(TextoBrutoBanco(e, emp.Col("BDCNPJEMP"))), 14);
    const int kEmp = cols.Col("BDCODEMP"), kCol = cols.Col("BDCODCOL"), kCpf = cols.Col("BDCPFCOL"),
              kNome = cols.Col("BDNOMCOL"), kRg = cols.Col("BDRGCOL"), kNasc = cols.Col("BDDATANASCCOL"),
              kMae = cols.Col("BDNOMMAECOL"), kSexo = cols.Col("BDSEXOCOL"), kEmail = cols.Col("BDEMAILCOL"),
              kEmail2 = cols.Col("BDEMAIL2COL"), kCidN = cols.Col("NOMCID_NASC"), kUfN = cols.Col("UF_NASC"),
              kNac = cols.Col("BDNACIONALIDADE"), kEst = cols.Col("BDESTCIVCOL"), kEmi = cols.Col("BDDATAEMIRGCOL"),
              kOrg = cols.Col("BDORGEMIRGCOL"), kUfRg = cols.Col("BDSIGLAUFRG"), kAdm = cols.Col("BDDATAADMCOL"),
              kCep = cols.Col("BDCEPCOL"), kLogr = cols.Col("BDLOGRCOL"), kEnd = cols.Col("BDENDCOL"),
              kNum = cols.Col("BDNUMCOL"), kCompl = cols.Col("BDCOMPLCOL"), kBai = cols.Col("BDBAICOL"),
              kCid = cols.Col("BDNOMCID"), kUf = cols.Col("BDSIGLAUF"), kDddCel = cols.Col("BDDDDCELCOL"),
              kCel = cols.Col("BDCELCOL"), kDdd = cols.Col("BDDDDCOL"), kFone = cols.Col("BDFONECOL"),
              kMatriz = cols.Col("BDCODMATRIZ");
    // The first row supplies the company number of the header and the head company of the last
    // record, so an empty employee list throws here.
    const TLinhaBrutaBanco& primeira = cols.Linhas.at(0);
    add("11" + std::string("002") + EsqCredito(std::to_string(InteiroBrutoBanco(primeira, kEmp)), 5) + "01012021" +
        "010101" + std::string(7, '0') + std::string(10, '0') + linha());
    // An empty empresaAtual means that no company has been opened yet, which keeps the first row
    // from writing a closing record.
    std::string empresaAtual, matriz, codEmp;
    int cartoes = 0, enderecos = 0, telefones = 0, filiais = 0;
    // Closes the open company with its counts and clears them for the next one; filiais is left
    // alone because it counts for the whole file. It reads matriz and codEmp, so it must run
    // before they take the new company's values.
    auto traillerFilial = [&] {
        add("29" + EsqCredito(matriz, 5) + EsqCredito(codEmp, 5) + "J" + cnpj + "00001" +
            ZerosBrutoBanco(cartoes, 5) + ZerosBrutoBanco(enderecos, 5) + ZerosBrutoBanco(telefones, 5) + linha());
        cartoes = enderecos = telefones = 0;
    };
    for (const TLinhaBrutaBanco& p : cols.Linhas) {
        const std::string empresa = std::to_string(InteiroBrutoBanco(p, kEmp));
        // A change of number starts a new company, which relies on the rows being grouped by
        // company; one that came back later would be opened a second time.
        if (empresa != empresaAtual) {
            if (!empresaAtual.empty()) traillerFilial();
            empresaAtual = empresa;
            matriz = std::to_string(InteiroBrutoBanco(p, kMatriz));
            codEmp = empresa;
            ++filiais;
            add("21" + EsqCredito(matriz, 5) + EsqCredito(codEmp, 5) + "J" + cnpj + "00001" + linha());
        }
        // The same 29 characters identify the person in records 31, 32 and 33: "F", the CPF in 14
        // digits and the employee number in 14 positions.
        const std::string pessoa = "F" + EsqCredito(SoDigitosCredito(TextoBrutoBanco(p, kCpf)), 14) +
                                   DireitaBrutoBanco(std::to_string(InteiroBrutoBanco(p, kCol)), 14);
        std::string email = TextoBrutoBanco(p, kEmail);
        if (TrimCredito(email).empty()) email = TextoBrutoBanco(p, kEmail2);
        if (TrimCredito(email).empty()) email.clear();
        const int64_t est = InteiroBrutoBanco(p, kEst);
        // Not a plain plus one: 2 becomes "4" and 3 stays "3", while 4 and above share "5". The
        // script's mod(i, 6) reaches all the branches; employee 8 has 2 and gets "4".
        const std::string estCiv = est == 0 ? "1" : est == 1 ? "2" : est == 2 ? "4" : est == 3 ? "3" : "5";
        add("31" + pessoa + DireitaBrutoBanco(MaiusculasBrutoBanco(TextoBrutoBanco(p, kNome)), 50) +
            EsqCredito(SoDigitosCredito(TextoBrutoBanco(p, kRg)), 15) + DataBrutaCredito(p, kNasc, false) +
            DireitaBrutoBanco(TextoBrutoBanco(p, kMae), 50) + (InteiroBrutoBanco(p, kSexo) == 0 ? "F" : "M") +
            DireitaBrutoBanco(email, 50) + DireitaBrutoBanco(TextoBrutoBanco(p, kCidN), 50) +
            DireitaBrutoBanco(TextoBrutoBanco(p, kUfN), 2) + DireitaBrutoBanco(TextoBrutoBanco(p, kNac), 20) + estCiv +
            DataBrutaCredito(p, kEmi, false) + DireitaBrutoBanco(TextoBrutoBanco(p, kOrg), 20) +
            DireitaBrutoBanco(TextoBrutoBanco(p, kUfRg), 2) + DataBrutaCredito(p, kAdm, false) + std::string(16, ' ') +
            linha());
        ++cartoes;
        // The house number has a field of its own here and goes as stored, with no "S/N" for an
        // empty one, and street type and street are joined without trimming.
        add("32" + pessoa + "01" + Dir0Credito(SoDigitosCredito(TextoBrutoBanco(p, kCep)), 8) +
            DireitaBrutoBanco(TextoBrutoBanco(p, kLogr) + " " + TextoBrutoBanco(p, kEnd), 50) +
            DireitaBrutoBanco(TextoBrutoBanco(p, kNum), 5) + DireitaBrutoBanco(TextoBrutoBanco(p, kCompl), 30) +
            DireitaBrutoBanco(TextoBrutoBanco(p, kBai), 40) + DireitaBrutoBanco(TextoBrutoBanco(p, kCid), 40) +
            DireitaBrutoBanco(TextoBrutoBanco(p, kUf), 2) + linha());
        ++enderecos;
        // A mobile counts as absent when its column is missing, when it is null or when it is "-".
        const bool semCelular = kCel < 0 || p[kCel].Nulo || TrimCredito(p[kCel].Texto) == "-";
        // At most one phone per person, the mobile before the landline. Employee 1 gets "02" with
        // 0900000001, employee 5 falls back to "01" with 0000033335, and employee 15 gets no
        // record 33 and is not counted. A null area code is written as "00".
        if (!semCelular) {
            add("33" + pessoa + "02" + EsqCredito(p[kDddCel].Nulo ? "" : std::to_string(InteiroBrutoBanco(p, kDddCel)), 2) +
                EsqCredito(SoDigitosCredito(TextoBrutoBanco(p, kCel)), 10) + linha());
            ++telefones;
        } else if (!(kFone < 0 || p[kFone].Nulo || TrimCredito(p[kFone].Texto) == "-")) {
            add("33" + pessoa + "01" + EsqCredito(p[kDdd].Nulo ? "" : std::to_string(InteiroBrutoBanco(p, kDdd)), 2) +
                EsqCredito(SoDigitosCredito(TextoBrutoBanco(p, kFone)), 10) + linha());
            ++telefones;
        }
    }
    // The loop closes a company only when the next one appears, so the last one is closed here,
    // ahead of the file's own closing record.
    traillerFilial();
    add("19" + EsqCredito(std::to_string(InteiroBrutoBanco(primeira, kMatriz)), 5) + ZerosBrutoBanco(filiais, 5) + linha());
    return s;
}

// Binary mode keeps the CRLF pairs as they are on disk, so the comparison is byte for byte. A file
// that cannot be opened gives an empty string.
std::string LeArquivoCredito(const std::string& prCaminho) {
    std::ifstream f(prCaminho, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// ---------------------------------------------------------------- the two runs

// Ours (the writer prPrepara sets up, through Exporta) against the raw baseline prBruto, their
// files compared.
template <class TWriter>
void ComparaArquivoCredito(benchmark::State& state, const char* prPasta, const std::function<void(TWriter&)>& prPrepara,
                           const std::function<std::string(bench::TConexaoBruta&, Firebird::ITransaction*)>& prBruto) {
    bench::TConexaoBruta bruta(BenchDbCredito());
    const std::string pasta = (std::filesystem::temp_directory_path() / prPasta).string();
    std::filesystem::create_directories(pasta);
    // Selects the fixed clock, so our header carries the date and time that the raw side has as
    // literals. It must be set before Exporta runs.
    WP_PERSONALIZACAO_CODIGO = 50;
    // Each run overwrites these, so the comparison and the counters below describe the last run of
    // each side.
    std::string nosso, bruto;
    uint64_t comandos = 0;
    // Each run gets a new writer, so nothing an earlier object loaded can serve it. The month and
    // payment date set here must agree with kReferenciaCredito and with the dates in the script.
    auto rodaNosso = [&](bench::TCronometro& c) {
        TWriter e;
        e.FedEmpresa = "1";
        e.FedData = EncodeDate(2024, 3, 31);
        e.FedDataPgto = EncodeDate(2024, 4, 5);
        e.FedArquivo = pasta;
        prPrepara(e);
        c.Inicia();
        // The counter belongs to the connection class and keeps growing, so the difference around
        // Exporta isolates what this export sent.
        const uint64_t antes = TFBConnection::StatementsRun();
        // SkipWithError marks the benchmark as failed but does not leave the function, so the
        // lines after it still run.
        if (!e.Exporta()) state.SkipWithError("no file written");
        comandos = TFBConnection::StatementsRun() - antes;
        nosso = LeArquivoCredito(e.CaminhoSalvo());
    };
    // The raw body covers the transaction, the fetches, the formatting and the saving of its file.
    // The rows have already become text when the transaction is committed, and tra is not used
    // after that.
    auto rodaBruto = [&](bench::TCronometro&) {
        Firebird::ITransaction* tra = bruta.Inicia();
        bruto = prBruto(bruta, tra);
        tra->commit(&bruta.St);
        std::ofstream(pasta + "/bruto.txt", std::ios::binary) << bruto;
    };
    bench::Intercala(state, rodaNosso, rodaBruto, 3, true);
    if (nosso != bruto) state.SkipWithError("the two files differ");
    state.counters["empregados"] = kEmpregadosCredito;
    // PagFor has no break after its last line, so one is added for it; the card file ends in a
    // break and needs nothing, and an empty file counts as zero.
    state.counters["linhas"] = double(std::count(nosso.begin(), nosso.end(), '\n') + (nosso.empty() || nosso.back() == '\n' ? 0 : 1));
    state.counters["comandos"] = double(comandos);
    // Reads the nosso_ms counter, so it has to come after Intercala; a counter that does not exist
    // yet would read as zero.
    state.counters["nosso_empregados_por_s"] = kEmpregadosCredito / (state.counters["nosso_ms"] / 1e3);
}

void BM_Banco_PagForBradesco(benchmark::State& state) {
    TFiltroBanco filtro;
    filtro.Empresa = 1;
    filtro.Referencia = kReferenciaCredito;
    ComparaArquivoCredito<TExportacaoBradescoPagFor>(
        state, "ondrel_bench_bank_pagfor",
        [](TExportacaoBradescoPagFor& e) {
            // The bank of the paying account, 237, and the first payment number. The raw side
            // starts from the same 1, passed to ArquivoBrutoPagFor as its last argument.
            e.FCodBanFebrabanConta = 237;
            e.SetNumeroPagto(1);
        },
        [&](bench::TConexaoBruta& b, Firebird::ITransaction* tra) {
            // The three queries share one transaction and use the readers' own SQL, so both sides
            // ask the server for the same rows.
            const TResultadoBrutoBanco emp = BuscaBrutaBanco(b, tra, TDaoEmpresaBanco::GetSQL(1, 1, kReferenciaCredito));
            const TResultadoBrutoBanco cols = BuscaBrutaBanco(b, tra, TDaoColaboradorBanco::GetSQL(filtro));
            const TResultadoBrutoBanco calc = BuscaBrutaBanco(b, tra, TDaoCalculoBanco::GetSQL(filtro));
            return ArquivoBrutoPagFor(emp, cols, calc, 1);
        });
}
// With UseManualTime the report shows the time handed over during the run, not that of the whole
// function, which also opens the database and compares the files.
BENCHMARK(BM_Banco_PagForBradesco)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Banco_CadastroCartaoMentore(benchmark::State& state) {
    TFiltroBanco filtro;
    filtro.Empresa = 1;
    filtro.Referencia = kReferenciaCredito;
    // These two flags shape the employee query that supplies the personal data of the card
    // records. No calculation query is needed, as the file carries no pay.
    filtro.DadosAdicCol = true;
    filtro.ApenasColab = true;
    // The empty lambda is enough because this writer needs nothing beyond the fields that
    // ComparaArquivoCredito sets for both.
    ComparaArquivoCredito<TExportacaoBancoMentoreCadastroCartao>(
        state, "ondrel_bench_bank_cartao", [](TExportacaoBancoMentoreCadastroCartao&) {},
        [&](bench::TConexaoBruta& b, Firebird::ITransaction* tra) {
            const TResultadoBrutoBanco emp = BuscaBrutaBanco(b, tra, TDaoEmpresaBanco::GetSQL(1, 1, kReferenciaCredito));
            const TResultadoBrutoBanco cols = BuscaBrutaBanco(b, tra, TDaoColaboradorBanco::GetSQL(filtro));
            return ArquivoBrutoCartao(emp, cols);
        });
}
BENCHMARK(BM_Banco_CadastroCartaoMentore)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
