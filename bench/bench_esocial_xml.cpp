// eSocial events built, signed and validated: 2,000 admissions (S-2200, two dependants each)
// from datasets filled as the loader fills them, through GeraArquivo and ValidarTodosOsRegistros,
// against the floor of the same work: signing and validating the same documents, already
// built, with the libraries alone. Events per second are reported for both sides. Needs the
// S-1.3 schemas (ONDREL_ESOCIAL_XSD_DIR, or the validators beside the clone) and openssl.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "esocial/uESocialXml.h"
#include "esocial/uSpedSocial.h"
#include "framework/DateUtils.h"

using namespace ondrel;

namespace {

// Fixes the number of admissions, the expected size of the event list and the numerator of both
// rates.
constexpr int kEventos = 2000;

// The environment variable wins when it is set and not empty, and its folder is taken as given.
// Otherwise the search climbs from the current folder: started in /a/b/c, it tries
// shared/validators under /a/b, then under /a, then under the root, and stops there because the
// root is its own parent. An empty answer means nothing was found.
std::string BenchESocialPastaXSD() {
    if (const char* e = std::getenv("ONDREL_ESOCIAL_XSD_DIR"); e && *e) return e;
    namespace fs = std::filesystem;
    // The independent validators' folder "shared/validators" beside the clone (or any folder above).
    for (fs::path p = fs::current_path(); !p.empty() && p != p.parent_path(); p = p.parent_path()) {
        fs::path d = p.parent_path() / "shared" / "validators" / "esocial" / "v_S_01_03_00";
        // A folder counts only when it holds the admission schema, the one the raw side validates
        // with. The canonical path no longer depends on the current folder.
        if (fs::exists(d / "evtAdmissao.xsd")) return fs::canonical(d).string();
    }
    return "";
}

// A certificate made for the run (removed at the end).
bool BenchESocialCertificado() {
    namespace fs = std::filesystem;
    // The process id keeps two runs at the same time from sharing a folder.
    const std::string pasta = (fs::temp_directory_path() / ("ondrel-bench-cert-" + std::to_string(::getpid()))).string();
    fs::create_directories(pasta);
    const std::string p12 = pasta + "/cert.p12";
    // Two chained commands: the first makes a key and a self-signed certificate valid for one day,
    // the second packs both into the PKCS#12 file. The && skips the second when the first fails,
    // and the exit status then reports the failure.
    const std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj '/CN=Ondrel Bench' -keyout '" +
                            pasta + "/key.pem' -out '" + pasta + "/cert.pem' >/dev/null 2>&1 && openssl pkcs12 -export "
                            "-out '" + p12 + "' -inkey '" + pasta + "/key.pem' -in '" + pasta +
                            "/cert.pem' -passout pass:bench >/dev/null 2>&1";
    // Registered before openssl runs, so a failed attempt also leaves no folder behind. The path
    // is captured by value because the function will have returned by then, and the error_code
    // form of remove_all does not throw during clean-up.
    bench::Limpezas().push_back([pasta] {
        std::error_code ec;
        std::filesystem::remove_all(pasta, ec);
    });
    // Returning here leaves both environment variables untouched, so they are set only when the
    // certificate file was made.
    if (std::system(cmd.c_str()) != 0) return false;
    ::setenv("ONDREL_ESOCIAL_CERTIFICADO", p12.c_str(), 1);
    ::setenv("ONDREL_ESOCIAL_SENHA_CERTIFICADO", "bench", 1);
    return true;
}

// String fields get a size of 100 and the other types 0, as only strings need a length. All
// definitions must be in place before CreateDataSet.
void BenchESocialCampos(TClientDataSet* ds, const std::vector<std::pair<const char*, TFieldType>>& prCampos) {
    for (const auto& [n, t] : prCampos) ds->AddFieldDef(n, t, t == ftString ? 100 : 0);
    ds->CreateDataSet();
}

// Fills two datasets side by side: one employee row, then the two dependant rows that carry the
// same company and employee codes, which are the only link between them.
void BenchESocialPreenche(TESocialS2200& evt) {
    TClientDataSet* c = evt.FClientColaboradores;
    BenchESocialCampos(c, {{"bdcodemp", ftInteger}, {"bdcodcol", ftInteger}, {"bdnomcol", ftString},
                           {"bdcpfcol", ftString}, {"bdcodcbo", ftString}, {"bdSEXO", ftString},
                           {"bdRACACOR", ftInteger}, {"bdESTCIVIL", ftInteger}, {"bdDTADMISSAO", ftDate},
                           {"bdGRAUINSTRUCAO", ftInteger}, {"bdDTNASCTO", ftDate}, {"bdPAISNASCTO", ftInteger},
                           {"bdPAISNACION", ftInteger}, {"bdPAISRESID", ftInteger}, {"bdLOGRADOURO", ftString},
                           {"bdENDERECO", ftString}, {"bdNRENDERECO", ftString}, {"bdBAIRRO", ftString},
                           {"bdCEP", ftString}, {"bdCODCIDADE", ftInteger}, {"bdUFRESID", ftString},
                           {"bdDDD", ftString}, {"bdFONE", ftString}, {"bdEMAIL", ftString},
                           {"bdMATRICULA", ftString}, {"bdTPADMISSAO", ftInteger}, {"bdINDADMISSAO", ftInteger},
                           {"bdTPREGIMETRAB", ftInteger}, {"bdTPREGIMEPREV", ftInteger},
                           {"bdNATATIVIDADE", ftInteger}, {"bdCATEGORIAESOC", ftInteger},
                           {"bdREGJORTRAB", ftInteger}, {"bdVLRSALFIXO", ftFloat}, {"bdUNIDSALFIXO", ftInteger},
                           {"bdTPCONTRATO", ftInteger}, {"bdCNPJLOCTRAB", ftString}, {"bdDESCLOCTRAB", ftString},
                           {"bdQTDHORASSEM", ftFloat}, {"bdCNPJSIND", ftString}, {"bdDATABASE", ftString}});
    TClientDataSet* d = evt.FClientDependentes;
    BenchESocialCampos(d, {{"bdcodemp", ftInteger}, {"bdcodcol", ftInteger}, {"bdTPDEP", ftString},
                           {"bdNOMEDEP", ftString}, {"bdDTNASCTODEP", ftDate}, {"bdDEPIRRF", ftString},
                           {"bdDEPSF", ftString}, {"BDInvalido", ftString}});
    for (int i = 1; i <= kEventos; ++i) {
        c->Append();
        c->FieldByName("bdcodemp").SetAsInteger(1);
        c->FieldByName("bdcodcol").SetAsInteger(i);
        c->FieldByName("bdnomcol").SetAsString("Colaborador " + std::to_string(i));
        c->FieldByName("bdcpfcol").SetAsString("12345678909");
        c->FieldByName("bdcodcbo").SetAsString("212405");
        c->FieldByName("bdSEXO").SetAsString(i % 2 ? "M" : "F");
        c->FieldByName("bdRACACOR").SetAsInteger(2);
        c->FieldByName("bdESTCIVIL").SetAsInteger(1);
        c->FieldByName("bdDTADMISSAO").SetAsDateTime(EncodeDate(2019, 3, 1));
        c->FieldByName("bdGRAUINSTRUCAO").SetAsInteger(7);
        // Adding a number to a date adds days, so birth dates differ: employee 2,000 is born 2,000
        // days after 1 January 1990, on 24 June 1995. With 2,000 employees the remainder by 3,000
        // does not wrap yet.
        c->FieldByName("bdDTNASCTO").SetAsDateTime(EncodeDate(1990, 1, 1) + i % 3000);
        c->FieldByName("bdPAISNASCTO").SetAsInteger(105);
        c->FieldByName("bdPAISNACION").SetAsInteger(105);
        c->FieldByName("bdPAISRESID").SetAsInteger(105);
        c->FieldByName("bdLOGRADOURO").SetAsString("R");
        c->FieldByName("bdENDERECO").SetAsString("Rua das Flores");
        c->FieldByName("bdNRENDERECO").SetAsString(std::to_string(i));
        c->FieldByName("bdBAIRRO").SetAsString("Centro");
        c->FieldByName("bdCEP").SetAsString("01001000");
        c->FieldByName("bdCODCIDADE").SetAsInteger(3550308);
        c->FieldByName("bdUFRESID").SetAsString("SP");
        c->FieldByName("bdDDD").SetAsString("11");
        c->FieldByName("bdFONE").SetAsString("33334444");
        c->FieldByName("bdEMAIL").SetAsString("pessoa" + std::to_string(i) + "@exemplo.com.br");
        c->FieldByName("bdMATRICULA").SetAsString(std::to_string(i));
        c->FieldByName("bdTPADMISSAO").SetAsInteger(1);
        c->FieldByName("bdINDADMISSAO").SetAsInteger(1);
        c->FieldByName("bdTPREGIMETRAB").SetAsInteger(1);
        c->FieldByName("bdTPREGIMEPREV").SetAsInteger(1);
        c->FieldByName("bdNATATIVIDADE").SetAsInteger(1);
        c->FieldByName("bdCATEGORIAESOC").SetAsInteger(101);
        c->FieldByName("bdREGJORTRAB").SetAsInteger(1);
        // Salaries run from 2,501 to 4,500, one value per employee.
        c->FieldByName("bdVLRSALFIXO").SetAsFloat(2500 + i);
        c->FieldByName("bdUNIDSALFIXO").SetAsInteger(5);
        c->FieldByName("bdTPCONTRATO").SetAsInteger(1);
        c->FieldByName("bdCNPJLOCTRAB").SetAsString("12345678000195");
        c->FieldByName("bdDESCLOCTRAB").SetAsString("Matriz");
        c->FieldByName("bdQTDHORASSEM").SetAsFloat(44);
        c->FieldByName("bdCNPJSIND").SetAsString("11222333000181");
        c->FieldByName("bdDATABASE").SetAsString("05");
        c->Post();
        // The two dependants of an employee are born on 1 February of 2013 and of 2014.
        for (int k = 1; k <= 2; ++k) {
            d->Append();
            d->FieldByName("bdcodemp").SetAsInteger(1);
            d->FieldByName("bdcodcol").SetAsInteger(i);
            d->FieldByName("bdTPDEP").SetAsString("03");
            d->FieldByName("bdNOMEDEP").SetAsString("Dependente " + std::to_string(k));
            d->FieldByName("bdDTNASCTODEP").SetAsDateTime(EncodeDate(2012 + k, 2, 1));
            d->FieldByName("bdDEPIRRF").SetAsString("S");
            d->FieldByName("bdDEPSF").SetAsString("N");
            d->FieldByName("BDInvalido").SetAsString("FALSE");
            d->Post();
        }
    }
    evt.FMirto = true;
}

// Builds and validates once untimed, takes unsigned copies of the documents for the raw side, then
// times the full cycle against signing and validating alone.
void BM_ESocialXml_S2200(benchmark::State& state) {
    bench::BancoBench("esocial_xml", {});
    const std::string xsd = BenchESocialPastaXSD();
    // The folder is tested first, so no certificate is made when the schemas are missing.
    if (xsd.empty() || !BenchESocialCertificado()) {
        state.SkipWithError("the eSocial schemas or openssl are missing");
        // After SkipWithError this loop ends at once without running its body; the return keeps
        // the rest from using schemas or a certificate that do not exist.
        for (auto _ : state) {
        }
        return;
    }
    ::setenv("ONDREL_ESOCIAL_XSD_DIR", xsd.c_str(), 1);
    TESocialS2200 evt;
    evt.FCnpjCpfEmp = "12345678000195";
    BenchESocialPreenche(evt);
    // The floor: the documents our side built, unsigned copies, signed and validated alone.
    evt.GeraArquivo();
    // This pass has to come before the copies are taken, since they are cut from documents that
    // already hold a signature.
    if (!evt.ValidarTodosOsRegistros()) state.SkipWithError("the events do not pass the schema");
    // Regenerates all the events in each pass. The size check also catches a GeraArquivo that
    // added to the earlier list instead of replacing it, as the count would then be 4,000.
    auto nosso = [&](bench::TCronometro&) {
        evt.GeraArquivo();
        bool ok = evt.ValidarTodosOsRegistros();
        if (!ok || int(evt.GetEventos().size()) != kEventos) state.SkipWithError("wrong events");
    };
    std::vector<std::string> textos;
    for (const auto& e : evt.GetEventos()) {
        std::string t = e.Documento->GetXML();
        // Cuts from the start of the opening tag to the end of the closing one; 12 is the length
        // of the closing tag's text. With the opening at 900 and the closing at 2,000, it removes
        // 2,000 + 12 - 900 = 1,112 characters. The signature must be present: a failed find would
        // make erase throw.
        t.erase(t.find("<Signature"), t.find("</Signature>") + 12 - t.find("<Signature"));
        textos.push_back(t);
    }
    // Parses the unsigned texts again in each pass, before the stopwatch starts, so no pass signs
    // a document that an earlier one has signed and parsing is not counted.
    auto bruto = [&](bench::TCronometro& cron) {
        std::vector<std::unique_ptr<TXMLDocumentoESocial>> docs;
        for (const auto& t : textos)
            docs.push_back(std::make_unique<TXMLDocumentoESocial>(esocial_xml::LeDocumento(t)));
        cron.Inicia();
        for (auto& d : docs) {
            // Both calls answer an error text, empty on success. When signing fails, the || skips
            // validation and the run is marked as failed.
            if (!esocial_xml::AssinaComCertificadoDasConfiguracoes(d->Doc()).empty() ||
                !esocial_xml::ValidaDocumento(d->Doc(), xsd, "evtAdmissao.xsd").empty())
                state.SkipWithError("the floor's documents do not pass");
        }
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    // Events per second from milliseconds: 2,000 events in 4,000 ms give 2,000 / 4 = 500. Both
    // counters must already hold the times, so these lines follow Intercala.
    state.counters["nosso_eventos_por_s"] = kEventos / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_eventos_por_s"] = kEventos / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_ESocialXml_S2200)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
