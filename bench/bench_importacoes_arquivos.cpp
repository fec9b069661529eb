// The file imports of intermittent contracts, autonomous services and RPA workers, each run
// through its manager to the written rows, against raw prepared inserts of the same rows (fetched
// untimed after an import, re-inserted with one prepared statement per table in one
// transaction); and the payroll-loan JSON reader against a plain nlohmann-json parse into the
// same records. Statements per line are reported for a small and a full file: they must not grow.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/Classes.h"
#include "framework/FBClient.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "imports/uImportacaoCadTercRPACSVMgr.h"
#include "imports/uImportacaoContratoIntermitenteCSVMgr.h"
#include "imports/uImportacaoServicosAutonomos.h"
#include "imports/uLeitoresConsignado.h"
#include "people/uLancamentoServicoTercDBMGR.h"

using namespace ondrel;

namespace {

// The contracts file has a line per employee and month, 1,000 times 10, which makes 10,000.
constexpr int kArqEmpregados = 1000, kArqMeses = 10, kArqServicos = 10000, kArqRPA = 2000, kArqEmprestimos = 20000;

const std::string& BancoArquivos() {
    // The rows match what the generated files name: company 1 by its CNPJ, worker 5 by CPF,
    // Blumenau, SC and the CBO. The configuration row gives the services file its separators and
    // the position of each of the seven cells. The employees have category rows from 202301,
    // before the 2024 contracts.
    return bench::BancoBench(
        "importacoes_arquivos",
        {{"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (1, 'Um', '11.222.333/0001-81')",
          "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202401, 'Um')",
          "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (5, '123.456.789-01')",
          "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODIBGE) values (100, 'Blumenau', 4202404)",
          "insert into TUF (BDCODUF, BDSIGLAUF) values (24, 'SC')",
          "insert into KRH_BASE_TCBO (BDCODCBO) values (252105)",
          "insert into KRH_BASE_TCONF_IMP_SERV (BDCODIMPSERV, BDTIPOIMPSERV, BDSEPARADORIMPSERV, BDSEPDATA, BDSEPDECIMAL, "
          "BDPOSCPFAUT, BDPOSNRODOCSERV, BDPOSDATASERV, BDPOSDATAPGTOSERV, BDPOSVALORSERV, BDPOSNOMCIDSERV, BDPOSCNPJEMP) "
          "values (1, 1, ';', '/', ',', 1, 2, 3, 4, 5, 6, 7)",
          "execute block as declare i integer = 1; begin while (i <= " + std::to_string(kArqEmpregados) +
              ") do begin insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, :i, date "
              "'2023-01-02'); insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL, "
              "BDCATEGORIAESOCIAL) values (1, :i, 202301, 4, 111); i = i + 1; end end"}});
}

// DoisDig(3) gives 03 and DoisDig(10) gives 10; the number must not be negative.
std::string DoisDig(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

void Executa(const std::vector<std::string>& s) {
    // Executa_Script answers its error as text; it becomes an exception here, so a failed clean-up
    // cannot be measured as if the tables were empty.
    const std::string erro = TDAOFactory::Executa_Script(s);
    if (!erro.empty()) throw Exception(erro);
}

std::string ColunasArq(const std::string& prTabela) {
    TSQLMGRDoPool q;
    // Computed columns cannot be inserted and are left out. The order by position makes select and
    // insert list the same columns in the same order. The table name goes between quotes as it is,
    // so it has to be written as the system tables store it.
    q->CommandText("select trim(rf.RDB$FIELD_NAME) N from RDB$RELATION_FIELDS rf join RDB$FIELDS f on "
                   "(f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE) where rf.RDB$RELATION_NAME = '" + prTabela +
                       "' and f.RDB$COMPUTED_BLR is null order by rf.RDB$FIELD_POSITION",
                   0);
    std::string r;
    for (q->First(); !q->Eof(); q->Next()) r += (r.empty() ? "" : ", ") + q->FN("N").AsString();
    return r;
}

// The rows an import wrote, fetched once, re-inserted as they are by the raw side.
struct TRowsArq {
    std::string Insert;
    // Describes the fetched messages and later the parameters of the insert. It is a plain
    // pointer: moving a TRowsArq copies it, and ComparaArq releases it once when the runs are
    // over.
    Firebird::IMessageMetadata* Meta = nullptr;
    std::vector<std::vector<unsigned char>> Linhas;
};

// Answers one entry per table, in the order of prTabelas, also for a table without rows; prTotal
// gets the rows of all of them. The caller has to release the Meta of each entry.
std::vector<TRowsArq> BuscaArq(bench::TConexaoBruta& b, const std::vector<std::pair<std::string, std::string>>& prTabelas,
                               size_t& prTotal) {
    using namespace Firebird;
    std::vector<TRowsArq> r;
    prTotal = 0;
    ITransaction* tra = b.Inicia();
    for (const auto& [tabela, onde] : prTabelas) {
        const std::string cols = ColunasArq(tabela);
        // Length 0 means a null-terminated text and 3 the SQL dialect; the prefetch brings the
        // output layout along with the prepare.
        IStatement* st = b.Att->prepare(&b.St, tra, 0, ("select " + cols + " from " + tabela + " where " + onde).c_str(), 3,
                                        IStatement::PREPARE_PREFETCH_METADATA);
        TRowsArq t;
        t.Meta = st->getOutputMetadata(&b.St);
        std::string marcas;
        for (unsigned i = 0; i < t.Meta->getCount(&b.St); ++i) marcas += i ? ", ?" : "?";
        t.Insert = "insert into " + tabela + " (" + cols + ") values (" + marcas + ")";
        // A single buffer takes each row in turn and a copy of it is kept, so values and null
        // flags return unchanged.
        std::vector<unsigned char> buf(t.Meta->getMessageLength(&b.St));
        IResultSet* rs = st->openCursor(&b.St, tra, nullptr, nullptr, t.Meta, 0);
        while (rs->fetchNext(&b.St, buf.data()) == IStatus::RESULT_OK) t.Linhas.push_back(buf);
        rs->close(&b.St);
        st->free(&b.St);
        prTotal += t.Linhas.size();
        r.push_back(std::move(t));
    }
    // Ending the transaction leaves no reader open on the tables that the timed runs empty and
    // fill.
    tra->commit(&b.St);
    return r;
}

// Tables are filled in the order they were fetched, so a table others refer to has to come earlier
// in prTabelas. Empty ones are skipped without a prepare, and one commit at the end covers
// everything.
void InsereArq(bench::TConexaoBruta& b, std::vector<TRowsArq>& prRows) {
    using namespace Firebird;
    ITransaction* tra = b.Inicia();
    for (TRowsArq& t : prRows) {
        if (t.Linhas.empty()) continue;
        IStatement* st = b.Att->prepare(&b.St, tra, 0, t.Insert.c_str(), 3, 0);
        for (auto& l : t.Linhas) st->execute(&b.St, tra, t.Meta, l.data(), nullptr, nullptr);
        st->free(&b.St);
    }
    tra->commit(&b.St);
}

// One import compared: prImporta runs ours (and answers the file's line count), prLimpa removes
// what it wrote; prTabelas names the rows the raw side re-inserts.
void ComparaArq(benchmark::State& state, const std::function<int(const std::string&)>& prImporta,
                const std::string& prArquivo, const std::string& prArquivoPequeno, int prPequeno,
                const std::vector<std::pair<std::string, std::string>>& prTabelas, const std::vector<std::string>& prLimpa) {
    const std::string& db = BancoArquivos();
    SetDialogTestMode(true);
    WP_REFERENCIA = 202403;
    // Statements of the clean-up are left out by reading the counter after it. The import's answer
    // is the divisor, so prImporta must never answer 0.
    auto instrucoes = [&](const std::string& a) {
        Executa(prLimpa);
        const uint64_t antes = TFBConnection::StatementsRun();
        const int n = prImporta(a);
        return double(TFBConnection::StatementsRun() - antes) / n;
    };
    const double instrPequeno = instrucoes(prArquivoPequeno);
    // The full file has to be the last one counted: its rows are still in the tables when BuscaArq
    // reads them below.
    const double instrTodas = instrucoes(prArquivo);
    (void)prPequeno;
    bench::TConexaoBruta bruta(db);
    size_t gravadas = 0;
    std::vector<TRowsArq> rows = BuscaArq(bruta, prTabelas, gravadas);
    auto nosso = [&](bench::TCronometro& c) {
        Executa(prLimpa);
        c.Inicia();
        prImporta(prArquivo);
    };
    auto bruto = [&](bench::TCronometro& c) {
        Executa(prLimpa);
        c.Inicia();
        InsereArq(bruta, rows);
    };
    bench::Intercala(state, nosso, bruto, 3, false);
    // The layouts are needed until the last raw run, so they are released only here.
    for (auto& t : rows) t.Meta->release();
    // The four benchmarks that come through here share one database, so each leaves its tables
    // clean for the next.
    Executa(prLimpa);
    state.counters["linhas_gravadas"] = double(gravadas);
    state.counters["instrucoes_por_linha_pequeno"] = instrPequeno;
    state.counters["instrucoes_por_linha_todas"] = instrTodas;
}

std::string PastaArq() {
    // The name depends on the process alone, so all calls give the same folder; each benchmark
    // removes it at its end and the next makes it again.
    const auto p = std::filesystem::temp_directory_path() / ("ondrel-bench-arq-" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p.string();
}

void EscreveArq(const std::string& p, const std::vector<std::string>& linhas) {
    // Binary mode keeps the line ends as written, CRLF on every platform.
    std::ofstream f(p, std::ios::binary);
    for (const auto& l : linhas) f << l << "\r\n";
}

void BM_ImportacaoIntermitente(benchmark::State& state) {
    const std::string pasta = PastaArq();
    auto linhas = [](int prEmpregados) {
        std::vector<std::string> r = {"Código;Nome"};
        // Employee 7 in month 3 gets
        // 7;Nome;F;01/03/2024;10:00;zap;05/03/2024;20/03/2024;25/03/2024;02/03/2024;10:00;zap;0.
        // Each pair of employee and month appears once.
        for (int mes = 1; mes <= kArqMeses; ++mes)
            for (int e = 1; e <= prEmpregados; ++e) {
                const std::string mm = DoisDig(mes), ano = "2024";
                r.push_back(std::to_string(e) + ";Nome;F;01/" + mm + "/" + ano + ";10:00;zap;05/" + mm + "/" + ano + ";20/" +
                            mm + "/" + ano + ";25/" + mm + "/" + ano + ";02/" + mm + "/" + ano + ";10:00;zap;0");
            }
        return r;
    };
    const std::string arq = pasta + "/interm.csv", peq = pasta + "/interm500.csv";
    EscreveArq(arq, linhas(kArqEmpregados));
    // 50 employees over ten months make the 500 lines of the small file, plus the header.
    EscreveArq(peq, linhas(50));
    auto importa = [](const std::string& a) {
        // The manager holds a pointer to the edit, which is declared first so that it outlives the
        // manager.
        TEdit e;
        e.SetText(a);
        std::unique_ptr<TImportacaoContratoIntermitenteCSVMgr> m(TImportacaoContratoIntermitenteCSVMgr::CreateMgr(nullptr));
        m->FCodEmp = 1;
        m->FArquivo = &e;
        m->Execute();
        const std::string erro = m->GravaImportacao();
        // A refused line counts as a failure even when the write itself reports none, as fewer
        // rows would make the comparison unfair.
        if (!erro.empty() || m->GetQtdeInvalidos() > 0) throw Exception("import refused lines: " + erro);
        return m->GetQtdeValidos();
    };
    // The deletes run in the reverse order of the inserts.
    ComparaArq(state, importa, arq, peq, 500, {{"KRH_EMP_TINTERMITENTE", "1 = 1"}, {"KRH_EMP_TINTERMITENTE_ACEI", "1 = 1"}},
               {"delete from KRH_EMP_TINTERMITENTE_ACEI", "delete from KRH_EMP_TINTERMITENTE"});
    std::filesystem::remove_all(pasta);
}
BENCHMARK(BM_ImportacaoIntermitente)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

std::vector<std::vector<std::string>> CelulasServ(int n) {
    std::vector<std::vector<std::string>> r;
    // Cells follow positions 1 to 7 of the configuration row. Only the document number changes,
    // from NF0 on; worker, company and city are those stored by BancoArquivos.
    for (int i = 0; i < n; ++i)
        r.push_back({"123.456.789-01", "NF" + std::to_string(i), "05/03/2024", "10/03/2024", "12,50", "Blumenau",
                     "11.222.333/0001-81"});
    return r;
}

void ImportaServicos(benchmark::State& state, bool prXLSX) {
    const std::string pasta = PastaArq();
    const std::string ext = prXLSX ? ".xlsx" : ".csv";
    const std::string arq = pasta + "/serv" + ext, peq = pasta + "/serv500" + ext;
    for (const auto& [a, n] : std::vector<std::pair<std::string, int>>{{arq, kArqServicos}, {peq, 500}}) {
        const auto cel = CelulasServ(n);
        if (prXLSX) {
            // Every cell is written as text, dates and amounts included, so both formats hold the
            // same strings. There is no header row: data starts at row 0.
            lxw_workbook* wb = workbook_new(a.c_str());
            lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
            for (size_t r = 0; r < cel.size(); ++r)
                for (size_t c = 0; c < cel[r].size(); ++c)
                    worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), cel[r][c].c_str(), nullptr);
            // Closing finishes the file and frees the workbook with its sheet, so the import can
            // read it only after this.
            workbook_close(wb);
        } else {
            std::vector<std::string> l;
            // The semicolon is the separator set in configuration 1.
            for (const auto& c : cel) l.push_back(c[0] + ";" + c[1] + ";" + c[2] + ";" + c[3] + ";" + c[4] + ";" + c[5] + ";" + c[6]);
            EscreveArq(a, l);
        }
    }
    auto importa = [](const std::string& a) {
        TEdit e;
        e.SetText(a);
        std::unique_ptr<TImportacaoServicosAutonomosDBMgr> m(TImportacaoServicosAutonomosDBMgr::CreateMgr(nullptr));
        m->FCodConfImportacao = 1;
        m->FArquivo = &e;
        m->Execute();
        if (m->FInconsist.CountErros() > 0) throw Exception("services refused: " + m->FInconsist.Item(0).Mensagem);
        // The lower limit of 1 keeps the division in ComparaArq defined when no record was made.
        return std::max(1, m->GetLancamentoServDAO()->RecordCount());
    };
    // KRH_BASE_TSERVTERC_CHAVE is emptied between runs too, though only the service rows are
    // fetched and inserted again.
    ComparaArq(state, importa, arq, peq, 500, {{"KRH_BASE_TSERVTERC", "1 = 1"}},
               {"delete from KRH_BASE_TSERVTERC", "delete from KRH_BASE_TSERVTERC_CHAVE"});
    std::filesystem::remove_all(pasta);
}
void BM_ImportacaoServicosCSV(benchmark::State& state) { ImportaServicos(state, false); }
void BM_ImportacaoServicosXLSX(benchmark::State& state) { ImportaServicos(state, true); }
BENCHMARK(BM_ImportacaoServicosCSV)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportacaoServicosXLSX)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ImportacaoRPA(benchmark::State& state) {
    const std::string pasta = PastaArq();
    auto linhas = [](int n) {
        std::vector<std::string> r;
        for (int i = 0; i < n; ++i) {
            char cpf[16];
            // A CPF of its own per line, from 00030000000 on, none equal to that of stored worker
            // 5, so each line brings in a new worker.
            std::snprintf(cpf, sizeof cpf, "%011d", 30000000 + i);
            // Place and occupation are the stored ones: 4202404 is Blumenau, SC the state, and
            // 2521-05 the CBO kept as 252105.
            r.push_back(std::string(cpf) + ";Nome " + std::to_string(i) +
                        ";89010-000;Rua;End;1;;B;4202404;SC;47;3333;47;9999;a@b.c;10/05/1980;4202404;SC;Mae;7;F;1;123;SSP;"
                        "01/02/2000;SC;R;;;;C;1;2;3;02/03/2001;SC;12345678901;2521-05;13;701;11,00;0");
        }
        return r;
    };
    const std::string arq = pasta + "/rpa.txt", peq = pasta + "/rpa100.txt";
    EscreveArq(arq, linhas(kArqRPA));
    EscreveArq(peq, linhas(100));
    auto importa = [](const std::string& a) {
        TEdit e;
        e.SetText(a);
        std::unique_ptr<TImportacaoCadTercRPACSVMgr> m(TImportacaoCadTercRPACSVMgr::CreateMgr(nullptr));
        m->FArquivo = &e;
        m->Execute();
        if (m->FInconsist.CountErros() > 0) throw Exception("RPA refused: " + m->FInconsist.Item(0).Mensagem);
        return m->GetImportados();
    };
    std::vector<std::pair<std::string, std::string>> tabelas;
    std::vector<std::string> limpa;
    // The manager's own list sets the insert order. Each delete is put at the front, so A, B, C
    // are cleaned as C, B, A. Worker 5 belongs to the database itself, and the condition above 5
    // keeps it.
    for (const std::string& t : TImportacaoCadTercRPACSVMgr::Tabelas()) {
        tabelas.push_back({t, "BDCODTER > 5"});
        limpa.insert(limpa.begin(), "delete from " + t + " where BDCODTER > 5");
    }
    ComparaArq(state, importa, arq, peq, 100, tabelas, limpa);
    std::filesystem::remove_all(pasta);
}
BENCHMARK(BM_ImportacaoRPA)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The loan records read by our JSON reader, against nlohmann-json read into the same records by
// hand (nested groups, the same conversions of dates, competences and amounts).
void BM_LeituraConsignadoJSON(benchmark::State& state) {
    std::string texto = "[";
    // The records mix the forms both readers must convert: dates with and without slashes,
    // competences as 04/2024 and 202603, amounts as text with a comma, text with a point and a
    // plain number.
    for (int i = 0; i < kArqEmprestimos; ++i)
        texto += std::string(i ? "," : "") + R"({"ifConcessora": {"codigo": 341, "descricao": "Banco"}, "contrato": "C)" +
                 std::to_string(i) +
                 R"(", "cpf": "123456789", "matricula": "M", "inscricaoEmpregador": {"codigo": 1, "descricao": "CNPJ"},
                 "numeroInscricaoEmpregador": "12345678000199", "nomeTrabalhador": "Ana", "nomeEmpregador": "E",
                 "dataInicioContrato": "05/03/2024", "dataFimContrato": "05032026", "competenciaInicioDesconto": "04/2024",
                 "competenciaFimDesconto": "202603", "totalParcelas": "24", "valorParcela": "1.234,56",
                 "valorEmprestimo": 29629.44, "valorLiberado": "25000.5", "qtdPagamentos": "2", "qtdEscrituracoes": "3",
                 "categoriaTrabalhador": {"codigo": 101, "descricao": "Empregado"}, "competencia": "03/2024",
                 "inscricaoEstabelecimento": {"codigo": 1, "descricao": "CNPJ"}, "numeroInscricaoEstabelecimento": null,
                 "dataAdmissao": ""})";
    texto += "]";
    int lidosNosso = 0, lidosBruto = 0;
    auto nosso = [&](bench::TCronometro& c) {
        c.Inicia();
        TStringList info(true), msgs;
        if (!LeJSONConsignado(texto, &info, &msgs)) throw Exception("JSON refused");
        lidosNosso = info.Count();
    };
    auto bruto = [&](bench::TCronometro& c) {
        c.Inicia();
        const nlohmann::json doc = nlohmann::json::parse(texto);
        std::vector<std::unique_ptr<TRecDadosArquivo>> recs;
        auto data = [](std::string s) {
            // 05032026 becomes 05/03/2026 before the conversion. An empty text leaves the date at
            // 0, as happens with dataAdmissao.
            if (s.find('/') == std::string::npos && s.size() == 8) s = s.substr(0, 2) + "/" + s.substr(2, 2) + "/" + s.substr(4);
            TDateTime d = 0;
            if (!s.empty()) TryStrToDate(s, d);
            return d;
        };
        auto comp = [](const std::string& s) {
            const size_t b = s.find('/');
            // 04/2024 is turned round into 202404; 202603 has no slash and is read as it is.
            return b == std::string::npos ? std::atoi(s.c_str()) : std::atoi((s.substr(b + 1) + s.substr(0, b)).c_str());
        };
        auto valor = [](const nlohmann::json& v) {
            if (v.is_number()) return Currency(v.get<double>());
            std::string s = v.get<std::string>(), t;
            // A comma says the points separate thousands: 1.234,56 loses the point and becomes
            // 1234.56. Without a comma the point is the decimal one, so 25000.5 stays.
            const bool virgula = s.find(',') != std::string::npos;
            for (char ch : s)
                if (!(virgula && ch == '.')) t += ch == ',' ? '.' : ch;
            return Currency(std::strtod(t.c_str(), nullptr));
        };
        // el is const, and operator[] on a const json does not create missing keys: each key read
        // below must exist in every record.
        for (const auto& el : doc) {
            auto r = std::make_unique<TRecDadosArquivo>();
            r->BancoCodigo = el["ifConcessora"]["codigo"].get<int>();
            r->BancoDescricao = el["ifConcessora"]["descricao"].get<std::string>();
            r->Contrato = el["contrato"].get<std::string>();
            r->CPF = el["cpf"].get<std::string>();
            r->Matricula = el["matricula"].get<std::string>();
            r->EmpregadorTipoInscricaoCodigo = el["inscricaoEmpregador"]["codigo"].get<int>();
            r->EmpregadorTipoInscricaoDescricao = el["inscricaoEmpregador"]["descricao"].get<std::string>();
            r->EmpregadorInscricao = el["numeroInscricaoEmpregador"].get<std::string>();
            r->TrabalhadorNome = el["nomeTrabalhador"].get<std::string>();
            r->EmpregadorNome = el["nomeEmpregador"].get<std::string>();
            r->DataInicio = data(el["dataInicioContrato"].get<std::string>());
            r->DataFim = data(el["dataFimContrato"].get<std::string>());
            r->CompetenciaInicio = comp(el["competenciaInicioDesconto"].get<std::string>());
            r->CompetenciaFim = comp(el["competenciaFimDesconto"].get<std::string>());
            // Counts come as text in the JSON, unlike the numeric codes, so they go through atoi.
            r->TotalParcelas = std::atoi(el["totalParcelas"].get<std::string>().c_str());
            r->ValorParcela = valor(el["valorParcela"]);
            r->ValorEmprestimo = valor(el["valorEmprestimo"]);
            r->ValorLiberado = valor(el["valorLiberado"]);
            r->QtdPagamentos = std::atoi(el["qtdPagamentos"].get<std::string>().c_str());
            r->QtdEscrituracoes = std::atoi(el["qtdEscrituracoes"].get<std::string>().c_str());
            r->CategoriaTrabalhadorCodigo = el["categoriaTrabalhador"]["codigo"].get<int>();
            r->CategoriaTrabalhadorDescricao = el["categoriaTrabalhador"]["descricao"].get<std::string>();
            r->Competencia = comp(el["competencia"].get<std::string>());
            r->InscricaoEstabelecimentoCodigo = el["inscricaoEstabelecimento"]["codigo"].get<int>();
            r->InscricaoEstabelecimentoDescricao = el["inscricaoEstabelecimento"]["descricao"].get<std::string>();
            // numeroInscricaoEstabelecimento is null in every record and is not copied, as
            // get<std::string>() throws on null.
            r->DataAdmissao = data(el["dataAdmissao"].get<std::string>());
            recs.push_back(std::move(r));
        }
        lidosBruto = int(recs.size());
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    // Only the number of records is compared, not their fields: both sides must read all 20,000 in
    // their last run.
    if (lidosNosso != kArqEmprestimos || lidosBruto != kArqEmprestimos) state.SkipWithError("records differ");
    state.counters["registros"] = double(kArqEmprestimos);
}
BENCHMARK(BM_LeituraConsignadoJSON)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
