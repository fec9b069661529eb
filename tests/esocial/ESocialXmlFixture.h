/*
 * Builds the inputs the eSocial XML tests run on. One part locates the schema folder and makes a
 * throwaway certificate, whose Cria must run before Configura publishes its path through the
 * environment and Remove deletes its folder. The other part turns lists of name and value pairs
 * into datasets: ESocialXmlPreenche finds the event's concrete class and hands rows to
 * ESocialXmlLinha, which creates the fields from the first row and then appends. The company,
 * employee and dependant rows share the same company and employee codes, so they must be changed
 * together.
 */
#pragma once
// What the eSocial XML tests share: a test certificate made with openssl (PKCS#12 and PEM), the
// folder of the published S-1.3 schemas, and datasets filled as the loaders fill them (their
// column aliases, in mixed case) for one company and one employee.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "esocial/uSpedSocial.h"
#include "framework/DateUtils.h"
#include "framework/Variants.h"
#include "support/BuildPaths.h"
#include "support/LayoutReader.h"

namespace ondrel::test {

// The S-1.3 schemas: ONDREL_ESOCIAL_XSD_DIR when set, else the independent validators' folder.
inline std::string ESocialXmlPastaXSD() {
    // A variable that is set but empty counts as unset, hence the test of the first character
    // after the null test.
    if (const char* e = std::getenv("ONDREL_ESOCIAL_XSD_DIR"); e && *e) return e;
    const std::string xsd = CaminhoValidador("esocial/v_S_01_03_00/evtAdmissao.xsd");
    // canonical throws when the path does not exist, so the empty path is answered first; callers
    // read an empty result as no schemas here.
    return xsd.empty() ? "" : std::filesystem::canonical(xsd).parent_path().string();
}

// Gives the command's own exit code, or -1 when it did not exit normally, for example when a
// signal ended it. The shell reports a program it cannot find as 127, so a machine without openssl
// yields a plain nonzero code.
inline int ESocialXmlRoda(const std::string& prComando) {
    int r = std::system((prComando + " >/dev/null 2>&1").c_str());
    return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
}

// Binary mode keeps the bytes as they are in the file. A file that cannot be opened reads as an
// empty string, the same as an empty file.
inline std::string ESocialXmlLe(const std::string& prArquivo) {
    std::ifstream f(prArquivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Replaces the whole content of an existing file; the stream is flushed and closed when it leaves
// scope, so the text can be read back after the return.
inline void ESocialXmlGrava(const std::string& prArquivo, const std::string& prTexto) {
    std::ofstream f(prArquivo, std::ios::binary | std::ios::trunc);
    f << prTexto;
}

// A key and self-signed certificate made for the test run, and the settings that name them.
struct TESocialXmlCertificado {
    // Empty until Cria runs; the key's path is not kept, since it is needed just to build the two
    // certificate files.
    std::string Pasta, Pem, P12;
    const std::string Senha = "senha-de-teste";
    // True once both openssl commands have exited with 0; a test needs to look at it before it
    // relies on the files.
    bool Pronto = false;
    void Cria() {
        namespace fs = std::filesystem;
        // A folder of its own: another certificate of the same run never replaces or removes it.
        static int seq = 0;
        // The process id separates parallel test processes and the counter separates certificates
        // within one process: the second one made by process 4242 gets a folder ending in 4242-2.
        Pasta = (fs::temp_directory_path() /
                 ("ondrel-esocial-cert-" + std::to_string(::getpid()) + "-" + std::to_string(++seq))).string();
        fs::create_directories(Pasta);
        Pem = Pasta + "/cert.pem";
        P12 = Pasta + "/cert.p12";
        const std::string chave = Pasta + "/key.pem";
        // The second command packs the key and certificate written by the first, so the
        // short-circuit skips it when the first fails. With -nodes the key is left unencrypted and
        // neither command stops to ask for a passphrase.
        Pronto = ESocialXmlRoda("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj '/CN=Ondrel Teste eSocial' "
                                "-keyout '" + chave + "' -out '" + Pem + "'") == 0 &&
                 ESocialXmlRoda("openssl pkcs12 -export -out '" + P12 + "' -inkey '" + chave + "' -in '" + Pem +
                                "' -passout pass:" + Senha) == 0;
    }
    // Changes the environment of the whole process and overwrites earlier values, so the last
    // certificate configured is the one in force. Call it after Cria, while P12 holds a path.
    void Configura() const {
        ::setenv("ONDREL_ESOCIAL_CERTIFICADO", P12.c_str(), 1);
        ::setenv("ONDREL_ESOCIAL_SENHA_CERTIFICADO", Senha.c_str(), 1);
    }
    void Remove() const {
        // The overload taking an error code does not throw, so a cleanup that fails leaves the
        // test's result alone.
        std::error_code ec;
        std::filesystem::remove_all(Pasta, ec);
    }
};

// One row into a dataset; the first row makes the fields (text, integer, number or date by the
// value's kind).
inline void ESocialXmlLinha(TClientDataSet* prDs, const std::vector<std::pair<std::string, Variant>>& prLinha) {
    // Fields are defined once, from the first row. A later row may leave columns out, but a column
    // it adds would have no field to go into.
    if (!prDs->Active() || prDs->FieldCount() == 0) {
        prDs->FieldDefs().clear();
        for (const auto& [nome, v] : prLinha) {
            // The C++ type of the literal picks the field: 15 gives an integer field, 44.0 a float
            // one. Whatever is not integer, double or date, a null in the first row included,
            // becomes text of up to 200 characters.
            if (v.VarType() == varInteger)
                prDs->AddFieldDef(nome, ftInteger);
            else if (v.VarType() == varDouble)
                prDs->AddFieldDef(nome, ftFloat);
            else if (v.VarType() == varDate)
                prDs->AddFieldDef(nome, ftDate);
            else
                prDs->AddFieldDef(nome, ftString, 200);
        }
        prDs->CreateDataSet();
    }
    // Null and empty values are skipped between Append and Post, so those fields stay unassigned
    // in the new row.
    prDs->Append();
    for (const auto& [nome, v] : prLinha)
        if (!v.IsNull() && !v.IsEmpty()) prDs->FieldByName(nome).SetAsVariant(v);
    prDs->Post();
    // Puts the cursor back on the first row, so code that reads from the current position starts
    // at the beginning even after several rows were added.
    prDs->First();
}

using TESocialXmlLinha = std::vector<std::pair<std::string, Variant>>;

inline constexpr int kESocialXmlEmp = 9001;
// Written with punctuation, while other rows give the same number as bare digits (12345678000195),
// so both notations reach the code under test.
inline const char* const kESocialXmlCnpj = "12.345.678/0001-95";

inline TESocialXmlLinha ESocialXmlEmpresa() {
    return {{"BDCODEMP", kESocialXmlEmp}, {"BDNATJUR", "2062"}, {"BDCODCNAEPREP", "6201501"},
            {"BDNOMEMP", "Empresa Demonstração Ltda"}, {"bdDTINIVAL", EncodeDate(2019, 1, 1)},
            {"BDTIPOREGISTRO", 0}, {"BDTIPODOC", 1}, {"BDCNPJEMP", kESocialXmlCnpj}, {"BDCLASSETRIBUT", 99},
            {"BDTIPOCOOPERAT", 0}, {"BDCONSTRUTORA", 0}, {"bdACINTISENMULTA", 0}};
}

// Amounts and hours are written as 3500.5, 44.0 and 220.0 on purpose: a plain 44 would make an
// integer field.
inline TESocialXmlLinha ESocialXmlColaborador() {
    return {{"bdcodemp", kESocialXmlEmp}, {"bdcodcol", 15}, {"BDTIPOREGISTRO", 0},
            {"bdnomcol", "José da Conceição"}, {"bdcpfcol", "123.456.789-09"}, {"bdNISCOL", "12345678901"},
            {"bdcodcbo", "212405"}, {"bdSEXO", "M"}, {"bdRACACOR", 8}, {"bdESTCIVIL", 2},
            {"bdDTADMISSAO", EncodeDate(2019, 3, 1)}, {"bdGRAUINSTRUCAO", 9}, {"bdDTNASCTO", EncodeDate(1990, 5, 17)},
            {"bdPAISNASCTO", 105}, {"bdPAISNACION", 105}, {"bdPAISRESID", 105}, {"bdLOGRADOURO", "R"},
            {"bdENDERECO", "Rua das Acácias"}, {"bdNRENDERECO", "120"}, {"bdCOMPLEMENTO", "Apto 3"},
            {"bdBAIRRO", "Centro"}, {"bdCEP", "01001-000"}, {"bdCODCIDADE", 3550308}, {"bdUFRESID", "SP"},
            {"bdDEFFISICA", "N"}, {"bdDEFVISUAL", "N"}, {"bdDEFAUDITIVA", "N"}, {"bdDEFMENTAL", "N"},
            {"bdDEFINTELECTUAL", "N"}, {"bdREABILITADO", "N"}, {"bdDDD", "11"}, {"bdFONE", "3333-4444"},
            {"bdEMAIL", "jose@exemplo.com.br"}, {"bdMATRICULA", "15"}, {"bdTPADMISSAO", 1}, {"bdINDADMISSAO", 1},
            {"bdTPREGIMETRAB", 1}, {"bdTPREGIMEPREV", 1}, {"bdNATATIVIDADE", 1}, {"bdCATEGORIAESOC", 101},
            {"bdREGJORTRAB", 1}, {"bdVLRSALFIXO", 3500.5}, {"bdUNIDSALFIXO", 5}, {"bdTPCONTRATO", 1},
            {"bdCNPJLOCTRAB", "12345678000195"}, {"bdCODLOT", "0"}, {"bdDESCLOCTRAB", "Empresa Demonstração Ltda"},
            {"bdQTDHORASSEM", 44.0}, {"bdQTDHORASMEN", 220.0}, {"bdCNPJSIND", "11.222.333/0001-81"},
            {"bdDATABASE", "05"}, {"bdOPTANTEFGTS", "TRUE"}, {"bdDTOPCAO", EncodeDate(2019, 3, 1)}};
}

// Repeats company 9001 and employee 15 of ESocialXmlColaborador, which ties the dependant to that
// employee. Yes and no appear both as TRUE/FALSE and as S/N, depending on the column.
inline TESocialXmlLinha ESocialXmlDependente() {
    return {{"bdcodemp", kESocialXmlEmp}, {"bdcodcol", 15}, {"bdTIPOREGISTRO", 0}, {"bdCODDEP", 1},
            {"bdTPDEP", "3"}, {"BDUNIVERSITARIO", "FALSE"}, {"BDInvalido", "FALSE"}, {"bdNOMEDEP", "Ana da Conceição"},
            {"bdDTNASCTODEP", EncodeDate(2015, 8, 2)}, {"bdCPFDEP", "98765432100"}, {"bdDEPIRRF", "S"},
            {"bdDEPSF", "S"}};
}

// Every event class of the table with its datasets filled as its loader would.
inline void ESocialXmlPreenche(TESocial& prEvt) {
    // The first class that matches wins, and its dataset pointers must already be created, since
    // ESocialXmlLinha uses them at once. Filling the same event twice appends second rows.
    if (auto* e = dynamic_cast<TESocialS1000*>(&prEvt)) {
        ESocialXmlLinha(e->FClientEmpresa, ESocialXmlEmpresa());
        ESocialXmlLinha(e->FClientIsencao,
                        {{"BDCODEMP", kESocialXmlEmp}, {"BDTIPOREGISTRO", 0}, {"BDCODISENCAO", 1},
                         {"bdNUMEROCERT", "CEBAS-2019/001"}, {"bdDATACERT", EncodeDate(2019, 1, 10)},
                         {"bdDATAVENCCERT", EncodeDate(2022, 1, 9)}, {"BDSIGLA", "MEC"}});
    } else if (auto* e = dynamic_cast<TESocialS1060*>(&prEvt)) {
        // The branch has code 2 under head office 9001, and its CNPJ shares the first eight digits
        // with the company's.
        ESocialXmlLinha(e->FClientEstab,
                        {{"BDCODEMP", kESocialXmlEmp}, {"BDCODMATRIZ", kESocialXmlEmp}, {"BDCODIGO", 2},
                         {"BDCODCNAEPREP", "4711302"}, {"BDNOMFILIAL", "Filial Centro"},
                         {"bdDTINIVAL", EncodeDate(2019, 1, 1)}, {"BDTIPOREGISTRO", 0}, {"BDTIPODOC", 1},
                         {"BDCNPJEMP", "12.345.678/0002-76"}, {"BDALIQRAT", 2.0}, {"BDALIQFAP", 1.0},
                         {"BDCODFPAS", 515}, {"BDCODTERC", 115}, {"bdINDCONTPATRONAL", 2}, {"bdCLATRIB", 99}});
    } else if (auto* e = dynamic_cast<TESocialS1010*>(&prEvt)) {
        ESocialXmlLinha(e->FClientVerbas,
                        {{"bdcodver", 10}, {"bddescver", "Salário mensal"}, {"bdapever", "SAL"}, {"bdPROVDESC", "P"},
                         {"bdincidinss", "11"}, {"bdincidir", "11"}, {"bdincidfgts", "11"}, {"bd13SALARIO", "TRUE"},
                         {"bdFERIAS", "TRUE"}, {"bdRESCISAO", "TRUE"}, {"bdpercentual", 0.0}});
    } else if (auto* e = dynamic_cast<TESocialS1020*>(&prEvt)) {
        // The start of validity is an integer year and month here, 201901, unlike the dates in the
        // company and branch rows.
        ESocialXmlLinha(e->FClientLotacoes,
                        {{"bdcodemp", kESocialXmlEmp}, {"bdtiporegistro", 0}, {"bdcodigo", "C.1.5"},
                         {"bddtinivalidade", 201901}, {"bddesclotacao", "Obra Centro"}, {"bdcnpjestab", "12345678000195"},
                         {"bdtipolotacao", 1}, {"bdcodfpas", 515}, {"bdcodterc", 115}});
    } else if (auto* e = dynamic_cast<TESocialS1070*>(&prEvt)) {
        ESocialXmlLinha(e->FClientProcessos,
                        {{"bdcodemp", kESocialXmlEmp}, {"bdcodigo", 3}, {"bdtipo", 2}, {"BDNIVEL", "J"},
                         {"bdnumero", "0001234-56.2019.5.02.0001"}, {"bdinddecisao", 1},
                         {"bddtdecisao", EncodeDate(2019, 2, 1)}, {"bdinddeposito", "N"}, {"bdcodcid", 3550308},
                         {"bdufvara", "SP"}, {"bdidvara", 12}, {"bdautoria", 1}});
    } else if (auto* e = dynamic_cast<TESocialColaborador*>(&prEvt)) {
        // This branch serves any event class derived from TESocialColaborador, with one employee
        // and one dependant.
        ESocialXmlLinha(e->FClientColaboradores, ESocialXmlColaborador());
        ESocialXmlLinha(e->FClientDependentes, ESocialXmlDependente());
    }
    // Set for an event of any class, also one that matched no branch above and so received no
    // rows.
    prEvt.FMirto = true;
}

}  // namespace ondrel::test
