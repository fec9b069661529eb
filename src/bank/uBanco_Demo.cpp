// The demonstration of the bank files: the demonstration company's current account at Itaú
// (bank 341), an account at the same bank for each of its employees, and the month's normal
// payroll stored as the month's calculation gives it (each employee's pay items and the totals
// the payslip prints), so that the company's CNAB 240 payslip file can be written. Only into the
// demonstration company, only the rows that are missing, all in one transaction.
#include <string>
#include <vector>

#include "contract/uDemoColCon.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "host/uDemo.h"
#include "parser/uCalculoMes.h"

namespace ondrel {

namespace {

// The demonstration's pay items whose results make the payroll's totals: the contractual
// salary, INSS, IRRF and FGTS (reference the base, value the amount).
constexpr int kVerbaSalarioDemoBanco = 9000, kVerbaINSSDemoBanco = 9010, kVerbaIRRFDemoBanco = 9011,
              kVerbaFGTSDemoBanco = 9012;

std::string ValorDemoBanco(Currency v) { return CurrToStrDot(v); }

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
    // The month's payroll of each employee calculated, unless it is stored already.
    for (const TColaboradorMes& c : prMes.Colaboradores) {
        const std::string C = IntToStr(c.CodCol);
        Currency salario, binss, inss, birrf, irrf, bfgts, fgts;
        for (const TVerbaMes& v : c.Verbas) {
            if (v.Verba == kVerbaSalarioDemoBanco) salario = v.Valor;
            if (v.Verba == kVerbaINSSDemoBanco) binss = v.Referencia, inss = v.Valor;
            if (v.Verba == kVerbaIRRFDemoBanco) birrf = v.Referencia, irrf = v.Valor;
            if (v.Verba == kVerbaFGTSDemoBanco) bfgts = v.Referencia, fgts = v.Valor;
        }
        const std::string falta = " from RDB$DATABASE where not exists (select 1 from KRHF_EMP_TFOLHANORMAL where "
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
    return s;
}

const bool kRegistradoDemoBanco = RegistraPassoDemo(
    "Conta bancária e folha gravada da empresa de demonstração",
    [](std::FILE* out) {
        TComponent dono;
        bool demo = false;
        try {
            demo = EmpresaDemoCadastrada(&dono);
        } catch (const Exception&) {
        }
        if (!demo) return;
        const int ref = GetRefMicro();
        const TCalculoMes mes = CalculaMes(EmpresaDemo, ref);
        const std::string erro = TDAOFactory::Executa_Script(ScriptDemoBanco(mes));
        if (!erro.empty()) throw Exception("Erro ao gravar a folha e as contas da demonstração: " + erro);
        std::fprintf(out, "Conta no Itaú, contas dos colaboradores e folha de %02d/%d gravada da demonstração conferidas.\n",
                     ref % 100, ref / 100);
    },
    nullptr);

}  // namespace

}  // namespace ondrel
