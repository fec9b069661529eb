#pragma once
// Records of the SEFIP staging tables: the company records, the employee records and the
// employees' movements of each export, as sent.
#include "records/KRHF_BASE_TCOLCON_ESMOV.h"
#include "records/KRHF_BASE_TCOLCON_EXPSEFIP.h"
#include "records/KRHF_BASE_TEMP_EXPSEFIP.h"

namespace ondrel {

class TExpSefip : public TTabela_KRHF_BASE_TEMP_EXPSEFIP {
public:
    using TTabela_KRHF_BASE_TEMP_EXPSEFIP::TTabela_KRHF_BASE_TEMP_EXPSEFIP;
};

class TExpSefip_Col : public TTabela_KRHF_BASE_TCOLCON_EXPSEFIP {
public:
    using TTabela_KRHF_BASE_TCOLCON_EXPSEFIP::TTabela_KRHF_BASE_TCOLCON_EXPSEFIP;
};

class TExpSefip_Mov : public TTabela_KRHF_BASE_TCOLCON_ESMOV {
public:
    using TTabela_KRHF_BASE_TCOLCON_ESMOV::TTabela_KRHF_BASE_TCOLCON_ESMOV;
};

}  // namespace ondrel
