/*
 * Prepares what a RAIS export test needs: rows in the schema and a driver connected to its
 * controls. EmpresaRais comes first and writes a company with its office, accountant and tables of
 * reference; ColaboradoresRais then adds employees and their pay under the same company number. A
 * TTelaRais runs the export into a folder of its own and removes it when destroyed. LimpaRais
 * empties the tables filled by plain inserts, so that the next test can use the same company
 * numbers.
 */
#pragma once
// Shared by the RAIS tests: a company of an office with its employees and pay items written in
// bulk, the driver with the screen's controls, and the folder the files go to.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uComponentes_Padrao_QEV.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uStatusProcesso.h"
#include "govreports/rais/uExportaRais.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

namespace ondrel::test {

// Office prEsc with accountant prCont, and company prEmp of that accountant, registered in
// January of prAnoRef with everything the records need.
inline void EmpresaRais(int prEmp, int prEsc, int prCont, const std::string& prNome, int prAnoRef = 2015,
                        const std::string& prCnpj = "") {
    // The reference is year and month in one number: 2015 gives 201501.
    const std::string e = IntToStr(prEmp), ref = IntToStr(prAnoRef) + "01";
    // Without a given CNPJ the last two digits come from the company number: company 1 gives 10 +
    // 1 = 11, so the file shows 12345678000111. They repeat after 90 companies, as 90 gives 10
    // again.
    const std::string cnpj = prCnpj.empty() ? "12.345.678/0001-" + IntToStr(10 + prEmp % 90) : prCnpj;
    // Office, accountant, city and pay item use update or insert because several companies of a
    // test share them. The company's own rows are plain inserts, so a number is meant to be used
    // once between two calls of LimpaRais. The accountant gets two e-mail addresses on purpose,
    // since the export has to pick the first. Pay item 100 is marked for RAIS; the salaries
    // written by ColaboradoresRais refer to it.
    Script({"update or insert into TESCRITORIO (BDCODESC, BDNOMESC, BDCNPJESC, BDLOGRESC, BDENDESC, BDNUMESC, "
            "BDBAIESC, BDCEPESC, BDCODCID, BDDDDESC, BDFONEESC, BDEMAILESC) values (" + IntToStr(prEsc) +
                ", 'Escritório Contábil', '11.222.333/0001-81', 'RUA ', 'DAS FLORES', '100', 'CENTRO', '01001-000', 1, "
                "11, '3333-4444', 'esc@exemplo.com') matching (BDCODESC)",
            "update or insert into TCONTADOR_PADRAO (BDCODCONT, BDCODESC, BDNOMECONT, BDEMAILCONT, BDCPFCONT, "
            "BDDATANASCCONT) values (" + IntToStr(prCont) + ", " + IntToStr(prEsc) +
                ", 'José Contador', 'jose@exemplo.com; outro@exemplo.com', '123.456.789-09', '05/20/1970') matching "
                "(BDCODCONT)",
            "update or insert into TUF (BDCODUF, BDSIGLAUF) values (1, 'SP') matching (BDCODUF)",
            "update or insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (1, 'São Paulo', 1, "
            "3550308) matching (BDCODCID)",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP, BDSITEMP) values (" + e + ", " + QuotedStr(prNome) +
                ", " + QuotedStr(cnpj) + ", 0)",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCONTRH, BDCODCID, BDCODNATJUR, BDCODCNAE, "
            "BDLOGREMP, BDENDEMP, BDNUMEMP, BDBAIEMP, BDCEPEMP, BDDDDEMP, BDFONEEMP, BDEMAILEMP) values (" + e + ", " +
                ref + ", " + QuotedStr(prNome) + ", " + IntToStr(prCont) +
                ", 1, 2062, '6201501', 'RUA', 'DOS ANDRADAS', '45', 'CENTRO', '01002-000', 11, '3222-1111', "
                "'empresa@exemplo.com')",
            "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDCODFPAS, BDSIMPLESGPS) values (" + e + ", " + ref +
                ", 515, 0)",
            "insert into TENQFED (BDCODEMP, BDREFEMP, BDCODENQFED) values (" + e + ", " + ref + ", 3)",
            "insert into KRHF_BASE_TEMPRAIS (BDCODEMP, BDREFEMP, BDNROPROPEMP, BDDATABASEEMP, BDPATEMP, "
            "BDCENTRALIZACS, BDSINDICALIZEMP, BDCODTPPONT) values (" + e + ", " + ref +
                ", 2, 5, 'FALSE', 'FALSE', 'FALSE', 1)",
            "update or insert into KRHF_TABELAS_TSALMIN (BDREFSM, BDSALMIN) values (201501, 788) matching (BDREFSM)",
            "update or insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (100, 'Salário', "
            "'0.002.0.001') matching (BDCODVER)",
            "update or insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDRAISVER, BDTIPOCODVER) values (100, "
            "200001, 'TRUE', 0) matching (BDCODVER, BDREFVER)"});
}

// Employees prPrimeiro .. prPrimeiro + prQtd - 1 of the company, admitted in 2015, each with the
// salary pay item in every month of prAno (none when prAno is 0).
inline void ColaboradoresRais(int prEmp, int prPrimeiro, int prQtd, int prAno, const std::string& prNome = "Maria") {
    const std::string e = IntToStr(prEmp);
    // One execute block creates the rows inside the database, so a company with thousands of
    // employees costs one statement. With prPrimeiro 1 and prQtd 2 the loop runs for 1 and 2 and
    // stops at 3. The number is added to the name, as in "Maria 1".
    std::string bloco =
        "execute block as declare i integer; declare m integer; begin i = " + IntToStr(prPrimeiro) + "; while (i < " +
        IntToStr(prPrimeiro + prQtd) +
        ") do begin insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (" + e +
        ", :i, 0, '02/01/2015'); insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (" +
        e + ", :i, 201501, " + QuotedStr(prNome) + " || ' ' || :i); ";
    // The pay loop goes inside the employee loop and writes twelve rows of 2000 with the reference
    // year * 100 + month, such as 201903 for March 2019. Year 0 leaves the employee registered but
    // without pay.
    if (prAno > 0)
        bloco += "m = 1; while (m <= 12) do begin insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, "
                 "BDVALVFN) values (" + e + ", :i, " + IntToStr(prAno) + " * 100 + :m, 100, 2000); m = m + 1; end ";
    // This must be appended last, with or without the pay loop: the first end closes the employee
    // loop, the second the block.
    bloco += "i = i + 1; end end";
    Script({bloco});
}

// The driver as a screen drives it, with its controls.
struct TTelaRais {
    TComponent Form;
    TEdit_Codigo_Search_QEV EdEmp;
    TEdit_Codigo_Search EdCol;
    TEdit_Date_Padrao_QEV EdAno{nullptr, tedAno};
    TComboBox_Padrao_QEV CbCei;
    TCheckBox_Padrao_QEV CkGenerica, CkRetificacao;
    TEdit EdCaminho;
    TEdit_Date_Padrao_QEV EdDataRet;
    TfrStatusProcesso Status;
    TExportaRaisMgr* Drv = nullptr;
    std::string Pasta;

    explicit TTelaRais(const std::string& prForm = "frProcessoExportacaoRAIS") {
        // The driver gets the form as its owner, and the name tells which screen is running it:
        // the default is the export, and a test of the annual report passes frRelatorioAnualRais.
        Form.Name = prForm;
        Drv = TExportaRaisMgr::CreateMgr(&Form);
        // The driver keeps the addresses of members of this struct, so the object must stay where
        // it was built; in a copy, Drv would still read the controls of the first one.
        Drv->FedCodEmp = &EdEmp;
        Drv->FedCodCol = &EdCol;
        Drv->FedAno = &EdAno;
        Drv->FcbCeiVinc = &CbCei;
        Drv->FckRaisGenerica = &CkGenerica;
        Drv->FckRetificacao = &CkRetificacao;
        Drv->FedDataRetificacao = &EdDataRet;
        Drv->FedCaminho = &EdCaminho;
        Drv->FStatus = &Status;
        // The process number and the address of this object make the name unique, so tests running
        // side by side and two screens alive at once do not share a folder.
        Pasta = (std::filesystem::temp_directory_path() / ("ondrel-rais-" + std::to_string(::getpid()) + "-" +
                                                           std::to_string(reinterpret_cast<uintptr_t>(this))))
                    .string();
        // A later object can get the same address in the same process, so files left under that
        // name are removed first.
        std::filesystem::remove_all(Pasta);
        // The subfolder is not created here: the driver has to do it, and a test can tell from its
        // absence that nothing was written.
        EdCaminho.SetText(Pasta + "/sub");
    }
    // The files go away with the object, so a test has to read them while its TTelaRais is still
    // in scope.
    ~TTelaRais() { std::filesystem::remove_all(Pasta); }
    std::vector<std::string> Mensagens() const {
        std::vector<std::string> v;
        // The driver may have no list of inconsistencies, and the result is then empty.
        if (Drv->FInconsistencias)
            for (const auto& i : *Drv->FInconsistencias) v.push_back(i.Mensagem);
        return v;
    }
};

// Office, accountant, city, minimum wage and pay item rows are left in place: EmpresaRais writes
// them with update or insert, so the next call overwrites them instead of adding a second row.
inline void LimpaRais() {
    Script({"delete from KRHF_EMP_TVERBAFN", "delete from KRH_EMP_TCOLCON_CAD", "delete from KRH_EMP_TCOLCON",
            "delete from TEMPRESAS_REF", "delete from TEMPRESAS", "delete from KRHF_BASE_TEMPGPS",
            "delete from TENQFED", "delete from KRHF_BASE_TEMPRAIS", "delete from KRH_ESOCIAL_TFASEAMENTO",
            "delete from KRH_EMP_TVALCONTRIBSINDPAT", "delete from TDARFPADRAO", "delete from KRHF_EMP_TFICHARAIS",
            "delete from KRH_EMP_TRESCISAO", "delete from KRH_EMP_TSITCOL"});
}

}  // namespace ondrel::test
