#include "ui/uEdit_ColCon.h"

#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "core/uPaletaComponentes_RH.h"

namespace ondrel {

namespace {

struct TFormsColCon {
    TTypeCodeRH Tipo;
    const char* Consulta;
    const char* ConsultaCompleta;
    const char* Cadastro;
};

// The kinds this edit takes over and the host forms each opens.
const TFormsColCon cForms[] = {
    {tcColaborador, "TfrConsultaColaboradores", "TfrConsultaColaboradoresCompleto", "TfrCadColaboradores"},
    {tcContribuinte, "TfrConsultaContribuintes", "TfrConsultaContribuintesCompleto", "TfrCadContribuintes"},
    {tcColCon, "TfrConsultaColCon", "TfrConsultaColaboradoresCompleto", "TfrCadColaboradores"},
    {tcColaboradorESocial, "TfrConsultaColaboradoresESocial", "TfrConsultaColaboradoresESocial", "TfrCadColaboradores"},
    {tcTerceiro, "TfrConsultaTercRPA", "TfrConsultaTercRPACompleto", "TfrCadTercRPA"},
};

const TFormsColCon* FormsDoTipo(TTypeCodeRH prTipo) {
    for (const TFormsColCon& f : cForms)
        if (f.Tipo == prTipo) return &f;
    return nullptr;
}

const char* const cInsertColCon = " insert into TEMP_FILTRO_COLCON_REL(BDCOMP,BDCODEMP,BDCODCOL) values (";

}  // namespace

bool TEdit_ColCon::EhTipoColaborador() const {
    TTypeCodeRH t = TipoCodigo();
    return t == tcColaborador || t == tcColCon || t == tcColaboradorESocial;
}

int TEdit_ColCon::CodigoEmpresaMaster() const {
    if (!EditMaster()) return 0;
    // Only a whole number read from the master reaches SQL.
    if (auto* codigo = dynamic_cast<TEdit_Codigo_Padrao*>(EditMaster())) return codigo->ValorInteger();
    int r = 0;
    return TryStrToInt(Trim(EditMaster()->Text()), r) ? r : 0;
}

std::string TEdit_ColCon::NomeLiteral() const { return QuotedStr(UpperCase(Name)); }

std::vector<std::string> TEdit_ColCon::GetScripGravaTableTempFiltro() const {
    std::vector<std::string> r;
    if (TipoFiltroEdit() != tfeTableTemp || !EhTipoColaborador()) return r;
    const std::string n = NomeLiteral();
    const std::string e = IntToStr(CodigoEmpresaMaster());
    r.push_back("delete from TEMP_FILTRO_COLCON_REL where bdCOMP = " + n + ";");
    if (ValorInformado()) {
        r.push_back(cInsertColCon + n + "," + e + "," + IntToStr(ValorInteger()) + ");");
    } else if (!FNenhum && CodigoEmpresaMaster() != 0) {
        for (int i = 0; i < MultiSelectCount(); ++i)
            r.push_back(cInsertColCon + n + "," + e + "," + IntToStr(MultiSelectItem(i)) + ");");
    }
    return r;
}

std::vector<std::string> TEdit_ColCon::GetScriptGravaTableTempFiltroCol() const {
    std::vector<std::string> r;
    if (TipoFiltroEdit() != tfeTableTemp) return r;
    if (EhTipoColaborador()) {
        const std::string n = NomeLiteral();
        const int e = CodigoEmpresaMaster();
        r.push_back("delete from TEMP_FILTRO_COLCON_REL;");
        if (ValorInformado()) {
            r.push_back(cInsertColCon + n + "," + IntToStr(e) + "," + IntToStr(ValorInteger()) + ");");
        } else if (!FNenhum) {
            if (MultiSelecao() && e > 0) {
                for (int i = 0; i < MultiSelectCount(); ++i)
                    r.push_back(cInsertColCon + n + "," + IntToStr(e) + ", " + IntToStr(MultiSelectItem(i)) + ");");
            } else {
                r.push_back(" insert into TEMP_FILTRO_COLCON_REL(BDCOMP,BDCODEMP,BDCODCOL) select " + n + "," +
                            "C.BDCODEMP, C.BDCODCOL " + "from KRH_EMP_TCOLCON C " +
                            (e != 0 ? "where C.BDCODEMP = " + IntToStr(e) + ";"
                                    : std::string("join TMP_EMPRESAS_SELECT F on (F.BDCODEMP = C.BDCODEMP); ")));
            }
        }
    } else if (TipoCodigo() == tcTerceiro) {
        r.push_back("delete from TEMP_FILTRO_TERCEIROS where BDSESSION = CURRENT_CONNECTION;");
        for (int i = 0; i < MultiSelectCount(); ++i)
            r.push_back(" insert into TEMP_FILTRO_TERCEIROS (BDCODTER, BDSESSION) values (" +
                        IntToStr(MultiSelectItem(i)) + ", CURRENT_CONNECTION);");
    }
    if (!r.empty()) r.push_back("COMMIT WORK;");
    return r;
}

void TEdit_ColCon::GravaTableTempFiltroCol(const std::string& prDataModule) {
    std::vector<std::string> wScript = GetScriptGravaTableTempFiltroCol();
    if (wScript.empty()) return;
    // A consumer must never run on a stale or half-written selection: the failure is raised.
    std::string wErro = TDAOFactory::Executa_Script(wScript, prDataModule);
    if (!wErro.empty()) throw Exception(wErro);
}

std::string TEdit_ColCon::GetJoinFiltroTableTemp(const std::vector<std::string>& prCampos,
                                                 const std::string& prAlias) const {
    const bool wTerceiro = TipoCodigo() == tcTerceiro;
    if (!EhTipoColaborador() && !wTerceiro) return "";
    if (!(MultiSelectCount() > 0 || FNenhum || ValorInformado())) return "";
    const std::string& a = prAlias;
    const std::string c1 = prCampos.size() > 0 ? prCampos[0] : std::string();
    if (wTerceiro)
        return " join TEMP_FILTRO_TERCEIROS " + a + " on " + " ( " + c1 + " = " + a + ".BDCODTER  and " + a +
               ".BDSESSION = CURRENT_CONNECTION) ";
    const std::string c2 = prCampos.size() > 1 ? prCampos[1] : std::string();
    return " join TEMP_FILTRO_COLCON_REL " + a + " on " + " ( " + a + ".bdCOMP = " + NomeLiteral() + " and " + c1 +
           " = " + a + ".BDCODEMP" + " and " + c2 + " = " + a + ".BDCODCOL ) ";
}

std::string TEdit_ColCon::GetFormConsulta() const {
    const TFormsColCon* f = FormsDoTipo(TipoCodigo());
    return f ? f->Consulta : TEdit_Codigo_Search_RH::GetFormConsulta();
}

void TEdit_ColCon::ChamaConsulta() {
    const TFormsColCon* f = FormsDoTipo(TipoCodigo());
    if (!f) return;
    FConsTerColCon = TipoCodigo() == tcTerceiro ? tctTer : tctColCon;
    TPackages_Padrao_QEV wLoader;
    wLoader.CarregaFormParams(f->Consulta, TipoCodigo() == tcTerceiro ? "BDCODTER" : "BDCODCOL", this);
}

void TEdit_ColCon::ChamaCadastro() {
    const TFormsColCon* f = FormsDoTipo(TipoCodigo());
    if (!f) return;
    TPackages_Padrao_QEV wLoader;
    wLoader.CarregaForm(f->Cadastro, this);
}

void TEdit_ColCon::ChamaConsultaGeral() {
    const TFormsColCon* f = FormsDoTipo(TipoCodigo());
    if (!f) return;
    TPackages_Padrao_QEV wLoader;
    wLoader.CarregaForm(f->ConsultaCompleta, this);
}

std::string TEdit_ColCon::GetCampoCadastro() const {
    switch (TipoCodigo()) {
        case tcColaborador:
        case tcContribuinte:
        case tcColCon:
        case tcColaboradorESocial: return "edCODCOL";
        case tcTerceiro: return "edCODTER";
        default: return "";
    }
}

std::string TEdit_ColCon::MensagemMultiSelecao() const {
    switch (TipoCodigo()) {
        case tcColaborador:
        case tcColaboradorESocial: return "Não existem colaboradores cadastrados";
        case tcContribuinte: return "Não existem contribuintes cadastrados";
        case tcColCon: return "Não existem colaboradores/contribuintes cadastrados";
        case tcTerceiro: return "Não existem autônomos cadastrados";
        default: return "";
    }
}

namespace {

// Both edits are created by name by the host and placed from the designer's page.
const bool cRegistrado = [] {
    RegisterComponents("RH Data Controls",
                       {{"TEdit_Codigo_Search_RH", [](TComponent* o) -> TComponent* { return new TEdit_Codigo_Search_RH(o); }},
                        {"TEdit_ColCon", [](TComponent* o) -> TComponent* { return new TEdit_ColCon(o); }}});
    return true;
}();

}  // namespace

}  // namespace ondrel
