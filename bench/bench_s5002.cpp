// The IRRF values read from the stored S-5002 answers of a generated company of 10,000 workers
// (four items and two dependants' deductions each, the XML compressed, each worker registered with
// the answer's CPF), against plain code that reads the registered CPFs once, fetches the same blobs
// with the client library, inflates and parses them, checks each answer's CPF and runs the same
// inserts with one prepared statement. Both sides must write the same rows.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <zlib.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "esocial/uVerificaDifXML.h"
#include "framework/Classes.h"
#include "framework/uObjectDAO.h"
#include "framework/uZipBlob.h"

using namespace ondrel;

namespace {

// atoi gives 0 for text without leading digits, so an unset, non-numeric, zero or negative value
// falls back to 10000.
int S5002Trabalhadores() {
    const char* e = std::getenv("ONDREL_BENCH_S5002_TRABALHADORES");
    return e && std::atoi(e) > 0 ? std::atoi(e) : 10000;
}

// The amounts run from 1000 to 1899 and repeat every 900 workers: worker 1 gets 1001.00 and
// 1001.50, worker 905 gets 1005.00 and 1005.50. The CPF is the same in all documents and must
// equal the one S5002Guarda registers, or the plain side skips the answer. The four infoIR items
// are what the final check of n * 4 rows counts on.
std::string S5002Documento(int prCol) {
    const std::string v = std::to_string(1000 + prCol % 900);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtIrrfBenef/v_S_01_03_00\">"
           "<evtIrrfBenef Id=\"ID1123456780000002024010112345600001\"><ideEvento>"
           "<nrRecArqBase>1.1.0000000000000000001</nrRecArqBase><perApur>2024-01</perApur></ideEvento>"
           "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
           "<ideTrabalhador><cpfBenef>12345678909</cpfBenef>"
           "<dmDev><perRef>2024-01</perRef><ideDmDev>FOLHA1</ideDmDev><tpPgto>1</tpPgto><dtPgto>2024-01-31</dtPgto>"
           "<codCateg>101</codCateg>"
           "<infoIR><tpInfoIR>11</tpInfoIR><valor>" + v + ".00</valor></infoIR>"
           "<infoIR><tpInfoIR>31</tpInfoIR><valor>150.25</valor></infoIR>"
           "<infoIR><tpInfoIR>12</tpInfoIR><valor>" + v + ".50</valor></infoIR>"
           "<infoIR><tpInfoIR>41</tpInfoIR><valor>12.00</valor></infoIR></dmDev>"
           "<infoIRComplem><infoIRCR><tpCR>056107</tpCR>"
           "<dedDepen><tpRend>13</tpRend><cpfDep>98765432100</cpfDep><vlrDedDep>94.80</vlrDedDep></dedDepen>"
           "<dedDepen><tpRend>12</tpRend><cpfDep>98765432100</cpfDep><vlrDedDep>94.79</vlrDedDep></dedDepen>"
           "</infoIRCR></infoIRComplem></ideTrabalhador></evtIrrfBenef></eSocial>";
}

const std::string& S5002Banco() {
    // The count is part of the database name, so changing the size does not reuse a base filled
    // for another one.
    const std::string n = std::to_string(S5002Trabalhadores());
    return bench::BancoBench("s5002_" + n, {{"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa')"}});
}

// The stored events, written once through the client library (blobs as they are kept), and the
// CPF of each worker in the contract's documents.
void S5002Guarda(bench::TConexaoBruta& b, int prQtd) {
    using namespace Firebird;
    ITransaction* tra = b.Inicia();
    // A base that already holds enough events is left as it is, so a repeated run does not insert
    // the same codes again. Registration and events share one transaction: a fill broken off
    // midway commits nothing and cannot pass this test later.
    bench::TLinhasBrutas n = bench::BuscaBruta(b, tra, "select count(*) from KRH_ESOCIAL_TARQUIVO");
    if (n.At(0, 0) >= prQtd) {
        tra->commit(&b.St);
        return;
    }
    // The loop runs on the server, one statement for all workers. The CPF is stored as bare digits
    // because S5002Bruto casts it to bigint.
    const std::string cadastro = "execute block as declare i integer = 1; begin while (i <= " + std::to_string(prQtd) +
                                 ") do begin insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL) values "
                                 "(1, :i, '12345678909'); i = i + 1; end end";
    b.Att->execute(&b.St, tra, 0, cadastro.c_str(), 3, nullptr, nullptr, nullptr, nullptr);
    // The literals 41, 202401 and version 1 are also the arguments of the select in S5002Bruto,
    // and 202401 is the RefEvt set in the benchmark. Change them together or one side finds no
    // events.
    IStatement* stmt = b.Att->prepare(
        &b.St, tra, 0,
        "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTER, BDCODTIPO, BDREFARQ, BDVERSAO, "
        "BDXML) values (?, 1, ?, 0, 41, 202401, 1, ?)",
        3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* in = stmt->getInputMetadata(&b.St);
    // One message buffer serves all inserts. Offsets come from the statement's metadata, while the
    // 4-byte copies below rely on the two code columns being 32-bit integers.
    std::vector<unsigned char> buf(in->getMessageLength(&b.St), 0);
    for (int i = 1; i <= prQtd; ++i) {
        const std::string z = ZipBlob(S5002Documento(i));
        ISC_QUAD id;
        // createBlob fills id, and the content is written and closed before the insert refers to
        // it. A single segment is enough: the document is under 2 KB before compression and a
        // segment may hold up to 65,535 bytes.
        IBlob* bl = b.Att->createBlob(&b.St, tra, &id, 0, nullptr);
        bl->putSegment(&b.St, unsigned(z.size()), z.data());
        bl->close(&b.St);
        int32_t cod = i, col = i;
        std::memcpy(&buf[in->getOffset(&b.St, 0)], &cod, 4);
        std::memcpy(&buf[in->getOffset(&b.St, 1)], &col, 4);
        std::memcpy(&buf[in->getOffset(&b.St, 2)], &id, sizeof id);
        // A zero indicator marks the parameter as not null.
        for (unsigned c = 0; c < 3; ++c) *reinterpret_cast<short*>(&buf[in->getNullOffset(&b.St, c)]) = 0;
        stmt->execute(&b.St, tra, in, buf.data(), nullptr, nullptr);
    }
    in->release();
    stmt->free(&b.St);
    tra->commit(&b.St);
}

// Looks at direct children only and returns the first match. A null parent gives null, so calls
// can be nested without testing each level. The name is compared without its namespace, so the
// default namespace on the root does not get in the way.
xmlNode* S5002Filho(xmlNode* p, const char* nome) {
    for (xmlNode* n = p ? p->children : nullptr; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(n->name), nome) == 0) return n;
    return nullptr;
}
// A missing element reads as empty text, which the numeric conversions of the callers turn into 0.
// libxml2 allocates the content, so it is copied and then released with xmlFree.
std::string S5002Texto(xmlNode* n) {
    if (!n) return "";
    xmlChar* c = xmlNodeGetContent(n);
    std::string s = reinterpret_cast<const char*>(c);
    xmlFree(c);
    return s;
}

// The plain side: one select of the stored events, the blobs read and inflated, each document
// walked, and one prepared insert per item, in one transaction.
int64_t S5002Bruto(bench::TConexaoBruta& b) {
    using namespace Firebird;
    // This wrapper raises an exception when a client call fails, which is why the calls below
    // carry no error tests.
    ThrowStatusWrapper& st = b.St;
    ITransaction* tra = b.Inicia();
    IStatement* sel = b.Att->prepare(&st, tra, 0,
                                     "select BDCODEMP, BDCODCOL, BDCODIGO, BDVERSAO, BDXML from "
                                     "SP_KRH_VALORES_TOT_IRRF(1,202401,41, 1)",
                                     3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* out = sel->getOutputMetadata(&st);
    std::vector<unsigned char> row(out->getMessageLength(&st));
    // The registered CPF of each worker, read once (as a number: the bench registers digits only).
    std::unordered_map<int64_t, int64_t> cpfs;
    // Comparing CPFs as numbers drops leading zeros on both sides alike. One read into a map
    // replaces a query per answer.
    const bench::TLinhasBrutas cad = bench::BuscaBruta(
        b, tra, "select BDCODCOL, cast(BDCPFCOL as bigint) from KRH_EMP_TCOLCON_DOC where BDCODEMP = 1");
    for (size_t l = 0; l < cad.Quantas(); ++l) cpfs[cad.At(l, 0)] = cad.At(l, 1);
    // BDCODINFO is a literal null, so nine columns take only eight parameters. From there on the
    // parameter index is one less than the column's position: index 3 is BDTPVALOR.
    IStatement* ins = b.Att->prepare(&st, tra, 0,
                                     "insert into KRH_ESOCIAL_INFOIRRF_C (BDCODEMP, BDCODCOL, BDCODEVT, BDCODINFO, "
                                     "BDTPVALOR, BDVALOR, BDVRDEDDEP, BDRRA, BDVERSAO) values (?, ?, ?, null, ?, ?, ?, "
                                     "?, ?)",
                                     3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* in = ins->getInputMetadata(&st);
    std::vector<unsigned char> msg(in->getMessageLength(&st), 0);
    auto off = [&](unsigned c) { return in->getOffset(&st, c); };
    // No parameter is ever null, so the indicators are cleared once and the message is reused for
    // every insert.
    for (unsigned c = 0; c < 8; ++c) *reinterpret_cast<short*>(&msg[in->getNullOffset(&st, c)]) = 0;
    // The value columns are NUMERIC(18,4): scaled integers.
    auto escala = [](const std::string& s) { return int64_t(std::llround(std::strtod(s.c_str(), nullptr) * 10000)); };
    IResultSet* rs = sel->openCursor(&st, tra, nullptr, nullptr, out, 0);
    std::string z, xml;
    // As large as a blob segment can be.
    std::vector<char> seg(65535);
    int64_t linhas = 0;
    while (rs->fetchNext(&st, row.data()) == IStatus::RESULT_OK) {
        int32_t emp, col, cod, ver;
        std::memcpy(&emp, &row[out->getOffset(&st, 0)], 4);
        std::memcpy(&col, &row[out->getOffset(&st, 1)], 4);
        std::memcpy(&cod, &row[out->getOffset(&st, 2)], 4);
        std::memcpy(&ver, &row[out->getOffset(&st, 3)], 4);
        ISC_QUAD id;
        std::memcpy(&id, &row[out->getOffset(&st, 4)], sizeof id);
        IBlob* bl = b.Att->openBlob(&st, tra, &id, 0, nullptr);
        z.clear();
        unsigned lido = 0;
        for (;;) {
            int r = bl->getSegment(&st, unsigned(seg.size()), seg.data(), &lido);
            // RESULT_SEGMENT means that the buffer took only part of the segment and the rest
            // comes with the next call, so those bytes are kept as well. Any other status ends the
            // reading.
            if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT) z.append(seg.data(), lido);
            else break;
        }
        bl->close(&st);
        // tam goes in as the room available and comes back as the inflated length, hence the
        // second resize, which keeps unused bytes away from the parser.
        uLongf tam = uLongf(z.size() * 8 + 1024);
        xml.resize(tam);
        uncompress(reinterpret_cast<Bytef*>(xml.data()), &tam, reinterpret_cast<const Bytef*>(z.data()), uLong(z.size()));
        xml.resize(tam);
        xmlDoc* doc = xmlReadMemory(xml.data(), int(xml.size()), nullptr, "UTF-8", XML_PARSE_NONET);
        xmlNode* evt = S5002Filho(xmlDocGetRootElement(doc), "evtIrrfBenef");
        xmlNode* trab = S5002Filho(evt, "ideTrabalhador");
        const auto cpf = cpfs.find(col);
        // An unregistered worker or a different CPF writes no rows. The document has to be freed
        // on this path too, since continue skips the release at the end of the loop.
        if (cpf == cpfs.end() || cpf->second != std::atoll(S5002Texto(S5002Filho(trab, "cpfBenef")).c_str())) {
            xmlFreeDoc(doc);
            continue;
        }
        // Deductions of the whole document, each with the income type it belongs to. They are
        // gathered before any item is written because infoIRComplem stands apart from the dmDev
        // blocks.
        std::vector<std::pair<std::string, int64_t>> deds;
        for (xmlNode* cr = S5002Filho(S5002Filho(trab, "infoIRComplem"), "infoIRCR") ? S5002Filho(S5002Filho(trab, "infoIRComplem"), "infoIRCR")->children : nullptr; cr; cr = cr->next)
            if (cr->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(cr->name), "dedDepen") == 0) {
                std::string t = S5002Texto(S5002Filho(cr, "tpRend"));
                // Type 13 is stored as 11, so that it matches the group computed for the items
                // below.
                deds.emplace_back(t == "13" ? "11" : t, escala(S5002Texto(S5002Filho(cr, "vlrDedDep"))));
            }
        for (xmlNode* dm = trab ? trab->children : nullptr; dm; dm = dm->next) {
            if (dm->type != XML_ELEMENT_NODE || std::strcmp(reinterpret_cast<const char*>(dm->name), "dmDev") != 0) continue;
            // The flag belongs to the dmDev block, so all its items are written with the same
            // value.
            const bool rra = S5002Filho(dm, "infoRRA") != nullptr;
            for (xmlNode* i = dm->children; i; i = i->next) {
                if (i->type != XML_ELEMENT_NODE || std::strcmp(reinterpret_cast<const char*>(i->name), "infoIR") != 0) continue;
                const std::string tipo = S5002Texto(S5002Filho(i, "tpInfoIR"));
                // Types 11, 31 and 41 share group 11, and 12, 32 and 42 share group 12; any other
                // type stands for itself. The row still keeps the original type, as the group only
                // selects deductions.
                const std::string comp = (tipo == "11" || tipo == "31" || tipo == "41") ? "11"
                                         : (tipo == "12" || tipo == "32" || tipo == "42") ? "12" : tipo;
                int64_t ded = 0;
                // A deduction goes to the first item of its group and is then relabelled "0", so
                // later items do not add it again. For the generated document item 11 takes 94.80,
                // item 31 gets 0, item 12 takes 94.79 and item 41 gets 0. As deds outlives the
                // dmDev loop, this holds across several blocks.
                for (auto& d : deds)
                    if (d.first == comp) {
                        ded += d.second;
                        d.first = "0";
                    }
                int32_t tp = std::atoi(tipo.c_str());
                int64_t val = escala(S5002Texto(S5002Filho(i, "valor")));
                std::memcpy(&msg[off(0)], &emp, 4);
                std::memcpy(&msg[off(1)], &col, 4);
                std::memcpy(&msg[off(2)], &cod, 4);
                std::memcpy(&msg[off(3)], &tp, 4);
                std::memcpy(&msg[off(4)], &val, 8);
                std::memcpy(&msg[off(5)], &ded, 8);
                const char* b5 = rra ? "TRUE" : "FALSE";
                // A VARCHAR parameter is a 2-byte length followed by its characters. The length is
                // rewritten each time, so a "TRUE" after a "FALSE" does not pick up the leftover
                // last letter.
                const uint16_t len = uint16_t(std::strlen(b5));
                std::memcpy(&msg[off(6)], &len, 2);
                std::memcpy(&msg[off(6) + 2], b5, len);
                std::memcpy(&msg[off(7)], &ver, 4);
                ins->execute(&st, tra, in, msg.data(), nullptr, nullptr);
                ++linhas;
            }
        }
        xmlFreeDoc(doc);
    }
    // The cursor and both statements are released before the commit that makes all the inserted
    // rows visible at once.
    rs->close(&st);
    in->release();
    out->release();
    ins->free(&st);
    sel->free(&st);
    tra->commit(&st);
    return linhas;
}

// Empties the result table in a transaction of its own, committed before returning, so that the
// next side starts from no rows whichever connection it uses.
void S5002Limpa(bench::TConexaoBruta& b) {
    Firebird::ITransaction* tra = b.Inicia();
    b.Att->execute(&b.St, tra, 0, "delete from KRH_ESOCIAL_INFOIRRF_C", 3, nullptr, nullptr, nullptr, nullptr);
    tra->commit(&b.St);
}

int64_t S5002Conta(bench::TConexaoBruta& b) {
    Firebird::ITransaction* tra = b.Inicia();
    const int64_t n = bench::BuscaBruta(b, tra, "select count(*) from KRH_ESOCIAL_INFOIRRF_C").At(0, 0);
    tra->commit(&b.St);
    return n;
}

void BM_S5002_ValoresIRRF(benchmark::State& state) {
    const int n = S5002Trabalhadores();
    const std::string& db = S5002Banco();
    bench::TConexaoBruta bruta(db);
    S5002Guarda(bruta, n);
    int64_t linhasNossas = 0, linhasBrutas = 0;
    auto nosso = [&](bench::TCronometro& c) {
        S5002Limpa(bruta);
        // The clock starts after the clean-up, so deleting the previous side's rows is not
        // measured; both sides do this.
        c.Inicia();
        // The owner is declared first and is therefore destroyed last, after v.
        TComponent dono;
        TVerificaDifXMLEvento v(&dono);
        // Company and month match the events stored by S5002Guarda and must be set before Execute.
        v.CodEmp = 1;
        v.RefEvt = 202401;
        v.TipoEvt = taesS5002InformacoesIRRFCol;
        v.Execute();
    };
    auto bruto = [&](bench::TCronometro& c) {
        S5002Limpa(bruta);
        c.Inicia();
        S5002Bruto(bruta);
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    // Each side once more, untimed, for the rows it writes.
    bench::TCronometro c;
    // Each count has to be taken before the other side runs, because each side begins by deleting
    // all the rows.
    nosso(c);
    linhasNossas = S5002Conta(bruta);
    bruto(c);
    linhasBrutas = S5002Conta(bruta);
    // The check is on row counts: equal on both sides and four per worker, so 40,000 for 10,000
    // workers.
    if (linhasNossas != linhasBrutas || linhasNossas != int64_t(n) * 4) state.SkipWithError("different rows");
    state.counters["linhas"] = double(linhasNossas);
    // The counters nosso_ms and bruto_ms are in milliseconds, so dividing by 1000 gives seconds:
    // 10,000 workers in 500 ms are 20,000 per second. They are read after Intercala has run.
    state.counters["nosso_trabalhadores_por_s"] = n / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_trabalhadores_por_s"] = n / (state.counters["bruto_ms"] / 1e3);
}
// A single iteration, since the rounds happen inside Intercala, and manual time, so filling the
// base and the two extra untimed runs stay out of the result.
BENCHMARK(BM_S5002_ValoresIRRF)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
