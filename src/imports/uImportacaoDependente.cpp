/*
 * Turns lines of the dependents' text file into pending rows in the record managers the caller
 * supplies. SetDadosRegistro converts a line, settles which employee it belongs to, checks
 * employee and dependent against the sets CadastrosEmpresa keeps per company, and only then
 * appends. The plan from GetCodPlanoConvenioEmp decides whether link rows are added. Both lookups
 * are cached between lines, so ClearListas has to run before an import that must see newly stored
 * data. Refusals go to FInconsist when it is set.
 */
#include "imports/uImportacaoDependente.h"

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/SysUtils.h"
#include "framework/uCidadeMGR.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uString_QEV.h"
#include "imports/uLayoutImportacaoTXT.h"
#include "people/uDependentesColDBMGR.h"
#include "people/uKRH_EMP_TDEP_REFDBMGR.h"
#include "unions_benefits/uKRH_EMP_VINC_DEP_CONVDBMGR.h"

namespace ondrel {

namespace {

// A date of the employee's identification (YYYYMMDD), or the zero date.
TDateTime DataIdentificacaoDep(const std::string& prTexto) {
    const Variant v = GetStrDateTime(prTexto);
    return v.IsNullOrEmpty() ? TDateTime() : v.AsDateTime();
}

// A column the record manager does not have is skipped silently, so the line's values can be
// offered to a table that lacks some of them.
void DefineCampoDep(TDAOFactory* prDao, const std::string& prColuna, const Variant& prValor) {
    if (TField* f = prDao->FindField(prColuna)) f->SetValue(prValor);
}

}  // namespace

TImportacaoDependente::TImportacaoDependente(TComponent* AOwner)
    : TComponent(AOwner), FColCon(TRH_COLCONMGR::CreateMgr(nullptr, false, false)),
      FCidade(TCidadeMGR::CreateMgr(nullptr, false)) {}

TImportacaoDependente::~TImportacaoDependente() = default;

int TImportacaoDependente::GetLenghLayout() const { return kTamanhoLinhaDependenteTXT; }

void TImportacaoDependente::AddErro(const std::string& prTexto) {
    if (FInconsist) FInconsist->Add_Erro(prTexto);
}

void TImportacaoDependente::AddAviso(const std::string& prTexto) {
    if (FInconsist) FInconsist->Add_Informativo(prTexto);
}

// The answer is cached even when it is 0, so a company without a plan is queried once. The key is
// the company alone: a plan read under one WP_REFERENCIA is kept after that value changes, until
// ClearListas.
int TImportacaoDependente::GetCodPlanoConvenioEmp(int prEmp) {
    auto it = FPlanos.find(prEmp);
    if (it != FPlanos.end()) return it->second;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    if (WP_REFERENCIA > 0) q->SetCompentencia(WP_REFERENCIA);
    q->CommandText("select * from VW_KRHF_BASE_TEMPVINC where bdcodemp = " + IntToStr(prEmp), 0);
    const int plano = q->Eof() ? 0 : q->FN("BDCODPLACONVSAU").AsInteger();
    FPlanos[prEmp] = plano;
    return plano;
}

void TImportacaoDependente::ClearListas() {
    FCadastros.clear();
    FPlanos.clear();
}

// The reference points into FCadastros; unordered_map keeps it valid while other companies are
// added, but ClearListas ends it.
const TImportacaoDependente::TCadastrosEmpresa& TImportacaoDependente::CadastrosEmpresa(int prEmp) {
    auto it = FCadastros.find(prEmp);
    if (it != FCadastros.end()) return it->second;
    TCadastrosEmpresa c;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->Open("select BDCODCOL from KRH_EMP_TCOLCON where BDCODEMP = ?", {Variant(prEmp)});
    for (q->First(); !q->Eof(); q->Next()) c.Contratos.insert(q->FN("BDCODCOL").AsInteger());
    q->Open("select BDCODCOL, BDCODDPN from KRH_EMP_TDEP where BDCODEMP = ?", {Variant(prEmp)});
    // Packs both codes in one 64-bit key, the employee in the upper half: employee 5 and dependent
    // 2 give 5 * 4294967296 + 2 = 21474836482. The uint32_t cast keeps a negative dependent code
    // from filling the upper half with sign bits. The search in SetDadosRegistro must build the
    // key the same way.
    for (q->First(); !q->Eof(); q->Next())
        c.Dependentes.insert(int64_t(q->FN("BDCODCOL").AsInteger()) << 32 | uint32_t(q->FN("BDCODDPN").AsInteger()));
    return FCadastros.emplace(prEmp, std::move(c)).first->second;
}

void TImportacaoDependente::SetDadosRegistro(const std::string& prLinha, int prIndice) {
    const std::string linha = IntToStr(prIndice + 1);
    auto campo = [&](int n) { return Trim(GetCampoTxtLayoutDependente(prLinha, n)); };
    bool anexou = false, anexouRef = false;
    try {
        // Conversion comes before any Append, so a line that fails here leaves no pending row to
        // undo.
        const TValoresLinhaTXT valores = ConverteLinhaDependenteTXT(prLinha);
        int emp = ValorLinhaTXT(valores, "BDCODEMP").AsInteger();
        int col = ValorLinhaTXT(valores, "BDCODCOL").AsInteger();
        const int dpn = ValorLinhaTXT(valores, "BDCODDPN").AsInteger();
        const std::string cpfCol = GetCampoTxtLayoutDependente(prLinha, 27);
        // The search by person needs all three fields to hold more than punctuation. When it finds
        // a contract, both codes of the line are replaced; otherwise the line's own codes stand
        // and are checked below.
        if (!SemPontuacao(cpfCol).empty() && !SemPontuacao(campo(28)).empty() && !SemPontuacao(campo(29)).empty() &&
            FColCon->GetEmpresaColaborador_ImportacaoMG(Trim(cpfCol), DataIdentificacaoDep(campo(28)),
                                                        DataIdentificacaoDep(campo(29)))) {
            emp = FColCon->GetCODEMP();
            col = FColCon->GetCODCOL();
        }
        // Both checks run whichever way the employee was found, so an existing dependent is never
        // overwritten.
        const TCadastrosEmpresa& cad = CadastrosEmpresa(emp);
        if (!cad.Contratos.count(col)) {
            AddErro("Colaborador " + campo(4) + " da empresa " + campo(2) + " não existe. Linha: " + linha);
            return;
        }
        if (cad.Dependentes.count(int64_t(col) << 32 | uint32_t(dpn))) {
            AddAviso("Dependente " + campo(5) + ", do colaborador " + campo(4) + " da empresa " + campo(2) +
                     " já existe. Linha: " + linha);
            return;
        }
        const int plano = GetCodPlanoConvenioEmp(emp);
        FDaoDep->Append();
        anexou = true;
        for (const auto& [coluna, valor] : valores)
            if (coluna[0] != '#') DefineCampoDep(FDaoDep, coluna, valor);
        // Set after the loop, which has copied the line's own codes: the employee found by CPF may
        // have others.
        FDaoDep->SetCODEMP(emp);
        FDaoDep->SetCODCOL(col);
        const std::string cidade = campo(8);
        const int codCid = cidade.empty() ? 0 : FCidade->GetCodigoCidade(cidade, campo(26));
        // A city not given or not found is stored as null, not as code 0.
        DefineCampoDep(FDaoDep, "BDCODCID", codCid > 0 ? Variant(codCid) : Variant::MakeNull());
        DefineCampoDep(FDaoDep, "BDCODPLACONVSAU", Variant(plano));
        if (plano > 0 && FDaoVincDep) {
            // A link starts at the certificate's delivery month, or at the dependent's own month.
            const int refIni = ValorLinhaTXT(valores, "BDREFCOL").AsInteger();
            const std::pair<const char*, const char*> pares[] = {{"BDCODOPERADORASAU", "BDCODCONVENIOSAU"},
                                                                 {"BDCODOPERADORAODO", "BDCODCONVENIOODO"}};
            // Each pair gives its own link, and only when both codes are above zero: operator 3
            // with an empty or zero second code adds nothing.
            for (const auto& [op, conv] : pares) {
                const Variant o = ValorLinhaTXT(valores, op), c = ValorLinhaTXT(valores, conv);
                if (o.IsNullOrEmpty() || c.IsNullOrEmpty() || o.AsInteger() <= 0 || c.AsInteger() <= 0) continue;
                FDaoVincDep->Append();
                FDaoVincDep->SetCODEMP(emp);
                FDaoVincDep->SetCODCOL(col);
                FDaoVincDep->SetCODDPN(dpn);
                FDaoVincDep->SetCODPLACONVSAU(plano);
                FDaoVincDep->SetREFINI(refIni);
                FDaoVincDep->SetCODOPERADORA(o.AsInteger());
                FDaoVincDep->SetCODCONVENIO(c.AsInteger());
                FDaoVincDep->Post();
            }
        }
        if (FDaoDepRef) {
            // The dependent's data by month starts at the dependent's own month.
            FDaoDepRef->Append();
            anexouRef = true;
            // Copied from the pending dependent row rather than from the line, so the company and
            // employee codes are the ones settled above.
            for (const char* c : {"BDCODEMP", "BDCODCOL", "BDCODDPN", "BDPARENESCODPN", "BDNOMEDPN", "BDDATANASCDPN",
                                  "BDCPFDPN", "BDINVALIDODPN"})
                DefineCampoDep(FDaoDepRef, c, FDaoDep->FN(c).AsVariant());
            DefineCampoDep(FDaoDepRef, "BDREFDPN", ValorLinhaTXT(valores, "BDREFCOL"));
            FDaoDepRef->Post();
        }
        // Posted last, so a failure in the link or month rows finds this row still in insert state
        // and the handler can cancel it.
        FDaoDep->Post();
    } catch (const Exception& e) {
        if (anexou && FDaoDep->State() == dsInsert) FDaoDep->Cancel();
        if (anexouRef && FDaoDepRef->State() == dsInsert) FDaoDepRef->Cancel();
        std::string msg = e.Message;
        // The text below adds its own full stop, so "Valor inválido." would otherwise end in two.
        if (!msg.empty() && msg.back() == '.') msg.pop_back();
        AddErro("Erro ao importar dependente: " + msg + ". Linha: " + linha);
    }
}

}  // namespace ondrel
