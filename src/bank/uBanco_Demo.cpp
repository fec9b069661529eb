// The demonstration of the bank files: the demonstration company's current account at Itaú
// (bank 341), an account at the same bank for each of its employees, and the month's normal
// payroll stored as the month's calculation gives it (each employee's pay items and the totals
// the payslip prints), so that the company's CNAB 240 payslip file can be written; and a vacation
// and a termination of the month for the files of those kinds: Ana's vacation paid in the month,
// and Carla's termination on its last day, with its reason, whose receipt is her payroll of the
// month. Only into the demonstration company, only the rows that are missing.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "contract/uDemoColCon.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "host/uDemo.h"
#include "parser/uCalculoMes.h"
#include "parser/uParserImpostoQEV.h"

namespace ondrel {

namespace {

// The demonstration's pay items whose results make the payroll's totals: the contractual
// salary, INSS, IRRF and FGTS (reference the base, value the amount).
constexpr int kVerbaSalarioDemoBanco = 9000, kVerbaINSSDemoBanco = 9010, kVerbaIRRFDemoBanco = 9011,
              kVerbaFGTSDemoBanco = 9012;

// The vacation's pay items, in the catalogue only (the month's calculation does not take them).
constexpr int kVerbaFeriasDemoBanco = 9020, kVerbaTercoDemoBanco = 9021;
constexpr const char* kCPFFeriasDemoBanco = "111.444.777-35";
constexpr const char* kCPFRescisaoDemoBanco = "153.509.460-56";
constexpr const char* kMotivoDemoBanco = "Dispensa sem justa causa (demonstração)";

std::string ValorDemoBanco(Currency v) { return CurrToStrDot(v); }
std::string DataDemoBanco(TDateTime d) { return "'" + FormatDateTime("yyyy-mm-dd", d) + "'"; }
int RefDemoBanco(TDateTime d) {
    int a, m, dia;
    DecodeDate(d, a, m, dia);
    return a * 100 + m;
}

// The demonstration company's employee with a CPF: his code and admission (false: none).
bool ColaboradorDemoBanco(const char* prCPF, int& prCodCol, TDateTime& prAdmissao) {
    TSQLMGRDoPool q;
    q->CommandText("select first 1 BDCODCOL, BDDATAADMCOL from KRH_EMP_TCOLCON where BDCODEMP = " +
                       IntToStr(EmpresaDemo) + " and BDCPFCOL = " + QuotedStr(prCPF) + " order by BDCODCOL",
                   0);
    if (q->IsEmpty() || q->FieldByName("BDDATAADMCOL").IsNull()) return false;
    prCodCol = q->FieldByName("BDCODCOL").AsInteger();
    prAdmissao = q->FieldByName("BDDATAADMCOL").AsDateTime();
    return true;
}

// A tax of the month's legal tables ("inss(2333.33)"), as the formulas get it.
Currency ImpostoDemoBanco(TParserImpostoQEV& prParser, const std::string& prFormula, int prRef) {
    return prParser.Execute(prFormula, EmpresaDemo, IntToStr(prRef), "", "", 0, "", nullptr).AsCurrency();
}

// Ana's vacation: 30 days from the first day of the next month, of the latest acquisition period
// complete by then, paid two days before they start; its salary the month's, its taxes on the
// month's legal tables.
void FeriasDemoBanco(const TCalculoMes& prMes, std::vector<std::string>& s) {
    int col = 0;
    TDateTime adm;
    if (!ColaboradorDemoBanco(kCPFFeriasDemoBanco, col, adm)) return;
    Currency salario;
    for (const TColaboradorMes& c : prMes.Colaboradores)
        if (c.CodCol == col)
            for (const TVerbaMes& v : c.Verbas)
                if (v.Verba == kVerbaSalarioDemoBanco) salario = v.Valor;
    if (salario == Currency()) return;
    const int ano = prMes.Competencia / 100, mes = prMes.Competencia % 100;
    const TDateTime inicio = IncMonth(EncodeDate(ano, mes, 1), 1);
    int anoAdm, mesAdm, diaAdm;
    DecodeDate(adm, anoAdm, mesAdm, diaAdm);
    // the latest anniversary of the admission whose year of service ends before the enjoyment
    int anoPer = ano - 1;
    TDateTime iniPer;
    while (!TryEncodeDate(anoPer, mesAdm, std::min(diaAdm, DaysInAMonth(anoPer, mesAdm)), iniPer) ||
           IncMonth(iniPer, 12).Val > inicio.Val)
        --anoPer;
    if (iniPer.Val < adm.Val) return;   // no complete year of service yet
    TDateTime fimPer = IncMonth(iniPer, 12), fim = inicio, pagamento = inicio;
    fimPer.Val -= 1;
    fim.Val += 29;
    pagamento.Val -= 2;
    const Currency terco = Currency::FromRaw((salario.Raw() / 3 + 50) / 100 * 100);
    const Currency base = salario + terco;
    TComponent dono;
    TParserImpostoQEV p(&dono);
    const int ref = prMes.Competencia;
    const Currency inss = ImpostoDemoBanco(p, "inss(" + ValorDemoBanco(base) + ")", ref);
    const Currency irrf = ImpostoDemoBanco(p, "irrf(" + ValorDemoBanco(base) + ", " + ValorDemoBanco(inss) + ")", ref);
    const Currency fgts = ImpostoDemoBanco(p, "fgts(" + ValorDemoBanco(base) + ")", ref);

    const std::string E = IntToStr(EmpresaDemo), C = IntToStr(col), P = DataDemoBanco(iniPer);
    for (const auto& [cod, desc, cla] : {std::tuple{kVerbaFeriasDemoBanco, "Férias", "1.001.0.0.910"},
                                        std::tuple{kVerbaTercoDemoBanco, "1/3 de férias", "1.001.0.0.911"}}) {
        const std::string V = IntToStr(cod);
        s.push_back("insert into KRH_BASE_TVERBAS (BDCODVER, BDAPEVER, BDDESCVER, BDDESCREDVER, BDCLAVER, BDORDEMVER, "
                    "BDINATIVAVER) select " + V + ", " + QuotedStr(desc) + ", " + QuotedStr(desc) + ", " +
                    QuotedStr(desc) + ", " + QuotedStr(cla) + ", " + V + ", 'FALSE' from RDB$DATABASE where not exists "
                    "(select 1 from KRH_BASE_TVERBAS where BDCODVER = " + V + ")");
        s.push_back("insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDINSSVER, BDIRVER, "
                    "BDFGTSVER) select " + V + ", 190001, 0, 1, 1, 1 from RDB$DATABASE where not exists (select 1 "
                    "from KRH_BASE_TVERBAS_REF where BDCODVER = " + V + ")");
    }
    const std::string falta = " from RDB$DATABASE where not exists (select 1 from KRH_EMP_TFERIAS where BDCODEMP = " +
                              E + " and BDCODCOL = " + C + " and BDINIPERAQUISFE = " + P + " and BDCODFE = 1)";
    // the items first: they are written only with their vacation
    const struct {
        int Verba;
        Currency Ref, Valor;
    } itens[] = {{kVerbaFeriasDemoBanco, Currency(30), salario},
                 {kVerbaTercoDemoBanco, Currency(), terco},
                 {kVerbaINSSDemoBanco, base, inss},
                 {kVerbaIRRFDemoBanco, base - inss, irrf},
                 {kVerbaFGTSDemoBanco, base, fgts}};
    for (const auto& i : itens) {
        if (i.Valor == Currency()) continue;
        s.push_back("insert into KRHF_EMP_TVERBAFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDCODVER, BDREFVFE, "
                    "BDVALVFE) select " + E + ", " + C + ", " + P + ", 1, " + IntToStr(i.Verba) + ", " +
                    ValorDemoBanco(i.Ref) + ", " + ValorDemoBanco(i.Valor) + falta);
    }
    s.push_back("insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDFIMPERAQUISFE, "
                "BDINIPERGOZOFE, BDFIMPERGOZOFE, BDDATAPAGFE, BDQTDGOZOFE, BDQTDABONOFE, BDSALBASEFE, BDBASEINSSFE, "
                "BDVALORINSSFE, BDBASEIRFE, BDVALORIRFE, BDBASEFGTSFE, BDVALORFGTSFE, BDLIQUIDO, BDREFINIFE, "
                "BDREFFIMFE, BDDATAPROCFE, BDCOLETIVASFE) select " + E + ", " + C + ", " + P + ", 1, " +
                DataDemoBanco(fimPer) + ", " + DataDemoBanco(inicio) + ", " + DataDemoBanco(fim) + ", " +
                DataDemoBanco(pagamento) + ", 30, 0, " + ValorDemoBanco(salario) + ", " + ValorDemoBanco(base) + ", " +
                ValorDemoBanco(inss) + ", " + ValorDemoBanco(base - inss) + ", " + ValorDemoBanco(irrf) + ", " +
                ValorDemoBanco(base) + ", " + ValorDemoBanco(fgts) + ", " + ValorDemoBanco(base - inss - irrf) + ", " +
                IntToStr(RefDemoBanco(inicio)) + ", " + IntToStr(RefDemoBanco(fim)) + ", " + DataDemoBanco(pagamento) +
                ", 'FALSE'" + falta);
}

// Carla's termination on the month's last day, paid ten days later: the month's payroll is its
// receipt. An employee terminated before stays as he is.
void RescisaoDemoBanco(const TCalculoMes& prMes, std::vector<std::string>& s) {
    int col = 0;
    TDateTime adm;
    if (!ColaboradorDemoBanco(kCPFRescisaoDemoBanco, col, adm)) return;
    const int ano = prMes.Competencia / 100, mes = prMes.Competencia % 100;
    const TDateTime data = EncodeDate(ano, mes, DaysInAMonth(ano, mes));
    TDateTime pagamento = data;
    pagamento.Val += 10;
    const std::string E = IntToStr(EmpresaDemo), C = IntToStr(col);
    // Its reason, a termination (kind 0) without just cause at the employer's initiative, unless the
    // database has one of that name.
    s.push_back("insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV, BDINIPRES, BDCODMRAIS, "
                "BDCODMOTESRESC, BDCODMFGTS) select coalesce(max(BDCODPRES), 0) + 1, " + QuotedStr(kMotivoDemoBanco) +
                ", 0, 1, 11, 2, 'I1' from KRH_BASE_TPREPRESC having count(case when BDDESCPRES = " +
                QuotedStr(kMotivoDemoBanco) + " then 1 end) = 0");
    const std::string motivo = "(select min(BDCODPRES) from KRH_BASE_TPREPRESC where BDDESCPRES = " +
                               QuotedStr(kMotivoDemoBanco) + ")";
    s.push_back("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDDATANOTIF, BDDATAAVPREVIO, "
                "BDDATAPAGRESCISAO, BDCODPRES) select " + E + ", " + C + ", " + DataDemoBanco(data) + ", " +
                DataDemoBanco(data) + ", " + DataDemoBanco(data) + ", " + DataDemoBanco(pagamento) + ", " + motivo +
                " from RDB$DATABASE where not exists (select 1 from KRH_EMP_TRESCISAO where BDCODEMP = " + E +
                " and BDCODCOL = " + C + ")");
    // (a termination written without its reason gets it)
    s.push_back("update KRH_EMP_TRESCISAO set BDCODPRES = " + motivo + " where BDCODEMP = " + E + " and BDCODCOL = " +
                C + " and BDCODPRES is null");
}

std::vector<std::string> ScriptDemoBanco(const TCalculoMes& prMes) {
    const std::string E = IntToStr(EmpresaDemo), R = IntToStr(prMes.Competencia);
    const int ano = prMes.Competencia / 100, mes = prMes.Competencia % 100;
    const std::string pagamento = "'" + FormatDateTime("yyyy-mm-dd", EncodeDate(ano, mes, DaysInAMonth(ano, mes))) + "'";
    std::vector<std::string> s;
    // Itaú and a branch of it, unless the database has them.
    s.push_back("insert into TBANCOS (BDCODBAN, BDCODFEBRABAN, BDNOMBAN) select coalesce(max(BDCODBAN), 0) + 1, 341, "
                "'Banco Itaú S.A.' from TBANCOS having count(case when BDCODFEBRABAN = 341 then 1 end) = 0");
    const std::string itau = "(select min(BDCODBAN) from TBANCOS where BDCODFEBRABAN = 341)";
    s.push_back("insert into TBANCOS_AG (BDCODBAN, BDCODAG, BDNOMAG, BDCODAGBAN, BDCODAGBANDV) select " + itau +
                ", 1, 'Agência Centro', '0350', '7' from RDB$DATABASE where not exists (select 1 from TBANCOS_AG "
                "where BDCODBAN = " + itau + ")");
    const std::string agencia = "(select min(BDCODAG) from TBANCOS_AG where BDCODBAN = " + itau + ")";
    s.push_back("insert into TEMPRESAS_CTACORRENTE (BDCODEMP, BDCHAVE, BDDESCCTA, BDCODBAN, BDCODAG, BDCTACORRENTE, "
                "BDDIGCTACORRENTE, BDTIPOCTACORRENTE, BDCONVENIO) select " + E + ", 1, 'Folha de pagamento', " + itau +
                ", " + agencia + ", '12345', '6', 0, '000001' from RDB$DATABASE where not exists (select 1 from "
                "TEMPRESAS_CTACORRENTE where BDCODEMP = " + E + " and BDCHAVE = 1)");
    // Each employee's account: his code in the account number.
    s.push_back("insert into KRHF_EMP_TCOLCON_BANCO (BDCODEMP, BDCODCOL, BDREFCOL, BDCODBAN, BDCODAG, BDCTADEPCOL, "
                "BDDIGCTADEPCOL, BDTIPOCTACOL) select C.BDCODEMP, C.BDCODCOL, 190001, " + itau + ", " + agencia +
                ", '2' || lpad(C.BDCODCOL, 5, '0'), mod(C.BDCODCOL, 10), 1 from KRH_EMP_TCOLCON C where C.BDCODEMP = " +
                E + " and not exists (select 1 from KRHF_EMP_TCOLCON_BANCO X where X.BDCODEMP = C.BDCODEMP and "
                "X.BDCODCOL = C.BDCODCOL)");
    // The month's payroll of each employee calculated, unless it is stored already; not that of an
    // employee with a failed pay item, whose net pay is no figure (the step says so).
    for (const TColaboradorMes& c : prMes.Colaboradores) {
        if (!c.FalhaDosTotais().empty()) continue;
        const std::string C = IntToStr(c.CodCol);
        Currency salario, binss, inss, birrf, irrf, bfgts, fgts;
        for (const TVerbaMes& v : c.Verbas) {
            if (v.Verba == kVerbaSalarioDemoBanco) salario = v.Valor;
            if (v.Verba == kVerbaINSSDemoBanco) binss = v.Referencia, inss = v.Valor;
            if (v.Verba == kVerbaIRRFDemoBanco) birrf = v.Referencia, irrf = v.Valor;
            if (v.Verba == kVerbaFGTSDemoBanco) bfgts = v.Referencia, fgts = v.Valor;
        }
        // a month already stored, whole or split by service taker, is left as it is
        const std::string falta = " from RDB$DATABASE where not exists (select 1 from VW_FOLHA_NORMAL_MES where "
                                  "BDCODEMP = " + E + " and BDCODCOL = " + C + " and BDREFFN = " + R + ")";
        // the items first: they are written only with their payroll
        for (const TVerbaMes& v : c.Verbas) {
            if (!v.Erro.empty() || (v.Valor == Currency() && v.Referencia == Currency())) continue;
            s.push_back("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) "
                        "select " + E + ", " + C + ", " + R + ", " + IntToStr(v.Verba) + ", " +
                        ValorDemoBanco(v.Referencia) + ", " + ValorDemoBanco(v.Valor) + falta);
        }
        s.push_back("insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDSALBASEFN, "
                    "BDBINSSFN, BDINSSFN, BDBIRRFFN, BDIRRFFN, BDBFGTSFN, BDFGTSFN) select " + E + ", " + C + ", " + R +
                    ", " + pagamento + ", " + ValorDemoBanco(salario) + ", " + ValorDemoBanco(binss) + ", " +
                    ValorDemoBanco(inss) + ", " + ValorDemoBanco(birrf) + ", " + ValorDemoBanco(irrf) + ", " +
                    ValorDemoBanco(bfgts) + ", " + ValorDemoBanco(fgts) + falta);
    }
    FeriasDemoBanco(prMes, s);
    RescisaoDemoBanco(prMes, s);
    return s;
}

const bool kRegistradoDemoBanco = RegistraPassoDemo(
    "Conta bancária, folha, férias e rescisão gravadas da empresa de demonstração",
    [](std::FILE* out) {
        TComponent dono;
        // (another company under the demonstration code raises: nothing of the demonstration is kept)
        if (!EmpresaDemoCadastrada(&dono)) return;
        const int ref = GetRefMicro();
        const TCalculoMes mes = CalculaMes(EmpresaDemo, ref);
        const std::string erro = TDAOFactory::Executa_Script(ScriptDemoBanco(mes));
        if (!erro.empty())
            throw Exception("Erro ao gravar a folha, as férias, a rescisão e as contas da demonstração: " + erro);
        std::fprintf(out, "Conta no Itaú, contas dos colaboradores, folha, férias e rescisão de %02d/%d gravadas da "
                          "demonstração conferidas.\n", ref % 100, ref / 100);
        for (const TColaboradorMes& c : mes.Colaboradores)
            if (const std::string falha = c.FalhaDosTotais(); !falha.empty())
                std::fprintf(out, "Folha de %02d/%d de %d - %s não gravada: %s.\n", ref % 100, ref / 100, c.CodCol,
                             c.Nome.c_str(), falha.c_str());
    },
    nullptr);

}  // namespace

}  // namespace ondrel
