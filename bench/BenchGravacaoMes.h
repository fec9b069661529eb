#pragma once
// A payroll month calculated and stored as a host does it, for the benchmarks that time storing
// it: CalculaMes over the generated company of BenchMes.h (company 1 at kCompetenciaMes), each
// employee's result inserted as it arrives (AoCalcular) on a writer connection of its own, in one
// transaction for the whole month, committed at the end. The month is stored in either form:
// - whole: company 1's header (KRHF_EMP_TFOLHANORMAL) and pay items (KRHF_EMP_TVERBAFN);
// - split between two service takers: the same results under company 2 (whose employees have the
//   same codes and allocation rows of 60 % and 40 % in KRHF_EMP_TPREPFN), each header amount and
//   each pay item's reference and value split 60/40 (to the cent, the rest to the second) into
//   BDORDEM 1 and 2 of KRHF_EMP_TFOLHATOMADOR and KRHF_EMP_TVERBATOMADOR.
// A recalculation deletes the month's rows (pay items first) and stores it again, in the same
// transaction. Uses only library calls that commit dc93829 (before the database kept the takers'
// sums) already had, so that the comparison program (folha_gravacao_comparada.cpp) builds against
// that commit's library too (bench/compara_commit.sh).
#include <chrono>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchMes.h"
#include "framework/Currency.h"
#include "framework/FBClient.h"
#include "framework/Variants.h"
#include "host/uHost.h"
#include "parser/uCalculoMes.h"

namespace ondrel::bench {

// The company whose month is stored split (the results are company 1's).
inline constexpr int kEmpresaTomador = 2;
inline constexpr const char* kPagamentoMes = "2024-04-05";

enum class TFormaGravacao { Inteira, PorTomador };

// Company 2 beside company 1 of prColaboradores employees: its employees (codes and names) and
// their allocations to two service takers from January 2024 on, 60 % and 40 %.
inline std::vector<std::string> ScriptTomadorGravacao(int prColaboradores) {
    return {"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Empresa por tomador')",
            "execute block as declare i integer = 1; begin while (i <= " + std::to_string(prColaboradores) +
                ") do begin "
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL) values (2, :i, 'Colaborador ' || :i); "
                "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
                "BDTIPO, BDQTDTEMPO) values (2, :i, 1, 1, 10, '2024-01-01', 2, 60); "
                "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
                "BDTIPO, BDQTDTEMPO) values (2, :i, 2, 1, 20, '2024-01-01', 2, 40); "
                "i = i + 1; end end"};
}

// Every script of the benchmark's database: BenchMes.h's company, then company 2.
inline std::vector<std::vector<std::string>> ScriptsGravacaoMes(int prColaboradores) {
    std::vector<std::vector<std::string>> r = ScriptsEmpresaMes(prColaboradores);
    r.push_back(ScriptTomadorGravacao(prColaboradores));
    return r;
}

// What is timed: the month stored (calculated), recalculated (its stored rows deleted, then
// calculated and stored again, in one transaction) or deleted.
enum class TOperacaoGravacao { Grava, Recalcula, Apaga };

// Stores, recalculates and deletes the month on a connection of its own to prBanco (the host
// database, already open: the calculation reads it). Each operation is timed from its first
// statement to the end of its commit.
class TGravacaoMes {
public:
    explicit TGravacaoMes(const std::string& prBanco) : FCon(HostConnectionParams(prBanco)) { FCon.Connect(); }

    // Employees stored by the last store (the calculation's count).
    int64_t Colaboradores = 0;
    // Rows inserted by the last store (headers and pay items), or deleted by the last deletion.
    int64_t Linhas = 0;

    bool Existe(TFormaGravacao prForma) {
        const Variant v =
            prForma == TFormaGravacao::Inteira
                ? FCon.QueryValue("select count(*) from KRHF_EMP_TFOLHANORMAL where BDCODEMP = ? and BDREFFN = ?",
                                  {Variant(kEmpresaMes), Variant(kCompetenciaMes)})
                : FCon.QueryValue("select count(*) from KRHF_EMP_TFOLHATOMADOR where BDCODEMP = ? and BDREFTOMADOR = ?",
                                  {Variant(kEmpresaTomador), Variant(kCompetenciaMes)});
        FCon.Commit();
        return !v.IsNullOrEmpty() && v.AsInt64() > 0;
    }

    // The state the operation needs, untimed: the month not stored for a store, stored for a
    // recalculation or a deletion; then the tables read through (Varre).
    void Prepara(TFormaGravacao prForma, TOperacaoGravacao prOperacao) {
        const bool guardado = prOperacao != TOperacaoGravacao::Grava;
        if (Existe(prForma) != guardado) {
            if (guardado)
                GravaMes(prForma, false);
            else
                ApagaMes(prForma);
        }
        Varre();
    }

    // The operation alone (its state made by Prepara): answers its milliseconds.
    double Executa(TFormaGravacao prForma, TOperacaoGravacao prOperacao) {
        return prOperacao == TOperacaoGravacao::Apaga ? ApagaMes(prForma)
                                                      : GravaMes(prForma, prOperacao == TOperacaoGravacao::Recalcula);
    }

    // The month calculated and nothing stored: the floor under every store. Answers its milliseconds.
    double MedeCalculo() {
        Colaboradores = Linhas = 0;
        const double inicio = Agora();
        TOpcoesCalculoMes o;
        o.AoCalcular = [&](TColaboradorMes&&) { ++Colaboradores; };
        CalculaMes(kEmpresaMes, kCompetenciaMes, o);
        return Agora() - inicio;
    }

    double Mede(TFormaGravacao prForma, TOperacaoGravacao prOperacao) {
        Prepara(prForma, prOperacao);
        return Executa(prForma, prOperacao);
    }

    // Reads the payroll tables (and the takers' sums and the months' lock rows, where the schema
    // has them) through, so that the versions an operation left behind are collected before the
    // next one is timed.
    void Varre() {
        static const char* const kTabelas[] = {"KRHF_EMP_TFOLHANORMAL", "KRHF_EMP_TVERBAFN", "KRHF_EMP_TFOLHATOMADOR",
                                               "KRHF_EMP_TVERBATOMADOR", "KRHF_TOM_NORMAL_MES",
                                               "KRHF_TOM_NORMAL_VERBAS", "KRHF_FORMA_FOLHA_TRAVA"};
        for (const char* t : kTabelas) {
            const Variant existe = FCon.QueryValue(
                "select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = ?", {Variant(std::string(t))});
            if (existe.AsInt64() > 0) FCon.QueryValue(std::string("select count(*) from ") + t);
        }
        FCon.Commit();
    }

private:
    static double Agora() {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    // What a host stores: the pay items with a reference or a value.
    static bool Grava(const TVerbaMes& v) {
        return v.Erro.empty() && (v.Referencia != Currency() || v.Valor != Currency());
    }
    // The part of an amount of taker prOrdem: 60 % to the cent for the first, the rest for the second.
    static Currency Parte(Currency prValor, int prOrdem) {
        const int64_t primeira = std::llround(double(prValor.Raw()) * 0.6 / 100.0) * 100;
        return Currency::FromRaw(prOrdem == 1 ? primeira : prValor.Raw() - primeira);
    }

    // The month's pay items, then its headers, deleted. Answers how many rows were.
    int64_t ApagaLinhas(TFormaGravacao prForma) {
        const bool inteira = prForma == TFormaGravacao::Inteira;
        const std::vector<Variant> chave{Variant(inteira ? kEmpresaMes : kEmpresaTomador), Variant(kCompetenciaMes)};
        const int64_t verbas =
            FCon.Execute(inteira ? "delete from KRHF_EMP_TVERBAFN where BDCODEMP = ? and BDREFFN = ?"
                                 : "delete from KRHF_EMP_TVERBATOMADOR where BDCODEMP = ? and BDREFTOMADOR = ?",
                         chave);
        return verbas + FCon.Execute(inteira ? "delete from KRHF_EMP_TFOLHANORMAL where BDCODEMP = ? and BDREFFN = ?"
                                             : "delete from KRHF_EMP_TFOLHATOMADOR where BDCODEMP = ? and BDREFTOMADOR = ?",
                                     chave);
    }

    double ApagaMes(TFormaGravacao prForma) {
        const double inicio = Agora();
        try {
            Linhas = ApagaLinhas(prForma);
            FCon.Commit();
        } catch (...) {
            Desfaz();
            throw;
        }
        return Agora() - inicio;
    }

    // One employee's results: the header (its bases the earnings, INSS, IRRF and FGTS the month's
    // pay items 9010, 9011 and 9012), then his pay items; split, once per taker.
    void Insere(TFormaGravacao prForma, const TColaboradorMes& c) {
        Currency proventos, inss, irrf, fgts;
        for (const TVerbaMes& v : c.Verbas) {
            if (!v.Erro.empty()) continue;
            if (v.Tipo == 0) proventos = proventos + v.Valor;
            if (v.Verba == 9010) inss = v.Valor;
            if (v.Verba == 9011) irrf = v.Valor;
            if (v.Verba == 9012) fgts = v.Valor;
        }
        if (prForma == TFormaGravacao::Inteira) {
            FCon.Execute("insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDBINSSFN, "
                         "BDINSSFN, BDBIRRFFN, BDIRRFFN, BDBFGTSFN, BDFGTSFN) values (?, ?, ?, '" +
                             std::string(kPagamentoMes) + "', ?, ?, ?, ?, ?, ?)",
                         {Variant(kEmpresaMes), Variant(c.CodCol), Variant(kCompetenciaMes),
                          Variant(proventos.ToDouble()), Variant(inss.ToDouble()), Variant((proventos - inss).ToDouble()),
                          Variant(irrf.ToDouble()), Variant(proventos.ToDouble()), Variant(fgts.ToDouble())});
            ++Linhas;
            for (const TVerbaMes& v : c.Verbas) {
                if (!Grava(v)) continue;
                FCon.Execute("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, "
                             "BDVALVFN) values (?, ?, ?, ?, ?, ?)",
                             {Variant(kEmpresaMes), Variant(c.CodCol), Variant(kCompetenciaMes), Variant(v.Verba),
                              Variant(v.Referencia), Variant(v.Valor)});
                ++Linhas;
            }
            return;
        }
        for (int o = 1; o <= 2; ++o) {
            const Currency p = Parte(proventos, o), i = Parte(inss, o);
            FCon.Execute("insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPGTOFT, "
                         "BDBINSSFT, BDINSSFT, BDBIRRFFT, BDIRRFFT, BDBFGTSFT, BDFGTSFT) values (?, ?, ?, ?, '" +
                             std::string(kPagamentoMes) + "', ?, ?, ?, ?, ?, ?)",
                         {Variant(kEmpresaTomador), Variant(c.CodCol), Variant(kCompetenciaMes), Variant(o),
                          Variant(p.ToDouble()), Variant(i.ToDouble()), Variant((p - i).ToDouble()),
                          Variant(Parte(irrf, o).ToDouble()), Variant(p.ToDouble()), Variant(Parte(fgts, o).ToDouble())});
            ++Linhas;
            for (const TVerbaMes& v : c.Verbas) {
                if (!Grava(v)) continue;
                const Currency r = Parte(v.Referencia, o), x = Parte(v.Valor, o);
                if (r == Currency() && x == Currency()) continue;
                FCon.Execute("insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, "
                             "BDREFVFT, BDVALVFT) values (?, ?, ?, ?, ?, ?, ?)",
                             {Variant(kEmpresaTomador), Variant(c.CodCol), Variant(kCompetenciaMes), Variant(o),
                              Variant(v.Verba), Variant(r), Variant(x)});
                ++Linhas;
            }
        }
    }

    double GravaMes(TFormaGravacao prForma, bool prRecalcula) {
        Colaboradores = Linhas = 0;
        const double inicio = Agora();
        try {
            if (prRecalcula) ApagaLinhas(prForma);
            TOpcoesCalculoMes o;
            o.AoCalcular = [&](TColaboradorMes&& c) {
                Insere(prForma, c);
                ++Colaboradores;
            };
            CalculaMes(kEmpresaMes, kCompetenciaMes, o);
            FCon.Commit();
        } catch (...) {
            Desfaz();
            throw;
        }
        return Agora() - inicio;
    }

    void Desfaz() {
        try {
            FCon.Rollback();
        } catch (...) {
        }
    }

    TFBConnection FCon;
};

}  // namespace ondrel::bench
