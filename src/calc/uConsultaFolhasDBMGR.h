#pragma once
// The stored payroll results of an employee around a cut-off date (a termination): which results
// lie after it (a text list for the user, searched by the termination entry), which results,
// provisions and eSocial payroll events lie before it (one warning per kind), which normal or
// service-taker payrolls have a later competence, and the deletion, in one script, of every
// result a termination on that date supersedes, with the pay-item rows of the results removed.
// Company and employee filters are SQL condition fragments built by our own classes
// ("BDCODEMP = 1", "BDCODCOL = 5").
#include <string>
#include <vector>

#include "calc/uConsultaFolhasDB.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"

namespace ondrel {

class TInconsistencias_QEV;

class TConsultaFolhasMGR : public TConsultaFolhas {
public:
    using TConsultaFolhas::TConsultaFolhas;
    std::string ClassName() const override { return "TConsultaFolhasMGR"; }

    // Bound to "dmRHEmpresaConsulta", "tbConsultaFolhas", KRHF_EMP_TFOLHANORMAL; the owner's
    // class name tells the termination screens apart.
    static TConsultaFolhasMGR* CreateMgr(TComponent* prOwner);
    bool Inicializa() override;

    // True when the last later-results list found only a 13th-salary advance of the cut-off month.
    bool FSomenteAd13 = false;

    // Deletes, as one script, the results a termination on prDataRescisao supersedes and their
    // pay-item rows. Without a company condition nothing is deleted and EConsultaFolhas is raised;
    // a database error is raised with the database's text and leaves every table as it was.
    void Delete_FolhasPosteriores(const std::string& prEmpresa, const std::string& prColaborador,
                                  TDateTime prDataRescisao, bool prIncluiMesAtual, bool prExclui13);
    // The statements of that script, in order.
    std::vector<std::string> GetScriptFolhasPosteriores(const std::string& prEmpresa,
                                                        const std::string& prColaborador, TDateTime prDataRescisao,
                                                        bool prIncluiMesAtual, bool prExclui13);
    // Opens the normal and service-taker payrolls of competences after prRefRescisao.
    void Select_Rescisao_FolhasPosteriores(const std::string& prEmpresa, const std::string& prColaborador,
                                           int prRefRescisao);
    // The later results as text: a list with headings (prMens empty on entry) or, after the
    // caller's text, one line per kind (history mode).
    void Select_Verifica_FolhasPosteriores(const std::string& prEmpresa, const std::string& prColaborador,
                                           TDateTime prDtRescisao, std::string& prMens, bool prIncluiMesAtual,
                                           bool prInclui13MesAtual, bool prSomenteMesAtual);
    // One warning per kind of result, provision or event before prDtBase.
    void Select_Verifica_Folhas_Prov_Evt_Anteriores(const std::string& prEmpresa, const std::string& prColaborador,
                                                    TDateTime prDtBase, std::string& prMens,
                                                    TInconsistencias_QEV* prInconsistencia, bool prIncluiMesAtual);
};

// A deletion refused before anything was written.
class EConsultaFolhas : public Exception {
public:
    using Exception::Exception;
    std::string ClassName() const override { return "EConsultaFolhas"; }
};

}  // namespace ondrel
