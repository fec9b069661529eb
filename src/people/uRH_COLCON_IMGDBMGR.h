#pragma once
// Manager of a contract's photo and scanned documents (KRH_EMP_TCOLCON_IMG): the pictures that
// the monthly pay receipt prints (company logos, accounting-office logos, employee photos), and
// the picture columns that an integration run never overwrites.
#include <string>

#include "people/uRH_COLCON_IMGDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRH_COLCON_IMGMGR : public TMgrFamiliaRH<TRH_COLCON_IMGMGR, TRH_COLCON_IMG> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TRH_COLCON_IMGMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOLCON_IMG";
    static constexpr const char* kDataSet = "tbColCon_Img";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;

    // CreateMgr(prOwner, prCad, prIntegracao = false), loading the structure when integrating;
    // CreateMgrFirst0(prOwner, prCad), tpTable on the query module.
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // False for the photo and the document pictures (BDFOTOCOL_IMG, BDCPF_IMG, BDRG_IMG,
    // BDPIS_IMG, BDCNH_IMG, BDCTPS_IMG, BDTITELEITOR_IMG) on a manager built for integration: the
    // import never overwrites them. Every write of this framework asks the hook, so a manager of
    // the screens (not integrating) writes every column.
    bool PodeAddCampoAtu(const std::string& prCampo) override;

    // Pictures of the monthly pay receipt, by kind: 1 company logo, 2 accounting-office logo
    // (through the company's HR accountant), 3 employee photo, 4 employee photo and company logo,
    // 5 employee photo and accounting-office logo (through the company's accountant); any other
    // kind gives no rows. prEmpresas and prColaboradores are conditions on BDCODEMP and BDCODCOL,
    // either may be empty; prRef is the competence of the companies' data. Every kind yields
    // BDIMAGEM (the person's picture) and BDIMAGEM_EMP (the company's or office's).
    void Select_ReciboMensal(const std::string& prEmpresas, const std::string& prColaboradores, int prRef,
                             int prTipoImagem);

    // The statement and the index of each kind.
    static std::string GetSQLReciboMensal(const std::string& prEmpresas, const std::string& prColaboradores,
                                          int prTipoImagem);
    static std::string GetIndiceReciboMensal(int prTipoImagem);
};

}  // namespace ondrel
