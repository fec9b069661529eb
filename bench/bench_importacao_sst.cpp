// The S-2220 import of 2,000 generated files (two exams each, 200 employees, 20 physicians shared)
// through LerXML and Commit, against a baseline in the same run that parses the same files with
// the XML library and inserts the same rows with one raw prepared statement each (the employees
// and physicians looked up in maps read once). The tables are emptied, untimed, before each side.
// Also reported: the statements the lookup cache ran for the batch, the same for a batch of 100
// files (they must not grow with the number of files).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "safety/uGeradorEventosSST.h"
#include "safety/uLeituraXML2220_Mirto.h"
#include "safety/uUtil_LeituraXML_SST.h"

using namespace ondrel;

namespace {

// With 2,000 files over 200 employees, each employee gets ten certificates, on ten different days.
// Twenty divides 200, so an employee's certificates all name the same physician.
constexpr int kArquivosSST = 2000;
constexpr int kColaboradoresImpSST = 200;
constexpr int kMedicosImpSST = 20;

// Eleven digits padded with zeros: 1 gives 00010000001. The database rows, the files and the
// baseline's map all take the CPF from here, so the three agree.
std::string CpfImpSST(int c) {
    char b[16];
    std::snprintf(b, sizeof b, "%011d", 10000000 + c);
    return b;
}

const std::string& BancoImpSST() {
    std::vector<std::string> s{
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (1, 'Empresa gerada', '11.222.333/0001-81')",
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 201501, 'Empresa gerada')",
        "insert into TUF (BDCODUF, BDSIGLAUF) values (35, 'SP')"};
    for (int m = 1; m <= kMedicosImpSST; ++m)
        s.push_back("insert into KRH_BASE_TMEDICOS (BDCODMED, BDNOMMED, BDNUMMED, BDCODUF) values (" + IntToStr(m) +
                    ", 'Medico " + IntToStr(m) + "', 'CRM" + IntToStr(m) + "', 35)");
    for (int c = 1; c <= kColaboradoresImpSST; ++c) {
        const std::string cpf = CpfImpSST(c);
        // The database holds the punctuated form, 00010000001 becoming 000.100.000-01, while the
        // files carry digits only. The import therefore has to match an employee across the two
        // forms.
        const std::string fmt = cpf.substr(0, 3) + "." + cpf.substr(3, 3) + "." + cpf.substr(6, 3) + "-" + cpf.substr(9);
        s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDCPFCOL, BDMATRICULA) "
                    "values (1, " + IntToStr(c) + ", 0, '2015-01-01', '" + fmt + "', 'M" + IntToStr(c) + "')");
    }
    return bench::BancoBench("importacao_sst", {s});
}

// The files, made once: file i is of employee i % 200 + 1, a day of its own, two exams, physician i % 20 + 1.
const std::vector<std::string>& ArquivosImpSST() {
    // Filled on the first call and returned as it is afterwards. The benchmark calls this once
    // before timing, so the calls inside the timed sides write no file.
    static std::vector<std::string> arquivos;
    if (!arquivos.empty()) return arquivos;
    namespace fs = std::filesystem;
    const fs::path pasta = fs::temp_directory_path() / ("ondrel-bench-s2220-" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    bench::Limpezas().push_back([pasta] {
        std::error_code ec;
        fs::remove_all(pasta, ec);
    });
    for (int i = 0; i < kArquivosSST; ++i) {
        // File 201 gets employee 2, physician 2 and day index 1, which is 2019-01-02; the last,
        // 1999, gets employee 200, physician 20 and 2019-01-10. The pair of employee and day never
        // repeats.
        const int col = i % kColaboradoresImpSST + 1, med = i % kMedicosImpSST + 1, dia = i / kColaboradoresImpSST;
        char data[16];
        std::snprintf(data, sizeof data, "2019-%02d-%02d", dia / 28 + 1, dia % 28 + 1);
        const std::string d(data);
        const std::string xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtMonit/"
            "v_S_01_03_00\"><evtMonit Id=\"ID1112223330000002019031512000000001\"><ideEvento><indRetif>1</indRetif>"
            "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc>"
            "<nrInsc>11222333</nrInsc></ideEmpregador><ideVinculo><cpfTrab>" + CpfImpSST(col) + "</cpfTrab><matricula>M" +
            std::to_string(col) + "</matricula></ideVinculo><exMedOcup><tpExameOcup>1</tpExameOcup><aso><dtAso>" + d +
            "</dtAso><resAso>1</resAso><exame><dtExm>" + d + "</dtExm><procRealizado>295</procRealizado><obsProc>"
            "Audiometria</obsProc><ordExame>1</ordExame><indResult>1</indResult></exame><exame><dtExm>" + d +
            "</dtExm><procRealizado>693</procRealizado><obsProc>Hemograma</obsProc><ordExame>2</ordExame><indResult>1"
            "</indResult></exame><medico><nmMed>Medico " + std::to_string(med) + "</nmMed><nrCRM>CRM" + std::to_string(med) +
            "</nrCRM><ufCRM>SP</ufCRM></medico></aso></exMedOcup></evtMonit></eSocial>";
        const std::string a = (pasta / ("s2220-" + std::to_string(i) + ".xml")).string();
        std::ofstream(a, std::ios::binary) << xml;
        arquivos.push_back(a);
    }
    return arquivos;
}

void EsvaziaImpSST() {
    TDAOFactory::Executa_Script({"delete from KRH_EMP_TCOL_ASO_EXAME", "delete from KRH_EMP_TCOL_ASO"});
}

// Ours: one batch; answers the statements the cache ran and whether everything was written.
int ImportaNosso(size_t prQuantos, bool& prGravou) {
    TInconsistencias_QEV lista;
    // One cache object serves all files of the batch and is dropped with it, which lets its
    // statement count be compared between batches of different size.
    TUtil_LeituraXML_SST cache;
    cache.SetSelecaoEmp(std::vector<int>{1});
    TLeituraXML2220_Mirto imp(nullptr, &cache);
    imp.SetInconsistencias_QEV(&lista);
    const auto& arq = ArquivosImpSST();
    for (size_t i = 0; i < prQuantos; ++i) {
        imp.SetArquivoAtu(arq[i]);
        imp.LerXML(arq[i]);
    }
    // Commit is reached only when something is waiting to be written. An empty batch leaves
    // prGravou false, which the benchmark turns into an error.
    prGravou = imp.TemRegistroParaImportar() && imp.Commit();
    return cache.QuantidadeConsultas();
}

// Looks at direct children only and takes the first of that name. A null parent, a missing child
// and an empty one all give an empty text, on which the callers' std::stoi would throw.
std::string TextoFilho(xmlNode* prPai, const char* prNome) {
    for (xmlNode* n = prPai ? prPai->children : nullptr; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(n->name), prNome) == 0) {
            xmlChar* t = xmlNodeGetContent(n);
            // xmlNodeGetContent returns a copy the caller owns; the text is taken into a
            // std::string before that copy is freed.
            std::string r = t ? reinterpret_cast<const char*>(t) : "";
            xmlFree(t);
            return r;
        }
    return "";
}
// Answers a node that still belongs to the document, so it must not be used after xmlFreeDoc. A
// null parent gives null, which lets calls be nested without a test at each level.
xmlNode* Filho(xmlNode* prPai, const char* prNome) {
    for (xmlNode* n = prPai ? prPai->children : nullptr; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(n->name), prNome) == 0) return n;
    return nullptr;
}

// A prepared insert of whole numbers, dates and texts, by position.
struct TInsertBruto {
    bench::TConexaoBruta& B;
    Firebird::IStatement* Stmt;
    Firebird::IMessageMetadata* In;
    // The message of one row, used again for each execution: a value stays until it is
    // overwritten, so every parameter has to be set before Executa.
    std::vector<unsigned char> Buf;
    TInsertBruto(bench::TConexaoBruta& b, Firebird::ITransaction* t, const char* sql) : B(b) {
        // Length 0 tells Firebird the text ends at its null byte, and 3 is the SQL dialect.
        // Prefetching the metadata saves another trip to the server for the parameter layout.
        Stmt = B.Att->prepare(&B.St, t, 0, sql, 3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        In = Stmt->getInputMetadata(&B.St);
        Buf.assign(In->getMessageLength(&B.St), 0);
    }
    ~TInsertBruto() {
        In->release();
        Stmt->free(&B.St);
    }
    // A null flag of 0 marks the value as present. Four bytes are written, so the parameter has to
    // be a 4-byte integer in the message.
    void Int(unsigned i, int32_t v) {
        *reinterpret_cast<short*>(&Buf[In->getNullOffset(&B.St, i)]) = 0;
        std::memcpy(&Buf[In->getOffset(&B.St, i)], &v, 4);
    }
    void Data(unsigned i, const std::string& iso) {
        ISC_DATE d = B.Master->getUtilInterface()->encodeDate(unsigned(std::stoi(iso.substr(0, 4))),
                                                             unsigned(std::stoi(iso.substr(5, 2))),
                                                             unsigned(std::stoi(iso.substr(8, 2))));
        *reinterpret_cast<short*>(&Buf[In->getNullOffset(&B.St, i)]) = 0;
        std::memcpy(&Buf[In->getOffset(&B.St, i)], &d, sizeof d);
    }
    void Texto(unsigned i, const std::string& s) {
        *reinterpret_cast<short*>(&Buf[In->getNullOffset(&B.St, i)]) = 0;
        // A varying text is a 2-byte length followed by its bytes: Audiometria writes 11 and then
        // eleven bytes. Nothing here cuts it, so it must fit the column.
        const uint16_t n = uint16_t(s.size());
        std::memcpy(&Buf[In->getOffset(&B.St, i)], &n, 2);
        std::memcpy(&Buf[In->getOffset(&B.St, i) + 2], s.data(), n);
    }
    void Executa(Firebird::ITransaction* t) { Stmt->execute(&B.St, t, In, Buf.data(), nullptr, nullptr); }
};

void ImportaBruto(bench::TConexaoBruta& b, const std::map<std::string, int>& prColPorCpf,
                  const std::map<std::string, int>& prMedPorCrm) {
    Firebird::ITransaction* t = b.Inicia();
    {
        TInsertBruto aso(b, t,
                         "insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO, BDRESULTASO, "
                         "BDCODMED, BDORIGEM) values (?, ?, ?, ?, ?, ?, ?, ?)");
        TInsertBruto exa(b, t,
                         "insert into KRH_EMP_TCOL_ASO_EXAME (BDCODEMP, BDCODCOL, BDCODASO, BDCODEXAME, BDDTEXAME, "
                         "BDDESCEXAME, BDORDEMEXAME, BDRESULTADO, BDCODPROCDIAG) values (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        // Codes are counted from 1 here, without a generator, which works because the tables were
        // emptied before this side runs.
        int codigo = 0;
        for (const std::string& a : ArquivosImpSST()) {
            xmlDoc* d = xmlReadFile(a.c_str(), nullptr, XML_PARSE_NONET);
            xmlNode* evt = Filho(xmlDocGetRootElement(d), "evtMonit");
            xmlNode* vin = Filho(evt, "ideVinculo");
            xmlNode* exm = Filho(evt, "exMedOcup");
            xmlNode* as = Filho(exm, "aso");
            const int col = prColPorCpf.at(TextoFilho(vin, "cpfTrab"));
            const std::string dt = TextoFilho(as, "dtAso");
            ++codigo;
            aso.Int(0, 1);
            aso.Int(1, col);
            aso.Int(2, codigo);
            aso.Data(3, dt);
            // The stored type is the file's code plus one: tpExameOcup 1 is written as 2.
            aso.Int(4, std::stoi(TextoFilho(exm, "tpExameOcup")) + 1);
            aso.Int(5, std::stoi(TextoFilho(as, "resAso")));
            aso.Int(6, prMedPorCrm.at(TextoFilho(Filho(as, "medico"), "nrCRM")));
            aso.Int(7, 1);
            aso.Executa(t);
            int n = 0;
            for (xmlNode* e = as->children; e; e = e->next) {
                // The children of aso also include dtAso, resAso and medico, so everything but the
                // exame elements is skipped.
                if (e->type != XML_ELEMENT_NODE || std::strcmp(reinterpret_cast<const char*>(e->name), "exame") != 0) continue;
                exa.Int(0, 1);
                exa.Int(1, col);
                exa.Int(2, codigo);
                // Exam codes start again at 1 in each certificate; here the two exams get 1 and 2.
                exa.Int(3, ++n);
                exa.Data(4, TextoFilho(e, "dtExm"));
                exa.Texto(5, TextoFilho(e, "obsProc"));
                exa.Int(6, std::stoi(TextoFilho(e, "ordExame")));
                exa.Int(7, std::stoi(TextoFilho(e, "indResult")));
                exa.Int(8, std::stoi(TextoFilho(e, "procRealizado")));
                exa.Executa(t);
            }
            xmlFreeDoc(d);
        }
    }
    t->commit(&b.St);
}

void BM_ImportacaoS2220(benchmark::State& state) {
    // The events of the certificates are built by the eSocial layer and measured there: here the
    // generator only counts.
    int eventos = 0;
    // The lambda refers to a local counter, so it must not stay registered after this function;
    // the constructor returned here is put back at the end.
    TConstrutorEventoSST gerador = RegistraGeradorEventoSST(TEventoSST::S2220, [&](TGeradorEventoSST&) { ++eventos; });
    BancoImpSST();
    ArquivosImpSST();
    // The cache's statements for 100 files and for the whole batch.
    bool gravou = false;
    EsvaziaImpSST();
    // The first 100 files cover employees 1 to 100 and all 20 physicians, the full batch all 200
    // employees. Equal counts thus show the cache does not query per employee either.
    const int consultasPoucos = ImportaNosso(100, gravou);
    EsvaziaImpSST();
    bench::TConexaoBruta bruta(BancoImpSST());
    // Keys are built with the same formulas that filled the database, so the baseline needs no
    // query to find a code.
    std::map<std::string, int> colPorCpf, medPorCrm;
    for (int c = 1; c <= kColaboradoresImpSST; ++c) colPorCpf[CpfImpSST(c)] = c;
    for (int m = 1; m <= kMedicosImpSST; ++m) medPorCrm["CRM" + std::to_string(m)] = m;
    int consultas = 0;
    bench::Intercala(
        state,
        [&](bench::TCronometro& c) {
            EsvaziaImpSST();
            c.Inicia();
            consultas = ImportaNosso(ArquivosImpSST().size(), gravou);
        },
        [&](bench::TCronometro& c) {
            EsvaziaImpSST();
            c.Inicia();
            ImportaBruto(bruta, colPorCpf, medPorCrm);
        },
        3, true);
    // Counts what the side that ran last left behind: 2,000 files with two exams each come to
    // 4,000 rows.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select count(*) N from KRH_EMP_TCOL_ASO_EXAME");
    if (!gravou) state.SkipWithError("the import did not write");
    if (consultas != consultasPoucos) state.SkipWithError("the cache's statements grow with the files");
    state.counters["arquivos"] = double(kArquivosSST);
    state.counters["exames"] = double(q->FN("N").AsInteger());
    state.counters["consultas_cache"] = double(consultas);
    // nosso_ms has to be in the counters by now. It is divided by 1,000 to give seconds: 500 ms
    // would mean 4,000 files per second.
    state.counters["arquivos_por_s"] = double(kArquivosSST) / (state.counters["nosso_ms"] / 1e3);
    RegistraGeradorEventoSST(TEventoSST::S2220, gerador);
}
BENCHMARK(BM_ImportacaoS2220)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
