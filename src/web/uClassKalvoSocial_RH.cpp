#include "web/uClassKalvoSocial_RH.h"

#include <memory>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uString_QEV.h"
#include "people/uRH_COLCON_CALCDIADBMGR.h"

namespace ondrel {

namespace {

// The evaluation's uploads are queued by this class: registered when the library loads.
const bool kRegistrado = [] {
    RegistraUploadApuracaoPonto([](TComponent* prOwner) -> std::unique_ptr<TUploadApuracaoPonto> {
        return std::make_unique<TClassKalvoSocial_ApuracaoPonto>(prOwner);
    });
    return true;
}();

// The grouped totals as text: one line per row, "column=value" pairs separated by ";".
std::string Totais(TClientDataSet* prTotais) {
    if (!prTotais || !prTotais->Active()) return "";
    std::string r;
    for (prTotais->First(); !prTotais->Eof(); prTotais->Next()) {
        std::string linha;
        for (int i = 0; i < prTotais->FieldCount(); ++i)
            linha += (i ? ";" : "") + prTotais->Fields(i).FieldName() + "=" + prTotais->Fields(i).AsString();
        r += linha + "\n";
    }
    prTotais->First();
    return r;
}

}  // namespace

TClassKalvoSocial_ApuracaoPonto::TClassKalvoSocial_ApuracaoPonto(TComponent* AOwner) : TComponent(AOwner) {
    (void)kRegistrado;
}

void TClassKalvoSocial_ApuracaoPonto::SetMensagens(const TStrings& prMensagens) {
    FMensagens.clear();
    for (int i = 0; i < prMensagens.Count(); ++i) FMensagens += prMensagens[i] + "\n";
}

void TClassKalvoSocial_ApuracaoPonto::AddApuracao(int prCodEmp, int prCodCol, int prRefPonto, bool prOficial,
                                                  const std::string& prEmpCol, TDateTime prDataPrevia) {
    FApuracoes.push_back({prCodEmp, prCodCol, prRefPonto, prOficial, prEmpCol, prDataPrevia});
}

void TClassKalvoSocial_ApuracaoPonto::GravaTabelaKalvoSocial() {
    if (FApuracoes.empty()) return;
    const std::string totais = Totais(FTotais);
    std::vector<std::string> script;
    for (const TApuracao& a : FApuracoes)
        script.push_back(
            "insert into KRH_KALVO_APURACAO_PONTO (BDCODFILA, BDCODEMP, BDCODCOL, BDREFPONTO, BDOFICIAL, BDEMPCOL, "
            "BDDATAPREVIA, BDORIGEM, BDTOTAIS, BDMENSAGENS, BDSTATUS) values (gen_id(GEN_KRH_KALVO_APURACAO_PONTO, 1), " +
            IntToStr(a.CodEmp) + ", " + IntToStr(a.CodCol) + ", " + IntToStr(a.RefPonto) + ", " +
            QuotedStr(a.Oficial ? "TRUE" : "FALSE") + ", " + QuotedStr(a.EmpCol) + ", " +
            (a.DataPrevia.Val == 0 ? std::string("null") : SQLLiteral(Variant(DateOf(a.DataPrevia)))) + ", " +
            QuotedStr(FOrigem) + ", " + QuotedStr(totais) + ", " + QuotedStr(FMensagens) + ", 0)");
    const std::string erro = TDAOFactory::Executa_Script(script);
    if (!erro.empty()) throw Exception(erro);
}

void TClassKalvoSocial_ApuracaoPonto::Clear() {
    FApuracoes.clear();
    FMensagens.clear();
    FTotais = nullptr;
}

TClassKalvoSocial_AlteracaoSalarial::TClassKalvoSocial_AlteracaoSalarial(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kCodigoTipo, "Alterações salariais", "json_alteracao_salarial.php"),
      FRH_COLCON_CALCDIA(TRH_COLCON_CALCDIAMGR::CreateMgr(this, false)) {
    SetGerarComoLista(true);
    FAgrupadorJSONs = 100;
}

std::string TClassKalvoSocial_AlteracaoSalarial::GetSQLEndpoint() const {
    // Per date, the salary rows of its latest effect date: what the values by date show.
    return "select CD.BDCODEMP, CD.BDCODEMP BDCODEMPKALVO, COL.BDIDKALVO, CD.BDCODCOL, CD.BDDATACOL, CD.BDSALBASECOL, "
           "MAS.BDDESCMAS "
           "from KRH_EMP_TCOLCON_CALCDIA CD "
           "join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = CD.BDCODEMP and COL.BDCODCOL = CD.BDCODCOL) "
           "left outer join KRH_BASE_TMOTAUMSAL MAS on (MAS.BDCODMAS = CD.BDCODMAS) "
           "where ({FILTRO_COL}) "
           "and CD.BDDATAEFEITO = (select max(X.BDDATAEFEITO) from KRH_EMP_TCOLCON_CALCDIA X "
           "where X.BDCODEMP = CD.BDCODEMP and X.BDCODCOL = CD.BDCODCOL and X.BDDATACOL = CD.BDDATACOL) "
           "order by CD.BDCODEMP, CD.BDCODCOL, CD.BDDATACOL";
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_AlteracaoSalarial::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"},   {"BDIDKALVO", "funcionarioContribuinteId"},
            {"BDCODCOL", "vFuncionarioContribuinteId"}, {"BDDATACOL", "data"},
            {"BDDATACOL", "inicioData"},      {"BDSALBASECOL", "valor"},
            {"BDDESCMAS", "motivo"}};
}

TDAOFactory& TClassKalvoSocial_AlteracaoSalarial::GetMgrRegistros() { return *FRH_COLCON_CALCDIA; }

std::string TClassKalvoSocial_AlteracaoSalarial::GetFiltroSelecao() const {
    return FiltroEdits("CD.BDCODEMP",
                       {{EditInformado(CodigoColaborador), " and CD.BDCODCOL = " + EditInteiro(CodigoColaborador)},
                        {DataInformada(DataAlteracao), " and CD.BDDATAHAUM= " + DataSQL(DataAlteracao)}});
}

std::string TClassKalvoSocial_AlteracaoSalarial::GetSQLRegistros() const {
    return AplicaFiltroDatas(GetSQLEndpoint(), GetFiltroSelecao());
}

std::string TClassKalvoSocial_AlteracaoSalarial::GetChaveIndArq() {
    TDAOFactory& m = *FRH_COLCON_CALCDIA;
    if (FDadosIniciais) return "SAL." + m.FN("BDCODEMP").AsString() + ".%.%";
    return "SAL." + m.FN("BDCODEMP").AsString() + "." + m.FN("BDCODCOL").AsString() + "." +
           TString_QEV::GetRetornaSoNumeros(m.FN("BDDATACOL").AsString());
}

}  // namespace ondrel
