#include <gtest/gtest.h>
#include <iostream>
#include "framework/SysUtils.h"
#include "framework/TypInfo.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"
#include "support/TestDatabase.h"
#include "ui/uEdit_Codigo_Search_RH.h"
using namespace ondrel;
using ondrel::test::DbTest;
class TiposExplora : public DbTest {};
TEST_F(TiposExplora, Walk) {
    for (int o = 0; o < 199; ++o) {
        TComponent dono;
        auto* ed = new TEdit_Codigo_Search_RH(&dono);
        TPanel p(&dono), pa(&dono);
        ed->SetPanel(&p); ed->SetPanelAdicional(&pa);
        ed->SetTipoCodigo(TTypeCodeRH(o));
        ed->CreateWnd();
        ed->SetText("1");
        try { ed->Search(); } catch (const std::exception& e) { std::cout << "CHECK " << o << " " << e.what() << "\n"; }
        if (ed->SearchComponent()) {
            try { ed->SearchComponent()->Execute("1"); ed->SearchComponent()->Execute("A"); } catch (const std::exception& e) { std::cout << "POPUP " << o << " " << e.what() << "\n"; }
        }
    }
}
