// Texts read from the database: the admission kinds of KRH_BASE_TTIPOMOV.
#include <gtest/gtest.h>

#include "core/uUtil_RH.h"
#include "framework/Classes.h"
#include "framework/uObjectDAO.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

class TipoAdmColTest : public DbTest {};

TEST_F(TipoAdmColTest, DescriptionOfAnAdmissionKind) {
    ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{
                  "insert into KRH_BASE_TTIPOMOV (BDCODTIPOMOV, BDDESCTIPOMOV) values (1, 'Primeiro emprego')",
                  "insert into KRH_BASE_TTIPOMOV (BDCODTIPOMOV, BDDESCTIPOMOV) values (2, 'Reemprego')"}),
              "");
    TComponent owner;
    EXPECT_EQ(TPreencheCombosRH::GetDescTipoAdmCol(&owner, 2), "Reemprego");
    EXPECT_EQ(TPreencheCombosRH::GetDescTipoAdmCol(&owner, 1), "Primeiro emprego");
    EXPECT_EQ(TPreencheCombosRH::GetDescTipoAdmCol(&owner, 99), "");
    EXPECT_EQ(TPreencheCombosRH::GetDescTipoAdmCol(nullptr, 2), "Reemprego");
    // The manager does not outlive the call, whatever its answer.
    EXPECT_EQ(owner.ComponentCount(), 0);
}
