/*
 * Registers a demonstration step made of two callbacks: one writes a fictitious company and its
 * people, the other prints them. Both first look at which company holds the code EmpresaDemo, and
 * a different name or CNPJ stops them before any write or listing. People are recognised by CPF,
 * so a repeated run adds just those who are absent. The rows of one person are gathered as pending
 * statements from several managers and executed as one script. Registration happens through the
 * initialisation of a namespace constant, so no function here has to be called for it.
 */
#include "contract/uDemoColCon.h"

#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"
#include "host/uDemo.h"
#include "people/uRH_COL_FISDBMGR.h"
#include "people/uRH_COL_PARENTDBMGR.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "records/KRH_EMP_TCOLCON_CAD.h"
#include "records/TEMPRESAS.h"

namespace ondrel {

namespace {

// Initialised by position in kPessoas, so a new field must be added there at the same place.
struct TPessoaDemo {
    const char* CPF;
    const char* Nome;
    // Decides which rows CriaPessoa writes: with 1, the physical fields and both parents below are
    // ignored.
    int Contribuinte;       // BDCONTRCOL
    int Sexo;               // 1 male, 0 female
    int Nasc[3], Adm[3];    // year, month, day
    int Cabelos, Olhos, TipoSangue;
    double Altura, Peso;
    const char* Pai;
    const char* Mae;
};

// The CPF is each entry's identity: changing one to another number makes the next run add a new
// person and leave the old one as it was. Other edits do not reach people already written, because
// they are skipped.
const TPessoaDemo kPessoas[] = {
    {"111.444.777-35", "Ana Paula Souza", 0, 0, {1988, 4, 12}, {2019, 2, 1}, 2, 1, 1, 1.65, 60.5, "José Souza", "Maria Souza"},
    {"529.982.247-25", "Bruno Carvalho Lima", 0, 1, {1992, 11, 3}, {2021, 6, 14}, 1, 3, 7, 1.80, 82.0, "Paulo Lima", "Rita Carvalho"},
    {"153.509.460-56", "Carla Mendes", 0, 0, {1979, 1, 25}, {2015, 9, 1}, 3, 2, 6, 1.70, 58.0, "Antônio Mendes", "Lúcia Mendes"},
    {"390.533.447-05", "Roberto Alves", 1, 1, {1970, 5, 30}, {2010, 1, 4}, 0, 0, 0, 0, 0, "", ""},
};

// Frees a manager on every path.
struct Libera {
    TComponent* Obj;
    // Obj may be null, in which case delete does nothing; CriaPessoa relies on this for
    // contributors.
    ~Libera() { delete Obj; }
};

class TCadDemo : public TTabela_KRH_EMP_TCOLCON_CAD {
public:
    using TTabela_KRH_EMP_TCOLCON_CAD::TTabela_KRH_EMP_TCOLCON_CAD;
};

class TEmpresaDemo : public TTabela_TEMPRESAS {
public:
    using TTabela_TEMPRESAS::TTabela_TEMPRESAS;
};

// Gives the month as yyyymm and drops the day: 14 June 2021 becomes 2021 * 100 + 6 = 202106.
int AnoMes(TDateTime d) {
    int y, m, dd;
    DecodeDate(d, y, m, dd);
    return y * 100 + m;
}

// CriaEmpresa writes these two values and EmpresaDoCodigoDemo compares against them, so changing
// either makes a database that already holds the demonstration be refused as another company.
const char* const kNomeEmpresaDemo = "Empresa Demonstração Ltda";
const char* const kCNPJEmpresaDemo = "12.345.678/0001-95";

// The company under the demonstration code: "" when there is none, else its name; raises,
// before anything is written, when it is not the demonstration company (same name and CNPJ),
// since the fake employees would then be written into a real employer.
std::string EmpresaDoCodigoDemo(TComponent* prOwner, bool prCad) {
    auto* emp = familia_rh::CriaMgr<TEmpresaDemo>(prOwner, familia_rh::ModuloQEV(prCad), "tbEmpresas", "TEMPRESAS", tpTable);
    Libera l{emp};
    emp->Open("select * from TEMPRESAS where BDCODEMP = ?", {Variant(EmpresaDemo)});
    if (emp->IsEmpty()) return "";
    std::string nome = Trim(emp->GetNOMEMP());
    // Both values must match after trimming. A row with a blank name fails here and raises, so an
    // empty result can only mean that no row exists.
    if (nome != kNomeEmpresaDemo || Trim(emp->GetCNPJEMP()) != kCNPJEmpresaDemo)
        throw Exception("A empresa " + IntToStr(EmpresaDemo) + " (" + nome + ", CNPJ " + Trim(emp->GetCNPJEMP()) +
                        ") não é a empresa de demonstração: nada foi gravado.");
    return nome;
}

void CriaEmpresa(TComponent* prOwner) {
    // Raises for another company's row, so the Append below is reached only when the code is free.
    if (!EmpresaDoCodigoDemo(prOwner, true).empty()) return;
    auto* emp = familia_rh::CriaMgr<TEmpresaDemo>(prOwner, familia_rh::ModuloQEV(true), "tbEmpresas", "TEMPRESAS", tpTable);
    Libera l{emp};
    emp->Open("select * from TEMPRESAS where BDCODEMP = ?", {Variant(EmpresaDemo)});
    emp->Append();
    emp->SetCODEMP(EmpresaDemo);
    emp->SetNOMEMP(kNomeEmpresaDemo);
    emp->SetNOMEEMP("Empresa Demonstração");
    emp->SetCNPJEMP(kCNPJEmpresaDemo);
    emp->SetSITEMP(0);
    emp->Post();
    // The company is committed on its own, before any person is tried. If a person fails later,
    // the company stays and the next run returns at the first check.
    emp->Commit();
}

// The search is limited to the demonstration company, so the same CPF under another company does
// not prevent creation.
bool ExisteCPF(TComponent* prOwner, const std::string& prCPF) {
    auto* col = TRH_COLCONMGR::CreateMgr(prOwner, false, false);
    Libera l{col};
    col->Open("select BDCODCOL from KRH_EMP_TCOLCON where BDCODEMP = ? and BDCPFCOL = ?",
              {Variant(EmpresaDemo), Variant(prCPF)});
    return !col->IsEmpty();
}

// Fills one manager per table with the same company and code, then executes their pending rows
// together. Contributors get two rows, contract and registration; employees get four.
void CriaPessoa(TComponent* prOwner, const TPessoaDemo& p) {
    int codigo = TRH_COLCONMGR::GetNovoCodigoCol(prOwner, EmpresaDemo, p.Contribuinte);
    TDateTime adm = EncodeDate(p.Adm[0], p.Adm[1], p.Adm[2]);

    auto* col = TRH_COLCONMGR::CreateMgr(prOwner, true, false);
    Libera l1{col};
    col->CheckAbreDataSetInicial();
    col->Append();
    col->SetCODEMP(EmpresaDemo);
    col->SetCODCOL(codigo);
    col->SetCONTRCOL(int16_t(p.Contribuinte));
    col->SetCPFCOL(p.CPF);
    col->SetDATANASCCOL(EncodeDate(p.Nasc[0], p.Nasc[1], p.Nasc[2]));
    col->SetDATAADMCOL(adm);
    col->SetDATACADCOL(adm);
    col->SetDATAADICCOL(adm);
    // Exactly one of the two registration numbers is filled: code 7 would give DEMO-7 to an
    // employee and DEMO-C7 to a contributor.
    col->SetMATRICULA(p.Contribuinte ? "" : "DEMO-" + IntToStr(codigo));
    col->SetMATRICULASEMVINC(p.Contribuinte ? "DEMO-C" + IntToStr(codigo) : "");
    col->SetADMCOMPLETA_Bool(true);
    col->Post();

    auto* cad = familia_rh::CriaMgrRef<TCadDemo>(prOwner, familia_rh::ModuloEmpresa(true), "tbKRH_EMP_TCOLCON_CAD",
                                                 "KRH_EMP_TCOLCON_CAD", "BDREFCOL", false);
    Libera l2{cad};
    cad->CheckAbreDataSetInicial();
    cad->Append();
    cad->SetCODEMP(EmpresaDemo);
    cad->SetCODCOL(codigo);
    // The registration is dated by the admission month, so an admission on 1 February 2019 is
    // stored under 201902.
    cad->SetREFCOL(AnoMes(adm));
    cad->SetCONTRCOL(p.Contribuinte);
    cad->SetNOMCOL(p.Nome);
    cad->SetSEXOCOL(p.Sexo);
    cad->Post();

    // The physical description and the family are kept for employees only.
    std::vector<TDAOFactory*> nodos{col, cad};
    TRH_COL_FISMGR* fis = nullptr;
    TRH_COL_PARENTMGR* par = nullptr;
    // These guards stand outside the if because nodos keeps plain pointers to both managers, which
    // must stay alive until their pending rows are collected below.
    Libera l3{nullptr}, l4{nullptr};
    if (!p.Contribuinte) {
        fis = TRH_COL_FISMGR::CreateMgr(prOwner, true, false);
        // Handed to the guard before the next manager is created, so that fis is still freed if
        // that creation raises.
        l3.Obj = fis;
        par = TRH_COL_PARENTMGR::CreateMgr(prOwner, true, false);
        l4.Obj = par;
        fis->CheckAbreDataSetInicial();
        fis->Append();
        fis->SetCODEMP(EmpresaDemo);
        fis->SetCODCOL(codigo);
        fis->SetCABELOSCOL(p.Cabelos);
        fis->SetOLHOSCOL(p.Olhos);
        fis->SetTIPOSANGUECOL(p.TipoSangue);
        fis->SetALTURACOL(p.Altura);
        fis->SetPESOCOL(p.Peso);
        fis->Post();
        par->CheckAbreDataSetInicial();
        par->Append();
        par->SetCODEMP(EmpresaDemo);
        par->SetCODCOL(codigo);
        par->SetNOMPAICOL(p.Pai);
        par->SetNOMMAECOL(p.Mae);
        par->Post();
        nodos.push_back(fis);
        nodos.push_back(par);
    }
    // The rows of one person are written together, in one transaction; the managers, freed on
    // the way out, take their copies of the rows with them.
    std::vector<std::string> script;
    // The script follows the order of nodos: the contract first, then the rows that carry its
    // code.
    for (auto* n : nodos)
        for (auto& s : n->GetListaPendentes()) script.push_back(s);
    // A failure comes back as text, not as an exception. Raising it ends the loop in
    // CriaEmpresaDemo, while the people before this one remain written, each having had its own
    // script.
    std::string erro = TDAOFactory::Executa_Script(script, familia_rh::ModuloEmpresa(true));
    if (!erro.empty()) throw Exception("Erro ao gravar " + std::string(p.Nome) + ": " + erro);
}

// Pads with blanks to a width in characters (names carry accents).
std::string PadDireita(const std::string& prTexto, int prLargura) {
    // Text at or above the width is returned whole, never cut. "Ana Paula Souza" has 15
    // characters, so a width of 24 adds 9 blanks.
    int n = Length(prTexto);
    return n >= prLargura ? prTexto : prTexto + std::string(size_t(prLargura - n), ' ');
}

// Describes the row on which fis currently stands, so the caller must have opened it for the right
// person.
std::string DescricaoFisica(TRH_COL_FISMGR* fis) {
    if (fis->IsEmpty()) return "sem descrição física";
    std::string s = "cabelos " + AnsiLowerCase(TPreencheCombosRH::GetDescColCabelo(fis->GetCABELOSCOL())) +
                    ", olhos " + AnsiLowerCase(TPreencheCombosRH::GetDescColOlhos(fis->GetOLHOSCOL())) +
                    ", tipo sanguíneo " + TPreencheCombosRH::GetDescColTipoSangue(fis->GetTIPOSANGUECOL());
    // Zero height or weight counts as not informed and is left out of the text.
    if (fis->GetALTURACOL() > 0) s += ", " + FormatFloat("0.00", fis->GetALTURACOL()) + " m";
    if (fis->GetPESOCOL() > 0) s += ", " + FormatFloat("0.0", fis->GetPESOCOL()) + " kg";
    return s;
}

}  // namespace

// Returns how many people this call created, from 0 to 4. The company comes first, since its check
// must raise before any person is written.
int CriaEmpresaDemo(TComponent* prOwner) {
    CriaEmpresa(prOwner);
    int criados = 0;
    for (const auto& p : kPessoas) {
        if (ExisteCPF(prOwner, p.CPF)) continue;
        CriaPessoa(prOwner, p);
        ++criados;
    }
    return criados;
}

// False means that the code is free; a different company under it raises instead of giving false.
bool EmpresaDemoCadastrada(TComponent* prOwner) { return !EmpresaDoCodigoDemo(prOwner, false).empty(); }

// Prints whatever company holds the code without checking its identity, so the caller must do that
// first, as the registered step does. prAnoMes is yyyymm.
void ListaEmpresaDemo(TComponent* prOwner, int prAnoMes, std::FILE* prSaida) {
    auto* col = TRH_COLCONMGR::CreateMgr(prOwner, false, false);
    Libera l1{col};
    auto* fis = TRH_COL_FISMGR::CreateMgr(prOwner, false, false);
    Libera l2{fis};
    // The registration view reads the competence of the connection.
    familia_rh::DefineCompetencia(col, prAnoMes);
    // The outer joins keep contracts that have no registration in the competence or no
    // termination; their columns then come back null and are tested in the loop.
    col->CommandText(
        "select COL.BDCODEMP, COL.BDCODCOL, COL.BDCONTRCOL, COL.BDDATAADMCOL, EMP.BDNOMEMP, CAD.BDNOMCOL, "
        "RES.BDDATARESCISAO "
        "from KRH_EMP_TCOLCON COL join TEMPRESAS EMP on (EMP.BDCODEMP = COL.BDCODEMP) "
        "left outer join VW_KRH_EMP_TCOLCON_CAD CAD on (CAD.BDCODEMP = COL.BDCODEMP and CAD.BDCODCOL = COL.BDCODCOL) "
        "left outer join KRH_EMP_TRESCISAO RES on (RES.BDCODEMP = COL.BDCODEMP and RES.BDCODCOL = COL.BDCODCOL) "
        "where COL.BDCODEMP = " + IntToStr(EmpresaDemo) + " order by COL.BDCODCOL",
        0);
    if (col->IsEmpty()) {
        std::fprintf(prSaida, "Empresa %d sem contratos.\n", EmpresaDemo);
        return;
    }
    // The company name is read from the first row, which the check above guarantees. A prAnoMes of
    // 202405 is printed as 05/2024.
    std::fprintf(prSaida, "Empresa %d - %s, competência %02d/%d: %d contratos\n", EmpresaDemo,
                 col->FN("BDNOMEMP").AsString().c_str(), prAnoMes % 100, prAnoMes / 100, col->RecordCount());
    for (col->First(); !col->Eof(); col->Next()) {
        int codigo = col->GetCODCOL();
        bool contribuinte = col->GetCONTRCOL() != 0;
        std::string linha = FormatDateTime("dd/mm/yyyy", col->GetDATAADMCOL());
        std::string desc = "contribuinte";
        if (!contribuinte) {
            // The same manager is reopened for each employee, replacing the previous person's row.
            fis->CommandText("select * from KRH_EMP_TCOL_FIS where BDCODEMP = " + IntToStr(EmpresaDemo) +
                                 " and BDCODCOL = " + IntToStr(codigo),
                             0);
            desc = DescricaoFisica(fis);
        }
        std::string nome = col->FN("BDNOMCOL").IsNull() ? "(sem cadastro na competência)" : col->FN("BDNOMCOL").AsString();
        std::string texto = "  " + Format("%6d", {codigo}) + "  " + PadDireita(nome, 24) + " " +
                            PadDireita(contribuinte ? "contribuinte" : "colaborador", 12) + " admissão " + linha;
        // A contract ended by a termination is still listed, with its date: the month's calculation
        // leaves it out after that month.
        if (!col->FN("BDDATARESCISAO").IsNull())
            texto += "  rescisão " + FormatDateTime("dd/mm/yyyy", col->FN("BDDATARESCISAO").AsDateTime());
        if (!contribuinte) texto += "  " + desc;
        std::fprintf(prSaida, "%s\n", texto.c_str());
    }
}

namespace {
// The step of the `ondrel` command: writing only when the host asks for it, showing always (but
// never the people of a real company that happens to hold the demonstration code).
const bool kRegistrado = RegistraPassoDemo(
    "Colaboradores da empresa de demonstração",
    [](std::FILE* out) {
        TComponent owner;
        int criados = CriaEmpresaDemo(&owner);
        // The temporary string behind c_str() lives until the end of the whole fprintf call, so
        // the pointer is still valid when it is printed.
        std::fprintf(out, "%s\n", criados ? ("Contratos criados agora: " + IntToStr(criados)).c_str()
                                          : "Empresa de demonstração já cadastrada.");
    },
    [](std::FILE* out) {
        TComponent owner;
        std::string nome;
        // A raised check becomes a message here and the step ends, so the listing is not reached
        // for another company.
        try {
            nome = EmpresaDoCodigoDemo(&owner, false);
        } catch (const Exception&) {
            std::fprintf(out, "A empresa %d não é a empresa de demonstração.\n", EmpresaDemo);
            return;
        }
        if (nome.empty()) {
            std::fprintf(out, "Empresa de demonstração não cadastrada (use --demo para gravá-la).\n");
            return;
        }
        // A demonstration written in part (by an older program, one step after another) is told.
        if (!DemoCompleta())
            std::fprintf(out,
                         "A demonstração deste banco de dados está incompleta (use --demo para completá-la).\n");
        // Without a positive WP_REFERENCIA, the listing uses the current month.
        int ref = WP_REFERENCIA > 0 ? WP_REFERENCIA : AnoMes(Date());
        ListaEmpresaDemo(&owner, ref, out);
    });
}  // namespace

}  // namespace ondrel
