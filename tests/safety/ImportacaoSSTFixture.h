#pragma once
// What the tests of the SST importers share: event files written by hand from the S-1.3 schemas,
// signed with a certificate the test makes (xmlsec1) and checked with xmllint before an importer
// reads them; the companies and employees the files name; the statements a test reads back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "safety/SafetyTest.h"
#include "safety/uGeradorEventosSST.h"
#include "support/LayoutReader.h"

namespace ondrel::test::importacaosst {

inline int Roda(const std::string& prComando) {
    int r = std::system((prComando + " >/dev/null 2>&1").c_str());
    return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
}

inline std::string PastaXSD() {
    const std::string xsd = CaminhoValidador("esocial/v_S_01_03_00/evtMonit.xsd");
    return xsd.empty() ? "" : std::filesystem::canonical(xsd).parent_path().string();
}

// A folder of the test's files with the certificate that signs them.
class ArquivosSST {
public:
    ArquivosSST() {
        namespace fs = std::filesystem;
        static int n = 0;
        FPasta = (fs::temp_directory_path() / ("ondrel-sst-" + std::to_string(::getpid()) + "-" + std::to_string(++n)))
                     .string();
        fs::create_directories(FPasta);
        FP12 = FPasta + "/cert.p12";
        const std::string chave = FPasta + "/key.pem", pem = FPasta + "/cert.pem";
        FPronto = Roda("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj '/CN=Ondrel SST' -keyout '" + chave +
                       "' -out '" + pem + "'") == 0 &&
                  Roda("openssl pkcs12 -export -out '" + FP12 + "' -inkey '" + chave + "' -in '" + pem +
                       "' -passout pass:sst") == 0;
    }
    ~ArquivosSST() {
        std::error_code ec;
        std::filesystem::remove_all(FPasta, ec);
    }
    const std::string& Pasta() const { return FPasta; }

    // Writes the text as it is (for files that are not events).
    std::string Grava(const std::string& prNome, const std::string& prTexto) const {
        const std::string a = FPasta + "/" + prNome;
        std::ofstream(a, std::ios::binary | std::ios::trunc) << prTexto;
        return a;
    }
    // The event (eSocial root of the schema's namespace, the event element, the signature
    // template) signed, and checked against the event's XSD.
    std::string Evento(const std::string& prNome, const std::string& prSchema, const std::string& prCorpo) const {
        EXPECT_TRUE(FPronto) << "openssl";
        const std::string ns = "http://www.esocial.gov.br/schema/evt/" + prSchema + "/v_S_01_03_00";
        const std::string modelo = Grava(
            prNome + ".modelo",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"" + ns + "\">" + prCorpo +
                "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
                "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
                "Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/><Reference URI=\"\"><Transforms>"
                "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/><Transform "
                "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms><DigestMethod "
                "Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><DigestValue/></Reference></SignedInfo>"
                "<SignatureValue/><KeyInfo><X509Data><X509Certificate/></X509Data></KeyInfo></Signature></eSocial>");
        const std::string a = FPasta + "/" + prNome;
        EXPECT_EQ(Roda("xmlsec1 --sign --pkcs12 '" + FP12 + "' --pwd sst --output '" + a + "' '" + modelo + "'"), 0)
            << prNome;
        const std::string xsd = PastaXSD();
        EXPECT_FALSE(xsd.empty());
        EXPECT_EQ(Roda("xmllint --noout --nonet --schema '" + xsd + "/" + prSchema + ".xsd' '" + a + "'"), 0) << prNome;
        return a;
    }

private:
    std::string FPasta, FP12;
    bool FPronto = false;
};

// The Id of an event of employer 11222333 (seq: the event's sequence).
inline std::string IdEvento(int prSeq) {
    std::string s = std::to_string(prSeq);
    return "ID1112223330000002019031512000000" + std::string(3 - s.size(), '0') + s;
}

inline std::string IdeEvento() {
    return "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>";
}

inline std::string IdeEmpregador(const std::string& prNrInsc = "11222333", int prTpInsc = 1) {
    return "<ideEmpregador><tpInsc>" + std::to_string(prTpInsc) + "</tpInsc><nrInsc>" + prNrInsc +
           "</nrInsc></ideEmpregador>";
}

inline std::string IdeVinculo(const std::string& prCpf, const std::string& prMatricula) {
    return "<ideVinculo><cpfTrab>" + prCpf + "</cpfTrab><matricula>" + prMatricula + "</matricula></ideVinculo>";
}

// The messages of a result list, each as its group and text.
inline std::vector<std::string> Mensagens(const TInconsistencias_QEV& prLista) {
    std::vector<std::string> v;
    for (const auto& i : prLista) v.push_back((i.Chaves.empty() ? "" : i.Chaves[0]) + ": " + i.Mensagem);
    return v;
}

inline std::vector<std::string> Consulta(const std::string& prSql, const std::vector<std::string>& prCampos) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(prSql);
    return Linhas(q.get(), prCampos);
}

// The generators called, as "event company employee key".
struct EventosGerados {
    std::vector<std::string> Chamadas;
    TConstrutorEventoSST Anteriores[3];
    EventosGerados() {
        for (TEventoSST e : {TEventoSST::S2210, TEventoSST::S2220, TEventoSST::S2240})
            Anteriores[int(e)] = RegistraGeradorEventoSST(e, [this](TGeradorEventoSST& g) {
                Chamadas.push_back(std::to_string(int(g.Evento())) + " " + std::to_string(g.FCodigoEmpresa) + " " +
                                   std::to_string(g.FCodigoColaborador) + " " + std::to_string(g.Chave()) + " " +
                                   FormatDateTime("dd/mm/yyyy", g.FDataEvento));
            });
    }
    ~EventosGerados() {
        for (TEventoSST e : {TEventoSST::S2210, TEventoSST::S2220, TEventoSST::S2240})
            RegistraGeradorEventoSST(e, Anteriores[int(e)]);
    }
};

// Employer 1 (CNPJ root 11222333), employer 2 by CAEPF (root 98765432); employee 1 (CPF
// 123.456.789-09, registration M-1), employee 2 (CPF 987.654.321-00) and employee 3 (two contracts of
// CPF 111.444.777-35 in company 1: 3 "R-3" and 4 "R-4"); employee 5 of company 2.
inline void CarregaCadastros() {
    Script({
        "insert into TUF (BDCODUF, BDSIGLAUF) values (35, 'SP')",
        "insert into TUF (BDCODUF, BDSIGLAUF) values (33, 'RJ')",
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (1, 'Empresa 1', '11.222.333/0001-81')",
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP, BDDOCAUXILIARCAEPF) values (2, 'Sitio', '', "
        "'987.654.321/001-40')",
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 201501, 'Empresa Um')",
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (2, 201501, 'Sítio Dois')",
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDCPFCOL, BDMATRICULA) values "
        "(1, 1, 0, '2015-01-10', '123.456.789-09', 'M-1')",
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDCPFCOL, BDMATRICULA) values "
        "(1, 2, 0, '2015-01-10', '987.654.321-00', 'M-2')",
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDCPFCOL, BDMATRICULA) values "
        "(1, 3, 0, '2015-01-10', '111.444.777-35', 'R-3')",
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDCPFCOL, BDMATRICULA) values "
        "(1, 4, 0, '2019-06-01', '111.444.777-35', 'R-4')",
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDCPFCOL, BDMATRICULA) values "
        "(2, 5, 0, '2015-01-10', '123.456.789-09', 'S-5')",
        "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 1, 201501, 'Zeca')",
        "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 4, 201906, 'Rita')",
        // A physician of the catalogue, found by name and CRM.
        "insert into KRH_BASE_TMEDICOS (BDCODMED, BDNOMMED, BDNUMMED, BDCODUF) values (7, 'Dra Ana', '1234', 35)",
    });
}

}  // namespace ondrel::test::importacaosst
