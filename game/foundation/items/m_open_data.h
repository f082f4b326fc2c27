#pragma once

#include "framework/tables/common_tables.h"
#include "framework/tables/v_data.h"
#include "game/foundation/menagerie.h"

namespace Menagerie {

/// Whether one feature has been unlocked. It never locks again.
class MOpenData : public VData<OpenRowData> {
public:
    using VData::VData;

    bool opened() const { return _opened; }
    void Open() { _opened = true; }

    void Fields(FieldVisitor& field) {
        VData::Fields(field);
        field("_opened", _opened);
    }

private:
    bool _opened = false;
};

struct MOpenDataDict : VDataDict<MOpenData> {};

}  // namespace Menagerie
