// The RHGestor collaborator file (101) of a generated company of 10,000 employees (a third with two
// children and a spouse, who is not listed; a tenth in two cost-centre allocations of the month,
// which gives them a line each), written through GeraArquivo101 against plain code in the same run
// that fetches the rows of the same six statements with the client library, keys the dependents,
// leaves, stability and allocations by employee and formats the same bytes. The outputs must be
// equal; "comandos" counts the statements our side ran (the same whatever the company's size).
// ONDREL_BENCH_RHGESTOR_COLABORADORES sets the company's size.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "bench/BenchBancoBruto.h"
#include "bench/BenchRaw.h"
#include "bench/BenchRHGestor.h"
#include "bench/BenchSupport.h"
#include "core/uUtil_RH.h"
#include "exports/partners/uUtil_RHGestor.h"
#include "framework/Currency.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPreencheCombos_QEV.h"
#include "people/uColaborador.h"

using namespace ondrel;

namespace {

// The worker count n goes into both the database name and the loop bound, so each size asks
// BancoBench for a base under its own name. Every worker gets the same base rows, and the modulus
// tests then vary them. Worker 30 passes both tests, so it has three dependents and two
// allocations, and a salary of 2000 + 30 + 0.37 = 2030.37. Worker 7 passes neither. The second
// dependent carries a blank CPF mask and the third no CPF at all, which exercises the empty cases
// handled in Bruto101.
const std::string& Banco101() {
    const std::string n = std::to_string(bench::ColaboradoresRHGestor());
    return bench::BancoBench(
        "rhgestor101_" + n,
        {{"insert into TEMPRESAS (BDCODEMP, BDCNPJEMP) values (1, '12.345.678/0001-90')",
          "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 200001, 'Empresa de Teste Ltda')",
          "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC, BDCODCBO) values (1, 10, 'Operador', "
          "'782305')",
          "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA) values (1, 7, 'Escritorio')",
          "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA) values (1, 8, 'Fabrica')",
          "execute block as declare c integer = 1; begin while (c <= " + n +
              ") do begin "
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL, BDDATANASCCOL, BDCPFCOL) values (1, :c, "
              "'2015-02-01', '1990-06-15', '111.222.333-44'); "
              "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDLOGRCOL, BDENDCOL, BDNUMCOL, "
              "BDBAICOL, BDCEPCOL, BDEMAILCOL, BDSEXOCOL, BDDDDCOL, BDFONECOL) values (1, :c, 200001, "
              "'Colaborador ' || :c, 'Rua', 'das Flores', :c, 'Centro', '89000-000', 'c' || :c || '@empresa.com', "
              "mod(:c, 2), '47', '3333-4444'); "
              "insert into KRH_EMP_TCOLCON_DOCREF (BDCODEMP, BDCODCOL, BDREFCOL, BDRGCOL, BDCTPSCOL, BDSERIECTPSCOL) "
              "values (1, :c, 200001, '12.345.' || :c, '1234567', '001'); "
              "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC) values (1, "
              ":c, '2015-02-01', 1, 10); "
              "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSEQCALCDIA, BDSALBASECOL) values "
              "(1, :c, '2015-02-01', 1, 2000 + mod(:c, 100) + 0.37); "
              "if (mod(:c, 3) = 0) then begin "
              "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, :c, 1); "
              "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, :c, 2); "
              "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, :c, 3); "
              "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDNOMEDPN, "
              "BDDATANASCDPN, BDCPFDPN) values (1, :c, 1, 201001, 4, 'Filho ' || :c, '2010-05-01', "
              "'111.111.111-11'); "
              "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDNOMEDPN, "
              "BDDATANASCDPN, BDCPFDPN) values (1, :c, 2, 201201, 4, 'Filha ' || :c, '2012-06-01', "
              "'   .   .   -'); "
              "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDNOMEDPN, "
              "BDDATANASCDPN) values (1, :c, 3, 200901, 1, 'Conjuge ' || :c, '1988-01-01'); end "
              "if (mod(:c, 10) = 0) then begin "
              "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA) "
              "values (1, :c, 1, 1, 7, '2024-01-01'); "
              "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA) "
              "values (1, :c, 2, 1, 8, '2024-01-01'); end "
              "c = c + 1; end end"}});
}

// The statements of the run, in its order: main rows, dependents, leaves, the three kinds of
// stability, allocations.
struct TTextos101 {
    // Estab is indexed by TTipoEstab, and Bruto101 gives the positions a meaning: 0 takes its text
    // from the row, 1 is CIPA, 2 is Férias. Reordering the enum or this array changes which reason
    // is written.
    std::string Principal, Dependentes, Afastados, Estab[3], Tomadores;
};

// Trims blanks only, not tabs or line breaks. A text of nothing but blanks has no first non-blank,
// so it returns empty before b is used; "  ab " gives a = 2 and b = 3, hence "ab".
std::string Apara(const std::string& s) {
    const size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}
// ";" and line breaks as blanks (the generated texts carry no accents), cut to the width, trimmed.
std::string Cru(std::string s) {
    // Replacing instead of erasing keeps the length, so a later cut to a width counts the same
    // bytes. A ';' left in a value would open a new column and a line break would open a new line.
    for (char& ch : s)
        if (ch == ';' || ch == '\r' || ch == '\n') ch = ' ';
    return s;
}
// The cut comes before the trim, so leading blanks use up width: "  abc" cut to 3 is "  a" and
// ends as "a". Trimming first would give "abc" and different bytes.
std::string Corta(const std::string& s, size_t n) { return Apara(Cru(s).substr(0, n)); }

// Area code "47" with "3333-4444" gives "(47) 3333-4444", 14 characters, which fits the width of
// 15 used by the caller. A number of just "-" counts as empty. Without an area code the result
// starts with a blank, which Corta later removes.
std::string Fone(const std::string& ddd, const std::string& num) {
    std::string r;
    if (!Apara(ddd).empty()) r = "(" + Apara(ddd) + ")";
    const std::string n = Apara(num);
    if (!n.empty() && n != "-") r += " " + n;
    return r;
}

std::string Bruto101(bench::TConexaoBruta& prBruta, const TTextos101& prTextos) {
    using TChave = std::tuple<int64_t, int64_t, int64_t>;
    // All the statements run in this one transaction. The lookups are loaded first and the main
    // rows last, so a line can be formatted with map searches alone and no further query per
    // employee.
    Firebird::ITransaction* tra = prBruta.Inicia();
    // The key is company, employee and BDCODTER; the four texts are name, age, year and CPF. Each
    // vector keeps the order of the rows, which keeps the four lists joined later in step with
    // each other.
    std::map<TChave, std::vector<std::array<std::string, 4>>> deps;
    {
        const TResultadoBrutoBanco r = BuscaBrutaBanco(prBruta, tra, prTextos.Dependentes);
        const int e = r.Col("BDCODEMP"), c = r.Col("BDCODCOL"), t = r.Col("BDCODTER"), n = r.Col("BDNOMEDPN"),
                  i = r.Col("IDADEDPN"), a = r.Col("ANODPN"), f = r.Col("BDCPFDPN");
        for (const TLinhaBrutaBanco& l : r.Linhas) {
            std::string cpf = TextoBrutoBanco(l, f);
            // An unfilled CPF is stored as its mask, so it has to be emptied here. The entry
            // itself stays, leaving an empty place in the joined list instead of shifting the CPFs
            // that follow.
            if (cpf == "   .   .   -") cpf.clear();
            // A null age or year becomes an empty text and not "0", so that it can be told from a
            // real zero.
            deps[{InteiroBrutoBanco(l, e), InteiroBrutoBanco(l, c), InteiroBrutoBanco(l, t)}].push_back(
                {TextoBrutoBanco(l, n), l[i].Nulo ? "" : std::to_string(InteiroBrutoBanco(l, i)),
                 l[a].Nulo ? "" : std::to_string(InteiroBrutoBanco(l, a)), cpf});
        }
    }
    // Only presence matters for the SIM or NAO column, so several leaves of one employee collapse
    // into one entry.
    std::set<std::pair<int64_t, int64_t>> afastados;
    {
        const TResultadoBrutoBanco r = BuscaBrutaBanco(prBruta, tra, prTextos.Afastados);
        for (const TLinhaBrutaBanco& l : r.Linhas)
            afastados.insert({InteiroBrutoBanco(l, r.Col("BDCODEMP")), InteiroBrutoBanco(l, r.Col("BDCODCOL"))});
    }
    // emplace leaves an existing key alone, so the first reason found wins. With k rising from 0,
    // a situation beats CIPA and CIPA beats Férias; within one kind, the earliest row is kept.
    // Using operator[] with assignment would reverse that priority.
    std::map<std::pair<int64_t, int64_t>, std::string> estab;
    for (int k = 0; k < 3; ++k) {
        const TResultadoBrutoBanco r = BuscaBrutaBanco(prBruta, tra, prTextos.Estab[k]);
        for (const TLinhaBrutaBanco& l : r.Linhas)
            estab.emplace(std::pair{InteiroBrutoBanco(l, r.Col("BDCODEMP")), InteiroBrutoBanco(l, r.Col("BDCODCOL"))},
                          k == 0 ? "Situação - " + TextoBrutoBanco(l, r.Col("BDDESCSIT")) : k == 1 ? "CIPA" : "Férias");
    }
    // Each entry of an employee's vector becomes a line of its own in the output, in the order the
    // rows arrive.
    std::map<std::pair<int64_t, int64_t>, std::vector<std::pair<int64_t, std::string>>> tomadores;
    {
        const TResultadoBrutoBanco r = BuscaBrutaBanco(prBruta, tra, prTextos.Tomadores);
        const int e = r.Col("BDCODEMP"), c = r.Col("BDCODCOL"), cc = r.Col("BDCODTPCC"), n = r.Col("BDNOMCTA");
        for (const TLinhaBrutaBanco& l : r.Linhas)
            tomadores[{InteiroBrutoBanco(l, e), InteiroBrutoBanco(l, c)}].emplace_back(InteiroBrutoBanco(l, cc),
                                                                                       TextoBrutoBanco(l, n));
    }
    const TResultadoBrutoBanco r = BuscaBrutaBanco(prBruta, tra, prTextos.Principal);
    // The rows of every statement are already in memory, so the transaction ends before the
    // formatting starts.
    tra->commit(&prBruta.St);

    // every column's place, found once
    std::map<std::string, int> pos;
    for (size_t i = 0; i < r.Nomes.size(); ++i) pos[r.Nomes[i]] = int(i);
    // The lambdas below capture l by reference and read whatever row it points to. It must point
    // to a row before any of them that reads a column is called; the loop over the main rows does
    // this first.
    const TLinhaBrutaBanco* l = nullptr;
    // A separate type keeps a column's place from being passed where a width is expected, or the
    // other way round: neither converts to the other.
    struct TCol {
        int I;
    };
    // A name absent from the result gives place -1, which Nulo reports as null. The test with
    // count also keeps operator[] from creating an entry with place 0, which would read the first
    // column.
    auto C = [&](const char* n) { return TCol{pos.count(n) ? pos[n] : -1}; };
    auto S = [&](TCol c) { return TextoBrutoBanco(*l, c.I); };
    auto T = [&](TCol c, size_t w) { return Corta(S(c), w); };
    auto Nulo = [&](TCol c) { return c.I < 0 || (*l)[c.I].Nulo; };
    // Null or absent gives 0, so callers that must tell null from code 0 ask Nulo first. If the
    // text is not blank it is read as decimal digits, stopping at the first other character; if it
    // is blank the integer in the column is taken.
    auto N = [&](TCol c) -> int64_t {
        if (Nulo(c)) return 0;
        const std::string s = Apara(S(c));
        return s.empty() ? InteiroBrutoBanco(*l, c.I) : std::strtoll(s.c_str(), nullptr, 10);
    };
    auto Z = [&](TCol c, int w) { return ZerosBrutoBanco(N(c), w); };
    auto D = [&](TCol c) { return bench::DataBrutaRHGestor(*l, c.I); };
    // Stricter than N: the whole text has to be a non-negative number or the result is zero.
    // "0123" joined with digit "4" gives 1234, while "123-4" stops at the dash and gives 0, not
    // 123.
    auto ZT = [](const std::string& s, int w) {
        const std::string t = Apara(s);
        char* fim = nullptr;
        long long v = t.empty() ? 0 : std::strtoll(t.c_str(), &fim, 10);
        if (t.empty() || *fim || v < 0) v = 0;
        return ZerosBrutoBanco(v, w);
    };
    const TCol cEmp = C("BDCODEMP"), cCol = C("BDCODCOL"), cNom = C("BDNOMCOL"), cLogr = C("BDLOGRCOL"),
               cEnd = C("BDENDCOL"), cNum = C("BDNUMCOL"), cBai = C("BDBAICOL"), cCid = C("BDNOMCID"),
               cUF = C("BDSIGLAUF"), cCep = C("BDCEPCOL"), cNasc = C("BDDATANASCCOL"), cCpf = C("BDCPFCOL"),
               cRg = C("BDRGCOL"), cTit = C("BDTITELEICOL"), cSec = C("BDSECAOELEICOL"), cZona = C("BDZONAELEICOL"),
               cCtps = C("BDCTPSCOL"), cSer = C("BDSERIECTPSCOL"), cDSer = C("BDDSERIECTPSCOL"), cCnh = C("BDCNHCOL"),
               cCat = C("BDCATCNHCOL"), cAdm = C("BDDATAADMCOL"), cResc = C("BDDATARESCISAO"), cFuc = C("BDCODTFUC"),
               cDFuc = C("BDDESCTFUC"), cMail = C("BDEMAILCOL"), cSexo = C("BDSEXOCOL"), cDdd = C("BDDDDCOL"),
               cFone = C("BDFONECOL"), cDddCel = C("BDDDDCELCOL"), cCel = C("BDCELCOL"), cEstCiv = C("BDESTCIVCOL"),
               cQt = C("QT_FILHOS"), cMae = C("BDNOMMAECOL"), cPai = C("BDNOMPAICOL"), cSal = C("BDSALBASECOL"),
               cNomEmp = C("BDNOMEMP"), cPres = C("BDCODPRES"), cDPres = C("BDDESCPRES"), cPcd = C("BDPCD"),
               cCidN = C("BDNOMCIDNASC"), cMenor = C("BDMENOR_APRENDIZ"), cPis = C("BDPISCOL"),
               cEmiCtps = C("BDDATAEMICTPSCOL"), cUFCtps = C("BDSIGLAUFCTPS"), cEmiRg = C("BDDATAEMIRGCOL"),
               cUFRg = C("BDSIGLAUFRG"), cRes = C("BDRESERVISTACOL"), cEmiCnh = C("BDDATAEMICNH"),
               cUFCnh = C("BDSIGLAUFCNH"), cVenc = C("BDVENCCNHCOL"), cHoras = C("BDHORASMENSAISCOL"),
               cDQh = C("BDDESCQH"), cQh = C("BDCODQH"), cMot = C("BDMOTIVOADM"), cReg = C("BDDESCREGCONTR"),
               cSup = C("BDSUPERIOR"), cGrau = C("BDGRAUINSTCOL"), cCor = C("BDCORCOL"), cNac = C("BDNACIONALIDADE"),
               cCbo = C("BDCODCBO"), cFeb = C("BDCODFEBRABAN"), cAg = C("BDCODAGBAN"), cAgDv = C("BDCODAGBANDV"),
               cCta = C("BDCTADEPCOL"), cCtaDv = C("BDDIGCTADEPCOL"), cTipoCta = C("BDTIPOCTACOL"), cPix = C("BDPIX"),
               cCnpj = C("BDCNPJEMP"), cMat = C("BDMATRICULA"), cSoc = C("BDNMSOCIAL"), cTrf = C("BDDATATRFCOL"),
               cSin = C("BDCODSINTRAB"), cDSin = C("BDDESCSINTRAB"), cConj = C("BDNOMCONJCOL"),
               cLivro = C("BDLIVROREGCOL"), cPaisO = C("BDDESCPAISORI"), cVT = C("BDCALCVALTRANSCOL"),
               cJor = C("BDREGJORTRAB"), cApr = C("BDINDCCONTRAAPRENDIZ");

    // The UTF-8 byte order mark opens the file and counts in the byte comparison.
    std::string b = "\xEF\xBB\xBF";
    // The header list ends with a null pointer. Each name, the last included, is followed by ';',
    // and the data lines close in the same way.
    for (const char* const* c = TRHGestor::CabecalhoArq101(); *c; ++c) (b += *c) += ';';
    b += "\r\n";
    // Appends one line for the row l points to. Only the cost centre comes in as parameters, so an
    // employee with two allocations gets two lines that differ in nothing else.
    auto linha = [&](int64_t prCC, const std::string& prNomeCC) {
        const int64_t emp = N(cEmp), col = N(cCol);
        std::string nomes, idades, anos, cpfs;
        // The third part of the key is 0 here, so dependents stored under another BDCODTER are not
        // listed. An employee without an entry keeps four empty lists.
        if (auto it = deps.find({emp, col, 0}); it != deps.end())
            for (size_t i = 0; i < it->second.size(); ++i) {
                // The bar goes between items only. Worker 3 gets names "Filho 3|Filha 3" and CPFs
                // "111.111.111-11|", where the empty text after the bar belongs to the second
                // child.
                const char* sep = i ? "|" : "";
                ((nomes += sep) += it->second[i][0]), ((idades += sep) += it->second[i][1]);
                ((anos += sep) += it->second[i][2]), ((cpfs += sep) += it->second[i][3]);
            }
        const auto est = estab.find({emp, col});
        // Street type and name are joined by a blank, and the number adds its comma only when it
        // is filled: "Rua das Flores, 30" for worker 30.
        std::string endereco = S(cLogr) + " " + S(cEnd);
        if (!Apara(S(cNum)).empty()) endereco += ", " + S(cNum);
        // Only this exact text, a blank mask with empty section and zone, is emptied. Other
        // combinations keep their commas: three empty texts give ", , ", which Corta trims to ",
        // ,".
        std::string titulo = S(cTit) + ", " + S(cSec) + ", " + S(cZona);
        if (titulo == "          /, , ") titulo.clear();
        const std::string fone = Fone(S(cDdd), S(cFone)), cc = ZerosBrutoBanco(prCC, 10), ncc = Corta(prNomeCC, 50);
        std::string digitosCnpj;
        // Punctuation is dropped by keeping the digits: "12.345.678/0001-90" becomes
        // "12345678000190".
        for (char ch : S(cCnpj))
            if (ch >= '0' && ch <= '9') digitosCnpj += ch;
        const std::string zero15(15, '0');
        // N turns null into 0, which would also end as PRESENCIAL below. Code 3 gives HOME OFFICE,
        // -1 an empty column, and any other code PRESENCIAL.
        const int64_t jor = N(cJor);
        // The position of a value is its column, so the order must follow the header and the empty
        // or blank texts hold places that may not be dropped. The cost centre pair appears four
        // times. Code columns with a description test Nulo first, because N would turn null into 0
        // and fetch the description of code 0. T and Corta cut and trim, while most of the later
        // columns go through Cru alone and keep their full length and outer blanks; exchanging the
        // two changes the bytes.
        const std::string campos[] = {
            Z(cCol, 10), T(cNom, 50), Corta(endereco, 100), T(cBai, 50), T(cCid, 50), T(cUF, 2), T(cCep, 10), D(cNasc),
            T(cCpf, 18), T(cRg, 15), Corta(titulo, 50), Corta(S(cCtps) + " " + S(cSer) + " " + S(cDSer), 25), " ",
            T(cCnh, 20), T(cCat, 3), D(cAdm), D(cResc), Z(cFuc, 10), T(cDFuc, 50), cc, ncc, T(cMail, 50), T(cSexo, 1),
            Corta(fone, 15), Corta(Fone(S(cDddCel), S(cCel)), 15), Corta(fone, 15),
            Nulo(cEstCiv) ? "" : Corta(GetDescEstadoCivil(int(N(cEstCiv))), 15), Z(cQt, 2), T(cMae, 50), T(cPai, 50),
            " ", ZerosBrutoBanco(CentavosBrutoBanco(*l, cSal.I, true), 15), zero15, zero15, Z(cEmp, 10),
            T(cNomEmp, 50), cc, ncc, cc, ncc, cc, ncc, Z(cFuc, 10), T(cDFuc, 50), Z(cPres, 10), T(cDPres, 50),
            T(cPcd, 3), T(cCidN, 50), T(cMenor, 3), T(cPis, 14), D(cEmiCtps), T(cUFCtps, 2), D(cEmiRg), T(cUFRg, 2),
            T(cRes, 20), T(cCnh, 10), D(cEmiCnh), T(cCat, 10), T(cUFCnh, 2), D(cVenc),
            Nulo(cHoras) ? "" : Corta(CurrToStr(Currency::FromRaw(l->at(cHoras.I).Inteiro)), 4), T(cDQh, 50),
            Z(cQh, 10), T(cMot, 50), T(cReg, 30), Z(cSup, 10), Z(cGrau, 10),
            Nulo(cGrau) ? "" : Corta(AnsiUpperCase(TPreencheCombosRH::GetDescGrauInst(int(N(cGrau)))), 50),
            Nulo(cCor) ? "" : Corta(TPreencheCombosRH::GetDescColRaca(int(N(cCor))), 50), T(cNac, 50), T(cCbo, 10),
            T(cMail, 50), Z(cFeb, 10), ZT(S(cAg) + S(cAgDv), 10), ZT(S(cCta) + S(cCtaDv), 10),
            Nulo(cTipoCta) ? "" : Corta(TColaborador::GetDescTipoConta(int(N(cTipoCta))), 20), T(cPix, 50),
            digitosCnpj, "", Cru(S(cMat)), "", Cru(S(cSoc)), afastados.count({emp, col}) ? "SIM" : "NAO",
            est != estab.end() ? est->second : "", Nulo(cTrf) ? "NAO" : "SIM", Cru(S(cSin)), Cru(S(cDSin)),
            Cru(S(cConj)), Cru(nomes), idades, Cru(S(cLivro)), Cru(S(cRes)), Cru(S(cZona)), Cru(S(cSec)),
            Cru(S(cPaisO)), Apara(S(cVT)) == "TRUE" ? "SIM" : "NAO",
            Nulo(cJor) ? "PRESENCIAL" : jor == 3 ? "HOME OFFICE" : jor == -1 ? "" : "PRESENCIAL", "", "",
            !Nulo(cApr) && N(cApr) == 3 ? "SIM" : "NAO", anos, Cru(cpfs), "", "", est != estab.end() ? "SIM" : "NAO"};
        // Values are written without quotes, which is why separators have to be gone from them by
        // this point.
        for (const std::string& v : campos) (b += v) += ';';
        b += "\r\n";
    };
    for (const TLinhaBrutaBanco& linhaBruta : r.Linhas) {
        // Must come before the lookup in tomadores, since N reads the employee's key through l.
        l = &linhaBruta;
        auto it = tomadores.find({N(cEmp), N(cCol)});
        // No allocation still gives one line, with cost centre 0 and an empty name. Worker 30 gets
        // two, for centres 7 and 8.
        if (it == tomadores.end())
            linha(0, "");
        else
            for (const auto& [cc, nome] : it->second) linha(cc, nome);
    }
    return b;
}

void BM_RHGestor101(benchmark::State& state) {
    const std::string& db = Banco101();
    // Scratch folder for the generated file, removed once the rounds are over.
    const std::string pasta = (std::filesystem::temp_directory_path() / "ondrel-bench-rhgestor101").string();
    std::filesystem::create_directories(pasta);
    TTextos101 textos;
    {
        // This object serves only to hand out the statement texts and is gone before the rounds
        // start. Taking them from the class itself means the plain side always runs the SQL that
        // the class builds, even after that SQL changes.
        bench::TRHGestorBench t(pasta, tteCadastro);
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->SetCompentencia(202412);
        textos.Principal = t.R->GetSqlArquivo101();
        textos.Dependentes = t.R->GetSqlArquivo101Depen();
        textos.Afastados = t.R->GetSqlArquivo303(true);
        for (int k = 0; k < 3; ++k) textos.Estab[k] = t.R->GetSqlArquivo101Estab(TTipoEstab(k));
        textos.Tomadores = t.R->GetSqlTomadores101();
    }
    bench::TConexaoBruta bruta(db);
    std::string nossos, brutos;
    int comandos = 0;
    // A new TRHGestorBench on each call keeps object state from passing between rounds.
    auto nosso = [&](bench::TCronometro&) {
        bench::TRHGestorBench t(pasta, tteCadastro);
        bench::GeraRHGestorBench(state, t, [](TRHGestor& r) { return r.GeraArquivo101(); }, "colaborador1.csv", comandos,
                                 nossos);
    };
    // brutos is replaced on every call, so the comparison below looks at the last round's text.
    auto bruto = [&](bench::TCronometro&) { brutos = Bruto101(bruta, textos); };
    bench::Intercala(state, nosso, bruto, 3, true);
    std::filesystem::remove_all(pasta);
    // The two texts are saved beside the scratch folder, not inside it, because it has just been
    // removed. Binary mode keeps the line ends exactly as compared.
    if (nossos != brutos) {
        std::ofstream(pasta + "-nosso.csv", std::ios::binary) << nossos;
        std::ofstream(pasta + "-bruto.csv", std::ios::binary) << brutos;
        state.SkipWithError("the two sides wrote different bytes");
    }
    // The header line is counted too. With 10,000 workers, 1,000 of them on two lines, the
    // expected count is 11,001.
    size_t linhas = 0;
    for (char ch : nossos) linhas += ch == '\n';
    state.counters["linhas"] = double(linhas);
    // lines that list children: the dependents reached the file
    size_t comFilhos = 0;
    // The leading bar means the name was found as the second of a joined list, so each match is
    // one line with both children. For 10,000 workers that is 3,333 lines plus 333 repeated ones
    // for multiples of 30: 3,666.
    for (size_t p = nossos.find("|Filha "); p != std::string::npos; p = nossos.find("|Filha ", p + 1)) ++comFilhos;
    state.counters["com_filhos"] = double(comFilhos);
    state.counters["bytes"] = double(nossos.size());
    state.counters["comandos"] = comandos;
    state.counters["colaboradores"] = bench::ColaboradoresRHGestor();
}
// One iteration is enough for the library because the rounds are repeated inside Intercala. Manual
// time reports what is set on the state, so database setup and comparison do not count.
BENCHMARK(BM_RHGestor101)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
