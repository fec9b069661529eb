// Screens opened by class name: the registered class is made with its owner and receives the
// parameter objects; a class nobody registered raises.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/Classes.h"
#include "framework/uPackagesUtil.h"

using namespace ondrel;

namespace {

class TelaComParametros : public TComponent, public IFormParamsObj {
public:
    using TComponent::TComponent;
    void SetParamsObj(const std::vector<TObject*>& prParams, int prParam1, int prParam2) override {
        Params = prParams;
        P1 = prParam1;
        P2 = prParam2;
    }
    std::vector<TObject*> Params;
    int P1 = -1, P2 = -1;
};

}  // namespace

TEST(PackagesUtil, OpensARegisteredScreenWithItsParameters) {
    RegisterClass<TelaComParametros>("TTelaTestePackages");
    TComponent dono;
    TObject a;
    TComponent* tela =
        TPackagesUtil::CarregaFormParamsObj("TTelaTestePackages", &dono, {&a, nullptr}, 0, 0);
    auto* t = dynamic_cast<TelaComParametros*>(tela);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Owner(), &dono);
    EXPECT_EQ(t->Params, (std::vector<TObject*>{&a, nullptr}));
    EXPECT_EQ(t->P1, 0);
    EXPECT_EQ(t->P2, 0);
    // A plain component is made without parameters.
    RegisterClass<TComponent>("TTelaTesteSemParametros");
    std::unique_ptr<TComponent> simples(
        TPackagesUtil::CarregaFormParamsObj("TTelaTesteSemParametros", nullptr, {&a}, 0, 0));
    EXPECT_NE(simples, nullptr);
    EXPECT_THROW(TPackagesUtil::CarregaFormParamsObj("TTelaNaoRegistrada", &dono, {}, 0, 0), EClassNotFound);
    UnRegisterClass("TTelaTestePackages");
    UnRegisterClass("TTelaTesteSemParametros");
}
