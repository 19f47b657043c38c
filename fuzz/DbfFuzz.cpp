// dBase tables: the open, then what the import does: every record read,
// every field cut out of it, looked up by name and put into a record again.
#include "FuzzPc.h"

#include "exchange/core/DbfStatus.h"
#include "exchange/core/DbfTable.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace ldg;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string path = fuzz::FuzzPc::instance().put("C:\\LDG\\IMPORT.DBF", data, size);
    int status = 0;
    auto table = dbfOpen(path, status);
    if (!table)
        return 0;
    std::vector<char> record(static_cast<std::size_t>(table->recordLength()));
    std::vector<char> copy(record.size());
    const int32_t records = static_cast<int32_t>(std::min<uint32_t>(table->recordCount(), 256));
    for (int32_t number = 0; number <= records; ++number) {
        if (dbfReadRecord(*table, number, record.data()) != kDbfOk)
            continue;
        copy = record;
        for (int index = 0; index < table->fieldCount(); ++index) {
            const DbfField& field = table->field(index);
            const int offset = dbfFieldOffset(*table, index);
            const std::string value(record.data() + offset, field.width);
            dbfFieldIndex(*table, field.nameText());
            dbfPutField(*table, copy.data(), value.c_str(), index);
        }
    }
    dbfClose(table);
    return 0;
}
